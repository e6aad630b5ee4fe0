// Starts the real program headless, from a program folder of its own (a copy of the program
// and its shipped files), as a user would start it.
#include "platform/ini.h"
#include "support/testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary folder holding a copy of the built program and its shipped
// files; TearDown stops the program before QTemporaryDir removes the folder.
class RealProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    const QDir built(QCoreApplication::applicationDirPath());
    // A file missing from the build folder fails SetUp at once, and the message names that file.
    for (const QString& name : {QStringLiteral("talvex"), QStringLiteral("dravenk.def"), QStringLiteral("dhcpqec.def"),
                                QStringLiteral("DefRadioSet.def"), QStringLiteral("Norvy_CHS_3.jpg"),
                                QStringLiteral("Norvy_CHT_3.jpg"), QStringLiteral("Norvy_ENG_3.jpg")})
      ASSERT_TRUE(QFile::copy(built.filePath(name), dir.filePath(name))) << name.toStdString();
    // the port test at start-up finds missing devices, never a real port of this machine
    for (int port = 1; port <= 16; ++port)
      ASSERT_TRUE(platform::ini::writeString(settings(), "Config", QStringLiteral("Device%1").arg(port),
                                             dir.filePath(QStringLiteral("nodevice%1").arg(port))));
  }

  void start(const QString& locale = QStringLiteral("C")) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Setting both LC_ALL and LANG keeps the locale of the shell running the tests from reaching
    // the program.
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // HOME points into the temporary folder and the XDG variables are removed, so per-user paths
    // taken from HOME fall inside the test's folder.
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    program.setProcessEnvironment(env);
    program.start(dir.filePath(QStringLiteral("talvex")), {});
    ASSERT_TRUE(program.waitForStarted(5000));
  }

  void TearDown() override {
    // Only a program still running is killed; the one in the last test has already ended.
    if (program.state() != QProcess::NotRunning) {
      program.kill();
      program.waitForFinished(5000);
    }
  }

  QString settings() const { return dir.filePath(QStringLiteral("dravenk.def")); }

  QTemporaryDir dir;
  QProcess program;
};

TEST_F(RealProgram, StartsHeadlessAndKeepsRunning) {
  // With FirRun 0 and Language 3, waitForFinished returning false after 1.5 s means the program is
  // still up; if it ended, its standard error is shown.
  ASSERT_TRUE(platform::ini::writeString(settings(), "Setting", "FirRun", "0"));
  ASSERT_TRUE(platform::ini::writeString(settings(), "Setting", "Language", "3"));
  start();
  EXPECT_FALSE(program.waitForFinished(1500)) << program.readAllStandardError().toStdString();
  EXPECT_EQ(program.state(), QProcess::Running);
}

TEST_F(RealProgram, FirstStartTakesTheLanguageOfTheSystemsLocale) {
  // the shipped settings file holds FirRun=1
  ASSERT_EQ(platform::ini::readString(settings(), "Setting", "FirRun", "", 9), "1");
  start(QStringLiteral("zh_CN.UTF-8"));
  EXPECT_FALSE(program.waitForFinished(1500));
  // The program wrote the settings file from its own process, so this process drops its cached
  // copy before reading the file again.
  platform::ini::forgetCachedFiles();
  EXPECT_EQ(platform::ini::readString(settings(), "Setting", "FirRun", "", 9), "0");
  EXPECT_EQ(platform::ini::readString(settings(), "Setting", "Language", "", 9), "1");
}

TEST_F(RealProgram, FirstStartWithoutTheFirstRunKeyEndsAndMarksTheNextStart) {
  // With no settings file, the program is expected to end with code 0 and leave only the first-run
  // key behind.
  ASSERT_TRUE(QFile::remove(settings()));
  start();
  ASSERT_TRUE(program.waitForFinished(5000));
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_EQ(testing_support::readFile(settings()), "[Setting]\nFirRun=1\n");
}

}  // namespace
