// What the main window does with the radio link: the port panel and the port command, and the
// two questions the link asks the user (another port when the port does not open, the
// identification's refusal).
#include "factory/frmMain.h"
#include "link/dialogs/frmToolCom.h"
#include "link/linkevents.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "shell/mdifrmMain.h"

#include <QApplication>
#include <QMessageBox>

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
  connect(&linkEvents(), &LinkEvents::radioRefused, this, [this](const QString& text, const QString& title) {
    QWidget* owner = QApplication::activeWindow();
    QMessageBox::warning(owner ? owner : this, title, text, QMessageBox::Ok);
  });
  // A port that does not open: the user may pick another in the port dialog, owned by the
  // service window while it shows, otherwise by the window the user works in.
  modCommun::SetPortDialog([] {
    frmMain* service = frmMain::ifLoaded();
    QWidget* owner = service && service->isVisible() ? service : QApplication::activeWindow();
    return frmToolCom::ShowModal(owner ? owner : service);
  });
}
