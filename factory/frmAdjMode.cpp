#include "factory/frmAdjMode.h"

#include "core/image.h"
#include "core/modGridFlash.h"
#include "core/modShowErr.h"
#include "firmware/frmFlashSoft.h"
#include "firmware/modFlashSoft.h"
#include "link/linkhost.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "platform/combobox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

std::vector<int> pageRange(int first, int last) {
  std::vector<int> pages;
  for (int p = first; p <= last; ++p) pages.push_back(p);
  return pages;
}

std::vector<int> readList() {
  if (gintUserCom == -1) return {50, 51, 52, 53, 54, 55, 56, 57, 59};
  std::vector<int> pages = pageRange(50, 59);
  pages.push_back(62);
  return pages;
}

std::vector<int> writeList() {
  if (gintUserCom == -1) return {50, 51, 52, 53, 54, 55, 56, 57, 59};
  std::vector<int> pages = pageRange(50, 57);
  pages.push_back(59);
  pages.push_back(62);
  return pages;
}

// Unticks all 64 page boxes, then ticks the pages given.
void tickPages(const std::vector<int>& pages) {
  LinkHost& host = linkHost();
  for (int p = 0; p < kPageCount; ++p) host.setChkFlashPageValue(p, false);
  for (int p : pages) host.setChkFlashPageValue(p, true);
}

// A copy of image bytes first .. first + count - 1, put back on request.
class ImageCopy {
 public:
  ImageCopy(int first, int count)
      : first_(first), bytes_(gbytIicDat.begin() + first, gbytIicDat.begin() + first + count) {}
  void putBack() const { std::copy(bytes_.begin(), bytes_.end(), gbytIicDat.begin() + first_); }

 private:
  int first_;
  std::vector<std::uint8_t> bytes_;
};

// Pages the read is about to replace; unless the read is confirmed, they go back into the
// image, so a read that fails (or breaks off) never leaves radio pages mixed with old ones.
class PagesBeforeRead {
 public:
  explicit PagesBeforeRead(const std::vector<int>& pages) {
    for (int p : pages) copies_.emplace_back(p, ImageCopy(pageAddress(p), kPageSize));
  }
  ~PagesBeforeRead() {
    if (confirmed_) return;
    const bool showGrid = linkHost().chkSoftShowGridValue() == 1;
    for (const auto& [page, copy] : copies_) {
      copy.putBack();
      if (showGrid) modGridFlash::IicDatToFlashGrid(pageAddress(page), pageAddress(page) + kPageSize - 1);
    }
  }
  void confirm() { confirmed_ = true; }

 private:
  std::vector<std::pair<int, ImageCopy>> copies_;
  bool confirmed_ = false;
};

// Holds gintNoShowPercent at -1 while it lives.
class NoPercentText {
 public:
  NoPercentText() { gintNoShowPercent = -1; }
  ~NoPercentText() { gintNoShowPercent = 0; }
};

}  // namespace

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

  // The buttons start nothing while a transfer runs; they run a factory transfer.
  connect(cmdWrite, &QPushButton::clicked, this, [this] {
    if (TransferRunning()) return;
    modShowErr::Trap(QStringLiteral("frmAdjMode->cmdWrite_Click"), [this] { cmdWrite_Click(); });
  });
  connect(cmdRead, &QPushButton::clicked, this, [this] {
    if (TransferRunning()) return;
    modShowErr::Trap(QStringLiteral("frmAdjMode->cmdRead_Click"), [this] { cmdRead_Click(); });
  });
}

void frmAdjMode::cmdRead_Click() {
  modCommun::ComIdentRadio();
  if (gintComErr == -1) return;
  const std::vector<int> pages = readList();
  tickPages(pages);
  PagesBeforeRead before(pages);
  modCommun::ComReadFlash();
  if (gintComErr != 0) return;  // the pages go back as they were
  before.confirm();
  // The release: hello, then the release group; its outcome is the read's last word.
  modCommun::ComProcSeq(gstrComTx.at(0) + gstrComRx.at(0) + gstrComScript.at(1) + QStringLiteral("EN"));
}

