// Read and Write of the whole radio: both open the read/write dialog modally over the main
// window, set up for the one transfer.
#include "link/frmCommun.h"
#include "shell/mdifrmMain.h"

void mdifrmMain::mnuReadFre_Click() { frmCommun::ShowModal(this, frmCommun::Mode::Read); }

void mdifrmMain::mnuWriteFre_Click() { frmCommun::ShowModal(this, frmCommun::Mode::Write); }
