// The interface lock of the channel page: its state, the two lock items, what the status bar
// shows, and the two timers that keep "Interface Locked" blinking while it is on.
#include "core/chdisplay.h"
#include "core/modMain.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "editor/frmChMem.h"
#include "platform/color.h"
#include "shell/mdifrmMain.h"
#include "shell/shellvalues.h"

namespace {

// Locks or unlocks the channel window's controls (the grid's selection colour and the option
// frames).
void lockChannelWindow(bool locked);

}  // namespace

void mdifrmMain::mnuLockFace_Click() {
  modShowErr::Trap(QStringLiteral("mdifrmMain->mnuLockFace_Click"), [this] {
    // Both lock items carry the same mark (the menu has already moved the chosen item's).
    const bool locked = !mnuChLock->isChecked();
    mnuLockFace->setChecked(locked);
    mnuChLock->setChecked(locked);
    LockFaceOperate(locked ? -1 : 0);
  });
  modMain::WriteIniDat(QStringLiteral("Setting"), QStringLiteral("ChannelLock"), gstrChannelLock,
                       gstrDefFile);
}

void mdifrmMain::LockFaceOperate(int bLock) {
  modShowErr::Trap(QStringLiteral("mdifrmMain->LockFaceOperate"), [this, bLock] {
    const bool lock = bLock == -1;
    gstrChannelLock = lock ? QStringLiteral("ShowLock") : QStringLiteral("ShowNo");
    SetPanelText(1, softFace(lock ? 116 : 94));
    if (lock) {
      if (!tmrChLockBlink->isActive()) tmrChLockBlink->start();
    } else {
      tmrChLockBlink->stop();
    }
    lockChannelWindow(lock);
  });
}

void mdifrmMain::tmrChLockBlink_Timer() {
  if (!mnuChLock->isChecked()) return;
  blinkPhase_ = blinkPhase_ + 1 == 2 ? 0 : blinkPhase_ + 1;
  const QString now = PanelText(1);
  if (!now.isEmpty() && now != softFace(116) && now != softFace(94)) return;
  SetPanelText(1, softFace(blinkPhase_ == 1 ? 116 : 94));
}

void mdifrmMain::tmrChLock_Timer() {
  if (!mnuChLock->isChecked()) return;
  if (PanelText(1) == softFace(94)) {
    SetPanelText(1, softFace(116));
    if (!tmrChLockBlink->isActive()) tmrChLockBlink->start();
  }
}

namespace {

void lockChannelWindow(bool locked) {
  frmChMem& channels = frmChMem::get();
  // the selection no longer stands out while locked
  channels.vsfgGridCh->setBackColorSel(
      platform::vbColor(locked ? glngChGridBackColor : glngChGridSelColor));
  for (QWidget* frame : channels.fraSysSet)
    if (frame) frame->setEnabled(!locked);
}

}  // namespace
