#pragma once
// The radio's memory as the program holds it.
//  gbytIicDat:    the 64 KB memory image, indexed by the radio's own addresses 0x0000..0xFFFF;
//                 erased bytes read 0xFF. 64 flash pages of 1 KB (page n starts at 0x400 * n).
//  gbytInRamDat:  the radio's internal RAM (256 bytes; 0x30..0xFF are exchanged).
//  gbytExtRamDat: the radio's external RAM (2,816 bytes, 0x000..0xAFF).
// Index them with at() where the index comes from outside the code, so a bad index fails
// inside an error trap instead of writing elsewhere.
#include <array>
#include <cstdint>

inline constexpr int kImageSize = 0x10000;
inline constexpr int kPageSize = 0x400;
inline constexpr int kPageCount = 64;
inline constexpr int kInRamSize = 256;
inline constexpr int kExtRamSize = 2816;

using IicImage = std::array<std::uint8_t, kImageSize>;

extern IicImage gbytIicDat;
extern std::array<std::uint8_t, kInRamSize> gbytInRamDat;
extern std::array<std::uint8_t, kExtRamSize> gbytExtRamDat;

// First address of flash page n.
constexpr int pageAddress(int page) { return page * kPageSize; }
