#include "factory/frmMain.h"

#include "core/modMain.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "firmware/modFlashSoft.h"
#include "link/frmToolCom.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/modEncode.h"
#include "link/modToolCom.h"
#include "platform/combobox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

LinkHost& serviceWindowHost() { return frmMain::get(); }

namespace {

const char* const kBaudRates[] = {"110",   "300",   "600",   "1200",  "2400",  "4800",   "9600",
                                  "14400", "19200", "28800", "38400", "56000", "128000", "256000"};

QString ramItemText(int address) {
  return QStringLiteral("%1 0x%2").arg(address).arg(QString::number(address, 16).toUpper());
}

}  // namespace

frmMain::frmMain() : QWidget(nullptr, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);  // closing unloads it; the next use loads it again
  setWindowTitle(QStringLiteral("Flash / RAM"));
  auto* outer = new QVBoxLayout(this);
  sstabCtl = new QTabWidget(this);
  sstabCtl->addTab(buildFlashTab(), QStringLiteral("Flash"));
  sstabCtl->addTab(buildRamTab(0), QStringLiteral("In Ram"));
  sstabCtl->addTab(buildRamTab(1), QStringLiteral("Ext Ram"));
  sstabCtl->addTab(buildControlTab(), QStringLiteral("Control"));
  outer->addWidget(sstabCtl);

  auto* bottom = new QHBoxLayout;
  lblComStatus = new QLabel(this);
  QPalette red = lblComStatus->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  lblComStatus->setPalette(red);
  lblComStatus->setMinimumHeight(lblComStatus->fontMetrics().height() * 2);
  lblComStatus->setWordWrap(true);
  chkStopCom = new QCheckBox(QStringLiteral("Stop Com"), this);
  chkStopCom->setVisible(false);
  bottom->addWidget(lblComStatus, 1);
  bottom->addWidget(chkStopCom);
  outer->addLayout(bottom);

  tmrAutoWr = new QTimer(this);
  tmrAutoWr->setInterval(1500);
  connect(tmrAutoWr, &QTimer::timeout, this, [this] { tmrAutoWr_Timer(); });
}

frmMain::~frmMain() {
  if (comCommun.PortOpen()) modShowErr::Trap(QStringLiteral("frmMain->Form_Unload"), [this] { comCommun.setPortOpen(false); });
}

QWidget* frmMain::buildFlashTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);

  auto* buttons = new QHBoxLayout;
  cmdWriteFlash = new QPushButton(QStringLiteral("写入"), page);
  QFont big = cmdWriteFlash->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.5);
  cmdWriteFlash->setFont(big);
  cmdWriteFlash->setMinimumHeight(40);
  cmdReadFlash = new QPushButton(QStringLiteral("R"), page);
  cmdReadFlash->setMinimumHeight(40);
  cmdFlashPageAll = new QPushButton(QStringLiteral("全选"), page);
  buttons->addWidget(cmdWriteFlash, 3);
  buttons->addWidget(cmdReadFlash, 1);
  buttons->addWidget(cmdFlashPageAll, 1);
  layout->addLayout(buttons);

  auto* pages = new QGridLayout;
  pages->setHorizontalSpacing(4);
  pages->setVerticalSpacing(2);
  for (int n = 0; n < 64; ++n) {
    auto* box = new QCheckBox(QString::number(n), page);
    box->setAutoFillBackground(true);
    chkFlashPage[static_cast<std::size_t>(n)] = box;
    pages->addWidget(box, n / 8, n % 8);
  }
  layout->addLayout(pages);

  auto* count = new QHBoxLayout;
  lblWrRightCnt = new QLabel(QStringLiteral("写入正确的次数"), page);
  txtWrRightCnt = new QLineEdit(QStringLiteral("0"), page);
  QPalette magenta = txtWrRightCnt->palette();
  magenta.setColor(QPalette::Text, QColor(255, 0, 255));
  txtWrRightCnt->setPalette(magenta);
  txtWrRightCnt->setMaximumWidth(90);
  cmdZero = new QPushButton(QStringLiteral("清零"), page);
  count->addWidget(lblWrRightCnt);
  count->addWidget(txtWrRightCnt);
  count->addWidget(cmdZero);
  count->addStretch();
  layout->addLayout(count);

  fraAutoWr = new QGroupBox(QStringLiteral("自动写入设置"), page);
  auto* auto_ = new QHBoxLayout(fraAutoWr);
  chkAutoWr = new QCheckBox(QStringLiteral("自动写入"), fraAutoWr);
  lblWrInterval = new QLabel(QStringLiteral("间隔[ms]"), fraAutoWr);
  txtWrInterval = new QLineEdit(QStringLiteral("1500"), fraAutoWr);
  txtWrInterval->setMaximumWidth(90);
  auto_->addWidget(chkAutoWr);
  auto_->addStretch();
  auto_->addWidget(lblWrInterval);
  auto_->addWidget(txtWrInterval);
  layout->addWidget(fraAutoWr);
  layout->addStretch();

  connect(cmdWriteFlash, &QPushButton::clicked, this, [this] { cmdWriteFlash_Click(); });
  connect(cmdReadFlash, &QPushButton::clicked, this, [this] { cmdReadFlash_Click(); });
  connect(cmdFlashPageAll, &QPushButton::clicked, this, [this] { cmdFlashPageAll_Click(); });
  connect(cmdZero, &QPushButton::clicked, this, [this] { cmdZero_Click(); });
  connect(chkAutoWr, &QCheckBox::toggled, this, [this] { chkAutoWr_Click(); });
  return page;
}

