/*
 * Service window for the flash image and the two RAM buffers: three memory grids over the global
 * byte buffers fill the left side, and tabs of flash, RAM and port controls fill the right. The
 * buttons hand their transfers to modCommun::RunTransfer. Progress comes back through LinkEvents
 * signals and modGridFlash handlers that FollowLink wires once for the whole program; each one
 * calls get(), which loads the window, or ifLoaded(), which reaches it only while it is loaded.
 * Grid edits write back into the buffers and snapshot the grid text. Transfer events colour the
 * page boxes and grid cells and re-enable the buttons.
 */
#include "factory/frmMain.h"

#include "core/hexload.h"
#include "core/image.h"
#include "core/modAdjMode.h"
#include "core/modGridFlash.h"
#include "core/modMain.h"
#include "core/modShowErr.h"
#include "core/owntexts.h"
#include "core/production.h"
#include "core/program.h"
#include "factory/accessgate.h"
#include "factory/frmPartFill.h"
#include "factory/memorygrid.h"
#include "link/dialogs/frmToolCom.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/modEncode.h"
#include "link/modToolCom.h"
#include "link/transfer.h"
#include "platform/units.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/filedialog.h"
#include "platform/widgets/placement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

using modCommun::TransferKind;

// Colours of the page boxes: each attempt of a write paints boxes 6..63 blue and each page sent
// red; each attempt of a read paints all boxes yellow and each page asked for magenta.
const QColor kPageWrite{0, 0, 255};
const QColor kPageSent{255, 0, 0};
const QColor kPageRead{255, 255, 0};
const QColor kPageFetched{255, 0, 255};

// Page boxes a flash write keeps disabled while it runs: the boot loader and pages 60, 61, 63.
constexpr int kGuardedPages[] = {0, 1, 2, 3, 4, 5, 60, 61, 63};

// Maps a transfer to its grid: 1 flash, 2 in RAM, 3 ext RAM. A script gives 0, which callers take
// as no grid.
int gridOf(TransferKind kind) {
  switch (kind) {
    case TransferKind::WriteFlash:
    case TransferKind::ReadFlash: return 1;
    case TransferKind::WriteInRam:
    case TransferKind::ReadInRam: return 2;
    case TransferKind::WriteExtRam:
    case TransferKind::ReadExtRam: return 3;
    case TransferKind::Script: break;
  }
  return 0;
}

// Decimal, then upper-case hex, so 48 gives "48 0x30".
QString ramItemText(int address) {
  return QString::number(address) + QStringLiteral(" 0x") + QString::number(address, 16).toUpper();
}

// A function-local static, made on first use. QPointer turns null when the owner is destroyed, so
// a window built after that gets no parent.
QPointer<QWidget>& serviceOwner() {
  static QPointer<QWidget> owner;
  return owner;
}

}  // namespace

// Affects only the next window the constructor builds; a window already loaded keeps its parent.
void frmMain::SetOwner(QWidget* owner) { serviceOwner() = owner; }

// Does nothing when the gate refuses or a prompt is already open. Otherwise it loads the window
// and shows it in front of its own parent, or in front of opener when it has none.
void frmMain::OpenBehindGate(QWidget* opener) {
  if (!accessgate::Ask(accessgate::Gate::ServiceWindow, opener)) return;
  frmMain& service = get();
  platform::showInFront(service, service.parentWidget() ? service.parentWidget() : opener);
}

// A tool window of its owner: in front of it, no task-bar entry; no minimise button, which would
// leave it nowhere to be found. A hint given leaves out every hint not given, so the title bar,
// its menu and the close box (closing unloads the window) are named with the maximise button.
frmMain::frmMain()
    : QWidget(serviceOwner(), Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                                  Qt::WindowCloseButtonHint) {
  setAttribute(Qt::WA_DeleteOnClose);  // closing unloads it; the next use loads it again
  setWindowTitle(QStringLiteral("Flash / RAM"));
  // The size is given in twips and converted to pixels.
  resize(platform::twipsSize(11055, 9120));
  auto* outer = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  left->addWidget(buildDataTabs(), 1);
  txtAddrNote = new QPlainTextEdit(this);
  // Room for three lines of text plus 10 pixels of frame.
  txtAddrNote->setFixedHeight(txtAddrNote->fontMetrics().lineSpacing() * 3 + 10);
  txtAddrNote->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  left->addWidget(txtAddrNote);
  lblFileName = new QLabel(this);
  lblFileName->setWordWrap(true);
  left->addWidget(lblFileName);
  outer->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  sstabCtl = new QTabWidget(this);
  sstabCtl->addTab(buildFlashTab(), QStringLiteral("Flash"));
  sstabCtl->addTab(buildRamTab(0), QStringLiteral("In Ram"));
  sstabCtl->addTab(buildRamTab(1), QStringLiteral("Ext Ram"));
  sstabCtl->addTab(buildControlTab(), QStringLiteral("Control"));
  right->addWidget(sstabCtl, 1);
  outer->addLayout(right, 0);
  // The data tabs and the control tabs follow each other (see sstabData_Click and sstabCtl_Click).
  connect(sstabData, &QTabWidget::currentChanged, this, [this] { sstabData_Click(); });
  connect(sstabCtl, &QTabWidget::currentChanged, this, [this] { sstabCtl_Click(); });

  auto* bottom = new QHBoxLayout;
  lblComStatus = new QLabel(this);
  QPalette red = lblComStatus->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  lblComStatus->setPalette(red);
  lblComStatus->setMinimumHeight(lblComStatus->fontMetrics().height() * 2);
  lblComStatus->setWordWrap(true);
  chkStopCom = new QCheckBox(QStringLiteral("Stop Com"), this);
  // Stays hidden until the link's stopBox signal shows it through showStopBox.
  chkStopCom->setVisible(false);
  bottom->addWidget(lblComStatus, 1);
  bottom->addWidget(chkStopCom);
  right->addLayout(bottom);

  tmrAutoWr = new QTimer(this);
  // Only a starting value; startAutoWrite replaces it with the interval typed in txtWrInterval.
  tmrAutoWr->setInterval(1500);
  connect(tmrAutoWr, &QTimer::timeout, this, [this] { tmrAutoWr_Timer(); });
  // The tick state is passed straight to modCommun, which is where a running transfer reads it.
  connect(chkStopCom, &QCheckBox::toggled, this, [](bool ticked) { modCommun::SetStopBoxTicked(ticked); });
}

