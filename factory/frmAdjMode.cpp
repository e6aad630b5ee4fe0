/*
 * Builds the alignment window and ties its controls to the global image gbytIicDat, the radio link
 * and the factory data files. The constructor builds the design, then finds the page buttons by
 * object name; Form_Load then fills the write interval from the settings file. Changes to the
 * power lists and the setting controls write into the image and redraw the changed bytes in the
 * Flash grid; a power change also goes to the radio when online alignment is ticked and no display
 * is running. ShowImage works the other way, from image to controls, with displaying_ set so that
 * any Click it raises sends nothing to the radio. Three timers drive auto-write, the Flash grid
 * refresh and the tag label's animation.
 */
#include "factory/frmAdjMode.h"

#include "core/chdisplay.h"
#include "core/chmemview.h"
#include "core/image.h"
#include "core/modAdjMode.h"
#include "core/modGridFlash.h"
#include "core/modMain.h"
#include "core/modShowErr.h"
#include "core/production.h"
#include "core/program.h"
#include "factory/accessgate.h"
#include "factory/firmwarepage.h"
#include "factory/frmAdjMore.h"
#include "factory/frmMain.h"
#include "factory/frmVitualKey.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/modToolCom.h"
#include "link/transfer.h"
#include "link/wholeradio.h"
#include "platform/timer.h"
#include "platform/units.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/filedialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <optional>

// Which half of a verifying auto-write cycle comes next: 0 a read, -1 a write; tmrAutoWr_Timer
// flips it on each tick that starts a transfer.
std::int16_t gintAutoWrReadTurn = 0;

namespace {

using adjmodepage::Kind;
using adjmodepage::SettingRow;

const QString kConfig = QStringLiteral("Config");
const QString kIntervalKey = QStringLiteral("AutoWrInterval");
const QString kDefaultInterval = QStringLiteral("3000");
const QString kRepairedInterval = QStringLiteral("2500");  // a double-click's interval for one below 10
// The longest interval accepted, the top of a signed 16-bit value.
constexpr int kLongestInterval = 32767;

constexpr int kRateNormal = 6;  // "9600" in the link's rate list
constexpr int kRateHigh = 8;    // "19200"
constexpr int kFlashRefreshMs = 1000;
// The tag label grows by one character every 150 ms, then holds the full text for 4000 ms before
// it starts over.
constexpr int kTagCharMs = 150;
constexpr int kTagPauseMs = 4000;
const QString kCompanyTag = QStringLiteral("Talvex");

// Names the handler in modShowErr::Trap's reports, e.g. location("cmdRead_Click") gives
// "frmAdjMode->cmdRead_Click".
QString location(const char* handler) { return QStringLiteral("frmAdjMode->") + QLatin1String(handler); }

// The interval text as milliseconds: a whole number 0..32767, else -1.
int intervalOf(const QString& text) {
  bool ok = false;
  const int ms = text.trimmed().toInt(&ok);
  // Examples: " 250 " gives 250, "0" gives 0, while "40000", "-5" and "abc" give -1.
  return ok && ms >= 0 && ms <= kLongestInterval ? ms : -1;
}

}  // namespace

frmAdjMode::frmAdjMode() : QWidget(nullptr, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);  // closing unloads it; the next use makes it afresh
  setObjectName(QStringLiteral("frmAdjMode"));
  setWindowTitle(QStringLiteral("调试模式"));
  build();
  // The page buttons are made in buildPageButtons from the PageButtons table, so their pointers
  // can only be found by object name once build() has run.
  cmdPort = find<QPushButton>(QStringLiteral("cmdPort"));
  cmdAdjDevSql = find<QPushButton>(QStringLiteral("cmdAdjDevSql"));
  cmdAdjPwr = find<QPushButton>(QStringLiteral("cmdAdjPwr"));
  cmdAutoTest = find<QPushButton>(QStringLiteral("cmdAutoTest"));
  cmdFlash = find<QPushButton>(QStringLiteral("cmdFlash"));
  cmdKey = find<QPushButton>(QStringLiteral("cmdKey"));
  cmdSoft = find<QPushButton>(QStringLiteral("cmdSoft"));
  // The design's size, given in twips and converted to pixels.
  resize(platform::twipsSize(9360, 6870));
}

