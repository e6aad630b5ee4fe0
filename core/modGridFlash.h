#pragma once
// The service window's Flash grid, as the rest of the program sees it: code that changed a range
// of the memory image tells the grid here. Until the service window takes the notice over (it
// sets a handler when it loads), the notice does nothing.
#include <cstdint>
#include <functional>

namespace modGridFlash {

// Handles the notice that image addresses first..last (inclusive) changed; returns 0.
using FlashGridHandler = std::function<std::int32_t(std::int32_t first, std::int32_t last)>;

// The image addresses first..last (inclusive, within 0..0xFFFF) changed. Returns 0 (what the
// handler returns, when one is set). Callers use no result.
std::int32_t IicDatToFlashGrid(std::int32_t first, std::int32_t last);

// Sets the handler that the notice runs; an empty one sets the notice back to doing nothing.
void SetIicDatToFlashGridHandler(FlashGridHandler handler);

}  // namespace modGridFlash
