// Starts the real program headless, from a program folder of its own (a copy of the program
// and its shipped files), as a user would start it.
#include "support/testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RealProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    const QDir built(QCoreApplication::applicationDirPath());
    for (const QString& name : {QStringLiteral("talvex"), QStringLiteral("dhcpqec.def"),
                                QStringLiteral("DefRadioSet.def"), QStringLiteral("Norvy_CHS_3.jpg"),
                                QStringLiteral("Norvy_CHT_3.jpg"), QStringLiteral("Norvy_ENG_3.jpg")})
      ASSERT_TRUE(QFile::copy(built.filePath(name), dir.filePath(name))) << name.toStdString();
  }

  void start() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    program.setProcessEnvironment(env);
    program.start(dir.filePath(QStringLiteral("talvex")), {});
    ASSERT_TRUE(program.waitForStarted(5000));
  }

  void TearDown() override {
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
  ASSERT_TRUE(testing_support::writeFile(settings(), "[Setting]\nFirRun=0\nLanguage=3\n"));
  start();
  EXPECT_FALSE(program.waitForFinished(1500)) << program.readAllStandardError().toStdString();
  EXPECT_EQ(program.state(), QProcess::Running);
}

TEST_F(RealProgram, FirstStartWithoutTheFirstRunKeyEndsAndMarksTheNextStart) {
  start();
  ASSERT_TRUE(program.waitForFinished(5000));
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_EQ(testing_support::readFile(settings()), "[Setting]\nFirRun=1\n");
}

}  // namespace