frmMain::~frmMain() {
  platform::disconnectControls(*this);  // an open cell editor reports its edit while Qt takes the window down
}

QWidget* frmMain::buildDataTabs() {
  sstabData = new QTabWidget(this);
  // Each model is given the data pointer and size of one global buffer; the fourth argument is
  // true only for the flash model.
  flashModel_ = new memorygrid::Model(gbytIicDat.data(), kImageSize, true, this);
  inRamModel_ = new memorygrid::Model(gbytInRamDat.data(), kInRamSize, false, this);
  extRamModel_ = new memorygrid::Model(gbytExtRamDat.data(), kExtRamSize, false, this);
  vsfgGridFlash = new memorygrid::View(flashModel_);
  vsfgGridInRam = new memorygrid::View(inRamModel_);
  vsfgGridExtRam = new memorygrid::View(extRamModel_);
  sstabData->addTab(vsfgGridFlash, QStringLiteral("Flash"));
  sstabData->addTab(vsfgGridInRam, QStringLiteral("In RAM"));
  sstabData->addTab(vsfgGridExtRam, QStringLiteral("Ext RAM"));
  // Hovering a cell fills the tip and the address note, and an edit writes the cell back into its
  // buffer.
  connect(vsfgGridFlash, &memorygrid::View::CellEntered, this, &frmMain::GridFlashCellTipHint);
  connect(vsfgGridInRam, &memorygrid::View::CellEntered, this, &frmMain::GridInRamCellTipHint);
  connect(vsfgGridExtRam, &memorygrid::View::CellEntered, this, &frmMain::GridExtRamCellTipHint);
  connect(vsfgGridFlash, &memorygrid::View::AfterEdit, this, &frmMain::vsfgGridFlash_AfterEdit);
  connect(vsfgGridInRam, &memorygrid::View::AfterEdit, this, &frmMain::vsfgGridInRam_AfterEdit);
  connect(vsfgGridExtRam, &memorygrid::View::AfterEdit, this, &frmMain::vsfgGridExtRam_AfterEdit);
  return sstabData;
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
  // 64 page boxes in an 8 by 8 grid: box n goes to row n / 8 and column n % 8, so box 42 lands in
  // row 5, column 2.
  for (int n = 0; n < 64; ++n) {
    auto* box = new QCheckBox(QString::number(n), page);
    // Without an auto-filled background the colours that paintPage puts in the palette would not
    // show.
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

  auto* files = new QHBoxLayout;
  fraReadDat = new QGroupBox(QStringLiteral("读取保存文件"), page);
  auto* readLayout = new QHBoxLayout(fraReadDat);
  cmdReadDat = new QPushButton(QStringLiteral("读取文件"), fraReadDat);
  readLayout->addWidget(cmdReadDat);
  files->addWidget(fraReadDat);
  fraClrFlashPage = new QGroupBox(QStringLiteral("清除FLASH的页"), page);
  auto* clearLayout = new QHBoxLayout(fraClrFlashPage);
  lblFlashPage = new QLabel(QStringLiteral("Flash页码"), fraClrFlashPage);
  cboFlashPage = new platform::ComboBox(fraClrFlashPage);
  for (int n = 0; n < kPageCount; ++n) cboFlashPage->addItem(QString::number(n));
  // The clear list starts on the last page.
  cboFlashPage->setCurrentIndex(kPageCount - 1);
  cmdClrFlashPage = new QPushButton(QStringLiteral("清除"), fraClrFlashPage);
  clearLayout->addWidget(lblFlashPage);
  clearLayout->addWidget(cboFlashPage);
  clearLayout->addWidget(cmdClrFlashPage);
  files->addWidget(fraClrFlashPage, 1);
  layout->addLayout(files);
  connect(cmdReadDat, &QPushButton::clicked, this, [this] { cmdReadDat_Click(); });
  connect(cmdClrFlashPage, &QPushButton::clicked, this, [this] { cmdClrFlashPage_Click(); });

  auto* notes = new QGridLayout;
  const QString noteCaptions[3] = {QStringLiteral("Flash地址"), QStringLiteral("IN RAM地址"), QStringLiteral("EXT RAM地址")};
  for (int i = 0; i < 3; ++i) {
    cboNoteAddr.at(static_cast<std::size_t>(i)) = new platform::ComboBox(page);
    notes->addWidget(new QLabel(noteCaptions[i], page), i, 0);
    notes->addWidget(cboNoteAddr.at(static_cast<std::size_t>(i)), i, 1);
  }
  notes->setColumnStretch(1, 1);
  layout->addLayout(notes);
  layout->addStretch();

  connect(cmdWriteFlash, &QPushButton::clicked, this, [this] { cmdWriteFlash_Click(); });
  connect(cmdReadFlash, &QPushButton::clicked, this, [this] { cmdReadFlash_Click(); });
  connect(cmdFlashPageAll, &QPushButton::clicked, this, [this] { cmdFlashPageAll_Click(); });
  connect(cmdZero, &QPushButton::clicked, this, [this] { cmdZero_Click(); });
  connect(chkAutoWr, &QCheckBox::toggled, this, [this] { chkAutoWr_Click(); });
  return page;
}

// Index 0 builds the in RAM tab and index 1 the ext RAM tab; the index also picks the slot in
// chkInitInExtRamAddr.
QWidget* frmMain::buildRamTab(int index) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* init = new QCheckBox(QStringLiteral("初始化内部/外部RAM的地址选择"), page);
  chkInitInExtRamAddr.at(static_cast<std::size_t>(index)) = init;
  layout->addWidget(init);
  connect(init, &QCheckBox::toggled, this, [this, index] { chkInitInExtRamAddr_Click(index); });

  // Builds one row of a button and a first and a last address list. Each list's change calls
  // rangeGuard and tells it which of the two lists moved.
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
    // The ext RAM write becomes the default button of its tab.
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
  // The list position is the index that modToolCom::SetComBps takes, so the entries keep the order
  // of kComBpsList.
  for (const char* rate : modToolCom::kComBpsList) cboComBps->addItem(QString::fromLatin1(rate));
  cboComBps->setCurrentIndex(-1);  // nothing chosen until the load chooses 9600
  // Replaced by the link's lineSettings signal once a line is set up.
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
  cmdPartFill = new QPushButton(QStringLiteral("部分填充"), page);
  layout->addWidget(cmdPartFill, 0, Qt::AlignLeft);
  layout->addStretch();
  connect(cmdPartFill, &QPushButton::clicked, this, [this] { cmdPartFill_Click(); });

  connect(cboComBps, &QComboBox::currentIndexChanged, this, [this] { cboComBps_Click(); });
  connect(cmdPort, &QPushButton::clicked, this, [this] { cmdPort_Click(); });
  return page;
}

