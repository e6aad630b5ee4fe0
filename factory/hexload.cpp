/*
 * Rebuilds the memory image from gstrHexLine while keeping four page ranges as they were. keep
 * copies each range out before the image is filled and overwritten, and putBack copies it back in
 * afterwards. The Flash grid is refreshed last, when the service window asks for it.
 */
#include "factory/hexload.h"

#include "core/image.h"
#include "core/modAdjMode.h"
#include "core/modGridFlash.h"
#include "firmware/modFlashSoft.h"
#include "link/linkhost.h"
#include "link/modCommun.h"

#include <algorithm>
#include <vector>

namespace modGridFlash {
namespace {

struct Region {
  int first, count;
};
constexpr Region kDataPages{0xC800, 0x2000};     // pages 50..57
constexpr Region kAlignPage{0xE800, 0x400};      // page 58
constexpr Region kOptionPage{0xEC00, 0x400};     // page 59
constexpr Region kPowerPage{0xF800, 0x400};      // page 62

// Copies r.count bytes of gbytIicDat from r.first onward; putBack writes them back to the same
// place.
std::vector<std::uint8_t> keep(Region r) {
  return std::vector<std::uint8_t>(gbytIicDat.begin() + r.first, gbytIicDat.begin() + r.first + r.count);
}
void putBack(Region r, const std::vector<std::uint8_t>& bytes) {
  std::copy(bytes.begin(), bytes.end(), gbytIicDat.begin() + r.first);
}

}  // namespace

void HexLinesToIicDat(std::int32_t limit) {
  const auto data = keep(kDataPages), align = keep(kAlignPage), option = keep(kOptionPage),
             power = keep(kPowerPage);
  // A negative limit becomes -1, so the fill below covers nothing and the grid refresh is skipped;
  // a limit past the image stops at its last byte.
  const int last = std::clamp<std::int32_t>(limit, -1, kImageSize - 1);
  std::fill(gbytIicDat.begin(), gbytIicDat.begin() + last + 1, 0xA5);

  for (const QString& line : gstrHexLine) {
    if (line == modFlashSoft::kEndOfFileLine) break;
    bool ok1 = false, ok2 = false, ok3 = false;
    const int count = modFlashSoft::HexDigits(line, 1, 2, &ok1);
    const int address = modFlashSoft::HexDigits(line, 3, 4, &ok2);
    const int type = modFlashSoft::HexDigits(line, 7, 2, &ok3);
    if (!ok1 || !ok2 || !ok3 || type != 0) continue;
    for (int m = 0; m < count && address + m < kImageSize; ++m) {
      bool ok = false;
      const int value = modFlashSoft::HexDigits(line, 9 + 2 * m, 2, &ok);
      // A byte whose two digits do not read as hexadecimal is stored as 0.
      gbytIicDat[static_cast<std::size_t>(address + m)] = ok ? static_cast<std::uint8_t>(value) : 0;
    }
  }

  putBack(kDataPages, data);
  putBack(kOptionPage, option);
  // 0xE907 lies in the alignment page (0xE800 + 0x107), and that page is not yet put back here, so
  // the test reads the byte the HEX lines just wrote.
  if (gbytIicDat[0xE907] >= 0x21) {
    putBack(kAlignPage, align);
    putBack(kPowerPage, power);
  }

  LinkHost& host = linkHost();
  if (host.chkSoftShowGridValue() == 1 && last >= 0) {
    IicDatToFlashGrid(0, last);
    modCommun::SetGridComColor(host.chkGridColorValue(1), 1, 0, last + 1);
    modAdjMode::AdjDatToFace();
  }
}

}  // namespace modGridFlash
