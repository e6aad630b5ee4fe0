#pragma once
// Looking at the memory image in tests: the bytes a data file holds, a byte pattern that
// differs from address to address (so merged bits and stray writes show), and where two
// images differ.
#include "core/image.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace testing_support {

// Image 0xC800..0xEFFF and 0xF800..0xFBFF, the regions of a data file.
inline QByteArray dataRegions(const IicImage& image = gbytIicDat) {
  const auto* bytes = reinterpret_cast<const char*>(image.data());
  return QByteArray(bytes + 0xC800, 0xF000 - 0xC800) + QByteArray(bytes + 0xF800, 0x400);
}

inline void scramble(IicImage& image, std::uint32_t seed = 0x12345678) {
  std::uint32_t x = seed;
  for (std::uint8_t& b : image) {
    x = x * 1664525u + 1013904223u;
    b = static_cast<std::uint8_t>(x >> 24);
  }
}

inline std::vector<int> changedAddresses(const IicImage& before, const IicImage& after) {
  std::vector<int> at;
  for (std::size_t a = 0; a < before.size(); ++a)
    if (before[a] != after[a]) at.push_back(static_cast<int>(a));
  return at;
}

}  // namespace testing_support
