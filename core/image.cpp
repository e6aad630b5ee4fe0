/*
 * Defines the three buffers: the image starts erased, every byte 0xFF, and both RAM copies start
 * zeroed.
 */
#include "core/image.h"

namespace {
IicImage erased() {
  IicImage img;
  img.fill(0xFF);
  return img;
}
}  // namespace

IicImage gbytIicDat = erased();
std::array<std::uint8_t, kInRamSize> gbytInRamDat{};
std::array<std::uint8_t, kExtRamSize> gbytExtRamDat{};