void frmMain::readFactoryDisplayFlag() {
  // A stored value of 1 sets gintTmOn to -1; any other value, or the default "0", sets it to 0.
  gintTmOn = modMain::ReadIniDat(QStringLiteral("Config"), QStringLiteral("Tm"), QStringLiteral("0"), 9, gstrDefFile) == 1
                 ? -1
                 : 0;
}

// Prepares the port and the code tables without loading the window, then wires the link events.
// The steps run inside modShowErr::Trap under this name.
void frmMain::StartLink() {
  modShowErr::Trap(QStringLiteral("frmMain->StartLink"), [] {
    readFactoryDisplayFlag();
    // The configured port, or the first one that opens.
    const std::int32_t configured =
        modMain::ReadIniDat(QStringLiteral("Config"), QStringLiteral("COM"), QStringLiteral("1"), 9, gstrDefFile);
    // The number read from the file is tested before it is limited to a valid port.
    modToolCom::TestComPort(configured);
    // Numbers outside 1..16 fall back to port 1, so a stored 20 opens port 1.
    gintComPort = static_cast<std::int16_t>(configured < 1 || configured > 16 ? 1 : configured);
    // When the chosen port's state is -1, AutoSelComPort picks another port.
    if (gintComPortState.at(static_cast<std::size_t>(gintComPort)) == -1) modToolCom::AutoSelComPort();
    // 9600 baud, no parity, 8 data bits, 2 stop bits.
    gintOpenComErr = -1;
    modToolCom::SetComBps(6);
    modEncode::InitFlashCodeTbl();
    modCommun::InitComCode();
    // The limits of the HEX loads.
    glngFlashLastAddr = 0xFFFF;
    glngSoftLastAddr = 0xC7FF;
  });
  // Wires every LinkEvents signal and modGridFlash handler to the window that get() or ifLoaded()
  // returns.
  FollowLink();
}

// Brings a freshly loaded window in line with the link, which may have been set up long before the
// window was loaded.
void frmMain::Form_Load() {
  modShowErr::Trap(QStringLiteral("frmMain->Form_Load"), [this] {
    readFactoryDisplayFlag();
    // The port and the line rate in use (the start-up tested the one and chose the other).
    const QString rate = modToolCom::ComPort().Settings().section(u',', 0, 0);
    const auto it = std::find_if(modToolCom::kComBpsList.begin(), modToolCom::kComBpsList.end(),
                                 [&rate](const char* r) { return rate == QLatin1String(r); });
    {
      // Without the blocker, setting the list would run cboComBps_Click and set the rate again.
      const QSignalBlocker quiet(cboComBps);
      cboComBps->setCurrentIndex(it == modToolCom::kComBpsList.end() ? -1
                                                                      : static_cast<int>(it - modToolCom::kComBpsList.begin()));
    }
    // The caption shows the port number the start-up settled on.
    cmdPort->setText(QStringLiteral("端口 %1").arg(gintComPort));
    // The RAM buttons always have a range to move.
    fillRamRangeLists();
  });
}

// ---------------------------------------------------------------- handlers

void frmMain::cboComBps_Click() {
  modShowErr::Trap(QStringLiteral("frmMain->cboComBps_Click"), [this] {
    // Index -1, nothing chosen, leaves the rate as it is.
    if (cboComBps->currentIndex() >= 0) modToolCom::SetComBps(cboComBps->currentIndex());
  });
}

