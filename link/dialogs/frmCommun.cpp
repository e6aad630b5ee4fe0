#include "link/dialogs/frmCommun.h"

#include "core/chdisplay.h"
#include "core/chtable.h"
#include "core/image.h"
#include "core/modMain.h"
#include "core/modShowErr.h"
#include "core/owntexts.h"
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
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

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

// A control that hides keeps its place, so the window does not change size.
void keepPlaceWhenHidden(QWidget* w) {
  QSizePolicy policy = w->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  w->setSizePolicy(policy);
}

}  // namespace

frmCommun::frmCommun() : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setModal(true);
  // Laid out from the design's sizes; the layout grows a control whose text needs more room
  // in the UI language, and the window keeps the size it gets (a hidden box keeps its place).
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(platform::twipsToPixels(90), platform::twipsToPixels(30), platform::twipsToPixels(90),
                            platform::twipsToPixels(30));
  outer->setSizeConstraint(QLayout::SetFixedSize);

  fraOne = new QGroupBox(this);
  fraOne->installEventFilter(this);
  outer->addWidget(fraOne);
  auto* frame = new QVBoxLayout(fraOne);
  frame->setContentsMargins(platform::twipsToPixels(90), platform::twipsToPixels(120), platform::twipsToPixels(90),
                            platform::twipsToPixels(45));

  prgCommunicate = new QProgressBar(fraOne);
  prgCommunicate->setRange(0, 100);
  prgCommunicate->setTextVisible(false);
  prgCommunicate->setFixedHeight(platform::twipsToPixels(345));
  prgCommunicate->setMinimumWidth(platform::twipsToPixels(5535));
  frame->addWidget(prgCommunicate);

  auto* row = new QHBoxLayout;
  row->setSpacing(platform::twipsToPixels(90));
  frame->addLayout(row);

  imgGreen = new QLabel(fraOne);
  imgGreen->setPixmap(greenLamp());
  imgGreen->setToolTip(QStringLiteral("通信成功"));
  imgGreen->setFixedSize(platform::twipsSize(240, 240));
  keepPlaceWhenHidden(imgGreen);
  row->addWidget(imgGreen, 0, Qt::AlignTop);

  lblComStatus = new QLabel(fraOne);
  lblComStatus->setWordWrap(true);
  lblComStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  row->addWidget(lblComStatus, 0, Qt::AlignTop);

  // The two buttons lie on top of each other; the opener shows one of them.
  auto* buttons = new QGridLayout;
  cmdWrite = new QPushButton(fraOne);
  cmdWrite->setDefault(true);
  cmdRead = new QPushButton(fraOne);
  for (QPushButton* b : {cmdWrite, cmdRead}) {
    b->setMinimumSize(platform::twipsSize(1125, 495));
    buttons->addWidget(b, 0, 0, Qt::AlignTop);
  }
  buttons->setRowStretch(1, 1);
  row->addLayout(buttons);
  row->addStretch(1);

  auto* boxes = new QVBoxLayout;
  boxes->addStretch(1);
  chkStopCom = new QCheckBox(fraOne);
  keepPlaceWhenHidden(chkStopCom);
  boxes->addWidget(chkStopCom, 0, Qt::AlignRight);
  chkAutoUpdate = new QCheckBox(fraOne);
  chkAutoUpdate->setChecked(true);
  keepPlaceWhenHidden(chkAutoUpdate);
  boxes->addWidget(chkAutoUpdate, 0, Qt::AlignRight);
  row->addLayout(boxes);

  tmrLigGrint = new QTimer(this);
  tmrLigGrint->setInterval(100);

  connect(cmdRead, &QPushButton::clicked, this, [this] { cmdRead_Click(); });
  connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
  connect(chkAutoUpdate, &QCheckBox::toggled, this, [this] { chkAutoUpdate_Click(); });
  connect(chkStopCom, &QCheckBox::toggled, this, [this] { chkStopCom_Click(); });
  connect(tmrLigGrint, &QTimer::timeout, this, [this] { tmrLigGrint_Timer(); });
}

void frmCommun::FollowLink(bool follow) {
  static QList<QMetaObject::Connection> connections;
  for (const QMetaObject::Connection& c : connections) QObject::disconnect(c);
  connections.clear();
  if (!follow) return;
  // What the link tells the dialog, shown or not; the first of it loads the dialog.
  LinkEvents& link = linkEvents();
  connections << QObject::connect(&link, &LinkEvents::comStatus, &link, [](const QString& text) { get().setStatus(text); })
              << QObject::connect(&link, &LinkEvents::dialogStatus, &link,
                                  [](const QString& text) { get().setStatus(text); })
              << QObject::connect(&link, &LinkEvents::dialogStopBoxShown, &link,
                                  [] { get().chkStopCom->setVisible(true); });
}

