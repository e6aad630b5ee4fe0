#include "link/dialogs/frmCommun.h"

#include "core/chdisplay.h"
#include "core/chtable.h"
#include "core/image.h"
#include "core/modMain.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "link/linkevents.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/transfer.h"
#include "link/wholeradio.h"
#include "platform/units.h"
#include "platform/widgets/fonts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

QString loc(const char* procedure) { return QStringLiteral("frmCommun->") + QLatin1String(procedure); }

QPixmap greenLamp() {
  QPixmap lamp(16, 16);
  lamp.fill(Qt::transparent);
  QPainter p(&lamp);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(QPointF(6, 6), 8);
  glow.setColorAt(0, QColor(190, 255, 190));
  glow.setColorAt(1, QColor(0, 160, 0));
  p.setBrush(glow);
  p.setPen(QColor(0, 100, 0));
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  return lamp;
}

void waitWithoutEvents(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

frmCommun::frmCommun() : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setModal(true);
  setFixedSize(platform::twipsSize(5895, 1995));

  fraOne = new QGroupBox(this);
  fraOne->setGeometry(platform::twipsRect(90, 30, 5715, 1935));
  fraOne->installEventFilter(this);

  prgCommunicate = new QProgressBar(fraOne);
  prgCommunicate->setRange(0, 100);
  prgCommunicate->setTextVisible(false);
  prgCommunicate->setGeometry(platform::twipsRect(90, 360, 5535, 345));

  imgGreen = new QLabel(fraOne);
  imgGreen->setPixmap(greenLamp());
  imgGreen->setToolTip(QStringLiteral("通信成功"));
  imgGreen->setGeometry(platform::twipsRect(180, 780, 240, 240));

  lblComStatus = new QLabel(fraOne);
  lblComStatus->setWordWrap(true);
  lblComStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblComStatus->setGeometry(platform::twipsRect(480, 750, 1815, 1095));

  cmdWrite = new QPushButton(fraOne);
  cmdWrite->setGeometry(platform::twipsRect(2400, 990, 1125, 495));
  cmdWrite->setDefault(true);
  cmdRead = new QPushButton(fraOne);
  cmdRead->setGeometry(platform::twipsRect(2490, 990, 1125, 495));

  chkStopCom = new QCheckBox(fraOne);
  chkStopCom->setGeometry(platform::twipsRect(3780, 1500, 1845, 390));
  chkAutoUpdate = new QCheckBox(fraOne);
  chkAutoUpdate->setChecked(true);
  // Bottom right, inside the frame.
  chkAutoUpdate->setGeometry(platform::twipsRect(5370, 1620, 255, 240));

  tmrLigGrint = new QTimer(this);
  tmrLigGrint->setInterval(100);

  connect(cmdRead, &QPushButton::clicked, this, [this] { cmdRead_Click(); });
  connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
  connect(chkAutoUpdate, &QCheckBox::toggled, this, [this] { chkAutoUpdate_Click(); });
  connect(chkStopCom, &QCheckBox::toggled, this, [this] { chkStopCom_Click(); });
  connect(tmrLigGrint, &QTimer::timeout, this, [this] { tmrLigGrint_Timer(); });

  // What the link tells the dialog, shown or not.
  connect(&linkEvents(), &LinkEvents::comStatus, this, [this](const QString& text) { setStatus(text); });
  connect(&linkEvents(), &LinkEvents::dialogStatus, this, [this](const QString& text) { setStatus(text); });
  connect(&linkEvents(), &LinkEvents::dialogStopBoxShown, this, [this] { chkStopCom->setVisible(true); });
}

void frmCommun::Form_Load() {
  modShowErr::Trap(loc("Form_Load"), [this] {
    InitFace();
    chkAutoUpdate->setVisible(true);
    const std::int32_t update =
        modMain::ReadIniDat(QStringLiteral("Soft"), QStringLiteral("Update"), QStringLiteral("1"), 5, gstrDefFile);
    gintAutoUpdate = update == 1 ? -1 : 0;
    // Unticking runs the box's handler, which stores "0".
    chkAutoUpdate->setChecked(update == 1);
  });
}

void frmCommun::InitFace() {
  modShowErr::Trap(loc("InitFace"), [this] {
    const QString family = platform::fontFamilyFor(gstrFaceFont);
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(fraOne), static_cast<QWidget*>(cmdRead),
                       static_cast<QWidget*>(cmdWrite)}) {
      QFont f = w->font();
      f.setFamily(family);
      w->setFont(f);
    }
    QFont bold = cmdWrite->font();
    bold.setBold(true);
    bold.setPointSize(12);
    cmdWrite->setFont(bold);
    setWindowTitle(softFace(102));
    fraOne->setTitle(softFace(156));
    cmdRead->setText(softFace(100));
    cmdWrite->setText(softFace(101));
    chkStopCom->setText(languageOrEnglish() == 3 ? QStringLiteral("Stop Communication") : QStringLiteral("停止通信"));
    QPalette red = lblComStatus->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblComStatus->setPalette(red);
    setStatus(QString());
    prgCommunicate->setValue(0);
    imgGreen->setVisible(false);
    chkStopCom->setVisible(false);
  });
}

void frmCommun::Prepare(Mode mode) {
  const bool write = mode == Mode::Write;
  cmdWrite->setVisible(write);
  cmdRead->setVisible(!write);
  chkAutoUpdate->setVisible(write);
  prgCommunicate->setValue(0);
  chkStopCom->setChecked(false);
  gintStopCom = 0;
  (write ? cmdWrite : cmdRead)->setFocus();
}