// Bit p of the set is on exactly when page box p is ticked.
modCommun::PageSet frmMain::tickedPages() const {
  modCommun::PageSet pages;
  for (int p = 0; p < kPageCount; ++p)
    if (chkFlashPage.at(static_cast<std::size_t>(p))->isChecked()) pages.set(static_cast<std::size_t>(p));
  return pages;
}

void frmMain::cmdReadFlash_Click() {
  // The ticked pages are read when RunTransfer runs the lambda, not when the button is clicked.
  modCommun::RunTransfer([this] { modCommun::ComReadFlash(tickedPages()); });
}

void frmMain::cmdWriteFlash_Click() {
  modCommun::RunTransfer([this] { modCommun::ComWriteFlash(tickedPages()); });
}

// A tick that falls inside a transfer is lost.
void frmMain::tmrAutoWr_Timer() { cmdWriteFlash_Click(); }

// Accepts whole numbers from 1 to 32767 and gives 0 for anything else, so "1500" gives 1500 while
// "abc", "0" and "40000" all give 0.
int frmMain::autoWriteInterval() const {
  bool ok = false;
  const int ms = txtWrInterval->text().trimmed().toInt(&ok);
  return ok && ms >= 1 && ms <= 32767 ? ms : 0;
}

// Stops the timer first, so the next tick comes a full interval after this call.
void frmMain::startAutoWrite() {
  tmrAutoWr->stop();
  // A timer of no interval would never wait: an interval that is no usable number starts none.
  if (const int ms = autoWriteInterval()) {
    tmrAutoWr->setInterval(ms);
    tmrAutoWr->start();
  }
}

// Unticking only stops the timer; ticking starts it with the typed interval and also writes once
// at once.
void frmMain::chkAutoWr_Click() {
  tmrAutoWr->stop();
  if (!chkAutoWr->isChecked()) return;
  startAutoWrite();
  cmdWriteFlash_Click();  // at once, unless a transfer runs
}

// Rereads the interval and restarts the wait after a transfer ends, but only while the timer runs,
// so an auto-write that was switched off stays off.
void frmMain::restartAutoWrite() {
  if (tmrAutoWr->isActive()) startAutoWrite();
}

void frmMain::cmdPort_Click() {
  if (modCommun::TransferRunning()) return;  // the ports cannot be tested while one is in use
  frmToolCom::ShowModal(this);
}

// The list index plus the base of the memory, so index 207 with base 0x30 gives 255 (0xFF). No
// choice gives -1.
int frmMain::rangeAddress(const QComboBox* list, int base) {
  return list->currentIndex() < 0 ? -1 : base + list->currentIndex();
}

void frmMain::cmdWrInRam_Click() {
  modCommun::RunTransfer([this] {
    // The in RAM lists start at address 0x30, so their index is offset by that base.
    modCommun::ComWriteInRam(rangeAddress(cboWrInRamFir, 0x30), rangeAddress(cboWrInRamLast, 0x30));
  });
}
void frmMain::cmdRdInRam_Click() {
  modCommun::RunTransfer([this] {
    modCommun::ComReadInRam(rangeAddress(cboRdInRamFir, 0x30), rangeAddress(cboRdInRamLast, 0x30));
  });
}
void frmMain::cmdWrExtRam_Click() {
  modCommun::RunTransfer([this] {
    modCommun::ComWriteExtRam(rangeAddress(cboWrExtRamFir, 0), rangeAddress(cboWrExtRamLast, 0));
  });
}
void frmMain::cmdRdExtRam_Click() {
  modCommun::RunTransfer([this] {
    modCommun::ComReadExtRam(rangeAddress(cboRdExtRamFir, 0), rangeAddress(cboRdExtRamLast, 0));
  });
}

void frmMain::cmdZero_Click() { txtWrRightCnt->setText(QStringLiteral("0")); }

void frmMain::cmdFlashPageAll_Click() {
  // The caption is the state: "全选" ticks every box and then shows "全否", and the next click unticks
  // them all.
  const bool all = cmdFlashPageAll->text() == QStringLiteral("全选");
  for (QCheckBox* box : chkFlashPage) box->setChecked(all);
  cmdFlashPageAll->setText(all ? QStringLiteral("全否") : QStringLiteral("全选"));
}

// Either box, of either tab, refills all eight lists and resets their choices.
void frmMain::chkInitInExtRamAddr_Click(int) { fillRamRangeLists(); }

void frmMain::fillRamRangeLists() {
  // The lists of one memory show one list of addresses, made once for the window: thousands of
  // entries as items of each list would slow the program's start.
  auto addresses = [this](QStringListModel*& made, int first, int last) {
    if (!made) {
      QStringList items;
      items.reserve(last - first + 1);
      for (int a = first; a <= last; ++a) items << ramItemText(a);
      made = new QStringListModel(items, this);
    }
    return made;
  };
  auto fill = [&](QComboBox* list, int first, int last) {
    const QSignalBlocker quiet(list);
    // A first address of 0 picks the ext RAM model and any other picks the in RAM one, so the four
    // lists of a memory share one model.
    QStringListModel* model = addresses(first == 0 ? extRamAddresses_ : inRamAddresses_, first, last);
    if (list->model() != model) list->setModel(model);
    // Cleared with signals blocked, so rangeGuard does not act on the half-filled pair.
    list->setCurrentIndex(-1);
  };
  for (QComboBox* list : {cboWrInRamFir, cboWrInRamLast, cboRdInRamFir, cboRdInRamLast}) fill(list, 0x30, 0xFF);
  // Index 207 is 0x30 + 207 = 0xFF, the last in RAM address. The last list is set before the
  // first, so rangeGuard still sees the first at -1 and leaves it alone.
  cboWrInRamLast->setCurrentIndex(207);
  cboRdInRamLast->setCurrentIndex(207);
  cboWrInRamFir->setCurrentIndex(0);
  cboRdInRamFir->setCurrentIndex(0);
  for (QComboBox* list : {cboWrExtRamFir, cboWrExtRamLast, cboRdExtRamFir, cboRdExtRamLast}) fill(list, 0, 0xAFF);
  // Index 255 is ext address 0xFF, so the default range is 0..0xFF and not the whole 0..0xAFF
  // list.
  cboWrExtRamLast->setCurrentIndex(255);
  cboRdExtRamLast->setCurrentIndex(255);
  cboWrExtRamFir->setCurrentIndex(0);
  cboRdExtRamFir->setCurrentIndex(0);
}

