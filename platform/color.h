#pragma once
// Colour numbers as the settings file and the window designs store them: blue*65536 +
// green*256 + red, or a system colour 0x80000000 + index.
#include <QColor>
#include <cstdint>

namespace platform {

QColor vbColor(std::int64_t number);

// The colour number of a colour (the reverse of vbColor for ordinary colours).
std::int64_t vbColorNumber(const QColor& color);

constexpr std::int64_t rgbNumber(int r, int g, int b) { return r + 256 * g + 65536 * b; }

}  // namespace platform