QWidget* frmMain::buildRamTab(int index) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* init = new QCheckBox(QStringLiteral("初始化内部/外部RAM的地址选择"), page);
  chkInitInExtRamAddr.at(static_cast<std::size_t>(index)) = init;
  layout->addWidget(init);
  connect(init, &QCheckBox::toggled, this, [this, index] { chkInitInExtRamAddr_Click(index); });

  auto row = [&](QPushButton*& button, const QString& caption, QComboBox*& first, QComboBox*& last) {
    auto* line = new QHBoxLayout;
    button = new QPushButton(caption, page);
    button->setMinimumWidth(90);
    first = new platform::ComboBox(page);
    last = new platform::ComboBox(page);
    first->setMinimumWidth(110);
    last->setMinimumWidth(110);
    line->addWidget(button);
    line->addWidget(first);
    line->addWidget(new QLabel(QStringLiteral("-"), page));
    line->addWidget(last);
    line->addStretch();
    layout->addLayout(line);
    QComboBox* f = first;
    QComboBox* l = last;
    connect(f, &QComboBox::currentIndexChanged, this, [this, f, l] { rangeGuard(f, l, true); });
    connect(l, &QComboBox::currentIndexChanged, this, [this, f, l] { rangeGuard(f, l, false); });
  };
  if (index == 0) {
    row(cmdWrInRam, QStringLiteral("IN写入"), cboWrInRamFir, cboWrInRamLast);
    row(cmdRdInRam, QStringLiteral("IN读取"), cboRdInRamFir, cboRdInRamLast);
    connect(cmdWrInRam, &QPushButton::clicked, this, [this] { cmdWrInRam_Click(); });
    connect(cmdRdInRam, &QPushButton::clicked, this, [this] { cmdRdInRam_Click(); });
  } else {
    row(cmdWrExtRam, QStringLiteral("EXT写入"), cboWrExtRamFir, cboWrExtRamLast);
    row(cmdRdExtRam, QStringLiteral("EXT读取"), cboRdExtRamFir, cboRdExtRamLast);
    cmdWrExtRam->setDefault(true);
    connect(cmdWrExtRam, &QPushButton::clicked, this, [this] { cmdWrExtRam_Click(); });
    connect(cmdRdExtRam, &QPushButton::clicked, this, [this] { cmdRdExtRam_Click(); });
  }
  layout->addStretch();
  return page;
}