QString frmMain::GenerateDatFolder() { return modProduction::ProductionFolder(QStringLiteral("测试模式")); }

void frmMain::cmdReadDat_Click() {
  modShowErr::Trap(QStringLiteral("frmMain->cmdReadDat_Click"), [this] {
    // askFile returns an empty path when the user cancels.
    const QString path =
        platform::askFile(this, {.filter = QStringLiteral("HEX File(*.Hex)"), .folder = GenerateDatFolder()});
    if (path.isEmpty()) return;  // cancelled

    QString why;
    // An empty result means the file was refused, and why holds the reason that the warning shows.
    const QStringList lines = modGridFlash::ReadHexFile(path, &why);
    if (lines.isEmpty()) {
      QMessageBox::warning(this, softFace(70), softFace(owntext::kHexFileRefused).arg(why));
      return;
    }
    modGridFlash::SetHexLines(lines);
    // Only addresses up to glngFlashLastAddr are taken from the HEX lines into gbytIicDat.
    modGridFlash::HexLinesToIicDat(glngFlashLastAddr);
    lblFileName->setText(QStringLiteral("文件名: ") + path);
    // Enables the write button once a file has loaded.
    cmdWriteFlash->setEnabled(true);
  });
}

void frmMain::cmdClrFlashPage_Click() {
  modShowErr::Trap(QStringLiteral("frmMain->cmdClrFlashPage_Click"), [this] {
    const int page = cboFlashPage->currentIndex();
    // An index of -1 (nothing chosen) or one past the pages does nothing.
    if (page < 0 || page >= kPageCount) return;
    // Erases one page in gbytIicDat by setting its bytes to 0xFF, then redraws that page's range
    // of the flash grid.
    std::fill_n(gbytIicDat.begin() + pageAddress(page), kPageSize, 0xFF);
    modGridFlash::IicDatToFlashGrid(pageAddress(page), pageAddress(page) + kPageSize - 1);
    modAdjMode::AdjDatToFace();  // the alignment pages among them
  });
}

// The list that just moved is pulled back to the other one. Choosing first 10 while last is 5 sets
// first to 5. That change calls this method again, which now finds the two equal and stops.
void frmMain::rangeGuard(QComboBox* first, QComboBox* last, bool firstChosen) {
  // The list just chosen goes back to the other one, so first <= last holds.
  if (first->currentIndex() < 0 || last->currentIndex() < 0) return;
  if (firstChosen && first->currentIndex() > last->currentIndex()) first->setCurrentIndex(last->currentIndex());
  if (!firstChosen && last->currentIndex() < first->currentIndex()) last->setCurrentIndex(first->currentIndex());
}

void frmMain::closeEvent(QCloseEvent* event) {
  // The window refuses to close while a transfer runs.
  if (modCommun::TransferRunning())
    event->ignore();
  else
    QWidget::closeEvent(event);
}

// ---------------------------------------------------------------- what the link does