void frmCommun::ShowModal(QWidget* owner, Mode mode) {
  QPointer<frmCommun> dialog = &get();
  if (dialog->isVisible()) return;
  if (owner && dialog->parentWidget() != owner) dialog->setParent(owner, dialog->windowFlags());
  dialog->Prepare(mode);
  dialog->exec();
  if (dialog && dialog->unloading_) delete dialog.data();
}

void frmCommun::SetFixedOptionBytes() {
  gbytIicDat[0xEC58] = 10;
  gbytIicDat[0xEC99] = 0xFF;
  for (int i = 0; i < 10; ++i) gbytIicDat[static_cast<std::size_t>(0xE951 + i)] = static_cast<std::uint8_t>(0x8F + i);
  gbytIicDat[0xEC08] = 1;
  gbytIicDat[0xEC09] = 0;
  gbytIicDat[0xEC0A] = 0;
  gbytIicDat[0xECA0] &= static_cast<std::uint8_t>(~0x02);
}

void frmCommun::setStatus(const QString& text) {
  lblComStatus->setText(text);
  lblComStatus_Change();
}

void frmCommun::lblComStatus_Change() {
  prgCommunicate->setValue(std::clamp<int>(gintComPercent, 0, 100));
}

void frmCommun::start(QPushButton* button) {
  closeRequested_ = false;
  gintStopCom = 0;
  gintUserCom = -1;
  gintCommunBusy = -1;
  button->setEnabled(false);
  imgGreen->setVisible(true);
  setStatus(softFace(76));
}

void frmCommun::endTransfer(QPushButton* button, int waitMs) {
  modCommun::DelayNms(waitMs);
  waitWithoutEvents(waitMs);
  gintUserCom = 0;
  button->setEnabled(true);
  tmrLigGrint->stop();
  imgGreen->setVisible(false);
  gintCommunBusy = 0;
}

void frmCommun::finish(bool keepShown) {
  prgCommunicate->setValue(0);
  // The transfer is over: no stop request stays behind.
  chkStopCom->setChecked(false);
  gintStopCom = 0;
  // A failed read stays readable until the user closes the dialog (unless they already
  // asked to close it).
  if (keepShown && !closeRequested_) {
    chkStopCom->setVisible(false);
    return;
  }
  setStatus(QString());
  prgCommunicate->setValue(0);
  modCommun::DelayNms(50);
  chkStopCom->setVisible(false);
  hide();
}

void frmCommun::cmdRead_Click() {
  bool failed = false;
  const bool ran = modCommun::RunTransfer([&] {
    const bool read = modShowErr::Trap(loc("cmdRead_Click"), [&] {
      start(cmdRead);
      modCommun::DelayNms(10);
      tmrLigGrint->stop();
      tmrLigGrint->setInterval(100);
      tmrLigGrint->start();
      gintComPercent = 0;
      prgCommunicate->setValue(0);
      modWholeRadio::Read();
      failed = gintComErr != 0;
      modChMem::SoftDisplay();
    });
    if (!read) {
      gintComErr = -1;
      failed = true;
      setStatus(softFace(166));
    }
    endTransfer(cmdRead, read ? 250 : 750);
  });
  if (ran) finish(failed);  // otherwise another transfer runs: one at a time
}

void frmCommun::cmdWrite_Click() {
  const bool ran = modCommun::RunTransfer([&] {
    const bool written = modShowErr::Trap(loc("cmdWrite_Click"), [&] {
      start(cmdWrite);
      tmrLigGrint->stop();
      tmrLigGrint->setInterval(100);
      tmrLigGrint->start();
      gintComPercent = 0;
      prgCommunicate->setValue(0);
      modChMem::ChInfoToIicDat();
      SetFixedOptionBytes();
      modWholeRadio::Write();
      // Ready for the next radio (the channel window steps to the next serial number).
      if (gintComErr == 0) emit linkEvents().userWriteDone();
    });
    if (!written) {
      // An error ends the write as a failed transfer.
      gintComErr = -1;
      setStatus(softFace(173));
    }
    endTransfer(cmdWrite, written ? 250 : 750);
  });
  if (ran) finish(false);
}

void frmCommun::chkAutoUpdate_Click() {
  gintAutoUpdate = chkAutoUpdate->isChecked() ? -1 : 0;
  modMain::WriteIniDat(QStringLiteral("Soft"), QStringLiteral("Update"),
                       chkAutoUpdate->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), gstrDefFile);
}

void frmCommun::chkStopCom_Click() { gintStopCom = chkStopCom->isChecked() ? -1 : 0; }

void frmCommun::fraOne_DblClick() { chkAutoUpdate->setVisible(chkAutoUpdate->isHidden()); }

void frmCommun::tmrLigGrint_Timer() {
  modShowErr::Trap(loc("tmrLigGrint_Timer"), [this] {
    if (imgGreen->isHidden()) imgGreen->setVisible(true);
  });
}

void frmCommun::closeEvent(QCloseEvent* event) {
  bool refuse = false;
  modShowErr::Trap(loc("Form_QueryUnload"), [&] {
    if (gintCommunBusy != -1) return;  // idle: the dialog goes, and no stop request stays behind
    // During a transfer a close is a stop request; the dialog hides itself when it has ended.
    chkStopCom->setVisible(true);
    if (chkStopCom->isChecked())
      chkStopCom_Click();
    else
      chkStopCom->setChecked(true);
    closeRequested_ = true;
    refuse = true;
  });
  if (refuse) {
    event->ignore();
    return;
  }
  event->accept();
  unloading_ = true;
  deleteLater();  // unloaded; the next opening loads it afresh
}

void frmCommun::reject() { close(); }

bool frmCommun::eventFilter(QObject* watched, QEvent* event) {
  if (watched == fraOne && event->type() == QEvent::MouseButtonDblClick) fraOne_DblClick();
  return QDialog::eventFilter(watched, event);
}
