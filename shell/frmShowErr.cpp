#include "shell/frmShowErr.h"

#include "core/modShowErr.h"
#include "platform/units.h"
#include "platform/widgets/placement.h"

#include <QApplication>
#include <QScreen>

frmShowErr::frmShowErr() : QWidget(QApplication::activeWindow(), Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Notice"));
  // The design gives the outer size 10905 x 7665 twips (frame included) and the list at
  // 60, 150; the list keeps those margins inside the client area.
  const QSize client = platform::twipsSize(10905 - 120, 7665 - 450);
  setFixedSize(client);
  listShowErr = new QListWidget(this);
  const int left = platform::twipsToPixels(60), top = platform::twipsToPixels(150);
  listShowErr->setGeometry(left, top, client.width() - 2 * left, client.height() - top - left);
  connect(listShowErr, &QListWidget::itemClicked, this, [this] { listShowErr_Click(); });
}

void frmShowErr::Form_Load() {
  listShowErr->addItems(modShowErr::Notices());
  connect(&modShowErr::notifier(), &modShowErr::Notifier::reported, this,
          [this](const QString& location) { listShowErr->addItem(location); });
  // centred on the owner and wholly on its screen (without an owner, centred on the screen)
  if (const QWidget* owner = parentWidget())
    platform::centreOn(*this, *owner);
  else
    move(QApplication::primaryScreen()->availableGeometry().center() - rect().center());
  show();
}

void frmShowErr::listShowErr_Click() {}
