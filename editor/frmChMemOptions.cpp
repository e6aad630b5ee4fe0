// The option controls of the channel window and the image: building the combos' lists, the
// one load path that sets a control from the image and the one store path that writes a choice
// into it, both driven by the option table; the VOX levels with their default action and tool
// tips; the option buttons.
#include "core/chdisplay.h"
#include "core/image.h"
#include "editor/frmChMem.h"
#include "editor/frmSetVolume.h"
#include "editor/optiontable.h"
#include "platform/errortrap.h"

#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>

namespace {

constexpr int kVoxBase = 0xE720;  // level k at kVoxBase + k

// A VOX compare level as millivolts: byte * 3300 / 255, to the nearest whole number.
QString voxTip(int byte) { return QString::number((byte * 3300 * 2 + 255) / 510) + QStringLiteral("mv"); }

}  // namespace

void frmChMem::SetOptList() {
  gintOptLoading = -1;
  platform::runQuietly([this] {
    for (const options::Row& row : options::Rows()) {
      if (row.kind != options::Kind::Combo || row.items.empty() || row.designList) continue;
      platform::ComboBox* box = cboPc.at(static_cast<std::size_t>(row.index));
      box->Clear();
      for (const QString& item : options::ListItems(row)) box->AddItem(item);
      // some range rules also hold for the image as it is now
      if (row.rule.repairOnBuild) options::Load(row.rule, gbytIicDat);
    }
  });
  gintOptLoading = 0;
}

int frmChMem::controlValue(const options::Row& row) const {
  const auto i = static_cast<std::size_t>(row.index);
  switch (row.kind) {
    case options::Kind::Combo:
      return cboPc.at(i)->ListIndex();
    case options::Kind::VoxLevel:
      return cboVoxCmpDat.at(i)->ListIndex();
    case options::Kind::KeyList:
      return listSkKey.at(i)->currentRow();
    default:
      return -1;
  }
}

void frmChMem::showValue(const options::Row& row, int value) {
  const auto i = static_cast<std::size_t>(row.index);
  switch (row.kind) {
    case options::Kind::Combo:
      cboPc.at(i)->setListIndex(value);
      break;
    case options::Kind::VoxLevel:
      cboVoxCmpDat.at(i)->setListIndex(value);
      break;
    case options::Kind::KeyList: {
      // the list's handler ticks the item and stores it again
      {
        const QSignalBlocker quiet(listSkKey.at(i));
        listSkKey.at(i)->setCurrentRow(value);
      }
      listSkKey_Click(row.index);
      break;
    }
    default:
      break;
  }
}

void frmChMem::fillKeyList(const options::Row& row) {
  QListWidget* list = listSkKey.at(static_cast<std::size_t>(row.index));
  const QSignalBlocker quiet(list);
  list->clear();
  for (const QString& text : options::ListItems(row)) {
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

void frmChMem::loadControl(const options::Row& row) {
  // the key lists are built afresh by every load
  if (row.kind == options::Kind::KeyList) fillKeyList(row);
  const int value = options::Load(row.rule, gbytIicDat);
  showValue(row, value);
  applyEffect(row, value, false);
}

void frmChMem::storeControl(const options::Row& row) {
  const int value = controlValue(row);
  if (value < 0) return;  // nothing chosen: the image keeps what it holds
  options::Store(row.rule, value, gbytIicDat);
  applyEffect(row, value, true);
}

void frmChMem::applyEffect(const options::Row& row, int value, bool storing) {
  if (row.effect == options::Effect::None) return;
  platform::ComboBox* partner = cboPc.at(static_cast<std::size_t>(row.partner));
  if (row.effect == options::Effect::EnablesPartner) partner->setEnabled(value != 0);
  if (row.effect == options::Effect::SelectsPartner && storing)
    partner->assignListIndex(value);
}

void frmChMem::cboPc_Click(int index) {
  if (gintOptLoading == -1 || index <= 3) return;
  platform::runQuietly([this, index] {
    if (const options::Row* row = options::FindRow(options::Kind::Combo, index)) storeControl(*row);
  });
}

void frmChMem::cboVoxCmpDat_Click(int index) {
  if (gintOptLoading == -1) return;
  platform::runQuietly([this, index] {
    const options::Row* row = options::FindRow(options::Kind::VoxLevel, index);
    if (!row) return;
    storeControl(*row);
    // Level 1 at 0 (or nothing) or level 10 at 255 is no level: all of them get their
    // defaults, once.
    if (!voxDefaulting_ && (cboVoxCmpDat[1]->ListIndex() <= 0 || cboVoxCmpDat[10]->ListIndex() == 255))
      cmdPc_Click(2);
    cboVoxCmpDat.at(static_cast<std::size_t>(index))
        ->setToolTip(voxTip(gbytIicDat.at(static_cast<std::size_t>(kVoxBase + index))));
  });
}

void frmChMem::cmdPc_Click(int index) {
  if (gintOptLoading == -1) return;
  platform::runQuietly([this, index] {
    if (index == 2) {
      // the VOX levels' defaults, each stored by its own handler
      voxDefaulting_ = true;
      for (int k = 1; k <= 10; ++k) {
        const options::Row* row = options::FindRow(options::Kind::VoxLevel, k);
        cboVoxCmpDat.at(static_cast<std::size_t>(k))->assignListIndex(row->byDefault);
      }
      voxDefaulting_ = false;
    } else if (index == 3) {
      frmSetVolume::ShowModal(this);
    }
  });
  voxDefaulting_ = false;
}

void frmChMem::listSkKey_Click(int index) {
  if (gintSkKeyBusy == -1) return;  // raised by this handler's own ticks
  platform::runQuietly([this, index] {
    QListWidget* list = listSkKey.at(static_cast<std::size_t>(index));
    const options::Row* row = options::FindRow(options::Kind::KeyList, index);
    const int k = list->currentRow();
    if (!row || k < 0) return;  // no current item: the byte keeps what it holds
    gintSkKeyBusy = -1;
    const auto release = qScopeGuard([this] { gintSkKeyBusy = 0; });
    // exactly one tick: the current item's, also when the user cleared it
    for (int j = 0; j < list->count(); ++j) list->item(j)->setCheckState(Qt::Unchecked);
    storeControl(*row);
    list->item(k)->setCheckState(Qt::Checked);
  });
}

void frmChMem::StunTypeEnable() {
  cboPc.at(53)->setEnabled(txtPc.at(7)->Text().size() > 2);
}