QWidget* frmMain::buildControlTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);

  auto* port = new QGroupBox(QStringLiteral("端口"), page);
  auto* portLayout = new QGridLayout(port);
  cmdPort = new QPushButton(QStringLiteral("端口 1"), port);
  lblComBps = new QLabel(QStringLiteral("波特率"), port);
  cboComBps = new platform::ComboBox(port);
  for (const char* rate : kBaudRates) cboComBps->addItem(QString::fromLatin1(rate));
  cboComBps->setCurrentIndex(-1);  // nothing chosen until the load chooses 9600
  lblBpsDat = new QLabel(QStringLiteral("19200,n,8,2"), port);
  portLayout->addWidget(cmdPort, 0, 0, 1, 2);
  portLayout->addWidget(lblComBps, 1, 0);
  portLayout->addWidget(cboComBps, 1, 1);
  portLayout->addWidget(lblBpsDat, 2, 0, 1, 2);
  layout->addWidget(port);

  auto* colors = new QGroupBox(QStringLiteral("显示表格颜色"), page);
  auto* colorLayout = new QHBoxLayout(colors);
  chkGridFlashColor = new QCheckBox(QStringLiteral("FLASH"), colors);
  chkGridInRamColor = new QCheckBox(QStringLiteral("In Ram"), colors);
  chkGridExtRamColor = new QCheckBox(QStringLiteral("Ext Ram"), colors);
  colorLayout->addWidget(chkGridFlashColor);
  colorLayout->addWidget(chkGridInRamColor);
  colorLayout->addWidget(chkGridExtRamColor);
  layout->addWidget(colors);

  auto* show = new QGroupBox(QStringLiteral("表格显示"), page);
  auto* showLayout = new QHBoxLayout(show);
  chkSoftShowGrid = new QCheckBox(QStringLiteral("软件的内容在FLASH的表格中显示"), show);
  showLayout->addWidget(chkSoftShowGrid);
  layout->addWidget(show);
  layout->addStretch();

  connect(cboComBps, &QComboBox::currentIndexChanged, this, [this] { cboComBps_Click(); });
  connect(cmdPort, &QPushButton::clicked, this, [this] { cmdPort_Click(); });
  return page;
}

void frmMain::Form_Load() {
  modShowErr::Trap(QStringLiteral("frmMain->Form_Load"), [this] {
    gintTmOn = modMain::ReadIniDat(QStringLiteral("Config"), QStringLiteral("Tm"), QStringLiteral("0"), 9, gstrDefFile) == 1
                   ? -1
                   : 0;
    // The configured port, or the first one that opens.
    const std::int32_t configured =
        modMain::ReadIniDat(QStringLiteral("Config"), QStringLiteral("COM"), QStringLiteral("1"), 9, gstrDefFile);
    modToolCom::TestComPort(configured);
    gintComPort = static_cast<std::int16_t>(configured < 1 || configured > 16 ? 1 : configured);
    if (gintComPortState.at(static_cast<std::size_t>(gintComPort)) == -1) modToolCom::AutoSelComPort();
    setCmdPortCaption(QStringLiteral("端口 %1").arg(gintComPort));
    // 9600 baud, no parity, 8 data bits, 2 stop bits.
    gintOpenComErr = -1;
    cboComBps->setCurrentIndex(6);
    comCommun.setSettings(cboComBps->currentText() + QStringLiteral(",n,8,2"));
    modEncode::InitFlashCodeTbl();
    modCommun::InitComCode();
    // The firmware the write may install, and the limits of the HEX loads.
    modFlashSoft::InitSoftVerList();
    glngFlashLastAddr = 0xFFFF;
    glngSoftLastAddr = 0xC7FF;
  });
}

// ---------------------------------------------------------------- handlers

void frmMain::cboComBps_Click() {
  modShowErr::Trap(QStringLiteral("frmMain->cboComBps_Click"), [this] {
    if (cboComBps->currentIndex() >= 0) comCommun.setSettings(cboComBps->currentText() + QStringLiteral(",n,8,2"));
  });
}

void frmMain::cmdReadFlash_Click() {
  if (gintComBusy == -1) return;
  modCommun::ComReadFlash();
}

void frmMain::cmdWriteFlash_Click() {
  if (gintComBusy == -1) return;
  modCommun::ComWriteFlash();
}

void frmMain::tmrAutoWr_Timer() {
  if (!TransferRunning()) cmdWriteFlash_Click();
}

int frmMain::autoWriteInterval() const {
  bool ok = false;
  const int ms = txtWrInterval->text().trimmed().toInt(&ok);
  return ok && ms >= 1 && ms <= 32767 ? ms : 0;
}

void frmMain::chkAutoWr_Click() {
  tmrAutoWr->stop();
  if (!chkAutoWr->isChecked()) return;
  // An interval that is no usable number keeps the one the timer had.
  if (const int ms = autoWriteInterval()) tmrAutoWr->setInterval(ms);
  tmrAutoWr->start();
  if (!TransferRunning()) cmdWriteFlash_Click();
}

