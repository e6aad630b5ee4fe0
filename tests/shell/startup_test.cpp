// The first half of the start-up: settings file, first run, language, fonts and picture.
#include "shell/frmSplash.h"
#include "shell/mdifrmMain.h"
#include "shell/modPlaces.h"
#include "shell/modStartUp.h"
#include "shell/shellvalues.h"
#include "shell_fixture.h"

#include "core/modMain.h"
#include "platform/paths.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>

#include <algorithm>

#include <sys/stat.h>

using testing_support::ProgramFolder;

namespace {

struct FirstRunCase {
  const char* name;
  const char* settings;  // the settings file before the start
  int locale;            // the system's locale number
  bool ends;             // the start ends without a window
  const char* firRun;    // FirRun afterwards
  const char* language;  // Language afterwards
  int gintLanguage;      // the language of the run (when it goes on)
};

void PrintTo(const FirstRunCase& c, std::ostream* os) { *os << c.name; }

// Sets an environment variable until the returned guard ends, then puts back what it was (or
// takes it away again), however the test ends.
[[nodiscard]] auto environmentFor(const QString& name, const QString& value) {
  const QByteArray key = name.toLocal8Bit();
  const bool was = qEnvironmentVariableIsSet(key.constData());
  const QByteArray before = qgetenv(key.constData());
  qputenv(key.constData(), QFile::encodeName(value));
  return qScopeGuard([key, was, before] {
    if (was)
      qputenv(key.constData(), before);
    else
      qunsetenv(key.constData());
  });
}

class FirstRun : public ShellTest, public ::testing::WithParamInterface<FirstRunCase> {};

TEST_P(FirstRun, FollowsTheFirstRunAndLanguageRules) {
  const FirstRunCase& c = GetParam();
  if (*c.settings) writeSettings(c.settings);  // an empty text: no settings file at all
  modStartUp::SetSystemLocaleIdSource([&] { return c.locale; });
  frmSplash& splash = frmSplash::get();
  EXPECT_EQ(splash.EndsProgram(), c.ends);
  EXPECT_EQ(setting("Setting", "FirRun"), QString::fromUtf8(c.firRun));
  EXPECT_EQ(setting("Setting", "Language"), QString::fromUtf8(c.language));
  if (c.ends) {
    EXPECT_FALSE(mdifrmMain::loaded()) << "no window is made";
    EXPECT_FALSE(splash.tmrSoftInit->isActive());
  } else {
    EXPECT_EQ(gintLanguage, c.gintLanguage);
    mdifrmMain& main = mdifrmMain::get();
    EXPECT_EQ(main.mnuLangSel0->isChecked(), c.gintLanguage == 1);
    EXPECT_EQ(main.mnuLangSel1->isChecked(), c.gintLanguage == 2);
    EXPECT_EQ(main.mnuLangSel2->isChecked(), c.gintLanguage == 3);
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(splash.tmrSoftInit->isActive());
    EXPECT_EQ(splash.tmrSoftInit->interval(), 10);
    EXPECT_EQ(gstrDefFile, folder.path("dravenk.def"));
    EXPECT_EQ(gstrEndOfItem, "*EndOfThisItem*");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FirstRun,
    ::testing::Values(
        // a settings file without FirRun (or with 2, empty, not a number) ends the start once
        FirstRunCase{"NoFirRunKey", "[Setting]\n", 2052, true, "1", "<missing>", 0},
        FirstRunCase{"NoSettingsFile", "", 2052, true, "1", "<missing>", 0},
        FirstRunCase{"FirRunTwo", "[Setting]\nFirRun=2\nLanguage=1\n", 2052, true, "1", "1", 0},
        FirstRunCase{"FirRunEmpty", "[Setting]\nFirRun=\n", 2052, true, "1", "<missing>", 0},
        FirstRunCase{"FirRunNotANumber", "[Setting]\nFirRun=abc\n", 2052, true, "1", "<missing>", 0},
        FirstRunCase{"FirRunNotWhole", "[Setting]\nFirRun=1.5\n", 2052, true, "1", "<missing>", 0},
        // the next start takes the system's language
        FirstRunCase{"Locale2052", "[Setting]\nFirRun=1\n", 2052, false, "0", "1", 1},
        FirstRunCase{"Locale1028", "[Setting]\nFirRun=1\nLanguage=3\n", 1028, false, "0", "2", 2},
        FirstRunCase{"Locale1033", "[Setting]\nFirRun=1\n", 1033, false, "0", "3", 3},
        FirstRunCase{"FirRun7Locale3076", "[Setting]\nFirRun=7\nLanguage=1\n", 3076, false, "0", "3", 3},
        // later starts keep the stored language whatever the locale
        FirstRunCase{"StoredLanguageKept", "[Setting]\nFirRun=0\nLanguage=1\n", 1033, false, "0", "1", 1},
        FirstRunCase{"Language5IsEnglish", "[Setting]\nFirRun=0\nLanguage=5\n", 2052, false, "0", "5", 3},
        FirstRunCase{"Language0IsEnglish", "[Setting]\nFirRun=0\nLanguage=0\n", 2052, false, "0", "0", 3},
        FirstRunCase{"Language4IsEnglish", "[Setting]\nFirRun=0\nLanguage=4\n", 2052, false, "0", "4", 3},
        FirstRunCase{"LanguageMissingIsTraditional", "[Setting]\nFirRun=0\n", 2052, false, "0", "<missing>", 2},
        FirstRunCase{"LanguageNotANumberIsTraditional", "[Setting]\nFirRun= 0 \nLanguage=x\n", 2052, false, "0", "x", 2}),
    [](const ::testing::TestParamInfo<FirstRunCase>& info) { return std::string(info.param.name); });

TEST(LocaleNumbers, MapLocaleNamesAndLanguages) {
  EXPECT_EQ(modStartUp::LocaleIdOf("zh_CN.UTF-8"), 2052);
  EXPECT_EQ(modStartUp::LocaleIdOf("zh_TW"), 1028);
  EXPECT_EQ(modStartUp::LocaleIdOf("zh_HK.UTF-8"), 3076);
  EXPECT_EQ(modStartUp::LocaleIdOf("en_US.UTF-8"), 1033);
  EXPECT_EQ(modStartUp::LocaleIdOf("de_DE.UTF-8"), 0);
  EXPECT_EQ(modStartUp::LocaleIdOf("C"), 0);
  EXPECT_EQ(modStartUp::LanguageForLocale(2052), 1);
  EXPECT_EQ(modStartUp::LanguageForLocale(1028), 2);
  for (int other : {1033, 3076, 4100, 5124, 0, 1031}) EXPECT_EQ(modStartUp::LanguageForLocale(other), 3);
}

TEST_F(ShellTest, StartGoesOnWhenTheFirstRunKeyCannotBeWritten) {
  // Neither the program folder's settings file (a folder here) nor a per-user copy (its
  // folder would lie below a plain file) can be written.
  ASSERT_TRUE(QDir(folder.path()).mkdir("dravenk.def"));
  ASSERT_TRUE(testing_support::writeFile(folder.path("plain"), "x"));
  QStandardPaths::setTestModeEnabled(false);
  const auto restore = environmentFor(QStringLiteral("XDG_CONFIG_HOME"), folder.path("plain/config"));
  modStartUp::SetSystemLocaleIdSource([] { return 2052; });

  frmSplash& splash = frmSplash::get();
  EXPECT_FALSE(splash.EndsProgram()) << "the program must not end silently at every start";
  EXPECT_EQ(gintLanguage, 1) << "the run takes the system's language";
  EXPECT_TRUE(splash.tmrSoftInit->isActive());
}

TEST_F(ShellTest, FontsFollowTheLanguage) {
  const QString longName(40, u'x');
  writeSettings("[Setting]\nFirRun=0\nLanguage=1\nChsFont=" + longName.toUtf8() + "\n");
  frmSplash::get();
  EXPECT_EQ(gstrChsFont, QString(29, u'x')) << "only 29 characters are taken";
  EXPECT_EQ(gstrEngFont, "Times New Roman");
  EXPECT_EQ(gstrFaceFont, gstrChsFont);
}

TEST_F(ShellTest, EmptyFontKeyGivesAnEmptyName) {
  writeSettings("[Setting]\nFirRun=0\nLanguage=1\nChsFont=\nEngFont=  Noto Sans \n");
  frmSplash::get();
  EXPECT_EQ(gstrChsFont, "");
  EXPECT_EQ(gstrFaceFont, "");
  EXPECT_EQ(gstrEngFont, "Noto Sans");
}

TEST_F(ShellTest, TraditionalChineseUsesTheEnglishFontName) {
  writeSettings("[Setting]\nFirRun=0\nLanguage=2\n");
  frmSplash::get();
  EXPECT_EQ(gstrFaceFont, "Times New Roman");
  EXPECT_EQ(gstrChsFont, "宋体");
}

TEST_F(ShellTest, SplashShowsThePictureOfTheLanguage) {
  for (const char* name : {"Norvy_CHS_3.jpg", "Norvy_CHT_3.jpg", "Norvy_ENG_3.jpg"})
    ASSERT_TRUE(folder.ship(name)) << name;
  writeSettings("[Setting]\nFirRun=0\nLanguage=2\n");
  frmSplash& splash = frmSplash::get();
  EXPECT_EQ(splash.PictureFile(), folder.path("Norvy_CHT_3.jpg"));
  splash.tmrSoftInit->stop();
  splash.show();
  testing_support::screenshot(splash, "splash_traditional");
}

TEST_F(ShellTest, TheSecondHalfOfTheStartFollowsTheFirstPaintOfThePicture) {
  writeSettings("[Setting]\nFirRun=0\nLanguage=3\n");
  frmSplash& splash = frmSplash::get();
  ASSERT_TRUE(splash.tmrSoftInit->isActive());
  EXPECT_EQ(splash.tmrSoftInit->interval(), 10) << "armed for 10 ms while the window is not yet shown";
  splash.show();
  splash.imgSplash->repaint();
  EXPECT_TRUE(splash.tmrSoftInit->isActive());
  EXPECT_EQ(splash.tmrSoftInit->interval(), 0) << "the window is on the screen: no need to wait longer";
  splash.tmrSoftInit->stop();
}

TEST_F(ShellTest, MissingPictureKeepsTheBuiltInOne) {
  ASSERT_TRUE(folder.ship("Norvy_CHS_3.jpg"));
  writeSettings("[Setting]\nFirRun=0\nLanguage=2\n");
  frmSplash& splash = frmSplash::get();
  EXPECT_EQ(splash.PictureFile(), "");
  EXPECT_FALSE(splash.imgSplash->pixmap().isNull());
  EXPECT_TRUE(splash.tmrSoftInit->isActive()) << "the start goes on";
  splash.tmrSoftInit->stop();
  splash.show();
  testing_support::screenshot(splash, "splash_builtin");
}

TEST_F(ShellTest, SplashIsATopmostBorderlessWindowOfTheDesignSize) {
  writeSettings("[Setting]\nFirRun=0\nLanguage=3\n");
  frmSplash& splash = frmSplash::get();
  EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(splash.size(), QSize(231, 71));
}

// ---- where the settings file and the Data folder live

TEST_F(ShellTest, SettingsStayInAWritableProgramFolder) {
  writeSettings("[Setting]\nFirRun=0\n");
  EXPECT_EQ(modPlaces::SettingsFile(), folder.path("dravenk.def"));
  EXPECT_EQ(modPlaces::DataFolder(), folder.path("Data"));
}

TEST_F(ShellTest, PerUserSettingsAreMadeFromTheShippedFile) {
  writeSettings("[Setting]\nFirRun=1\nEngFont=Shipped\n");
  const QString own = folder.path("user/config/dravenk.def");
  QFile::setPermissions(folder.path("dravenk.def"), QFile::ReadOwner | QFile::ReadGroup);

  EXPECT_EQ(modPlaces::ChooseSettingsFile(folder.path("dravenk.def"), own, false), own);
  EXPECT_EQ(testing_support::readFile(own), "[Setting]\nFirRun=1\nEngFont=Shipped\n");
  EXPECT_TRUE(QFileInfo(own).isWritable());

  // an existing per-user file is kept as the user left it
  ASSERT_TRUE(testing_support::writeFile(own, "[Setting]\nFirRun=0\n"));
  EXPECT_EQ(modPlaces::ChooseSettingsFile(folder.path("dravenk.def"), own, false), own);
  EXPECT_EQ(testing_support::readFile(own), "[Setting]\nFirRun=0\n");
}

mode_t modeOf(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// The per-user settings file holds the access codes: the first start makes it and the folders
// it makes for it the user's alone, and so the per-user Data folder; the settings file keeps
// its mode when written again.
TEST_F(ShellTest, PerUserSettingsAndDataAreTheUsersAlone) {
  // put back on every way out of the test, a failed assertion included
  const auto umaskBack = qScopeGuard([before = ::umask(022)] { ::umask(before); });
  writeSettings("[Setting]\nFirRun=1\n[AccessCode]\nBase=1234\n");
  const QString own = folder.path("user/config/dravenk.def");
  ASSERT_EQ(modPlaces::ChooseSettingsFile(folder.path("dravenk.def"), own, false), own);
  EXPECT_EQ(modeOf(own), 0600u);
  EXPECT_EQ(modeOf(folder.path("user/config")), 0700u);
  EXPECT_EQ(modeOf(folder.path("user")), 0700u);
  EXPECT_EQ(testing_support::readFile(own), "[Setting]\nFirRun=1\n[AccessCode]\nBase=1234\n");
  ASSERT_TRUE(modMain::WriteIniDat("Setting", "Language", "1", own));
  EXPECT_EQ(modeOf(own), 0600u);
  // a settings file made by a write, where there was none to copy
  const QString fresh = folder.path("user/config/fresh.def");
  ASSERT_TRUE(modMain::WriteIniDat("Setting", "FirRun", "0", fresh));
  EXPECT_EQ(modeOf(fresh), 0600u);

  // the per-user Data folder, under a home folder of the test's own
  QString data;
  {
    const auto homeBack = environmentFor(QStringLiteral("HOME"), folder.path("home"));
    data = modPlaces::UserDataFolder();
    EXPECT_TRUE(data.startsWith(folder.path("home/"))) << data.toStdString();
    EXPECT_TRUE(modPlaces::MakeDataFolder(data));
  }
  EXPECT_EQ(modeOf(data), 0700u);
  EXPECT_EQ(modeOf(QFileInfo(data).absolutePath()), 0700u);
  // a Data folder in the program folder is made as the folder's owner set things up
  EXPECT_TRUE(modPlaces::MakeDataFolder(folder.path("Data")));
  EXPECT_EQ(modeOf(folder.path("Data")), 0755u);
}

TEST(Places, DataFolderMovesToTheUserWhenTheProgramFolderCannotBeWritten) {
  QStandardPaths::setTestModeEnabled(true);
  ProgramFolder folder;
  platform::setProgramFolder(folder.path("missing/folder"));
  EXPECT_EQ(modPlaces::DataFolder(), modPlaces::UserDataFolder());
  EXPECT_EQ(modPlaces::SettingsFile(), modPlaces::UserSettingsFile());
}

}  // namespace

namespace {

// Qt's own texts (standard buttons, file dialogs) follow the UI language.
class QtTexts : public ShellTest, public ::testing::WithParamInterface<int> {};

bool hasChinese(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5; });
}

TEST_P(QtTexts, FollowTheLanguage) {
  writeSettings("[Setting]\nFirRun=0\nLanguage=" + QByteArray::number(GetParam()) + "\n");
  frmSplash::get();
  QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  ASSERT_NE(lookIn, nullptr);
  const QStringList shown = {box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::Cancel)->text(), lookIn->text()};
  if (GetParam() == 3) {
    EXPECT_EQ(shown, QStringList({"&Yes", "Cancel", "Look in:"}));
  } else {
    for (const QString& text : shown) EXPECT_TRUE(hasChinese(text)) << text.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Language, QtTexts, ::testing::Values(1, 2, 3));

}  // namespace