frmAdjMode::~frmAdjMode() { platform::disconnectControls(*this); }

void frmAdjMode::Form_Load() {
  // The stored text is read with a size of 10 and defaults to 3000.
  const QString stored = modMain::ReadIniText(kConfig, kIntervalKey, kDefaultInterval, 10, gstrDefFile);
  // A stored text that is not a whole number 0..32767 shows the default instead, e.g. "-5" shows
  // "3000"; a good one is shown trimmed.
  txtWrInterval->setText(intervalOf(stored) >= 0 ? stored.trimmed() : kDefaultInterval);
}

// ---------------------------------------------------------------- the design

void frmAdjMode::build() {
  auto* outer = new QGridLayout(this);
  outer->addWidget(buildRwFrame(), 0, 0, Qt::AlignTop);
  outer->addWidget(buildOptionFrame(), 0, 1, Qt::AlignTop);
  outer->addWidget(buildPowerFrame(), 1, 0, 1, 2, Qt::AlignTop);
  // The empty third row and column take all extra space, so the frames keep their natural size in
  // the upper left.
  outer->setRowStretch(2, 1);
  outer->setColumnStretch(2, 1);

  lblCompanyTag = new QLabel(this);
  lblCompanyTag->hide();
  tmrAutoWr = new platform::Timer(this);
  tmrAutoShowFlash = new platform::Timer(this);
  tmrShowCompanyTag = new platform::Timer(this);
  connect(tmrAutoWr, &platform::Timer::Tick, this, [this] { tmrAutoWr_Timer(); });
  connect(tmrAutoShowFlash, &platform::Timer::Tick, this, [this] { tmrAutoShowFlash_Timer(); });
  connect(tmrShowCompanyTag, &platform::Timer::Tick, this, [this] { tmrShowCompanyTag_Timer(); });
  // The tag timer starts at once and runs as long as the window lives, unlike the other two, which
  // their check boxes start.
  tmrShowCompanyTag->setInterval(kTagCharMs);
  tmrShowCompanyTag->start();
}

