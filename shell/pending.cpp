// Placeholders until the link, the channel window and the read/write dialog are in.
#include "shell/mdifrmMain.h"
#include "shell/frmSplash.h"
#include "shell/shellvalues.h"
#include "core/program.h"

bool transferRunning() { return false; }
void mdifrmMain::ShowComPanel() { SetPanelText(2, QStringLiteral("COM1")); }
void mdifrmMain::mnuReadFre_Click() {}
void mdifrmMain::mnuWriteFre_Click() {}
void mdifrmMain::mnuCommunicate_Click() {}
void mdifrmMain::SoftInit() {
  mdimoduMain::SetSoftFace();
  show();
  if (frmSplash* s = frmSplash::ifLoaded()) s->close();
}
void mdifrmMain::NewFile() {}
bool mdifrmMain::NewFileSol() { return true; }
bool mdifrmMain::InitTempArray() { return true; }
bool mdifrmMain::OpenFile(const QString&) { return false; }
void mdifrmMain::SaveFile() {}
void mdifrmMain::SaveAsFile() {}
bool mdifrmMain::SaveDatFile(const QString&) { return false; }
void mdifrmMain::GenerateDatFolder() {}
