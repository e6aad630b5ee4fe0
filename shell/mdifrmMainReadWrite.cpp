// Read and Write of the whole radio: both open the read/write dialog modally over the main
// window, set up for the one transfer. A write first commits the tone being typed in the
// channel grid, so that it reaches the radio.
#include "editor/frmChMem.h"
#include "link/dialogs/frmCommun.h"
#include "shell/mdifrmMain.h"

void mdifrmMain::mnuReadFre_Click() { frmCommun::ShowModal(this, frmCommun::Mode::Read); }

void mdifrmMain::mnuWriteFre_Click() {
  frmChMem::get().cboGridChCtdcs_LostFocus();
  frmCommun::ShowModal(this, frmCommun::Mode::Write);
}