QWidget* frmAdjMode::buildRwFrame() {
  fraRw = new QGroupBox(this);
  auto* grid = new QGridLayout(fraRw);

  // Only entries 2 and 3 of optRwSort are made here; optRwSort_Click treats 2 as read and 3 as
  // write.
  optRwSort[2] = new QRadioButton(QStringLiteral("读取-->调试数据和信道内容"), fraRw);
  optRwSort[3] = new QRadioButton(QStringLiteral("写入-->调试数据和信道内容"), fraRw);
  grid->addWidget(optRwSort[2], 0, 0, 1, 3);
  grid->addWidget(optRwSort[3], 1, 0, 1, 3);
  for (int i : {2, 3})
    connect(optRwSort[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) optRwSort_Click(i);
    });

  cboModel = new platform::ComboBox(fraRw);  // no entries: the data files' kind of index -1
  grid->addWidget(new QLabel(QStringLiteral("选择机型"), fraRw), 2, 0);
  grid->addWidget(cboModel, 2, 1, 1, 2);

  cmdWrite = new QPushButton(QStringLiteral("写入"), fraRw);
  QFont big = cmdWrite->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.5);
  cmdWrite->setFont(big);
  cmdWrite->setMinimumSize(120, 48);
  cmdWrite->setDefault(true);
  cmdRead = new QPushButton(QStringLiteral("R"), fraRw);
  cmdRead->setMaximumWidth(40);
  // Both transfer buttons start disabled; choosing a direction enables exactly one of them, and
  // the verifying auto-write enables both.
  cmdWrite->setEnabled(false);
  cmdRead->setEnabled(false);
  grid->addWidget(cmdWrite, 0, 3, 2, 1);
  grid->addWidget(cmdRead, 0, 4, 2, 1);
  connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
  connect(cmdRead, &QPushButton::clicked, this, [this] { cmdRead_Click(); });

  auto* counter = new QVBoxLayout;
  counter->addWidget(new QLabel(QStringLiteral("写入正确的次数"), fraRw));
  auto* counterRow = new QHBoxLayout;
  txtWrRightCnt = new QLineEdit(QStringLiteral("0"), fraRw);
  txtWrRightCnt->setMaximumWidth(70);
  cmdZero = new QPushButton(QStringLiteral("清零"), fraRw);
  counterRow->addWidget(txtWrRightCnt);
  counterRow->addWidget(cmdZero);
  counter->addLayout(counterRow);
  grid->addLayout(counter, 0, 5, 2, 1);
  connect(cmdZero, &QPushButton::clicked, this, [this] { txtWrRightCnt->setText(QStringLiteral("0")); });

  chkExitTryCom = new QCheckBox(QStringLiteral("退出尝试"), fraRw);
  grid->addWidget(chkExitTryCom, 2, 3, 1, 2);
  // Sets the global gintStopCom to -1 while ticked and 0 otherwise.
  connect(chkExitTryCom, &QCheckBox::toggled, this, [](bool ticked) { gintStopCom = ticked ? -1 : 0; });

  auto* files = new QHBoxLayout;
  cmdReadDat = new QPushButton(QStringLiteral("读取文件"), fraRw);
  cmdSaveDat = new QPushButton(QStringLiteral("S"), fraRw);
  cmdSaveDat->setMaximumWidth(40);
  lblFileName = new QLabel(fraRw);
  // Selectable, so the path of the last file read or saved can be copied.
  lblFileName->setTextInteractionFlags(Qt::TextSelectableByMouse);
  files->addWidget(cmdReadDat);
  files->addWidget(cmdSaveDat);
  files->addWidget(new QLabel(QStringLiteral("文件名:"), fraRw));
  files->addWidget(lblFileName, 1);
  grid->addLayout(files, 3, 0, 1, 6);
  connect(cmdReadDat, &QPushButton::clicked, this, [this] { cmdReadDat_Click(); });
  connect(cmdSaveDat, &QPushButton::clicked, this, [this] { cmdSaveDat_Click(); });

  auto* buttons = new QHBoxLayout;
  // The page buttons whose row is not marked optionFrame go under the transfer controls; the
  // marked ones go into the option frame.
  buildPageButtons(false, fraRw, buttons);
  buttons->addStretch(1);
  grid->addLayout(buttons, 4, 0, 1, 6);

  fraAutoWr = new QGroupBox(QStringLiteral("自动写入设置"), fraRw);
  auto* auto_ = new QGridLayout(fraAutoWr);
  chkAutoWr = new QCheckBox(QStringLiteral("自动写入"), fraAutoWr);
  txtWrInterval = new QLineEdit(kDefaultInterval, fraAutoWr);
  txtWrInterval->setMaximumWidth(70);
  // The filter catches a double-click on the interval box, which checks and stores the interval
  // (see eventFilter).
  txtWrInterval->installEventFilter(this);
  chkCheckRw = new QCheckBox(QStringLiteral("校验读写正确性"), fraAutoWr);
  auto_->addWidget(chkAutoWr, 0, 0, 2, 1);
  auto_->addWidget(new QLabel(QStringLiteral("间隔[ms]"), fraAutoWr), 0, 1);
  auto_->addWidget(txtWrInterval, 1, 1);
  auto_->addWidget(chkCheckRw, 2, 0, 1, 2);
  grid->addWidget(fraAutoWr, 0, 6, 5, 1);
  // Ticking and unticking both run chkAutoWr_Click, which restarts the timer from the box's text
  // as it is at that moment.
  connect(chkAutoWr, &QCheckBox::toggled, this, [this] { chkAutoWr_Click(); });
  return fraRw;
}

