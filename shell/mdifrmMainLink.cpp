// What the main window does with the radio link: the port panel, the port command, and
// whether a transfer runs.
#include "link/frmToolCom.h"
#include "link/linkhost.h"
#include "link/linkvalues.h"
#include "shell/mdifrmMain.h"

// A transfer runs: the link is busy, or the read/write dialog is between the steps of its
// transfer.
bool transferRunning() { return gintComBusy == -1 || gintCommunBusy == -1; }

void mdifrmMain::ShowComPanel() { SetPanelText(2, QStringLiteral("COM%1").arg(gintComPort)); }

void mdifrmMain::mnuCommunicate_Click() {
  frmToolCom::ShowModal(this);
  // OK or Cancel: the panel shows the port in use
  ShowComPanel();
}

void mdifrmMain::ConnectLink() {
  // the automatic port choice tells the main window the port it took
  connect(&linkEvents(), &LinkEvents::comPortChosen, this,
          [this](int port) { SetPanelText(2, QStringLiteral("COM%1").arg(port)); });
}