void frmMain::FollowLink(bool follow) {
  // Static, so a later call drops the connections of the earlier call before making new ones;
  // FollowLink(false) only unwires. The three modGridFlash handlers are cleared the same way, by
  // passing empty ones.
  static QList<QMetaObject::Connection> connections;
  for (const QMetaObject::Connection& c : connections) QObject::disconnect(c);
  connections.clear();
  modGridFlash::SetHexLoadedHandler({});
  modGridFlash::SetIicDatToFlashGridHandler({});
  modGridFlash::SetIicDatChangeHandler({});
  if (!follow) return;
  LinkEvents& link = linkEvents();
  // What changes the window loads it (again, after the user closed it).
  connections << QObject::connect(&link, &LinkEvents::transferStarted, &link, [](TransferKind kind) { get().transferStarted(kind); })
              << QObject::connect(&link, &LinkEvents::transferEnded, &link,
                                  [](TransferKind kind, bool ok) { get().transferEnded(kind, ok); })
              << QObject::connect(&link, &LinkEvents::attemptStarted, &link, [](TransferKind kind) { get().attemptStarted(kind); })
              << QObject::connect(&link, &LinkEvents::pageStarted, &link,
                                  [](TransferKind kind, int page) { get().pageStarted(kind, page); })
              << QObject::connect(&link, &LinkEvents::pageDone, &link, [](TransferKind kind, int page) { get().pageDone(kind, page); })
              << QObject::connect(&link, &LinkEvents::ramDone, &link,
                                  [](TransferKind kind, int first, int last) { get().ramDone(kind, first, last); })
              << QObject::connect(&link, &LinkEvents::flashPagesChosen, &link,
                                  [](const modCommun::PageSet& pages) { get().tickPages(pages); })
              << QObject::connect(&link, &LinkEvents::imageRestored, &link, [](int first, int last) { get().imageRestored(first, last); })
              << QObject::connect(&link, &LinkEvents::comStatus, &link, [](const QString& text) { get().lblComStatus->setText(text); })
              << QObject::connect(&link, &LinkEvents::lineSettings, &link,
                                  [](const QString& settings) { get().lblBpsDat->setText(settings); })
              << QObject::connect(&link, &LinkEvents::stopBox, &link, [](bool visible, bool ticked) { get().showStopBox(visible, ticked); });
  // A change scan loads the window if it is closed, because get() is used.
  modGridFlash::SetIicDatChangeHandler([](const std::vector<int>& changed) { get().ShowIicDatChange(changed); });
  // What a window loaded later shows as it is then reaches a loaded window only.
  connections << QObject::connect(&link, &LinkEvents::comBpsChosen, &link,
                                  [](int index) {
                                    if (frmMain* w = ifLoaded()) w->cboComBps->setCurrentIndex(index);
                                  })
              << QObject::connect(&link, &LinkEvents::comPortStored, &link, [](int port) {
                   if (frmMain* w = ifLoaded()) w->cmdPort->setText(QStringLiteral("端口 %1").arg(port));
                 });
  modGridFlash::SetIicDatToFlashGridHandler([](std::int32_t first, std::int32_t last) {
    if (frmMain* w = ifLoaded()) w->IicDatToFlashGrid(first, last);
    return 0;
  });
  modGridFlash::SetHexLoadedHandler([](std::int32_t last) {
    if (frmMain* w = ifLoaded()) w->hexLoaded(last);
  });
}

// Sets every box to its bit, so pages missing from the set are unticked.
void frmMain::tickPages(const modCommun::PageSet& pages) {
  for (int p = 0; p < kPageCount; ++p)
    chkFlashPage.at(static_cast<std::size_t>(p))->setChecked(pages.test(static_cast<std::size_t>(p)));
}

// Redraws the grid only while the show-in-grid box is ticked; the bytes were restored either way.
void frmMain::imageRestored(int first, int last) {
  if (chkSoftShowGrid->isChecked()) modGridFlash::IicDatToFlashGrid(first, last);
}

// The tick is set before the box is shown, so it never appears with a stale tick.
void frmMain::showStopBox(bool visible, bool ticked) {
  chkStopCom->setChecked(ticked);
  chkStopCom->setVisible(visible);
}

// Returns null only for a value outside the enum; transferStarted and transferEnded use the result
// without checking it.
QPushButton* frmMain::buttonOf(TransferKind kind) const {
  switch (kind) {
    case TransferKind::Script:  // a script run holds the page write back as well
    case TransferKind::WriteFlash: return cmdWriteFlash;
    case TransferKind::ReadFlash: return cmdReadFlash;
    case TransferKind::WriteInRam: return cmdWrInRam;
    case TransferKind::ReadInRam: return cmdRdInRam;
    case TransferKind::WriteExtRam: return cmdWrExtRam;
    case TransferKind::ReadExtRam: return cmdRdExtRam;
  }
  return nullptr;
}

void frmMain::transferStarted(TransferKind kind) {
  buttonOf(kind)->setEnabled(false);
  // Mode 2 turns every cell of the transfer's grid black; a script (grid 0) skips this.
  if (const int grid = gridOf(kind)) SetGridComColor(2, grid, 0, 0);
}

// Runs whether or not the transfer succeeded. Only some cases check ok.
void frmMain::transferEnded(TransferKind kind, bool ok) {
  buttonOf(kind)->setEnabled(true);
  switch (kind) {
    case TransferKind::WriteFlash:
      // Gives back the boxes that attemptStarted disabled.
      for (int page : kGuardedPages) chkFlashPage.at(static_cast<std::size_t>(page))->setEnabled(true);
      restartAutoWrite();
      if (ok) {
        // A count that is no whole number starts again from 0.
        bool number = false;
        const int count = txtWrRightCnt->text().trimmed().toInt(&number);
        // Counts up one successful write: "41" becomes 42, while "x", a negative count or 32767
        // start again at 1.
        txtWrRightCnt->setText(QString::number(number && count >= 0 && count < 32767 ? count + 1 : 1));
      }
      break;
    case TransferKind::ReadFlash: restartAutoWrite(); break;
    // An in RAM read is snapshotted even when it failed; an ext RAM read is snapshotted only when
    // ok.
    case TransferKind::ReadInRam: SaveInRamGridText(); break;  // after every read
    case TransferKind::ReadExtRam:
      if (ok) SaveExtRamGridText();
      break;
    default: break;
  }
}

// Sets both the box's background role and Window, so the colour shows whichever role the style
// paints.
void frmMain::paintPage(int page, const QColor& color) {
  QCheckBox* box = chkFlashPage.at(static_cast<std::size_t>(page));
  QPalette p = box->palette();
  p.setColor(box->backgroundRole(), color);
  p.setColor(QPalette::Window, color);
  box->setPalette(p);
}

// Each attempt of a flash write disables the guarded boxes and paints pages 6..63 blue, leaving
// pages 0..5 as they were. Each attempt of a read paints all pages yellow.
void frmMain::attemptStarted(TransferKind kind) {
  if (kind == TransferKind::WriteFlash) {
    for (int page : kGuardedPages) chkFlashPage.at(static_cast<std::size_t>(page))->setEnabled(false);
    for (int page = 6; page < kPageCount; ++page) paintPage(page, kPageWrite);
  } else if (kind == TransferKind::ReadFlash) {
    for (int page = 0; page < kPageCount; ++page) paintPage(page, kPageRead);
  }
}

