/*
 * Holds the notice handler and the marking handler in function-local statics and forwards to them.
 * ShowIicDatChange compares gbytIicDat against the shadow copy gbytIicDatShow.
 */
#include "core/modGridFlash.h"

#include "core/image.h"

#include <utility>

namespace modGridFlash {

std::array<std::uint8_t, 0x10000> gbytIicDatShow{};

namespace {
FlashGridHandler& handler() {
  static FlashGridHandler h;
  return h;
}
std::function<void(const std::vector<int>&)>& changeHandler() {
  static std::function<void(const std::vector<int>&)> h;
  return h;
}
}  // namespace

std::int32_t IicDatToFlashGrid(std::int32_t first, std::int32_t last) {
  const FlashGridHandler& h = handler();
  return h ? h(first, last) : 0;
}

void SetIicDatToFlashGridHandler(FlashGridHandler h) { handler() = std::move(h); }

void ShowIicDatChange() {
  const auto& mark = changeHandler();
  if (!mark) return;
  std::vector<int> changed;
  // Each differing byte is copied as it is found, so the next scan starts from this one. A byte
  // changed and then changed back between scans is never reported.
  for (int a = 0; a < kImageSize; ++a) {
    if (gbytIicDatShow[static_cast<std::size_t>(a)] == gbytIicDat[static_cast<std::size_t>(a)]) continue;
    gbytIicDatShow[static_cast<std::size_t>(a)] = gbytIicDat[static_cast<std::size_t>(a)];
    changed.push_back(a);
  }
  if (!changed.empty()) mark(changed);
}

void SetIicDatChangeHandler(std::function<void(const std::vector<int>&)> h) { changeHandler() = std::move(h); }

}  // namespace modGridFlash
