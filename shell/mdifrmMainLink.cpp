// What the main window does with the radio link: the port panel and the port command.
#include "link/dialogs/frmToolCom.h"
#include "link/linkevents.h"
#include "link/linkvalues.h"
#include "shell/mdifrmMain.h"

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
