/*
 * Builds the port dialog: sixteen port options in a four-by-four grid, each with its device path
 * beneath, and the choice is kept in gintComPort. Form_Load tests every port again, then
 * showPortStates disables the failing ones before the current port is ticked. OK stores the ticked
 * port in the settings and announces it, while Cancel and Escape restore the port remembered at
 * load. Every ending goes through finish, which records the outcome and position for ShowModal and
 * schedules the dialog's deletion, so each opening builds a new one.
 */
#include "link/dialogs/frmToolCom.h"

#include "core/modMain.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "link/linkevents.h"
#include "link/linkvalues.h"
#include "link/modToolCom.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

frmToolCom::frmToolCom() : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setModal(true);
  auto* outer = new QVBoxLayout(this);
  fraToolCom = new QGroupBox(this);
  outer->addWidget(fraToolCom);
  auto* inner = new QVBoxLayout(fraToolCom);
  lblToolCom = new QLabel(fraToolCom);
  lblToolCom->setAlignment(Qt::AlignCenter);
  inner->addWidget(lblToolCom);

  options_ = new QButtonGroup(this);
  options_->setExclusive(true);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(18);
  // Port i + 1 sits in row i / 4, column i % 4, so COM6 (i 5) lands in row 1, column 1. Its
  // button-group id is the port number.
  for (int i = 0; i < 16; ++i) {
    auto* cell = new QVBoxLayout;
    cell->setSpacing(0);
    COM1[static_cast<std::size_t>(i)] = new QRadioButton(QStringLiteral("COM%1").arg(i + 1), fraToolCom);
    auto* device = new QLabel(fraToolCom);
    device->setIndent(20);
    QFont small = device->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    device->setFont(small);
    device->setForegroundRole(QPalette::PlaceholderText);
    lblDevice[static_cast<std::size_t>(i)] = device;
    options_->addButton(COM1[static_cast<std::size_t>(i)], i + 1);
    cell->addWidget(COM1[static_cast<std::size_t>(i)]);
    cell->addWidget(device);
    grid->addLayout(cell, i / 4, i % 4);
  }
  inner->addLayout(grid);
  lblFailure = new QLabel(fraToolCom);
  lblFailure->setWordWrap(true);
  QPalette red = lblFailure->palette();
  red.setColor(QPalette::WindowText, QColor(200, 0, 0));
  lblFailure->setPalette(red);
  // Stays hidden unless Form_Load finds a failure reason for the current port.
  lblFailure->setVisible(false);
  inner->addWidget(lblFailure);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  cmdOk = new QPushButton(this);
  cmdOk->setDefault(true);
  cmdOk->setAutoDefault(true);
  cmdCancel = new QPushButton(this);
  cmdCancel->setAutoDefault(false);
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  outer->addLayout(buttons);

  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmToolCom::Form_Load() {
  setWindowTitle(softFace(60));
  fraToolCom->setTitle(softFace(61));
  lblToolCom->setText(softFace(62));
  cmdOk->setText(softFace(63));
  cmdCancel->setText(softFace(64));
  // Every port is tried again; failing ones are unticked and disabled.
  modToolCom::ScanComPort();
  showPortStates();
  // The port at load, which Cancel puts back into gintComPort.
  remembered_ = gintComPort;
  // The current port is ticked even when it failed and was just disabled, so the choice in force
  // stays visible.
  tickPort(gintComPort);
  const QString why = modToolCom::ComPortFailure(gintComPort);
  lblFailure->setText(QStringLiteral("COM%1: %2").arg(gintComPort).arg(why));
  // An empty reason from ComPortFailure means the port opened, and the failure line stays hidden.
  lblFailure->setVisible(!why.isEmpty());
}

