#include "core/modGridFlash.h"

#include <utility>

namespace modGridFlash {
namespace {
FlashGridHandler& handler() {
  static FlashGridHandler h;
  return h;
}
}  // namespace

std::int32_t IicDatToFlashGrid(std::int32_t first, std::int32_t last) {
  const FlashGridHandler& h = handler();
  return h ? h(first, last) : 0;
}

void SetIicDatToFlashGridHandler(FlashGridHandler h) { handler() = std::move(h); }

}  // namespace modGridFlash
