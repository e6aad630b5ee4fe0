// Two ways out of the running program: the language switch, which stores the new language and
// starts a new copy of the program, and the exit, which closes every window in a fixed order,
// the main window last, and ends the program.
#include "core/modMain.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "editor/frmChMem.h"
#include "editor/frmCustomFre.h"
#include "editor/frmSetVolume.h"
#include "factory/frmAdjMode.h"
#include "factory/frmAdjMore.h"
#include "factory/frmInputCode.h"
#include "factory/frmMain.h"
#include "factory/frmPartFill.h"
#include "factory/frmVitualKey.h"
#include "firmware/frmFlashSoft.h"
#include "link/dialogs/frmCommun.h"
#include "link/dialogs/frmToolCom.h"
#include "link/transfer.h"
#include "shell/frmAboutSoft.h"
#include "shell/frmShowErr.h"
#include "shell/frmSplash.h"
#include "shell/mdifrmMain.h"
#include "shell/modShellText.h"
#include "shell/shellvalues.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProcess>

namespace {

std::function<bool()>& restartStarter() {
  static std::function<bool()> starter;
  return starter;
}

bool startNewCopy() {
  if (restartStarter()) return restartStarter()();
  return QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}

template <class... Windows>
struct WindowTypes {};

// The windows the exit closes, by type in this order; the main window follows last. Every
// window is a platform::Form<T>, loaded at most once: one that is not loaded is skipped, one
// whose own close handler refuses stays. The order is that of the names: frmAboutSoft,
// frmAdjMode, frmAdjMore, frmChMem, frmCommun, frmCustomFre, frmFlashSoft, frmInputCode,
// frmMain, frmPartFill, frmSetVolume, frmShowErr, frmSplash, frmToolCom, frmVitualKey; a window
// that is added takes its place here.
using ExitOrder = WindowTypes<frmAboutSoft, frmAdjMode, frmAdjMore, frmChMem, frmCommun, frmCustomFre,
                              frmFlashSoft, frmInputCode, frmMain, frmPartFill, frmSetVolume, frmShowErr,
                              frmSplash, frmToolCom, frmVitualKey>;

template <class Window>
void closeWindowOf() {
  if (Window* w = Window::ifLoaded())
    modShowErr::Trap(QStringLiteral("mdifrmMain->MDIForm_QueryUnload"), [w] { w->close(); });
}

template <class... Windows>
void closeInOrder(WindowTypes<Windows...>) {
  (closeWindowOf<Windows>(), ...);
}

}  // namespace

void mdifrmMain::SetRestartStarter(std::function<bool()> starter) {
  restartStarter() = std::move(starter);
}

void mdifrmMain::mnuLangSel_Click(int language) {
  const int previous = gintLanguage;
  if (previous == language) {
    TickLanguage(previous);  // the menu moved the mark of the item chosen; it stays as it was
    return;
  }
  TickLanguage(language);
  SwiLangFace(language);
  if (!exiting_) TickLanguage(previous);  // the switch did not go ahead: this run keeps its language
}

void mdifrmMain::SwiLangFace(int intLang) {
  modShowErr::Trap(QStringLiteral("mdifrmMain->SwiLangFace"), [this, intLang] {
    if (modCommun::TransferRunning()) {
      msgBox(modShellText::ExitWhileBusy(), QMessageBox::Ok, QMessageBox::Warning);
      return;
    }
    // The notice comes first, so the user can still go back (and save) before anything is
    // written or closed.
    if (msgBox(softFace(68), QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question,
               QStringLiteral("Message")) != QMessageBox::Ok)
      return;
    if (!modMain::WriteIniDat(QStringLiteral("Setting"), QStringLiteral("Language"),
                              QString::number(intLang), gstrDefFile)) {
      msgBox(modShellText::LanguageNotStored(gstrDefFile), QMessageBox::Ok,
             QMessageBox::Warning);
      return;
    }
    if (!startNewCopy()) {
      msgBox(modShellText::RestartFailed(), QMessageBox::Ok, QMessageBox::Warning);
      return;
    }
    gintLanguage = static_cast<std::int16_t>(intLang);
    gblnNoExitAsk = -1;
    close();
  });
}

void mdifrmMain::ExitSoft(bool /*blnUnloadMe*/) {
  modShowErr::Trap(QStringLiteral("mdifrmMain->ExitSoft"), [this] { close(); });
}

void mdifrmMain::closeEvent(QCloseEvent* event) {
  if (exiting_) {
    event->accept();
    return;
  }
  if (!queryUnload()) {
    event->ignore();
    return;
  }
  exiting_ = true;
  event->accept();
  // The program ends with the main window, also when a hidden window is still loaded.
  QCoreApplication::quit();
}

bool mdifrmMain::queryUnload() {
  bool closing = false;
  modShowErr::Trap(QStringLiteral("mdifrmMain->MDIForm_QueryUnload"), [&] {
    // A transfer must end before the program does: its port and its data would be left
    // behind in a process without a window.
    if (modCommun::TransferRunning()) {
      msgBox(modShellText::ExitWhileBusy(), QMessageBox::Ok, QMessageBox::Warning);
      return;
    }
    if (gblnNoExitAsk == 0 &&
        msgBox(softFace(73), QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) !=
            QMessageBox::Yes)
      return;
    gintSoftExit = 1;
    closing = true;
    closeOtherWindows();
  });
  return closing;
}

void mdifrmMain::closeOtherWindows() { closeInOrder(ExitOrder{}); }
