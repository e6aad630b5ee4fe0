#pragma once
// The fixed values of the radio's protocol: each command's 4-byte block and reply pattern,
// the mode codes, the parameter blocks, the release tail and the selector blocks. The radio
// holds the same values; anything that plays the radio's part must use these.
//
// They protect nothing: they (and the page scrambler's tables, modEncode) only have to match
// between the program and the radio. Nothing in the link authenticates either side.
#include <array>
#include <cstdint>

namespace protocol {

using Byte = std::uint8_t;

inline constexpr Byte kMarker = 0x5A;
inline constexpr std::uint16_t kSumSeed = 0x5AA5;

inline constexpr Byte kHello = 0x31;
inline constexpr Byte kModeEntry = 0x32;
inline constexpr Byte kProgramPageWrite = 0x33;
inline constexpr Byte kProgramPageRead = 0x34;
inline constexpr Byte kMemoryRead = 0x36;
inline constexpr Byte kMemoryWrite = 0x37;
inline constexpr Byte kControl = 0x38;
inline constexpr Byte kDataPageWrite = 0x39;
inline constexpr Byte kDataPageRead = 0x3A;

struct Command {
  Byte code;
  std::array<Byte, 6> head;   // request head: marker, command, block
  std::array<Byte, 6> reply;  // reply pattern: marker, command and block nibble-swapped
};

inline constexpr std::array<Command, 9> kCommands{{
    {0x31, {0x5A, 0x31, 0x97, 0x4C, 0x54, 0xEE}, {0x5A, 0x13, 0x79, 0xC4, 0x45, 0xEE}},
    {0x32, {0x5A, 0x32, 0x8C, 0x33, 0xF1, 0x5D}, {0x5A, 0x23, 0xC8, 0x33, 0x1F, 0xD5}},
    {0x33, {0x5A, 0x33, 0xEF, 0xC7, 0xE1, 0xED}, {0x5A, 0x33, 0xFE, 0x7C, 0x1E, 0xDE}},
    {0x34, {0x5A, 0x34, 0x3D, 0xC6, 0x99, 0xFA}, {0x5A, 0x43, 0xD3, 0x6C, 0x99, 0xAF}},
    {0x36, {0x5A, 0x36, 0xC0, 0x1A, 0xA9, 0xAE}, {0x5A, 0x63, 0x0C, 0xA1, 0x9A, 0xEA}},
    {0x37, {0x5A, 0x37, 0xC2, 0x0D, 0x53, 0xA5}, {0x5A, 0x73, 0x2C, 0xD0, 0x35, 0x5A}},
    {0x38, {0x5A, 0x38, 0xF0, 0xA4, 0x59, 0x57}, {0x5A, 0x83, 0x0F, 0x4A, 0x95, 0x75}},
    {0x39, {0x5A, 0x39, 0x83, 0x1A, 0xC5, 0x91}, {0x5A, 0x93, 0x38, 0xA1, 0x5C, 0x19}},
    {0x3A, {0x5A, 0x3A, 0x03, 0x73, 0xE9, 0xFE}, {0x5A, 0xA3, 0x30, 0x37, 0x9E, 0xEF}},
}};

// The entry of a command code, or nullptr.
constexpr const Command* command(Byte code) {
  for (const Command& c : kCommands)
    if (c.code == code) return &c;
  return nullptr;
}

// Mode entry codes: program mode (memory transfers, page writes, power adjust) and flash-read
// mode (page reads).
inline constexpr std::array<Byte, 3> kModeProgram{0xE6, 0x7F, 0xCF};
inline constexpr std::array<Byte, 3> kModeFlashRead{0x77, 0x02, 0xBB};

// Control payloads. End of write A follows firmware pages, B data pages only; both are
// stored with their frame sums.
inline constexpr std::array<Byte, 8> kEndOfWriteA{0xDC, 0x0B, 0x26, 0x65, 0x9F, 0xEC, 0x60, 0x78};
inline constexpr std::array<Byte, 8> kEndOfWriteB{0xEB, 0x5D, 0xB7, 0x59, 0x16, 0xC7, 0x60, 0xB0};
// Parameter block 2: release, power adjust and side keys. Block 5: keypad keys.
inline constexpr std::array<Byte, 3> kParam2{0x24, 0x10, 0x86};
inline constexpr std::array<Byte, 3> kParam5{0xC4, 0x85, 0x33};
// The release: block 2, this tail and the stored sum.
inline constexpr std::array<Byte, 3> kReleaseTail{0xD2, 0x91, 0xD8};
inline constexpr std::array<Byte, 2> kReleaseSum{0x60, 0x70};
// Power adjust selectors (a selector other than 0, and 0) and the side-key block.
inline constexpr std::array<Byte, 2> kPowerSelectorNonZero{0x69, 0xF6};
inline constexpr std::array<Byte, 2> kPowerSelectorZero{0x68, 0x55};
inline constexpr std::array<Byte, 2> kSideKeyBlock{0xF0, 0xEF};

// Memory areas of the memory commands.
inline constexpr Byte kAreaExtRam = 0x85;
inline constexpr Byte kAreaInRam = 0x37;

// The command of a page transfer: program pages 0..49 and 63, data pages 50..62.
constexpr Byte pageWriteCommand(int page) {
  return (page >= 50 && page <= 62) ? kDataPageWrite : kProgramPageWrite;
}
constexpr Byte pageReadCommand(int page) {
  return (page >= 50 && page <= 62) ? kDataPageRead : kProgramPageRead;
}

}  // namespace protocol
