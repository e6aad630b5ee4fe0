/*
 * Edits ten volume level bytes of the shared image gbytIicDat and their use marker, writing each
 * choice into the image as soon as it is made. Each level has a list of 256 items, and an item
 * maps to its byte directly in mode 1 or through gbytVolumeSeqTbl in mode 0. SeqVolumeDatToSeq
 * redraws all ten lists whenever the mode or the bytes change. mode() reads the mode check box, so
 * that box must be set before the lists are filled. OK, Escape and the close box all end in
 * reject, which schedules the dialog's deletion.
 */
#include "editor/frmSetVolume.h"

#include "core/image.h"
#include "core/modMain.h"
#include "core/program.h"
#include "core/volume.h"
#include "shell/shellvalues.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kLevelBase = 0xE730;  // level n at kLevelBase + n; level 0 is written by Default only
constexpr int kMarker = 0xE73B;
constexpr std::uint8_t kUseThisSet = 0x5A;
constexpr std::uint8_t kDoNotUse = 0xFF;

// The Default button's tables, levels 0..10: through the step table (mode 0) and raw (mode 1).
constexpr std::uint8_t kDefaults[2][11] = {
    {0, 69, 148, 120, 227, 79, 185, 156, 173, 175, 253},
    {108, 68, 60, 54, 48, 40, 32, 24, 16, 8, 0},
};

}  // namespace

frmSetVolume::frmSetVolume()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setModal(true);
  auto* outer = new QVBoxLayout(this);
  outer->setSizeConstraint(QLayout::SetFixedSize);
  auto* levels = new QGridLayout;
  // The arrays are indexed by level 1..10 to match kLevelBase + n. Each list holds 0..255, so an
  // item index can stand for any byte or any step.
  for (int n = 1; n <= 10; ++n) {
    auto* label = new QLabel(this);
    auto* box = new platform::ComboBox(this);
    for (int v = 0; v <= 255; ++v) box->AddItem(QString::number(v));
    lblVolumeLevel[static_cast<std::size_t>(n)] = label;
    cboVolumeDat[static_cast<std::size_t>(n)] = box;
    levels->addWidget(label, n - 1, 0);
    levels->addWidget(box, n - 1, 1);
    // n is captured by value, so each list reports its own level.
    connect(box, &platform::ComboBox::Click, this, [this, n] { cboVolumeDat_Click(n); });
  }
  outer->addLayout(levels);
  chkVolumeIic = new QCheckBox(this);
  chkVolMode = new QCheckBox(this);
  outer->addWidget(chkVolumeIic);
  outer->addWidget(chkVolMode);
  auto* buttons = new QHBoxLayout;
  cmdDefault = new QPushButton(this);
  cmdOk = new QPushButton(this);
  cmdOk->setDefault(true);
  buttons->addWidget(cmdDefault);
  buttons->addStretch(1);
  buttons->addWidget(cmdOk);
  outer->addLayout(buttons);
  connect(chkVolumeIic, &QCheckBox::toggled, this, [this] { chkVolumeIic_Click(); });
  connect(chkVolMode, &QCheckBox::toggled, this, [this] { chkVolMode_Click(); });
  connect(cmdDefault, &QPushButton::clicked, this, [this] { cmdDefault_Click(); });
  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

void frmSetVolume::Form_Load() {
  // only 0 and 1 are modes; anything else in the settings shows mode 0
  if (gintVolumeMode != 0 && gintVolumeMode != 1) gintVolumeMode = 0;
  // setChecked emits toggled when the state changes, so a stored mode 1 runs chkVolMode_Click
  // here. That writes the mode back and fills the lists once before the fill below.
  chkVolMode->setChecked(gintVolumeMode == 1);
  setWindowTitle(softFace(879));
  for (int n = 1; n <= 10; ++n)
    lblVolumeLevel[static_cast<std::size_t>(n)]->setText(softFace(880) + (n < 10 ? QStringLiteral("  ") : QStringLiteral(" ")) +
                                                         QString::number(n) + u' ' + softFace(881));
  cmdDefault->setText(softFace(882));
  chkVolumeIic->setText(softFace(883));
  cmdOk->setText(softFace(884));
  chkVolMode->setText(softFace(885));
  // Needs the mode box set first, since mode() reads it.
  SeqVolumeDatToSeq();
  // Ticked only when the marker holds kUseThisSet; any other byte shows unticked.
  chkVolumeIic->setChecked(gbytIicDat[kMarker] == kUseThisSet);
}