void frmMain::cmdPort_Click() {
  if (gintComBusy == -1) return;  // the ports cannot be tested while one is in use
  frmToolCom::ShowModal(this);
}

void frmMain::cmdWrInRam_Click() {
  if (gintComBusy == 0) modCommun::ComWriteInRam();
}
void frmMain::cmdRdInRam_Click() {
  if (gintComBusy == 0) modCommun::ComReadInRam();
}
void frmMain::cmdWrExtRam_Click() {
  if (gintComBusy == 0) modCommun::ComWriteExtRam();
}
void frmMain::cmdRdExtRam_Click() {
  if (gintComBusy == 0) modCommun::ComReadExtRam();
}

void frmMain::cmdZero_Click() { txtWrRightCnt->setText(QStringLiteral("0")); }

void frmMain::cmdFlashPageAll_Click() {
  const bool all = cmdFlashPageAll->text() == QStringLiteral("全选");
  for (QCheckBox* box : chkFlashPage) box->setChecked(all);
  cmdFlashPageAll->setText(all ? QStringLiteral("全否") : QStringLiteral("全选"));
}

void frmMain::chkInitInExtRamAddr_Click(int) {
  auto fill = [](QComboBox* list, int first, int last) {
    const QSignalBlocker quiet(list);
    list->clear();
    QStringList items;
    for (int a = first; a <= last; ++a) items << ramItemText(a);
    list->addItems(items);
    list->setCurrentIndex(-1);
  };
  for (QComboBox* list : {cboWrInRamFir, cboWrInRamLast, cboRdInRamFir, cboRdInRamLast}) fill(list, 0x30, 0xFF);
  cboWrInRamLast->setCurrentIndex(207);
  cboRdInRamLast->setCurrentIndex(207);
  cboWrInRamFir->setCurrentIndex(0);
  cboRdInRamFir->setCurrentIndex(0);
  for (QComboBox* list : {cboWrExtRamFir, cboWrExtRamLast, cboRdExtRamFir, cboRdExtRamLast}) fill(list, 0, 0xAFF);
  cboWrExtRamLast->setCurrentIndex(255);
  cboRdExtRamLast->setCurrentIndex(255);
  cboWrExtRamFir->setCurrentIndex(0);
  cboRdExtRamFir->setCurrentIndex(0);
}

void frmMain::rangeGuard(QComboBox* first, QComboBox* last, bool firstChosen) {
  // The list just chosen goes back to the other one, so first <= last holds.
  if (first->currentIndex() < 0 || last->currentIndex() < 0) return;
  if (firstChosen && first->currentIndex() > last->currentIndex()) first->setCurrentIndex(last->currentIndex());
  if (!firstChosen && last->currentIndex() < first->currentIndex()) last->setCurrentIndex(first->currentIndex());
}

void frmMain::closeEvent(QCloseEvent* event) {
  // The window refuses to close while a transfer runs.
  if (gintComBusy == -1)
    event->ignore();
  else
    QWidget::closeEvent(event);
}

// ---------------------------------------------------------------- the link's host

QString frmMain::cboComBpsText() const { return cboComBps->currentText(); }
int frmMain::cboComBpsListIndex() const { return cboComBps->currentIndex(); }
void frmMain::setCboComBpsListIndex(int index) { cboComBps->setCurrentIndex(index); }
void frmMain::setCmdPortCaption(const QString& caption) { cmdPort->setText(caption); }

bool frmMain::chkFlashPageValue(int page) const {
  return chkFlashPage.at(static_cast<std::size_t>(page))->isChecked();
}

void frmMain::setChkFlashPageValue(int page, bool ticked) {
  chkFlashPage.at(static_cast<std::size_t>(page))->setChecked(ticked);
}

void frmMain::setChkFlashPageBackColor(int page, const QColor& color) {
  QCheckBox* box = chkFlashPage.at(static_cast<std::size_t>(page));
  QPalette p = box->palette();
  p.setColor(box->backgroundRole(), color);
  p.setColor(QPalette::Window, color);
  box->setPalette(p);
}

