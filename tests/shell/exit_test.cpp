// The exit and the language switch: questions, the order in which windows close, refusals and
// the restart.
#include "core/program.h"
#include "editor/frmChMem.h"
#include "editor/frmSetVolume.h"
#include "factory/frmAdjMode.h"
#include "factory/frmAdjMore.h"
#include "factory/frmInputCode.h"
#include "factory/frmMain.h"
#include "firmware/frmFlashSoft.h"
#include "link/dialogs/frmCommun.h"
#include "link/dialogs/frmToolCom.h"
#include "link/linkvalues.h"
#include "platform/ini.h"
#include "platform/timer.h"
#include "shell/frmAboutSoft.h"
#include "shell/frmShowErr.h"
#include "shell/frmSplash.h"
#include "shell/mdifrmMain.h"
#include "shell/modShellText.h"
#include "shell/modSoftFace.h"
#include "shell/shellvalues.h"
#include "shell_fixture.h"
#include "support/dialogs.h"

#include <QCloseEvent>
#include <QDir>
#include <QPointer>
#include <QWidget>

#include <vector>

using testing_support::answerMessageBox;
using testing_support::answeredMessages;

namespace {

// Records in which order the windows it watches get their close, refused or not.
class CloseOrder : public QObject {
 public:
  // Class names of the watched windows, in the order their close events arrived. A window that
  // gets two closes is listed twice.
  std::vector<std::string> closed;
  void watch(QWidget* w) { w->installEventFilter(this); }

 protected:
  // The filter sees the close before the window handles it, so refused closes are recorded as
  // well. Returning false passes the event on, so each window still decides for itself whether to
  // close.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) closed.push_back(watched->metaObject()->className());
    return false;
  }
};

// Each test starts with language 3 stored in the settings and the main window shown. The real
// restart is replaced by a stub.
class Exit : public ShellTest {
 protected:
  void SetUp() override {
    startTexts(3, "[Setting]\nFirRun=0\nLanguage=3\n");
    w.TickLanguage(3);
    w.show();
    // The stub counts restarts and reads the language stored at the moment of the restart, which
    // shows whether it was written before the new copy would start. It returns restartWorks, so a
    // test can make the restart fail.
    mdifrmMain::SetRestartStarter([this] {
      ++restarts;
      languageAtRestart = setting("Setting", "Language");
      return restartWorks;
    });
  }

  // A member initialiser runs when the fixture is built, so this reference is fetched before SetUp
  // calls startTexts.
  mdifrmMain& w = mdifrmMain::get();
  int restarts = 0;
  bool restartWorks = true;
  QString languageAtRestart;
};

TEST_F(Exit, AnsweringNoKeepsEverythingOpen) {
  CloseOrder order;
  frmChMem& channels = frmChMem::get();
  order.watch(&channels);
  channels.show();
  // Each queued answer is taken by the next message box. This one is taken by ExitSoft's question.
  answerMessageBox(QMessageBox::No);
  w.ExitSoft(true);
  EXPECT_EQ(answeredMessages(), QStringList{"Are you sure want to exit?"});
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(gintSoftExit, 0);
  EXPECT_TRUE(order.closed.empty());
}

TEST_F(Exit, ClosesTheWindowsInTheirOrderTheMainWindowLast) {
  for (int port = 1; port <= 16; ++port)  // the port tests of the loads reach no real port
    platform::ini::writeString(folder.path("dravenk.def"), "Config", QStringLiteral("Device%1").arg(port),
                               folder.path(QStringLiteral("nodevice%1").arg(port)));
  // loaded in another order than the one they close in
  CloseOrder order;
  frmSplash& splash = frmSplash::get();
  splash.tmrSoftInit->stop();  // this start-up goes no further
  frmInputCode::get().tmrAutoExit->stop();  // the code prompt waits
  // The windows are shown in a different order from the expected close order. A close that
  // followed show order would fail the comparison below.
  for (QWidget* x : std::initializer_list<QWidget*>{&frmToolCom::get(), &splash, &frmShowErr::get(), &frmMain::get(),
                                                   &frmInputCode::get(), &frmFlashSoft::get(), &frmCommun::get(),
                                                   &frmSetVolume::get(), &frmChMem::get(), &frmAdjMore::get(),
                                                   &frmAdjMode::get(), &frmAboutSoft::get()}) {
    order.watch(x);
    x->show();
  }
  QWidget other;  // a window the exit does not know
  other.show();
  // Making frmCommun refuse its close is a global flag, so it is put back to 0 at the end of the
  // test.
  gintCommunBusy = -1;  // a read/write dialog in the middle of a transfer stays

  answerMessageBox(QMessageBox::Yes);
  w.ExitSoft(true);
  EXPECT_EQ(gintSoftExit, 1);
  // frmCommun is in the list even though it stays open: CloseOrder records the close it refused.
  EXPECT_EQ(order.closed, (std::vector<std::string>{"frmAboutSoft", "frmAdjMode", "frmAdjMore", "frmChMem",
                                                    "frmCommun", "frmFlashSoft", "frmInputCode", "frmMain",
                                                    "frmSetVolume", "frmShowErr", "frmSplash", "frmToolCom"}));
  ASSERT_TRUE(frmCommun::loaded());
  EXPECT_TRUE(frmCommun::get().isVisible()) << "a window that refuses stays";
  EXPECT_TRUE(other.isVisible());
  EXPECT_FALSE(w.isVisible());
  gintCommunBusy = 0;
}