void frmMain::pageStarted(TransferKind kind, int page) {
  // Only a flash write paints red; any other kind paints magenta.
  paintPage(page, kind == TransferKind::WriteFlash ? kPageSent : kPageFetched);
}

// A written page is coloured only from page 4 upward and only while the show-in-grid box is
// ticked. A read page is copied into the grid and scrolled into view when that box is ticked, and
// always passed on for colouring. With the colour box unticked the mode is 0, and SetGridComColor
// then does nothing.
void frmMain::pageDone(TransferKind kind, int page) {
  const int first = pageAddress(page);
  const int colour = chkGridFlashColor->isChecked() ? 1 : 0;
  if (kind == TransferKind::WriteFlash) {
    if (page >= 4 && chkSoftShowGrid->isChecked()) SetGridComColor(colour, 1, first, kPageSize);
    return;
  }
  if (chkSoftShowGrid->isChecked()) {
    modGridFlash::IicDatToFlashGrid(first, first + kPageSize - 1);
    vsfgGridFlash->ShowCell(memorygrid::rowOf(first + kPageSize - 1));
  }
  SetGridComColor(colour, 1, first, kPageSize);
}

void frmMain::ramDone(TransferKind kind, int first, int last) {
  const bool internal = kind == TransferKind::WriteInRam || kind == TransferKind::ReadInRam;
  if (kind == TransferKind::ReadInRam) InRamDatToGrid(first, last);
  if (kind == TransferKind::ReadExtRam) ExtRamDatToGrid(first, last);
  const QCheckBox* colourBox = internal ? chkGridInRamColor : chkGridExtRamColor;
  // The count covers both ends, so 0x30..0xFF colours 208 cells.
  SetGridComColor(colourBox->isChecked() ? 1 : 0, internal ? 2 : 3, first, last - first + 1);
}

void frmMain::hexLoaded(std::int32_t last) {
  // A negative last address means nothing was loaded, and nothing is drawn.
  if (!chkSoftShowGrid->isChecked() || last < 0) return;
  modGridFlash::IicDatToFlashGrid(0, last);
  // The count is last + 1 because the range starts at address 0.
  SetGridComColor(chkGridFlashColor->isChecked() ? 1 : 0, 1, 0, last + 1);
  modAdjMode::AdjDatToFace();
}

memorygrid::View* frmMain::memoryGrid(int grid) const {
  switch (grid) {
    case 1: return vsfgGridFlash;
    case 2: return vsfgGridInRam;
    case 3: return vsfgGridExtRam;
    default: return nullptr;
  }
}

// Mode 2 turns the whole grid black. Mode 1 inks count cells from first and brings the last one
// into view. Any other mode, or a count of 0 or less, does nothing. first 0x100 with count 0x100
// covers 0x100..0x1FF, and a range outside the grid throws inside Trap.
void frmMain::SetGridComColor(int mode, int grid, std::int32_t first, std::int32_t count) {
  modShowErr::Trap(QStringLiteral("modCommun->SetGridComColor"), [=, this] {
    memorygrid::View* g = memoryGrid(grid);
    if (!g) return;
    if (mode == 2) {
      g->grid().setAllInk(memorygrid::Ink::Black);
      return;
    }
    if (mode != 1 || count <= 0) return;
    const std::int32_t last = first + count - 1;
    if (first < 0 || last >= g->grid().size())
      throw platform::RuntimeError(QStringLiteral("addresses %1..%2 outside grid %3").arg(first).arg(last).arg(grid));
    g->grid().inkByGroup(first, count);
    // The selection is left alone while a cell is being edited, but the last row is still scrolled
    // into view.
    if (!g->isEditing()) g->select(memorygrid::rowOf(last), memorygrid::colOf(last));
    g->ShowCell(memorygrid::rowOf(last));
  });
}

// ---------------------------------------------------------------- the memory grids

QString frmMain::H_To_B(const QString& text) {
  // Four bits per hex digit, highest first: "A5" gives "10100101". Characters that are not hex
  // digits are skipped, so "1G" gives "0001".
  QString bits;
  for (const QChar c : text.toUpper()) {
    const int digit = QStringView(u"0123456789ABCDEF").indexOf(c);
    if (digit < 0) continue;
    for (int bit = 3; bit >= 0; --bit) bits += (digit >> bit) & 1 ? u'1' : u'0';
  }
  return bits;
}

// Reads the text as binary, highest bit first, with any non-digit counting as 0: "10100101" gives
// 165. The value stops at the largest int32 rather than wrapping.
std::int32_t frmMain::B_To_D(const QString& text) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  for (const QChar c : text) {
    const int digit = c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
    value = std::min(value * 2 + digit, kLargest);
  }
  return static_cast<std::int32_t>(value);
}

// Bits are numbered from the right and each is prepended, so bit 0 ends up last, with an extra gap
// before B3. "10100101" gives "B7:1 B6:0 B5:1 B4:0   B3:0 B2:1 B1:0 B0:1 ".
QString frmMain::B_To_BitShow(const QString& text) {
  QString show;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    show.prepend(QStringLiteral("B%1:%2 ").arg(i).arg(text.at(n - 1 - i)));
    if (i == 3) show.prepend(QStringLiteral("  "));
  }
  return show;
}

