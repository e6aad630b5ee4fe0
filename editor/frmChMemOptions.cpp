// The option controls of the channel window and the image: building the combos' lists, the
// one load path that sets a control from the image (InitOpt runs it over every control) and
// the one store path that writes a control's value into it, both driven by the option table;
// the VOX levels with their default action and tool tips; the option buttons.
#include "charset/chartexts.h"
#include "core/chdisplay.h"
#include "core/chtable.h"
#include "core/image.h"
#include "core/modShowErr.h"
#include "core/optiongrids.h"
#include "core/program.h"
#include "core/textfields.h"
#include "editor/chmemhost.h"
#include "editor/frmChMem.h"
#include "editor/frmSetVolume.h"
#include "editor/optiontable.h"
#include "platform/errortrap.h"
#include "platform/paths.h"

#include <QCheckBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>

namespace {

constexpr int kVoxBase = 0xE720;  // level k at kVoxBase + k

// A VOX compare level as millivolts: byte * 3300 / 255, to the nearest whole number.
QString voxTip(int byte) { return QString::number((byte * 3300 * 2 + 255) / 510) + QStringLiteral("mv"); }

QString trimEnd(QString text) {
  while (text.endsWith(u' ')) text.chop(1);
  return text;
}

}  // namespace

void frmChMem::InitOpt() {
  // The page now shows the image afresh (a radio read, Open, New, a band change): a tone still
  // being entered belongs to the data shown before and would land in another channel's record
  // at the next click, so it is dropped (before the combo hides: losing the focus commits).
  gintCtdcsEditRow = 0;
  gintCtdcsEditCol = 0;
  hideToneCombo();
  // The handlers hold still while the controls are set, and take input again however the
  // loading ends.
  gintOptLoading = -1;
  const auto loaded = qScopeGuard([] { gintOptLoading = 0; });
  const QString location = QStringLiteral("frmChMem->InitOpt");
  // a control that cannot load is reported and leaves the others
  for (const options::ControlRef& c : options::LoadOrder())
    if (const options::Row* row = options::FindRow(c.kind, c.index))
      modShowErr::Trap(location, [this, row] { loadControl(*row); });
  // the read/write password is only shown: its bytes stay the radio's until it is edited
  modShowErr::Trap(location, [] { modChMem::ShowRdWrCode(); });
}