void frmMain::setChkFlashPageEnabled(int page, bool enabled) {
  chkFlashPage.at(static_cast<std::size_t>(page))->setEnabled(enabled);
}

bool frmMain::chkStopComValue() const { return chkStopCom->isChecked(); }
void frmMain::setChkStopComValue(bool ticked) { chkStopCom->setChecked(ticked); }
void frmMain::setChkStopComVisible(bool visible) { chkStopCom->setVisible(visible); }
void frmMain::setLblComStatus(const QString& text) { lblComStatus->setText(text); }
void frmMain::setLblBpsDat(const QString& text) { lblBpsDat->setText(text); }

void frmMain::setButtonEnabled(Button button, bool enabled) {
  QPushButton* b = nullptr;
  switch (button) {
    case Button::ReadFlash: b = cmdReadFlash; break;
    case Button::WriteFlash: b = cmdWriteFlash; break;
    case Button::WrInRam: b = cmdWrInRam; break;
    case Button::RdInRam: b = cmdRdInRam; break;
    case Button::WrExtRam: b = cmdWrExtRam; break;
    case Button::RdExtRam: b = cmdRdExtRam; break;
  }
  b->setEnabled(enabled);
}

int frmMain::chkSoftShowGridValue() const { return chkSoftShowGrid->isChecked() ? 1 : 0; }

int frmMain::chkGridColorValue(int grid) const {
  switch (grid) {
    case 1: return chkGridFlashColor->isChecked() ? 1 : 0;
    case 2: return chkGridInRamColor->isChecked() ? 1 : 0;
    case 3: return chkGridExtRamColor->isChecked() ? 1 : 0;
    default: return 0;
  }
}

bool frmMain::tmrAutoWrEnabled() const { return tmrAutoWr->isActive(); }

void frmMain::setTmrAutoWrEnabled(bool enabled) {
  if (enabled)
    tmrAutoWr->start();
  else
    tmrAutoWr->stop();
}

void frmMain::setTmrAutoWrInterval(int milliseconds) {
  if (milliseconds > 0) tmrAutoWr->setInterval(milliseconds);
}

QString frmMain::txtWrIntervalText() const { return txtWrInterval->text(); }
QString frmMain::txtWrRightCntText() const { return txtWrRightCnt->text(); }
void frmMain::setTxtWrRightCntText(const QString& text) { txtWrRightCnt->setText(text); }

QComboBox* frmMain::rangeList(RangeList list) const {
  switch (list) {
    case RangeList::WrInRamFir: return cboWrInRamFir;
    case RangeList::WrInRamLast: return cboWrInRamLast;
    case RangeList::RdInRamFir: return cboRdInRamFir;
    case RangeList::RdInRamLast: return cboRdInRamLast;
    case RangeList::WrExtRamFir: return cboWrExtRamFir;
    case RangeList::WrExtRamLast: return cboWrExtRamLast;
    case RangeList::RdExtRamFir: return cboRdExtRamFir;
    case RangeList::RdExtRamLast: return cboRdExtRamLast;
  }
  return nullptr;
}

int frmMain::rangeListIndex(RangeList list) const { return rangeList(list)->currentIndex(); }

// The memory grids come with the window's grid pages; until then the window has none.
int frmMain::gridRows(int) const { return 0; }
int frmMain::gridCols(int) const { return 0; }
int frmMain::gridFixedRows(int) const { return 1; }
int frmMain::gridFixedCols(int) const { return 1; }
void frmMain::setGridCurrentCell(int, int, int) {}
void frmMain::setGridCellForeColor(int, int, int, int, int, const QColor&) {}
void frmMain::showGridRow(int, int) {}
void frmMain::InRamDatToGrid(int, int) {}
void frmMain::SaveInRamGridText() {}
void frmMain::ExtRamDatToGrid(int, int) {}
void frmMain::SaveExtRamGridText() {}

bool frmMain::ShowPortDialog() {
  // Owned by the service window; while that is hidden, by the window the user works in.
  QWidget* owner = isVisible() ? this : QApplication::activeWindow();
  return frmToolCom::ShowModal(owner ? owner : this);
}

void frmMain::MsgBoxExclamation(const QString& text, const QString& title) {
  QWidget* owner = QApplication::activeWindow();
  QMessageBox::warning(owner ? owner : this, title, text, QMessageBox::Ok);
}
