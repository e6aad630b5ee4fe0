#include "factory/frmAdjMode.h"

#include "core/modShowErr.h"
#include "link/transfer.h"
#include "link/wholeradio.h"

#include <QHBoxLayout>
#include <QPushButton>

frmAdjMode::frmAdjMode() : QWidget(nullptr, Qt::Window) {
  setWindowTitle(QStringLiteral("调试模式"));
  auto* layout = new QHBoxLayout(this);
  cmdWrite = new QPushButton(QStringLiteral("写入"), this);
  QFont big = cmdWrite->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.5);
  cmdWrite->setFont(big);
  cmdWrite->setMinimumSize(120, 48);
  cmdWrite->setDefault(true);
  cmdRead = new QPushButton(QStringLiteral("R"), this);
  cmdRead->setMaximumWidth(40);
  cmdWrite->setEnabled(false);
  cmdRead->setEnabled(false);
  layout->addWidget(cmdWrite);
  layout->addWidget(cmdRead);

  connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
  connect(cmdRead, &QPushButton::clicked, this, [this] { cmdRead_Click(); });
}

void frmAdjMode::cmdRead_Click() {
  modCommun::RunTransfer(
      [] { modShowErr::Trap(QStringLiteral("frmAdjMode->cmdRead_Click"), [] { modWholeRadio::Read(); }); });
}

void frmAdjMode::cmdWrite_Click() {
  modCommun::RunTransfer(
      [] { modShowErr::Trap(QStringLiteral("frmAdjMode->cmdWrite_Click"), [] { modWholeRadio::Write(); }); });
}