void frmChMem::SetOptList() {
  gintOptLoading = -1;
  platform::runQuietly([this] {
    for (const options::Row& row : options::Rows()) {
      if (row.kind != options::Kind::Combo || row.items.empty() || row.designList) continue;
      platform::ComboBox* box = cboPc.at(static_cast<std::size_t>(row.index));
      // the list afresh, none of it chosen, in one step
      {
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(options::ListItems(row));
        box->setCurrentIndex(-1);
      }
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
    case options::Kind::Check:
      return chkPc.at(i)->checkState() == Qt::Unchecked ? 0 : 1;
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
    case options::Kind::Check:
      if (value >= 0) chkPc.at(i)->setChecked(value == 1);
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
    // The tick shows the choice and is no control of its own: a click on it, as anywhere on
    // the item, makes the item the current one, which the list's handler ticks and stores.
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(Qt::Unchecked);
  }
}

void frmChMem::loadControl(const options::Row& row) {
  if (options::HoldsText(row.kind)) {
    showText(row, true);
    applyEffect(row, static_cast<int>(textBox(row)->Text().size()), false);
    return;
  }
  if (row.kind == options::Kind::Grid) {
    switch (row.index) {
      case 0:
        modRadioCh::ShowRadioCh();
        break;
      case 1:
        for (int e = 1; e <= kPhoneBookEntries; ++e) {
          modChMem::PhoneBookCallIdShow(e);
          modChMem::PhoneBookNameShow(e);
        }
        break;
      case 2:
        modTwoTone::ShowTwoTone();
        break;
    }
    return;
  }
  // the key lists are built afresh by every load
  if (row.kind == options::Kind::KeyList) fillKeyList(row);
  const int value = options::Load(row.rule, gbytIicDat);
  showValue(row, value);
  applyEffect(row, value, false);
}

void frmChMem::storeControl(const options::Row& row) {
  if (options::HoldsText(row.kind)) {
    storeText(row);
    return;
  }
  const int value = controlValue(row);
  if (value < 0) return;  // nothing chosen: the image keeps what it holds
  options::Store(row.rule, value, gbytIicDat);
  applyEffect(row, value, true);
}

platform::TextBox* frmChMem::textBox(const options::Row& row) const {
  const auto i = static_cast<std::size_t>(row.index);
  return row.kind == options::Kind::AutoDial ? txtAutoMem.at(i) : txtPc.at(i);
}

void frmChMem::storeText(const options::Row& row) {
  if (row.rule.coding == options::Coding::None) return;
  platform::TextBox* box = textBox(row);
  // A box keeps only what its field can hold; putting the rest back runs this handler once
  // more, nested, which stores the kept text.
  const QString kept = options::KeepTyped(row.rule, box->Text());
  if (kept != box->Text()) box->setText(kept);
  if (row.rule.coding == options::Coding::Dtmf) box->caretToEnd();
  options::StoreText(row.rule, box->Text(), gbytIicDat);
  applyEffect(row, static_cast<int>(box->Text().size()), true);
  // The box shows what its field now holds (a DTMF box already does).
  if (row.rule.coding != options::Coding::Dtmf) showText(row, false);
}

void frmChMem::showText(const options::Row& row, bool exact) {
  if (row.rule.coding == options::Coding::None) return;
  platform::TextBox* box = textBox(row);
  const QString shown = options::LoadText(row.rule, gbytIicDat);
  // The change this raises stores the shown text again, so the characters after one the
  // field cannot hold move up.
  if (exact || trimEnd(box->Text()) != shown) box->setText(shown);
  if (!exact && row.rule.coding == options::Coding::DisplaySet) box->caretToEnd();
}

void frmChMem::applyEffect(const options::Row& row, int value, bool storing) {
  switch (row.effect) {
    case options::Effect::None:
      return;
    case options::Effect::EnablesPartner:
      cboPc.at(static_cast<std::size_t>(row.partner))->setEnabled(value >= row.enablesFrom);
      return;
    case options::Effect::SelectsPartner:
      if (storing) cboPc.at(static_cast<std::size_t>(row.partner))->assignListIndex(value);
      return;
    case options::Effect::StoresPartner:
      if (!storing) return;
      if (const options::Row* partner = options::FindRow(row.partnerKind, row.partner)) {
        options::StoreText(partner->rule, textBox(*partner)->Text(), gbytIicDat);
        showText(*partner, false);
      }
      return;
  }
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

void frmChMem::chkPc_Click(int index) {
  if (gintOptLoading == -1) return;
  platform::runQuietly([this, index] {
    if (const options::Row* row = options::FindRow(options::Kind::Check, index)) storeControl(*row);
  });
}

void frmChMem::txtPc_Change(int index) {
  if (gintOptLoading == -1) return;
  platform::runQuietly([this, index] {
    if (const options::Row* row = options::FindRow(options::Kind::Text, index)) storeControl(*row);
  });
}

void frmChMem::txtAutoMem_Change(int index) {
  if (gintOptLoading == -1) return;
  platform::runQuietly([this, index] {
    if (const options::Row* row = options::FindRow(options::Kind::AutoDial, index)) storeControl(*row);
  });
}

bool frmChMem::askBeforeReplacing() {
  QMessageBox box(QMessageBox::Question, softFace(70), softFace(74), QMessageBox::Yes | QMessageBox::No, this);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void frmChMem::cmdPc_Click(int index) {
  if (gintOptLoading == -1) return;
  platform::runQuietly([this, index] {
    switch (index) {
      case 0:
        // the factory defaults replace everything shown: asked first
        if (ChMemHost* host = chmemhost::get(); host && askBeforeReplacing())
          host->OpenFactoryDefaults(platform::inProgramFolder(QStringLiteral("DefRadioSet.def")));
        break;
      case 1:
        // every channel of both groups goes: asked first
        if (askBeforeReplacing()) modChMem::InitChTable(-1, -1);
        break;
      case 2:
        // the VOX levels' defaults, each stored by its own handler
        voxDefaulting_ = true;
        for (int k = 1; k <= 10; ++k) {
          const options::Row* row = options::FindRow(options::Kind::VoxLevel, k);
          cboVoxCmpDat.at(static_cast<std::size_t>(k))->assignListIndex(row->byDefault);
        }
        voxDefaulting_ = false;
        break;
      case 3:
        frmSetVolume::ShowModal(this);
        break;
      case 4:
        if (ChMemHost* host = chmemhost::get()) host->OpenAlignmentWindow();
        break;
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