void frmToolCom::showPortStates() {
  // Exclusivity is off while options are unticked, because an exclusive QButtonGroup does not let
  // its checked button be unchecked by setChecked(false).
  options_->setExclusive(false);
  for (int p = 1; p <= 16; ++p) {
    QRadioButton* option = COM1[static_cast<std::size_t>(p - 1)];
    QLabel* device = lblDevice[static_cast<std::size_t>(p - 1)];
    const QString path = modToolCom::ComPortDevice(p);
    device->setText(path.isEmpty() ? QStringLiteral("-") : path);
    // The state array is indexed by port number (element 0 unused). Only -1 disables an option;
    // untested (0) and opened (1) ports stay enabled.
    const bool failed = gintComPortState.at(static_cast<std::size_t>(p)) == -1;
    if (failed) {
      option->setChecked(false);
      option->setEnabled(false);
    } else {
      option->setEnabled(true);
    }
    // Working ports get an empty tip, so an earlier reason does not linger.
    const QString why = failed ? modToolCom::ComPortFailure(p) : QString();
    option->setToolTip(why);
    device->setToolTip(why);
  }
  options_->setExclusive(true);
}

int frmToolCom::tickedPort() const {
  for (int p = 1; p <= 16; ++p)
    if (COM1[static_cast<std::size_t>(p - 1)]->isChecked()) return p;
  // Reached when gintComPort lies outside 1..16 and nothing else is ticked.
  return 0;
}

void frmToolCom::tickPort(int p) {
  if (p >= 1 && p <= 16) COM1[static_cast<std::size_t>(p - 1)]->setChecked(true);
}

void frmToolCom::cmdOk_Click() {
  modShowErr::Trap(QStringLiteral("frmToolCom->cmdOk_Click"), [this] {
    // With no option ticked, gintComPort keeps its value, but it is still written to the settings
    // and announced.
    if (const int p = tickedPort()) {
      gintComPort = static_cast<std::int16_t>(p);
      remembered_ = p;
    }
    // Stored under section Config, key COM of gstrDefFile.
    modMain::WriteIniDat(QStringLiteral("Config"), QStringLiteral("COM"), QString::number(gintComPort), gstrDefFile);
    // The service window captions its port button from this signal.
    emit linkEvents().comPortStored(gintComPort);
  });
  // finish is called after the trapped block and always accepts.
  finish(true);
}

void frmToolCom::cmdCancel_Click() {
  // Only OK changes gintComPort here, and it also updates remembered_, so this undoes nothing once
  // OK has run.
  gintComPort = static_cast<std::int16_t>(remembered_);
  finish(false);
}

void frmToolCom::reject() { finish(false); }

void frmToolCom::keyPressEvent(QKeyEvent* event) {
  // Escape is routed to Cancel, so it restores the remembered port as well as closing.
  if (event->key() == Qt::Key_Escape) {
    cmdCancel_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmToolCom::finish(bool accepted) {
  s_accepted = accepted;
  // The place is saved only while the dialog is shown, so a hidden one does not overwrite the last
  // place.
  if (isVisible()) s_lastPlace = pos();
  done(accepted ? QDialog::Accepted : QDialog::Rejected);
  deleteLater();  // unloaded; the next opening loads it afresh
}

bool frmToolCom::ShowModal(QWidget* owner) {
  // Reset first, so the early return below reports false.
  s_accepted = false;
  QPointer<frmToolCom> dialog = &get();
  // Reparenting with the dialog's own flags keeps it a top-level dialog over the new owner.
  if (owner && dialog->parentWidget() != owner) dialog->setParent(owner, dialog->windowFlags());
  // A dialog that is already showing is not opened a second time.
  if (dialog->isVisible()) return false;
  // Shown again (a transfer whose port keeps failing asks once more), it appears where it
  // was, as long as that place is on a screen.
  if (s_lastPlace) {
    // The size is fixed first, so the frame rectangle checked below has the size the dialog will
    // show with.
    dialog->adjustSize();
    const QRect there(*s_lastPlace, dialog->frameGeometry().size());
    for (const QScreen* screen : QGuiApplication::screens())
      if (screen->availableGeometry().contains(there.topLeft()) && screen->availableGeometry().intersects(there)) {
        dialog->move(*s_lastPlace);
        // WA_Moved marks the position as set, so showing the dialog does not place it anew.
        dialog->setAttribute(Qt::WA_Moved);
        break;
      }
  }
  dialog->exec();
  // The QPointer is null once finish's deferred deletion has run, so the dialog is deleted here
  // only while it still exists.
  if (dialog) delete dialog.data();
  // The outcome lives in a static because the dialog may already be gone.
  return s_accepted;
}
