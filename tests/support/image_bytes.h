#pragma once
// Looking at the memory image in tests: the bytes a data file holds, a byte pattern that
// differs from address to address (so merged bits and stray writes show), where two images
// differ, and a radio with every channel in use.
#include "core/chtable.h"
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

// A frequency (10 Hz units) as the image holds it: 8 BCD digits, least significant pair first.
inline void putFrequency(IicImage& image, int address, std::int32_t units) {
  for (int i = 0; i < 4; ++i, units /= 100)
    image[static_cast<std::size_t>(address + i)] =
        static_cast<std::uint8_t>(((units % 100) / 10) << 4 | (units % 10));
}

// A full radio: band 400..520 MHz and all 256 channels in use, each with its own RX and TX
// frequency, tones (RX 88.5, TX D023N), option bits and name.
inline void useEveryChannel(IicImage& image = gbytIicDat) {
  const auto at = [&image](int address) -> std::uint8_t& { return image[static_cast<std::size_t>(address)]; };
  putFrequency(image, 0xE708, 40000000);
  putFrequency(image, 0xE70C, 52000000);
  for (int n = 1; n <= kChannelCount; ++n) {
    const int a = chRecordAddress(n);
    putFrequency(image, a, 40000000 + n * 12500);
    putFrequency(image, a + 4, 40000000 + n * 12500);
    at(a + 8) = 0x75;
    at(a + 9) = 0x03;
    at(a + 10) = 0x13;
    at(a + 11) = 0x28;
    for (int i = 12; i < 16; ++i) at(a + i) = static_cast<std::uint8_t>(n * 7 + i);
    for (int i = 0; i < 5; ++i) at(chNameAddress(n) + i) = static_cast<std::uint8_t>((n + i) % 45);
  }
}

}  // namespace testing_support
