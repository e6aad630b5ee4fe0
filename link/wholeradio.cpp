#include "link/wholeradio.h"

#include "core/image.h"
#include "core/owntexts.h"
#include "core/program.h"
#include "link/linkevents.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace modWholeRadio {
namespace {

FirmwareChoice* gFirmware = nullptr;

modCommun::PageSet pageRange(int first, int last) {
  modCommun::PageSet pages;
  for (int p = first; p <= last; ++p) pages.set(static_cast<std::size_t>(p));
  return pages;
}

modCommun::PageSet readList() {
  modCommun::PageSet pages = pageRange(50, 57).set(59);
  if (gintUserCom != -1) pages.set(58).set(62);
  return pages;
}

modCommun::PageSet writeList() {
  modCommun::PageSet pages = pageRange(50, 57).set(59);
  if (gintUserCom != -1) pages.set(62);
  return pages;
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
  explicit PagesBeforeRead(const modCommun::PageSet& pages) {
    for (int p = 0; p < kPageCount; ++p)
      if (pages.test(static_cast<std::size_t>(p))) copies_.emplace_back(p, ImageCopy(pageAddress(p), kPageSize));
  }
  ~PagesBeforeRead() {
    if (confirmed_) return;
    for (const auto& [page, copy] : copies_) {
      copy.putBack();
      try {
        emit linkEvents().imageRestored(pageAddress(page), pageAddress(page) + kPageSize - 1);
      } catch (...) {  // a view that fails to follow changes nothing here
      }
    }
  }
  PagesBeforeRead(const PagesBeforeRead&) = delete;
  PagesBeforeRead& operator=(const PagesBeforeRead&) = delete;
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
  NoPercentText(const NoPercentText&) = delete;
  NoPercentText& operator=(const NoPercentText&) = delete;
};

// The firmware choice of a write (automatic update on). False when the write must end;
// upgrade tells whether the firmware pages are due, model is the radio's model code.
bool SelectFirmware(bool& upgrade, int& model) {
  upgrade = false;
  model = modCommun::RadioModelCode();  // -1: a code the table does not have
  const std::array<std::uint8_t, 5> stamp{gbytRxDat.at(1), gbytRxDat.at(2), gbytRxDat.at(3), gbytRxDat.at(4),
                                          gbytRxDat.at(5)};
  modCommun::ComReadSpecialFlag();
  if (gintComErr == -1) return false;
  upgrade = gFirmware && gFirmware->ChooseFirmware(model, stamp, gintSpecialFlagFF == -1);
  return true;
}

}  // namespace

void SetFirmwareChoice(FirmwareChoice* choice) { gFirmware = choice; }

bool Read() {
  modCommun::ComIdentRadio();
  if (gintComErr == -1) return false;
  const modCommun::PageSet pages = readList();
  emit linkEvents().flashPagesChosen(pages);
  PagesBeforeRead before(pages);
  modCommun::ComReadFlash(pages);
  if (gintComErr != 0) return false;  // the pages go back as they were
  before.confirm();
  // The release: hello, then the release group. Its outcome is left in gintComErr, but the
  // pages are read and stay read whatever it is.
  modCommun::ComProcSeq(gstrComTx.at(0) + gstrComRx.at(0) + gstrComScript.at(1) + QStringLiteral("EN"));
  return true;
}

void MakeOptionBackup() {
  int sum = 0x69;
  for (int i = 0; i < 255; ++i) {
    gbytIicDat[static_cast<std::size_t>(0xEB00 + i)] = gbytIicDat[static_cast<std::size_t>(0xEC00 + i)];
    sum += gbytIicDat[static_cast<std::size_t>(0xEC00 + i)];
  }
  gbytIicDat[0xEBFF] = static_cast<std::uint8_t>(sum % 256);
}

WriteResult Write() {
  WriteResult result;
  // The band limits go into the alignment page too (the read-back below replaces them).
  std::copy(gbytIicDat.begin() + 0xE700, gbytIicDat.begin() + 0xE710, gbytIicDat.begin() + 0xE960);
  modCommun::ComIdentRadio();
  if (gintComErr == -1) return result;

  // A firmware load must not reach the data pages.
  const ImageCopy data(0xC800, 0x2000), option(0xEC00, kPageSize), align(0xE800, kPageSize),
      power(0xF800, kPageSize);
  bool upgrade = false;
  int model = -1;  // the identification's bytes are gone after the next transfer
  if (gintAutoUpdate == -1 && !SelectFirmware(upgrade, model)) return result;
  data.putBack();
  option.putBack();
  if (gbytIicDat[0xE907] >= 0x21) {
    align.putBack();
    power.putBack();
  }

  // The radio's own alignment page is what goes back to it.
  const modCommun::PageSet page58 = modCommun::PageSet().set(58);
  emit linkEvents().flashPagesChosen(page58);
  {
    const NoPercentText quiet;
    modCommun::ComReadFlash(page58);
  }
  if (gintComErr == -1) return result;
  MakeOptionBackup();

  modCommun::PageSet pages = writeList();
  // Firmware pages go out only when the image holds the version chosen for this radio.
  std::optional<FirmwareVersion> notUpdated;
  if (upgrade && gFirmware && gFirmware->ChosenFirmwareInImage(model)) {
    pages |= pageRange(7, 49);
  } else if (upgrade && gFirmware) {
    notUpdated = gFirmware->ChosenFirmware(model);
    qWarning("firmware due for model %d, but its image is not available: data pages only (%s)", model,
             qPrintable(notUpdated->why));
  }
  pages.set(58);
  emit linkEvents().flashPagesChosen(pages);
  modCommun::ComWriteFlash(pages);
  if (gintComErr == 0) result.firmwareNotUpdated = std::move(notUpdated);
  return result;
}

QString FirmwareNotUpdatedText(const FirmwareVersion& firmware) {
  const QString code = QString::number(firmware.model);
  const QString model = firmware.modelName.isEmpty() ? code : QStringLiteral("%1 (%2)").arg(firmware.modelName, code);
  return softFace(owntext::kFirmwareNotUpdated).arg(model, firmware.version, firmware.why).trimmed();
}

}  // namespace modWholeRadio
