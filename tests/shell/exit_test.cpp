// The exit and the language switch: questions, the order in which windows close, refusals and
// the restart.
#include "core/program.h"
#include "shell/mdifrmMain.h"
#include "shell/modShellText.h"
#include "shell/modSoftFace.h"
#include "shell/shellvalues.h"
#include "shell_fixture.h"
#include "support/dialogs.h"

#include <QCloseEvent>
#include <QDir>
#include <QPointer>

#include <vector>

using testing_support::answerMessageBox;
using testing_support::answeredMessages;

namespace {

std::vector<std::string> gClosed;

// Stand-ins for the program's other windows, under the class names the exit looks for. Each
// records its close; some refuse, as those windows do while busy.
class StandIn : public QWidget {
 public:
  bool refuse = false;

 protected:
  void closeEvent(QCloseEvent* e) override {
    gClosed.push_back(metaObject()->className());
    if (refuse)
      e->ignore();
    else
      e->accept();
  }
};

class frmAdjMode : public StandIn {
  Q_OBJECT
};
class frmAdjMore : public StandIn {
  Q_OBJECT
};
class frmChMem : public StandIn {
  Q_OBJECT
};
class frmCommun : public StandIn {
  Q_OBJECT
};
class frmCustomFre : public StandIn {
  Q_OBJECT
};
class frmFlashSoft : public StandIn {
  Q_OBJECT
};
class frmInputCode : public StandIn {
  Q_OBJECT
};
class frmMain : public StandIn {
  Q_OBJECT
};
class frmPartFill : public StandIn {
  Q_OBJECT
};
class frmSetVolume : public StandIn {
  Q_OBJECT
};
class frmShowErr : public StandIn {
  Q_OBJECT
};
class frmToolCom : public StandIn {
  Q_OBJECT
};
class frmVitualKey : public StandIn {
  Q_OBJECT
};
class frmOther : public StandIn {
  Q_OBJECT
};

class Exit : public ShellTest {
 protected:
  void SetUp() override {
    startTexts(3, "[Setting]\nFirRun=0\nLanguage=3\n");
    w.TickLanguage(3);
    w.show();
    mdifrmMain::SetRestartStarter([this] {
      ++restarts;
      languageAtRestart = setting("Setting", "Language");
      return restartWorks;
    });
  }

  mdifrmMain& w = mdifrmMain::get();
  int restarts = 0;
  bool restartWorks = true;
  QString languageAtRestart;
};

TEST_F(Exit, AnsweringNoKeepsEverythingOpen) {
  frmChMem channels;
  answerMessageBox(QMessageBox::No);
  w.ExitSoft(true);
  EXPECT_EQ(answeredMessages(), QStringList{"Are you sure want to exit?"});
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(gintSoftExit, 0);
  EXPECT_TRUE(gClosed.empty());
}

TEST_F(Exit, ClosesTheWindowsInTheirOrderTheMainWindowLast) {
  // made in another order than the one they close in
  frmVitualKey k; frmToolCom t; frmShowErr e; frmSetVolume v; frmPartFill f; frmMain m;
  frmInputCode i; frmFlashSoft s; frmCustomFre c; frmCommun d; frmChMem ch; frmAdjMore am;
  frmAdjMode ad; frmOther other;
  d.refuse = true;  // a read/write dialog in the middle of a transfer stays
  for (QWidget* x : std::initializer_list<QWidget*>{&k, &t, &e, &v, &f, &m, &i, &s, &c, &d, &ch, &am, &ad})
    x->show();

  answerMessageBox(QMessageBox::Yes);
  w.ExitSoft(true);
  EXPECT_EQ(gintSoftExit, 1);
  EXPECT_EQ(gClosed, (std::vector<std::string>{
                         "frmAdjMode", "frmAdjMore", "frmChMem", "frmCommun", "frmCustomFre",
                         "frmFlashSoft", "frmInputCode", "frmMain", "frmPartFill", "frmSetVolume",
                         "frmShowErr", "frmToolCom", "frmVitualKey"}));
  EXPECT_TRUE(d.isVisible()) << "a window that refuses stays";
  EXPECT_FALSE(w.isVisible());
}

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
  answerMessageBox(QMessageBox::Ok);
  w.mnuLangSel0->trigger();
  EXPECT_EQ(answeredMessages(),
            QStringList{"Language has changed, you need to restart the software."});
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(languageAtRestart, "1") << "stored before the new copy starts";
  EXPECT_EQ(gintSoftExit, 1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(w.mnuLangSel0->isChecked());
  EXPECT_FALSE(w.mnuLangSel2->isChecked());
  EXPECT_EQ(testing_support::pendingAnswers(), 0) << "no exit question";
}

TEST_F(Exit, LanguageNoticeCanBeCancelledBeforeAnythingIsWritten) {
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
  w.close();
  EXPECT_EQ(answeredMessages().size(), 3);
}

TEST_F(Exit, LanguageThatCannotBeStoredRestartsNothing) {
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

#include "exit_test.moc"