QWidget* frmAdjMode::buildOptionFrame() {
  fraOptPara = new QGroupBox(QStringLiteral("可选项"), this);
  auto* grid = new QGridLayout(fraOptPara);

  // Each list's position equals the number it shows, so ListIndex is the value itself; e.g. entry
  // 37 reads "37".
  const auto makeList = [this](QWidget* parent, int first, int last) {
    auto* list = new platform::ComboBox(parent);
    for (int v = first; v <= last; ++v) list->AddItem(QString::number(v));
    list->setMaxVisibleItems(16);
    return list;
  };
  // the power/trim lists: "0".."255", the position being the stored value
  for (int i = 0; i < modAdjMode::kPwrAdjCount; ++i) {
    // Only list 0 gets the option frame as parent here; the others start without one and take
    // their band frame as parent when buildPowerFrame adds them to its grid.
    platform::ComboBox* list = makeList(i == 0 ? fraOptPara : nullptr, 0, 255);
    list->setObjectName(QStringLiteral("cboPwrAdj(%1)").arg(i));
    cboPwrAdj[static_cast<std::size_t>(i)] = list;
    connect(list, &platform::ComboBox::Click, this, [this, i] { cboPwrAdj_Click(i); });
  }
  grid->addWidget(new QLabel(QStringLiteral("频率微调"), fraOptPara), 0, 0);
  grid->addWidget(cboPwrAdj[0], 0, 1);

  for (const SettingRow& row : adjmodepage::SettingRows()) {
    QWidget* widget = nullptr;
    if (row.kind == Kind::Combo) {
      auto* list = new platform::ComboBox(fraOptPara);
      for (const QString& entry : row.entries) list->AddItem(entry);
      // A combo takes a label cell at row.col and the list one column to its right; a check box
      // spans both cells.
      grid->addWidget(new QLabel(row.caption, fraOptPara), row.row, row.col);
      grid->addWidget(list, row.row, row.col + 1);
      widget = list;
    } else {
      auto* box = new QCheckBox(row.caption, fraOptPara);
      grid->addWidget(box, row.row, row.col, 1, 2);
      widget = box;
    }
    widget->setObjectName(row.name);
    // settings_ keeps pointers into the table SettingRows returns, so that table must stay in
    // place for the window's whole life.
    settings_.push_back({&row, widget});
  }
  // The connections are made in a second pass and capture a copy of each entry, so no lambda keeps
  // a reference into settings_, whose elements move as push_back grows it.
  for (const SettingControl& c : settings_) {
    if (auto* list = qobject_cast<platform::ComboBox*>(c.widget))
      connect(list, &platform::ComboBox::Click, this, [this, c] { settingChanged(c); });
    else
      connect(static_cast<QCheckBox*>(c.widget), &QCheckBox::toggled, this, [this, c] { settingChanged(c); });
  }

  chkBps = new QCheckBox(QStringLiteral("高速"), fraOptPara);
  chkOnlineAdj = new QCheckBox(QStringLiteral("在线调试"), fraOptPara);
  chkAutoShowFlash = new QCheckBox(QStringLiteral("刷"), fraOptPara);
  grid->addWidget(chkBps, 1, 4);
  grid->addWidget(chkOnlineAdj, 0, 6);
  grid->addWidget(chkAutoShowFlash, 1, 6);
  connect(chkBps, &QCheckBox::toggled, this, [this] { chkBps_Click(); });
  connect(chkAutoShowFlash, &QCheckBox::toggled, this, [this] { chkAutoShowFlash_Click(); });

  auto* pages = new QHBoxLayout;
  buildPageButtons(true, fraOptPara, pages);
  grid->addLayout(pages, 2, 6);
  grid->setColumnStretch(7, 1);
  return fraOptPara;
}

void frmAdjMode::buildPageButtons(bool optionFrame, QWidget* parent, QBoxLayout* layout) {
  for (const adjmodepage::PageButton& row : adjmodepage::PageButtons()) {
    if (row.optionFrame != optionFrame) continue;
    auto* button = new QPushButton(row.caption, parent);
    button->setObjectName(row.name);
    if (optionFrame) button->setMaximumWidth(32);
    layout->addWidget(button);
    // The page is captured by value, so each button keeps its own row's page after the loop ends.
    connect(button, &QPushButton::clicked, this, [this, page = row.page] { PageButton_Click(page); });
  }
}

