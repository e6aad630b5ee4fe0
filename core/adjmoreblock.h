#pragma once
// The RF-chip parameters of the memory image, as the factory pages edit and show them:
//  - the chip block of the alignment page 58: deviation pairs 0xE800..0xE80B, RX audio
//    response 0xE817..0xE81A, TX gains 0xE81B..0xE81C, squelch-calculation enables 0xE81E,
//    squelch thresholds 0xE820..0xE831, REG5AH 0xE832..0xE833, soft mute 0xE840, REG34H
//    0xE841..0xE842, local oscillator 0xE843..0xE844, AFC 0xE845..0xE846, REG65H 0xE847..0xE84A,
//    RX voice gain 0xE84B; the power-output steps 0xE900..0xE902, the battery parameters
//    0xE907..0xE917, the prompt-tone and announcement delays 0xE92B..0xE92E and the menu
//    sequence 0xEA80..0xEA83;
//  - the squelch points of page 62: wide row 0xF840..0xF85E, narrow row 0xF860..0xF87E.
// The bytes between them are not touched here. Both regions travel with data files; the program
// only stores and shows the raw numbers.
//
// A field is read from the image (stored bytes to the value a control shows) and written back
// (the value chosen to stored bytes). A write changes only the bits of its field; every other
// bit keeps its value. A value outside the field's range, or a field index outside its table,
// throws platform::RuntimeError with the image unchanged, so the caller's error trap reports it
// instead of spilling bits into a neighbouring field.
#include "core/image.h"

#include <array>

