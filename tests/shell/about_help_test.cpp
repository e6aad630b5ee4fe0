// The About box and the help pages.
#include "core/program.h"
#include "platform/widgets/fonts.h"
#include "shell/frmAboutSoft.h"
#include "shell/mdifrmMain.h"
#include "shell/modShellText.h"
#include "shell/modSoftFace.h"
#include "shell/shellvalues.h"
#include "shell_fixture.h"
#include "support/dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

// One language setting with the window caption, title, button text and version line it should
// produce.
struct AboutCase {
  int language;
  const char* caption;
  const char* title;
  const char* ok;
  const char* version;
};

class About : public ShellTest, public ::testing::WithParamInterface<AboutCase> {};

// `gintLanguage` and `gstrFaceFont` are set before the box is built, because the test expects the
// box to take its texts and fonts from them when it is constructed. The screenshot name carries
// the language number.
TEST_P(About, ShowsTitleVersionAndReleaseInTheLanguage) {
  const AboutCase& c = GetParam();
  gintLanguage = static_cast<std::int16_t>(c.language);
  gstrFaceFont = c.language == 1 ? QStringLiteral("宋体") : QStringLiteral("Times New Roman");
  frmAboutSoft box;
  EXPECT_EQ(box.windowTitle(), QString::fromUtf8(c.caption));
  EXPECT_EQ(box.lblTitle->text(), QString::fromUtf8(c.title));
  EXPECT_EQ(box.cmdOk->text(), QString::fromUtf8(c.ok));
  EXPECT_EQ(box.lblVersion->text(), QString::fromUtf8(c.version));
  EXPECT_FALSE(box.lblRelease->text().isEmpty());
  for (QLabel* empty : {box.lblUseRange, box.lblDescription, box.lblRights, box.lblDisClaimer})
    EXPECT_TRUE(empty->text().isEmpty());
  EXPECT_EQ(box.lblTitle->font().pointSizeF(), 14);
  EXPECT_TRUE(box.lblTitle->font().bold());
  EXPECT_EQ(box.lblTitle->font().family(), platform::fontFamilyFor(gstrFaceFont));
  EXPECT_EQ(box.cmdOk->font().family(), platform::fontFamilyFor(gstrFaceFont));
  box.show();
  testing_support::wait(20);
  testing_support::screenshot(box, QStringLiteral("about_%1").arg(c.language));
}

// Language 7 is expected to fall back to the English texts, like language 3.
INSTANTIATE_TEST_SUITE_P(
    Languages, About,
    ::testing::Values(AboutCase{1, "关于", "对讲机编程软件", "确定", "中英文版: V1.0"},
                      AboutCase{2, "關於", "對講機編程軟體", "確定", "中英文版: V1.0"},
                      AboutCase{3, "About", "Radio Software", "OK",
                                "Chinese/English Version: V1.0"},
                      AboutCase{7, "About", "Radio Software", "OK",
                                "Chinese/English Version: V1.0"}));

// Both boxes come from the same code and differ only in `gintLanguage`, so differing release lines
// must come from the language.
TEST(AboutBox, ReleaseLinesDifferBetweenTheChineseLanguages) {
  gintLanguage = 1;
  frmAboutSoft simplified;
  gintLanguage = 2;
  frmAboutSoft traditional;
  EXPECT_NE(simplified.lblRelease->text(), traditional.lblRelease->text());
}

TEST(AboutBox, IsModalAndOkClosesIt) {
  gintLanguage = 3;
  mdifrmMain& w = mdifrmMain::get();
  w.show();
  bool wasModal = false;
  // The handler is registered before the menu action, because the box runs modally and the trigger
  // does not return until the handler clicks OK.
  testing_support::whenModal([&](QWidget* dialog) {
    auto* box = qobject_cast<frmAboutSoft*>(dialog);
    ASSERT_NE(box, nullptr);
    wasModal = box->isModal() && box->parentWidget() == nullptr;
    box->cmdOk->click();
  });
  w.mnuAboutSoft->trigger();
  EXPECT_TRUE(wasModal);
  // After OK no modal widget remains, so the box was closed and not just hidden.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Takes the file pages the program asks the desktop to open.
class Opened : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  // Records each file URL instead of letting the desktop open it.
  void open(const QUrl& url) { urls << url; }
};

class Help : public ShellTest {
 protected:
  void SetUp() override {
    // While a test runs, every file URL the program opens is sent to `opened`; `TearDown` removes
    // the handler before the base class cleans up.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    modSoftFace::InitSoftFaceStr();
  }
  void TearDown() override {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ShellTest::TearDown();
  }
  Opened opened;
};

// Language 9 is expected to open the English page and to leave `gintLanguage` set to 3.
TEST_F(Help, OpensThePageOfTheLanguage) {
  ASSERT_TRUE(QDir(folder.path()).mkdir("help"));
  for (const char* page : {"help/ChsHelp.html", "help/ChtHelp.html", "help/EngHelp.html"})
    ASSERT_TRUE(folder.ship(page)) << page;
  for (int language : {1, 2, 3, 9}) {
    gintLanguage = static_cast<std::int16_t>(language);
    mdifrmMain::get().tlbMdiFrmMain_ButtonClick("Help");
  }
  ASSERT_EQ(opened.urls.size(), 4);
  EXPECT_EQ(opened.urls[0].toLocalFile(), folder.path("help/ChsHelp.html"));
  EXPECT_EQ(opened.urls[1].toLocalFile(), folder.path("help/ChtHelp.html"));
  EXPECT_EQ(opened.urls[2].toLocalFile(), folder.path("help/EngHelp.html"));
  EXPECT_EQ(opened.urls[3].toLocalFile(), folder.path("help/EngHelp.html"));
  EXPECT_EQ(gintLanguage, 3);
}

// No help folder is shipped, so the Traditional Chinese page is missing. The program is expected
// to open nothing and to show the not-opened message naming that page's path, which the prepared
// OK answer dismisses.
TEST_F(Help, SaysSoWhenThePageIsMissing) {
  gintLanguage = 2;
  modSoftFace::InitSoftFaceStr();
  testing_support::answerMessageBox(QMessageBox::Ok);
  mdifrmMain::get().Help();
  EXPECT_TRUE(opened.urls.isEmpty());
  EXPECT_EQ(testing_support::answeredMessages(),
            QStringList{modShellText::HelpNotOpened(folder.path("help/ChtHelp.html"))});
}

}  // namespace

#include "about_help_test.moc"