void frmAdjMode::PageButton_Click(adjmodepage::Page page) {
  using adjmodepage::Page;
  // AutoTest runs its gate's prompt and ignores the answer; Height only resizes this window; Port
  // hands over to the service window's own port button.
  switch (page) {
    case Page::Port: frmMain::get().cmdPort_Click(); return;
    case Page::RfChip: frmAdjMore::OpenBehindGate(this); return;
    case Page::Height: cmdAdjPwr_Click(); return;
    case Page::AutoTest: accessgate::Ask(accessgate::Gate::AutoTest, this); return;  // and nothing more
    case Page::ServiceWindow: frmMain::OpenBehindGate(this); return;
    case Page::Keypad: frmVitualKey::OpenBehindGate(this); return;
    case Page::Firmware: factorypages::OpenFirmwarePage(this); return;  // no code asked
  }
}

QWidget* frmAdjMode::buildPowerFrame() {
  fraPwrAdj = new QGroupBox(QStringLiteral("功率调节"), this);
  auto* grid = new QGridLayout(fraPwrAdj);
  std::vector<QGridLayout*> bandGrids;
  // bandGrids keeps the order of PowerBands, so the band number PlaceOf returns indexes it; at()
  // throws for a band the table does not list.
  for (const adjmodepage::PowerBand& band : adjmodepage::PowerBands()) {
    auto* frame = new QGroupBox(band.caption, fraPwrAdj);
    auto* bandGrid = new QGridLayout(frame);
    bandGrid->setHorizontalSpacing(2);
    bandGrid->addWidget(new QLabel(QStringLiteral("高功"), frame), 1, 0);
    bandGrid->addWidget(new QLabel(QStringLiteral("低功"), frame), 2, 0);
    // Column headings are firstMHz + p * stepMHz; a band starting at 400 with step 10 heads its
    // columns 400, 410, 420 and so on.
    for (int p = 0; p < band.points; ++p)
      bandGrid->addWidget(new QLabel(QString::number(band.firstMHz + p * band.stepMHz), frame), 0, p + 1,
                          Qt::AlignHCenter);
    grid->addWidget(frame, band.row, band.col, 1, band.colSpan, Qt::AlignLeft);
    bandGrids.push_back(bandGrid);
  }
  // List 0 stays in the option frame; lists 1 onward go into their band's grid, row 1 for high and
  // row 2 for low power, at column point + 1 after the row captions.
  for (int i = 1; i < modAdjMode::kPwrAdjCount; ++i) {
    const adjmodepage::PowerPlace place = adjmodepage::PlaceOf(i);
    QGridLayout* bandGrid = bandGrids.at(static_cast<std::size_t>(place.band));
    bandGrid->addWidget(cboPwrAdj[static_cast<std::size_t>(i)], place.high ? 1 : 2, place.point + 1);
  }
  return fraPwrAdj;
}

// ---------------------------------------------------------------- read and write

void frmAdjMode::cmdRead_Click() {
  // RunTransfer wraps the whole read; Trap reports any error under this handler's name instead of
  // letting it escape.
  modCommun::RunTransfer([] { modShowErr::Trap(location("cmdRead_Click"), [] { modWholeRadio::Read(); }); });
}

void frmAdjMode::cmdWrite_Click() {
  // Stays empty when Write fails (Trap catches the error) or when the firmware was up to date; in
  // both cases nothing more is shown.
  std::optional<modWholeRadio::FirmwareVersion> notUpdated;
  modCommun::RunTransfer([&] {
    modShowErr::Trap(location("cmdWrite_Click"), [&] { notUpdated = modWholeRadio::Write().firmwareNotUpdated; });
  });
  if (!notUpdated) return;
  // The data pages went out without the firmware update that was due: told in the service
  // window's status line, where this window's transfers show, and in the notice list, where no
  // box waits for an answer, so an auto-write batch goes on.
  const QString text = modWholeRadio::FirmwareNotUpdatedText(*notUpdated);
  // ifLoaded gives nullptr when the service window is not loaded; the notice then goes only to the
  // notice list.
  if (frmMain* service = frmMain::ifLoaded()) service->lblComStatus->setText(text);
  modShowErr::ShowNotice(text);
}

void frmAdjMode::optRwSort_Click(int index) {
  // Read is enabled only for the read direction (2), Write only for the write direction (3).
  cmdRead->setEnabled(index == 2);
  cmdWrite->setEnabled(index == 3);
}