namespace adjmore {

// How a field lies in the image.
enum class Kind {
  Bits,           // bits shift .. shift + width - 1 of the byte at address
  PgaGain,        // Pga_Gain (0AH), 0..31: bit 4 in bit 7 of 0xE81B, bits 3..0 in bits 7..4 of 0xE81C
  DigGain,        // Dig_Gain (34H), 0..31: bits 4..3 in bits 1..0 of 0xE842, bits 2..0 in bits 7..5 of 0xE841
  VoiceGainRx,    // Voice_Gain_Rx (41H), 0..127: the byte holds 128 + value
  LowThreshold,   // squelch word L = address, H = address + 1: bits 6..0 of L
  HighThreshold,  // bit 7 of L and bits 5..0 of H; its write clears bits 7..6 of H
  Reg5ACount,     // count shift / 3 of REG5AH (low byte at address), 0..7; its write clears bit 15
  LocalOscOff,    // 1: off (0x00 0x00), 0: on (0x28 0x2A; any pair but 0x00 0x00 reads on)
  AfcOff,         // 1: off (0x20 0x73), 0: on (0x20 0x53; any pair but 0x20 0x73 reads on)
};

struct Field {
  Kind kind;
  int address;
  int shift = 0;
  int width = 8;
  int limit = -1;  // largest value a write takes; -1: what the field's bits hold
};

// Largest value the field's write takes.
int Max(const Field& field);
// The value the field shows. Voice_Gain_Rx of a byte without bit 7 comes out negative (the
// alignment display repairs such a byte first, see RepairForDisplay).
int Read(const IicImage& image, const Field& field);
// Stores value (0..Max) into the field.
void Write(IicImage& image, const Field& field, int value);

// Table A, deviation pair k (0..5): 134-174 MHz wide, narrow, 200-260 MHz wide, narrow,
// 400-520 MHz wide, narrow.
Field SubToneDeviation(int k);  // the tone byte 0xE800 + 2k, 0..255
Field CdVoiDeviation(int k);    // bits 4..0 of 0xE801 + 2k, 0..31
Field CdVoiDifference(int k);   // bits 7..5 of 0xE801 + 2k, 0..7

inline constexpr Field kReg42Low{Kind::Bits, 0xE817};
inline constexpr Field kReg42High{Kind::Bits, 0xE818};
inline constexpr Field kReg43Low{Kind::Bits, 0xE819};
inline constexpr Field kReg43High{Kind::Bits, 0xE81A};
inline constexpr Field kVoiceGainTx{Kind::Bits, 0xE81B, 0, 7};
inline constexpr Field kGainTx{Kind::Bits, 0xE81C, 0, 4};
inline constexpr Field kPgaGain{Kind::PgaGain, 0xE81B, 0, 5};

// Table C: squelch-calculation enable j (0..7), bit j of 0xE81E.
Field SqlCalcEnable(int j);
// Table B: threshold control j (0..17) of word j / 2 at 0xE820 + 2 (j / 2); even j the low,
// odd j the high threshold, 0..127.
Field SqlThreshold(int j);
// Table D: REG5AH count i (0..4), bits 3i + 2 .. 3i of 0xE832 + 256 * 0xE833.
Field Reg5ACount(int i);

inline constexpr Field kSoftMuteOn{Kind::Bits, 0xE840, 3, 1};
inline constexpr Field kMuteTime{Kind::Bits, 0xE840, 4, 4};
inline constexpr Field kSoftMuteGain{Kind::Bits, 0xE840, 0, 3};
inline constexpr Field kIntervalDr{Kind::Bits, 0xE842, 7, 1};
inline constexpr Field kToneStepDr{Kind::Bits, 0xE842, 6, 1};
inline constexpr Field kLimitSel{Kind::Bits, 0xE842, 5, 1};
inline constexpr Field kOverThSel{Kind::Bits, 0xE842, 2, 3};
inline constexpr Field kDigGain{Kind::DigGain, 0xE841, 0, 5};
inline constexpr Field kAgcThd{Kind::Bits, 0xE841, 0, 5};
inline constexpr Field kLocalOscOff{Kind::LocalOscOff, 0xE843, 0, 1};
inline constexpr Field kAfcOff{Kind::AfcOff, 0xE845, 0, 1};
inline constexpr Field kVoiceGainRx{Kind::VoiceGainRx, 0xE84B, 0, 7};

// REG65H Weak (bits 6..4) and Strong (bits 3..1) of the high byte, 0xE848 wide, 0xE84A narrow.
Field Reg65Weak(bool narrow);
Field Reg65Strong(bool narrow);

// Power-output step s (0 low, 1 middle, 2 high) at 0xE900 + s: the whole byte, 0..15.
Field PowerOutput(int s);
// Table E: battery parameter i (0..16) at 0xE907 + i, 0..255.
Field BatteryParameter(int i);
// Delay i (0..3) at 0xE92B + i: before and after the prompt tone, before and after the number
// announcement, 0..255.
Field ToneDelay(int i);
// Menu row r (1..4) at 0xEA7F + r: the index of the menu item shown in that row, 255 for none.
Field MenuRow(int r);
inline constexpr int kNoMenuItem = 255;
// Squelch point i (0..30) of the wide row 0xF840 + i or the narrow row 0xF860 + i: levels at
// 134..174, 200..260 and 400..520 MHz (0..24), then step and difference per band (25..30).
Field SqlPoint(bool narrow, int i);

// The eight squelch-calculation enables at once: 0xE81E := sum of state j * 2^j.
void WriteSqlCalcEnables(IicImage& image, const std::array<bool, 8>& states);
// The five REG5AH counts at once: W := c0 + 8 c1 + 64 c2 + 512 c3 + 4096 c4 (bit 15 is 0).
void WriteReg5A(IicImage& image, const std::array<int, 5>& counts);

// Fixed values.
// REG34H default 0x2986 (Limit_Sel 1, Over_Th_Sel 2, Dig_Gain 12, Agc_Thd 6).
void SetReg34Default(IicImage& image);
// REG65H defaults: wide 0x248A, narrow 0x2494 (Weak 2, Strong 2 each).
void SetReg65Defaults(IicImage& image);
// The repairs of the alignment display: Voice_Gain_Rx becomes 14 (0x8E) when its byte is below
// 0x80, and a power-output byte above 15 becomes 15.
void RepairForDisplay(IicImage& image);

}  // namespace adjmore