QStringList frmCommun::StatusTexts() {
  QStringList texts;
  // the dialog's own, the identification's refusal and the outcomes of the link's steps
  for (int n : {76, 69, 77, 78, 165, 166, 168, 169, 173, 174}) texts << softFace(n);
  // the progress texts and the retry count, with their widest numbers
  for (int n : {125, 126}) texts << softFace(n) + QStringLiteral("100 %");
  for (int n : {168, 174, 177}) texts << softFace(n) + QStringLiteral(" 25");
  return texts;
}

void frmCommun::fitStatusLine() {
  // At least the design's width and height; wider for a word that cannot wrap, then tall
  // enough for the lines of the longest text.
  const QFontMetrics metrics(lblComStatus->font());
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  const QStringList texts = StatusTexts();
  auto needs = [&](const QString& text, int width) { return metrics.boundingRect(QRect(0, 0, width, 100000), flags, text); };
  int width = platform::twipsToPixels(2700);
  for (bool widened = true; widened;) {
    widened = false;
    for (const QString& text : texts)
      if (const int w = needs(text, width).width(); w > width) {
        width = w;
        widened = true;
      }
  }
  int height = platform::twipsToPixels(1095);
  for (const QString& text : texts) height = std::max(height, needs(text, width).height());
  lblComStatus->setFixedSize(width, height);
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
    chkAutoUpdate->setToolTip(softFace(owntext::kAutoUpdateTip));
    QPalette red = lblComStatus->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblComStatus->setPalette(red);
    setStatus(QString());
    prgCommunicate->setValue(0);
    imgGreen->setVisible(false);
    chkStopCom->setVisible(false);
    fitStatusLine();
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

void frmCommun::finish(QPushButton* button, bool failed, int failText) {
  prgCommunicate->setValue(0);
  // The transfer is over: no stop request stays behind.
  chkStopCom->setChecked(false);
  gintStopCom = 0;
  // A failed transfer stays readable until the user closes the dialog (unless they already
  // asked to close it), ready to be tried again with Enter.
  if (failed && !closeRequested_) {
    // A transfer that failed before the link said anything (a port that did not open) ends
    // with its own failure text.
    if (lblComStatus->text() == softFace(76)) setStatus(softFace(failText));
    chkStopCom->setVisible(false);
    button->setFocus();
    return;
  }
  setStatus(QString());
  prgCommunicate->setValue(0);
  modCommun::DelayNms(50);
  chkStopCom->setVisible(false);
  hide();
}

void frmCommun::cmdRead_Click() {
  bool failed = true;
  const bool ran = modCommun::RunTransfer([&] {
    const bool read = modShowErr::Trap(loc("cmdRead_Click"), [&] {
      start(cmdRead);
      modCommun::DelayNms(10);
      tmrLigGrint->stop();
      tmrLigGrint->setInterval(100);
      tmrLigGrint->start();
      gintComPercent = 0;
      prgCommunicate->setValue(0);
      // The release at the end decides nothing: the pages are read or they are not.
      failed = !modWholeRadio::Read();
      modChMem::SoftDisplay();
    });
    if (!read) {
      gintComErr = -1;
      failed = true;
      setStatus(softFace(166));
    }
    endTransfer(cmdRead, read ? 250 : 750);
  });
  if (ran) finish(cmdRead, failed, 166);  // otherwise another transfer runs: one at a time
}

void frmCommun::cmdWrite_Click() {
  bool failed = true;
  modWholeRadio::WriteResult result;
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
      result = modWholeRadio::Write();
      failed = gintComErr != 0;
      // Ready for the next radio (the channel window steps to the next serial number).
      if (!failed) emit linkEvents().userWriteDone();
    });
    if (!written) {
      // An error ends the write as a failed transfer.
      gintComErr = -1;
      failed = true;
      setStatus(softFace(173));
    }
    endTransfer(cmdWrite, written ? 250 : 750);
  });
  if (!ran) return;
  // The transfer has ended (the port is free): a firmware update that was due and could not
  // be made is told, over the dialog that still shows the write's success.
  if (!failed && result.firmwareNotUpdated) ShowFirmwareNotUpdated(*result.firmwareNotUpdated);
  finish(cmdWrite, failed, 173);
}

void frmCommun::ShowFirmwareNotUpdated(const modWholeRadio::FirmwareVersion& firmware) {
  QMessageBox(QMessageBox::Warning, softFace(70), modWholeRadio::FirmwareNotUpdatedText(firmware), QMessageBox::Ok,
              this)
      .exec();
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