void frmAdjMode::chkAutoWr_Click() {
  // Stopping first means a changed interval or an untick always takes effect. For example, "abc"
  // in the box leaves the timer stopped even when ticked; "500" with the box ticked runs it every
  // 500 ms.
  tmrAutoWr->stop();
  const int ms = intervalOf(txtWrInterval->text());
  if (ms < 0) return;  // no usable interval: the timer stays stopped
  tmrAutoWr->setInterval(ms);
  if (chkAutoWr->isChecked()) tmrAutoWr->start();
}

void frmAdjMode::tmrAutoWr_Timer() {
  if (modCommun::TransferRunning()) return;  // the next tick tries again
  const bool verify = chkCheckRw->isChecked();
  // Verifying enables both buttons whatever direction was chosen, so the ticks can alternate read
  // and write.
  if (verify) {
    cmdRead->setEnabled(true);
    cmdWrite->setEnabled(true);
  }
  // Without verifying, a tick does nothing unless Write was enabled by choosing the write
  // direction.
  if (!cmdWrite->isEnabled()) return;
  if (!verify) {
    cmdWrite_Click();
  } else if (gintAutoWrReadTurn == 0) {
    gintAutoWrReadTurn = -1;
    cmdRead_Click();
  } else {
    gintAutoWrReadTurn = 0;
    cmdWrite_Click();
  }
}

void frmAdjMode::txtWrInterval_DblClick() {
  bool whole = false;
  // Examples: "5", "40000" and "abc" become "2500"; "3000" is kept.
  const qlonglong typed = txtWrInterval->text().trimmed().toLongLong(&whole);
  // no interval the timer can run (too short, or longer than it counts): the repaired one
  if (!whole || typed < 10 || typed > kLongestInterval) txtWrInterval->setText(kRepairedInterval);
  // The box's text is stored as it now stands, repaired or not; a failure to write the settings
  // file is reported by Trap.
  modShowErr::Trap(location("txtWrInterval_DblClick"), [this] {
    modMain::WriteIniDat(kConfig, kIntervalKey, txtWrInterval->text().trimmed(), gstrDefFile);
  });
}

bool frmAdjMode::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtWrInterval && event->type() == QEvent::MouseButtonDblClick) txtWrInterval_DblClick();
  // The base filter is still called and its answer returned, so the double-click is not swallowed
  // here.
  return QWidget::eventFilter(watched, event);
}

void frmAdjMode::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open, and so not deleted, while a transfer uses it.
  if (modCommun::TransferRunning())
    event->ignore();  // not while a transfer runs
  else
    QWidget::closeEvent(event);
}

// ---------------------------------------------------------------- the image's bytes

void frmAdjMode::cboPwrAdj_Click(int index) {
  // at() throws for an index outside the lists.
  platform::ComboBox* list = cboPwrAdj.at(static_cast<std::size_t>(index));
  const int value = list->ListIndex();
  // A list with no selection writes nothing.
  if (value < 0) return;
  modShowErr::Trap(location("cboPwrAdj_Click"), [&] {
    // The image and the Flash grid take every change, even one the display makes or one made
    // offline; only the send to the radio below is held back.
    modAdjMode::WritePwrAdj(gbytIicDat, index, value);
    modGridFlash::IicDatToFlashGrid(modAdjMode::kPwrAdjAddress, modAdjMode::kPwrAdjSumAddress + 1);
  });
  // Only the user's own choice goes to the radio, never a value the display shows.
  if (displaying_ || !chkOnlineAdj->isChecked() || modCommun::TransferRunning()) return;
  // The list is disabled while its value goes out, so it cannot change in mid-send, then enabled
  // and refocused.
  list->setEnabled(false);
  modCommun::RunTransfer([&] {
    modShowErr::Trap(location("cboPwrAdj_Click"), [&] {
      // The first argument is 1 for list 0 and 0 for every other list; the value is the list
      // position as a byte, 0..255.
      modCommun::ComAdjPwr(index == 0 ? 1 : 0, static_cast<std::uint8_t>(value));
    });
  });
  list->setEnabled(true);
  list->setFocus();
}