void frmMain::cellTipHint(memorygrid::View* grid, int row, int col) {
  modShowErr::Trap(QStringLiteral("frmMain->CellTipHint"), [=, this] {
    // Row 0, column 0 and anything past the grid's size are ignored.
    if (row < 1 || col < 1 || row >= grid->Rows() || col >= grid->Cols()) return;
    // Moving the pointer never ends an edit: while a cell is edited only the tip follows it.
    if (!grid->isEditing()) grid->select(row, col);
    const QString text = grid->TextMatrix(row, col);
    // An empty cell leaves the previous tip and note in place.
    if (text.isEmpty()) return;
    const QString bits = H_To_B(text);
    // The tip shows the cell's address in hex, then the cell's bits, the bits labelled one by one,
    // and their decimal value.
    const QString tip = QStringLiteral("0x%1 二进制:%2  %3  十进制%4  \r\n")
                            .arg(QString::number(memorygrid::addressOf(row, col), 16).toUpper(), bits,
                                 B_To_BitShow(bits))
                            .arg(B_To_D(bits));
    grid->grid().setTip(tip);
    txtAddrNote->setPlainText(tip);
  });
}

void frmMain::GridFlashCellTipHint(int row, int col) { cellTipHint(vsfgGridFlash, row, col); }
void frmMain::GridInRamCellTipHint(int row, int col) { cellTipHint(vsfgGridInRam, row, col); }
void frmMain::GridExtRamCellTipHint(int row, int col) { cellTipHint(vsfgGridExtRam, row, col); }

void frmMain::IicDatToFlashGrid(int first, int last) { flashModel_->DatToGrid(first, last); }

void frmMain::FlashGridToIicDat() {
  // Each address that GridToDat returns is passed back through modGridFlash::IicDatToFlashGrid,
  // one cell at a time.
  for (const int a : flashModel_->GridToDat(0, glngFlashLastAddr)) modGridFlash::IicDatToFlashGrid(a, a);
}

void frmMain::SaveFlashGridText() { flashModel_->Snapshot(); }

void frmMain::InRamDatToGrid(int first, int last) { inRamModel_->DatToGrid(first, last); }
// Only addresses 0x30..0xFF of the in RAM grid are written back.
void frmMain::GridToInRamDat() { inRamModel_->GridToDat(0x30, 0xFF); }
void frmMain::SaveInRamGridText() { inRamModel_->Snapshot(); }
void frmMain::ExtRamDatToGrid(int first, int last) { extRamModel_->DatToGrid(first, last); }
void frmMain::GridToExtRamDat() { extRamModel_->GridToDat(0, kExtRamSize - 1); }
void frmMain::SaveExtRamGridText() { extRamModel_->Snapshot(); }

void frmMain::vsfgGridFlash_AfterEdit(int, int) {
  modShowErr::Trap(QStringLiteral("frmMain->vsfgGridFlash_AfterEdit"), [this] {
    FlashGridToIicDat();
    SaveFlashGridText();
    modAdjMode::AdjDatToFace();  // the alignment display follows an edit of page 58
  });
}

void frmMain::vsfgGridInRam_AfterEdit(int, int) {
  modShowErr::Trap(QStringLiteral("frmMain->vsfgGridInRam_AfterEdit"), [this] {
    GridToInRamDat();
    SaveInRamGridText();
  });
}

void frmMain::vsfgGridExtRam_AfterEdit(int, int) {
  modShowErr::Trap(QStringLiteral("frmMain->vsfgGridExtRam_AfterEdit"), [this] {
    GridToExtRamDat();
    SaveExtRamGridText();
  });
}

// The first and last entries are taken as the lowest and highest address, so the list must be in
// ascending order. For {0x100, 0x120} the redraw covers 0xE0..0x140, clamped to the image.
void frmMain::ShowIicDatChange(const std::vector<int>& changed) {
  modShowErr::Trap(QStringLiteral("modGridFlash->ShowIicDatChange"), [&, this] {
    if (changed.empty()) return;
    // One pass for the whole scan: every cell back to black, the changed ones red, one
    // refresh around them, then the highest of them in view and described.
    memorygrid::Model& grid = *flashModel_;
    grid.setAllInk(memorygrid::Ink::Black);
    // The cells are marked without a refresh of their own; the DatToGrid call that follows redraws
    // them all at once.
    for (const int a : changed) grid.setInkQuietly(a, memorygrid::Ink::Red);
    grid.DatToGrid(std::max(changed.front() - 32, 0), std::min(changed.back() + 32, kImageSize - 1));
    const int highest = changed.back();
    vsfgGridFlash->ShowCell(memorygrid::rowOf(highest), memorygrid::colOf(highest));
    GridFlashCellTipHint(memorygrid::rowOf(highest), memorygrid::colOf(highest));
  });
}

// The first three control tabs match the three data tabs by index.
void frmMain::sstabData_Click() { sstabCtl->setCurrentIndex(sstabData->currentIndex()); }

void frmMain::sstabCtl_Click() {
  // The control tab, index 3, has no data tab, so choosing it leaves the data tabs as they are.
  if (sstabCtl->currentIndex() >= 0 && sstabCtl->currentIndex() <= 2) sstabData->setCurrentIndex(sstabCtl->currentIndex());
}

// Shown without a modal wait and brought to the front, whether or not it was already open.
void frmMain::cmdPartFill_Click() {
  frmPartFill& fill = frmPartFill::get();
  fill.show();
  fill.raise();
  fill.activateWindow();
}
