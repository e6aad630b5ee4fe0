#pragma once
// The service window's Flash grid, as the rest of the program sees it: code that changed a range
// of the memory image tells the grid here, and the alignment window's timer asks for the
// marking of the bytes changed since its last scan. The service window takes the notices over
// at start-up (it sets the handlers); until then they do nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace modGridFlash {

// Handles the notice that image addresses first..last (inclusive) changed; returns 0.
using FlashGridHandler = std::function<std::int32_t(std::int32_t first, std::int32_t last)>;

// The image addresses first..last (inclusive, within 0..0xFFFF) changed. Returns 0 (what the
// handler returns, when one is set). Callers use no result.
std::int32_t IicDatToFlashGrid(std::int32_t first, std::int32_t last);

// Sets the handler that the notice runs; an empty one sets the notice back to doing nothing.
void SetIicDatToFlashGridHandler(FlashGridHandler handler);

// The image as the last marking scan saw it (all 0 at start, so the first scan marks every
// byte that is not 0).
extern std::array<std::uint8_t, 0x10000> gbytIicDatShow;

// The change marking: compares the image with gbytIicDatShow, brings the differing bytes into
// it and hands their addresses (ascending; none when nothing changed) to the handler set by
// SetIicDatChangeHandler, which marks them in the Flash grid. Without a handler nothing is
// compared, so the changes wait for the grid.
void ShowIicDatChange();
void SetIicDatChangeHandler(std::function<void(const std::vector<int>& changed)> handler);

}  // namespace modGridFlash