void frmAdjMode::settingChanged(const SettingControl& control) {
  // A combo gives its list position (-1 with none chosen); a check box gives 0 or 1.
  int position = -1;
  if (auto* list = qobject_cast<platform::ComboBox*>(control.widget))
    position = list->ListIndex();
  else
    position = static_cast<QCheckBox*>(control.widget)->isChecked() ? 1 : 0;
  if (position < 0) return;
  modShowErr::Trap(location("settingChanged"), [&] {
    modAdjMode::WriteSetting(gbytIicDat, control.row->setting, position);
    const int address = modAdjMode::SettingAddress(control.row->setting);
    // Only the setting's own byte is redrawn in the Flash grid.
    modGridFlash::IicDatToFlashGrid(address, address);
  });
}

void frmAdjMode::showSetting(const SettingControl& control) {
  const int value = modAdjMode::ReadSetting(gbytIicDat, control.row->setting);
  if (auto* list = qobject_cast<platform::ComboBox*>(control.widget)) {
    // A check box shows ticked for any non-zero value.
    if (value < list->ListCount()) list->setListIndex(value);  // no entry: the list stays as it is
  } else {
    static_cast<QCheckBox*>(control.widget)->setChecked(value != 0);
  }
}

void frmAdjMode::chkBps_Click() {
  if (modCommun::TransferRunning()) return;  // the port keeps its settings meanwhile
  // The rate is an index into modToolCom::kComBpsList.
  const int rate = chkBps->isChecked() ? kRateHigh : kRateNormal;
  modShowErr::Trap(location("chkBps_Click"), [rate] {
    // The global index and the rate's text are both updated before the port itself is set, so they
    // agree.
    gintComBpsIdx = static_cast<std::int16_t>(rate);
    gstrComBps = QString::fromLatin1(modToolCom::kComBpsList.at(static_cast<std::size_t>(rate)));
    modToolCom::SetComBps(rate);  // the service window's rate list follows
  });
}

// ---------------------------------------------------------------- the display

void frmAdjMode::ShowImage() {
  // The scope guard clears displaying_ on every way out, also when Trap returns early after an
  // error.
  displaying_ = true;
  const auto done = qScopeGuard([this] { displaying_ = false; });
  modShowErr::Trap(location("ShowImage"), [this] {
    // The company name is shown first, before the other settings.
    for (const SettingControl& c : settings_)
      if (c.row->setting == modAdjMode::Setting::CompanyName) showSetting(c);
    // Showing the image changes it: the high-speed parameter byte is set to off before anything
    // shows it. Unticking chkBps raises its toggled signal only when it was ticked; chkBps_Click
    // then sets the normal rate unless a transfer runs.
    gbytIicDat[modAdjMode::kHighSpeedParaAddress] = modAdjMode::kHighSpeedParaOff;
    chkBps->setChecked(false);
    for (const SettingControl& c : settings_)
      if (c.row->setting == modAdjMode::Setting::HighSpeedPara) showSetting(c);
    // Each power list's position is its byte's value; every byte 0..255 has an entry.
    for (int i = 0; i < modAdjMode::kPwrAdjCount; ++i)
      cboPwrAdj[static_cast<std::size_t>(i)]->setListIndex(
          gbytIicDat[static_cast<std::size_t>(modAdjMode::kPwrAdjAddress + i)]);
    // Then every remaining setting, all but the two shown above.
    for (const SettingControl& c : settings_) {
      const modAdjMode::Setting s = c.row->setting;
      if (s != modAdjMode::Setting::CompanyName && s != modAdjMode::Setting::HighSpeedPara) showSetting(c);
    }
  });
}

void frmAdjMode::AdjDatToFace() {
  // The caller's value of gintAdjMoreLoading is saved and put back on every way out, so calls can
  // nest; it is -1 while both windows are filled.
  const std::int16_t outer = gintAdjMoreLoading;
  gintAdjMoreLoading = -1;
  const auto done = qScopeGuard([outer] { gintAdjMoreLoading = outer; });
  get().ShowImage();
  frmAdjMore::get().LoadFromImage();
}

// Gives modAdjMode the function that shows the image in this window and in frmAdjMore.
void frmAdjMode::OfferAlignmentDisplay() { modAdjMode::SetAdjDatToFaceHandler(&frmAdjMode::AdjDatToFace); }