// The close box, the toolbar's Exit and the menu's Exit each take one queued No. Three answered
// messages show that each route asked.
TEST_F(Exit, EveryCloseOfTheMainWindowAsks) {
  answerMessageBox(QMessageBox::No);
  w.close();  // the close box
  answerMessageBox(QMessageBox::No);
  w.tlbMdiFrmMain_ButtonClick("Exit");
  answerMessageBox(QMessageBox::No);
  w.mnuExit->trigger();
  EXPECT_EQ(answeredMessages().size(), 3);
  EXPECT_TRUE(w.isVisible());
}

// mnuLangSelN stores language N+1, so mnuLangSel2 is the language 3 already in use. No box appears
// and nothing restarts.
TEST_F(Exit, ChoosingTheLanguageInUseDoesNothing) {
  w.mnuLangSel2->trigger();
  EXPECT_TRUE(w.mnuLangSel2->isChecked());
  EXPECT_FALSE(w.mnuLangSel0->isChecked());
  EXPECT_EQ(restarts, 0);
  EXPECT_TRUE(answeredMessages().isEmpty());
  EXPECT_EQ(testing_support::pendingAnswers(), 0);
  EXPECT_TRUE(w.isVisible());
}

TEST_F(Exit, LanguageSwitchStoresTheLanguageRestartsAndClosesWithoutAsking) {
  // The single Ok is taken by the language notice. The only answered message is that notice, so no
  // exit question was shown.
  answerMessageBox(QMessageBox::Ok);
  w.mnuLangSel0->trigger();
  EXPECT_EQ(answeredMessages(),
            QStringList{"Language has changed, you need to restart the software."});
  EXPECT_EQ(restarts, 1);
  // mnuLangSel0 stores language 0+1, which is "1", and the stub read it during the restart.
  EXPECT_EQ(languageAtRestart, "1") << "stored before the new copy starts";
  EXPECT_EQ(gintSoftExit, 1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(w.mnuLangSel0->isChecked());
  EXPECT_FALSE(w.mnuLangSel2->isChecked());
  EXPECT_EQ(testing_support::pendingAnswers(), 0) << "no exit question";
}

TEST_F(Exit, LanguageNoticeCanBeCancelledBeforeAnythingIsWritten) {
  // Cancelling the notice leaves the setting, gintLanguage and the checked item on language 3, and
  // nothing restarts.
  testing_support::cancelDialog();
  w.mnuLangSel1->trigger();
  EXPECT_EQ(restarts, 0);
  EXPECT_EQ(setting("Setting", "Language"), "3");
  EXPECT_EQ(gintLanguage, 3);
  EXPECT_TRUE(w.mnuLangSel2->isChecked());
  EXPECT_FALSE(w.mnuLangSel1->isChecked());
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(gintSoftExit, 0);
}

TEST_F(Exit, RunningCopyStaysAndSaysSoWhenTheNewOneCannotStart) {
  // The first Ok answers the notice and the second answers the failure message. The new language
  // stays stored, but this copy keeps running in language 3.
  restartWorks = false;
  answerMessageBox(QMessageBox::Ok);  // the notice
  answerMessageBox(QMessageBox::Ok);  // the failure
  w.mnuLangSel1->trigger();
  ASSERT_EQ(answeredMessages().size(), 2);
  EXPECT_EQ(answeredMessages()[1], modShellText::RestartFailed());
  EXPECT_EQ(setting("Setting", "Language"), "2") << "kept for the next start";
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(gintLanguage, 3);
  EXPECT_TRUE(w.mnuLangSel2->isChecked());
  // and a later exit asks again
  answerMessageBox(QMessageBox::No);
  // The exit flag is still clear after the failed restart, so closing asks the exit question; it
  // is the third message.
  w.close();
  EXPECT_EQ(answeredMessages().size(), 3);
}

TEST_F(Exit, LanguageThatCannotBeStoredRestartsNothing) {
  // A folder with the settings file's name makes storing the language fail. The second message
  // names gstrDefFile and no restart is attempted.
  ASSERT_TRUE(QFile::remove(folder.path("dravenk.def")));
  ASSERT_TRUE(QDir(folder.path()).mkdir("dravenk.def"));
  answerMessageBox(QMessageBox::Ok);
  answerMessageBox(QMessageBox::Ok);
  w.mnuLangSel0->trigger();
  ASSERT_EQ(answeredMessages().size(), 2);
  EXPECT_EQ(answeredMessages()[1], modShellText::LanguageNotStored(gstrDefFile));
  EXPECT_EQ(restarts, 0);
  EXPECT_TRUE(w.isVisible());
}

}  // namespace