void frmSetVolume::ShowModal(QWidget* owner) {
  QPointer<frmSetVolume> dialog = &get();
  if (owner && dialog->parentWidget() != owner) dialog->setParent(owner, dialog->windowFlags());
  // If the dialog is already showing, no second exec is started.
  if (dialog->isVisible()) return;
  dialog->exec();
  // Deleted here only if the object still exists.
  if (dialog) delete dialog.data();
}

int frmSetVolume::mode() const { return chkVolMode->isChecked() ? 1 : 0; }

void frmSetVolume::SeqVolumeDatToSeq() {
  for (int n = 1; n <= 10; ++n) {
    const std::uint8_t byte = gbytIicDat[static_cast<std::size_t>(kLevelBase + n)];
    // In mode 1 the byte itself is the item index.
    int item = byte;
    if (mode() == 0) {
      // the lowest step of the byte (the table holds every byte once)
      item = 0;
      while (item < 255 && gbytVolumeSeqTbl[static_cast<std::size_t>(item)] != byte) ++item;
    }
    // A byte missing from the table leaves item at 255, the last entry. In mode 0, a byte found at
    // table position 40 selects item 40.
    cboVolumeDat[static_cast<std::size_t>(n)]->assignListIndex(item);
  }
}

std::int16_t frmSetVolume::VolumeDatToSeq(int value) {
  return modChMem::VolumeDatToSeqNo(static_cast<std::int16_t>(value));
}

void frmSetVolume::cboVolumeDat_Click(int index) {
  // at() throws for a level outside 0..10.
  const int item = cboVolumeDat.at(static_cast<std::size_t>(index))->ListIndex();
  if (item < 0) return;  // nothing chosen: the level keeps its byte
  // Mode 1 stores the item as the byte. Mode 0 stores the table's byte for that step, so item 40
  // writes gbytVolumeSeqTbl[40].
  gbytIicDat.at(static_cast<std::size_t>(kLevelBase + index)) =
      mode() == 1 ? static_cast<std::uint8_t>(item) : gbytVolumeSeqTbl.at(static_cast<std::size_t>(item));
}

void frmSetVolume::chkVolumeIic_Click() {
  // Runs on every toggle, including those caused by Form_Load and cmdDefault_Click.
  gbytIicDat[kMarker] = chkVolumeIic->isChecked() ? kUseThisSet : kDoNotUse;
}

void frmSetVolume::chkVolMode_Click() {
  // The mode goes into the global and the settings file at once, without waiting for OK.
  gintVolumeMode = static_cast<std::int16_t>(mode());
  modMain::WriteIniDat(QStringLiteral("Setting"), QStringLiteral("VolumeMode"), QString::number(gintVolumeMode),
                       gstrDefFile);
  // the lists show the levels in the new mode, as a choice is now stored
  SeqVolumeDatToSeq();
}

void frmSetVolume::cmdDefault_Click() {
  // mode() yields only 0 or 1, so the row index always stays inside kDefaults.
  const std::uint8_t* table = kDefaults[mode()];
  // Copies eleven bytes: level 0 at kLevelBase and levels 1..10 after it, so Default also writes
  // the level the lists do not show.
  std::copy(table, table + 11, gbytIicDat.begin() + kLevelBase);
  SeqVolumeDatToSeq();
  // setChecked emits nothing when the box is already ticked, so the marker is also written
  // directly below.
  chkVolumeIic->setChecked(true);
  gbytIicDat[kMarker] = kUseThisSet;
}

// OK has nothing left to store, since every choice is already in the image.
void frmSetVolume::cmdOk_Click() { reject(); }

void frmSetVolume::reject() {
  QDialog::reject();
  deleteLater();  // unloaded; the next opening loads it afresh
}