// ---------------------------------------------------------------- the other controls

void frmAdjMode::cmdAdjPwr_Click() {
  // The button toggles: at 6000 twips or taller, the window hides both frames and shrinks to
  // kShortHeightTwips; otherwise it shows them and grows to kTallHeightTwips.
  const bool tall = height() >= platform::twipsToPixels(6000);
  fraOptPara->setVisible(!tall);
  fraPwrAdj->setVisible(!tall);
  const int h = platform::twipsToPixels(tall ? kShortHeightTwips : kTallHeightTwips);
  // Dropping the minimum height lets the window shrink below the height its layout asked for.
  setMinimumHeight(0);
  resize(width(), h);
}

void frmAdjMode::chkAutoShowFlash_Click() {
  tmrAutoShowFlash->stop();
  if (!chkAutoShowFlash->isChecked()) return;
  tmrAutoShowFlash->setInterval(kFlashRefreshMs);
  tmrAutoShowFlash->start();
}

// Each tick marks in the Flash grid every byte changed since the previous scan.
void frmAdjMode::tmrAutoShowFlash_Timer() { modGridFlash::ShowIicDatChange(); }

void frmAdjMode::tmrShowCompanyTag_Timer() {
  // With a tag of n characters the shown count runs 1..n; the tick after it reaches n starts again
  // at 1, so the full text stays for the pause between.
  if (companyTagShown_ >= kCompanyTag.size()) companyTagShown_ = 0;
  ++companyTagShown_;
  lblCompanyTag->setText(kCompanyTag.left(companyTagShown_));
  tmrShowCompanyTag->setInterval(companyTagShown_ >= kCompanyTag.size() ? kTagPauseMs : kTagCharMs);
}

// ---------------------------------------------------------------- factory data files

QString frmAdjMode::askDatFile(bool save) {
  // cboModel has no entries, so this index is -1.
  const modAdjMode::DatFileKind kind = modAdjMode::DatFileKindOf(cboModel->ListIndex());
  // The factory folders, made when missing; a folder that cannot be made leaves the dialog
  // where it starts.
  const QString base = modProduction::ProductionFolder();
  // made stays true only when the base folder is known and each series folder exists or could be
  // made; && stops at the first failure.
  bool made = !base.isEmpty();
  for (const char16_t* series : modAdjMode::kSeriesFolders)
    made = made && QDir().mkpath(base + u'/' + QString::fromUtf16(series));
  // The filter reads word(*.word), e.g. "dat(*.dat)" for the word "dat", and the dialog starts in
  // the series folder only when the folders exist and the kind has a series.
  return platform::askFile(this, {.save = save,
                                  .filter = kind.word.isEmpty() ? QString() : QStringLiteral("%1(*.%1)").arg(kind.word),
                                  .defaultSuffix = kind.word,
                                  .folder = made && !kind.series.isEmpty() ? base + u'/' + kind.series : QString()});
}

void frmAdjMode::cmdReadDat_Click() { datFile(false); }
void frmAdjMode::cmdSaveDat_Click() { datFile(true); }

void frmAdjMode::datFile(bool save) {
  const QString path = askDatFile(save);
  // An empty path means the dialog was cancelled; nothing is read or written.
  if (path.isEmpty()) return;  // cancelled
  const bool done = modShowErr::Trap(location(save ? "cmdSaveDat_Click" : "cmdReadDat_Click"), [&] {
    if (save) {
      modAdjMode::WriteDatFile(path);
      return;
    }
    modAdjMode::ReadDatFile(path);
    // the channel page shows the file's channels and options, as after Open, so that the next
    // save or write keeps them rather than the channels shown before
    if (chmem::hasView()) modChMem::SoftDisplay();
  });
  // lblFileName keeps the last file read or saved without an error; a failure shows a warning with
  // the path and leaves the previous name.
  if (done)
    lblFileName->setText(path);
  else
    QMessageBox::warning(this, windowTitle(), (save ? QStringLiteral("文件保存失败:\n") : QStringLiteral("文件读取失败:\n")) + path);
}