void frmAdjMode::MakeOptionBackup() {
  int sum = 0x69;
  for (int i = 0; i < 255; ++i) {
    gbytIicDat[static_cast<std::size_t>(0xEB00 + i)] = gbytIicDat[static_cast<std::size_t>(0xEC00 + i)];
    sum += gbytIicDat[static_cast<std::size_t>(0xEC00 + i)];
  }
  gbytIicDat[0xEBFF] = static_cast<std::uint8_t>(sum % 256);
}

bool frmAdjMode::SelectFirmware(bool& upgrade, int& model) {
  upgrade = false;
  model = modCommun::RadioModelCode();  // -1: a code the table does not have
  const QString newest = model > 0 ? gstrSoftSpecial(model, modFlashSoft::NewestSoftRow(model)) : QString();
  QString radio = modFlashSoft::RadioStampText(
      {gbytRxDat.at(1), gbytRxDat.at(2), gbytRxDat.at(3), gbytRxDat.at(4), gbytRxDat.at(5)});

  modCommun::ComReadSpecialFlag();
  if (gintComErr == -1) return false;
  if (gintSpecialFlagFF == -1) radio = modFlashSoft::kUntrustedStamp;

  frmFlashSoft& page = frmFlashSoft::get();  // its first use loads it (and the stored model)
  if (newest.isEmpty()) return true;  // no listed version: the radio counts as up to date

  auto chooseNewest = [&page, model] {
    if (page.cboModelSelect->ListIndex() != model) page.cboModelSelect->setListIndex(model);
    const int last = page.cboSoftVer->ListCount() - 1;
    if (page.cboSoftVer->ListIndex() != last) page.cboSoftVer->setListIndex(last);
  };
  if (modFlashSoft::FirmwareDue(radio, newest)) {
    upgrade = true;
    chooseNewest();
  }
  if (page.chkWrSelectSoftVer->isChecked()) {
    upgrade = true;
    chooseNewest();
  }
  return true;
}

bool frmAdjMode::ChosenFirmwareInImage(int model) {
  const frmFlashSoft* page = frmFlashSoft::ifLoaded();
  if (!page || model < 0 || page->cboModelSelect->ListIndex() != model) return false;
  bool number = false;
  const int version = page->cboSoftVer->Text().trimmed().toInt(&number);
  const int row = number ? modFlashSoft::SoftRowOfVersion(model, version) : -1;
  if (row < 0) return false;
  const QString& stamp = gstrSoftSpecial(model, row);
  return !stamp.isEmpty() && modFlashSoft::ImageStampText() == stamp && gbytIicDat[0x1C24] == model;
}

void frmAdjMode::cmdWrite_Click() {
  // The band limits go into the alignment page too (the read-back below replaces them).
  std::copy(gbytIicDat.begin() + 0xE700, gbytIicDat.begin() + 0xE710, gbytIicDat.begin() + 0xE960);
  modCommun::ComIdentRadio();
  if (gintComErr == -1) return;

  // A firmware load must not reach the data pages.
  const ImageCopy data(0xC800, 0x2000), option(0xEC00, kPageSize), align(0xE800, kPageSize),
      power(0xF800, kPageSize);
  bool upgrade = false;
  int model = -1;  // the identification's bytes are gone after the next transfer
  if (gintAutoUpdate == -1 && !SelectFirmware(upgrade, model)) return;
  data.putBack();
  option.putBack();
  if (gbytIicDat[0xE907] >= 0x21) {
    align.putBack();
    power.putBack();
  }

  // The radio's own alignment page is what goes back to it.
  tickPages({58});
  {
    const NoPercentText quiet;
    modCommun::ComReadFlash();
  }
  if (gintComErr == -1) return;
  MakeOptionBackup();

  std::vector<int> pages = writeList();
  // Firmware pages go out only when the image holds the version chosen for this radio.
  if (upgrade && ChosenFirmwareInImage(model)) {
    const std::vector<int> program = pageRange(7, 49);
    pages.insert(pages.end(), program.begin(), program.end());
  } else if (upgrade) {
    qWarning("firmware due for model %d, but its image is not available: data pages only", model);
  }
  pages.push_back(58);
  tickPages(pages);
  modCommun::ComWriteFlash();
}
