// The RF-chip parameter block and the squelch points: every field read and written on images
// with different surroundings, the worked examples of the bit rules, the fixed values.
#include "core/adjmoreblock.h"

#include "platform/errortrap.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using namespace adjmore;

// One byte a field occupies and the bits of it the field's write may touch. A field split across
// two bytes has two entries.
struct Owned {
  int address;
  int mask;  // the bits of that byte a write of the field may change
};

// A field under test, the value Max must report for it, and every byte a write may change. Some
// masks include bits that a write clears rather than fills, such as bit 15 of the REG5AH word.
struct FieldCase {
  const char* name;
  Field field;
  int max;
  std::vector<Owned> owned;
};

// Each field with the range its controls offer and the bits it owns, as the chip's layout gives
// them (the high threshold and REG5AH own the bits their write clears).
std::vector<FieldCase> fieldCases() {
  // Worked example for Pga_Gain: bit 7 of 0xE81B is the value's bit 4, and the high nibble of
  // 0xE81C gives bits 3..0. So 0x80 and 0x10 read as 16 + 1 = 17. Dig_Gain is split the other way:
  // bits 1..0 of 0xE842 over bits 7..5 of 0xE841.
  return {
      {"tone deviation 134-174 wide", SubToneDeviation(0), 255, {{0xE800, 0xFF}}},
      {"tone deviation 400-520 narrow", SubToneDeviation(5), 255, {{0xE80A, 0xFF}}},
      {"CD/VOI deviation 400-520 narrow", CdVoiDeviation(5), 31, {{0xE80B, 0x1F}}},
      {"CD/VOI difference 134-174 wide", CdVoiDifference(0), 7, {{0xE801, 0xE0}}},
      {"REG42H low", kReg42Low, 255, {{0xE817, 0xFF}}},
      {"REG42H high", kReg42High, 255, {{0xE818, 0xFF}}},
      {"REG43H low", kReg43Low, 255, {{0xE819, 0xFF}}},
      {"REG43H high", kReg43High, 255, {{0xE81A, 0xFF}}},
      {"Voice_Gain_Tx", kVoiceGainTx, 127, {{0xE81B, 0x7F}}},
      {"Gain_Tx", kGainTx, 15, {{0xE81C, 0x0F}}},
      {"Pga_Gain", kPgaGain, 31, {{0xE81B, 0x80}, {0xE81C, 0xF0}}},
      {"enable 0", SqlCalcEnable(0), 1, {{0xE81E, 0x01}}},
      {"enable 7", SqlCalcEnable(7), 1, {{0xE81E, 0x80}}},
      {"PkDet wide low", SqlThreshold(0), 127, {{0xE820, 0x7F}}},
      {"PkDet wide high", SqlThreshold(1), 127, {{0xE820, 0x80}, {0xE821, 0xFF}}},
      {"NOISE2 low", SqlThreshold(16), 127, {{0xE830, 0x7F}}},
      {"NOISE2 high", SqlThreshold(17), 127, {{0xE830, 0x80}, {0xE831, 0xFF}}},
      {"NOISE count", Reg5ACount(0), 7, {{0xE832, 0x07}, {0xE833, 0x80}}},
      {"MODU count", Reg5ACount(2), 7, {{0xE832, 0xC0}, {0xE833, 0x81}}},
      {"PkDet count", Reg5ACount(4), 7, {{0xE833, 0xF0}}},
      {"soft mute", kSoftMuteOn, 1, {{0xE840, 0x08}}},
      {"mute time", kMuteTime, 15, {{0xE840, 0xF0}}},
      {"soft-mute gain", kSoftMuteGain, 7, {{0xE840, 0x07}}},
      {"Interval_Dr", kIntervalDr, 1, {{0xE842, 0x80}}},
      {"Tone_Step_Dr", kToneStepDr, 1, {{0xE842, 0x40}}},
      {"Limit_Sel", kLimitSel, 1, {{0xE842, 0x20}}},
      {"Over_Th_Sel", kOverThSel, 7, {{0xE842, 0x1C}}},
      {"Dig_Gain", kDigGain, 31, {{0xE841, 0xE0}, {0xE842, 0x03}}},
      {"Agc_Thd", kAgcThd, 31, {{0xE841, 0x1F}}},
      {"local oscillator off", kLocalOscOff, 1, {{0xE843, 0xFF}, {0xE844, 0xFF}}},
      {"AFC off", kAfcOff, 1, {{0xE845, 0xFF}, {0xE846, 0xFF}}},
      {"REG65H Weak wide", Reg65Weak(false), 7, {{0xE848, 0x70}}},
      {"REG65H Strong wide", Reg65Strong(false), 7, {{0xE848, 0x0E}}},
      {"REG65H Weak narrow", Reg65Weak(true), 7, {{0xE84A, 0x70}}},
      {"REG65H Strong narrow", Reg65Strong(true), 7, {{0xE84A, 0x0E}}},
      {"Voice_Gain_Rx", kVoiceGainRx, 127, {{0xE84B, 0xFF}}},
      {"power output low", PowerOutput(0), 15, {{0xE900, 0xFF}}},
      {"power output high", PowerOutput(2), 15, {{0xE902, 0xFF}}},
      {"battery 0", BatteryParameter(0), 255, {{0xE907, 0xFF}}},
      {"battery 16", BatteryParameter(16), 255, {{0xE917, 0xFF}}},
      {"delay before prompt tone", ToneDelay(0), 255, {{0xE92B, 0xFF}}},
      {"delay after announcement", ToneDelay(3), 255, {{0xE92E, 0xFF}}},
      {"menu row 1", MenuRow(1), 255, {{0xEA80, 0xFF}}},
      {"menu row 4", MenuRow(4), 255, {{0xEA83, 0xFF}}},
      {"squelch 134 MHz wide", SqlPoint(false, 0), 255, {{0xF840, 0xFF}}},
      {"400-520 difference wide", SqlPoint(false, 30), 255, {{0xF85E, 0xFF}}},
      {"squelch 134 MHz narrow", SqlPoint(true, 0), 255, {{0xF860, 0xFF}}},
      {"400-520 difference narrow", SqlPoint(true, 30), 255, {{0xF87E, 0xFF}}},
  };
}

// An image with every byte set to b.
IicImage filled(std::uint8_t b) {
  IicImage image;
  image.fill(b);
  return image;
}

// Every byte and bit outside what the field owns is as in before.
void expectOnlyOwnedChanged(const IicImage& before, const IicImage& after, const FieldCase& c,
                            int value) {
  // Maps each owned address to its mask. Addresses not listed keep all eight bits.
  std::map<int, int> owned;
  for (const Owned& o : c.owned) owned[o.address] = o.mask;
  for (int a = 0; a < kImageSize; ++a) {
    const auto it = owned.find(a);
    // For example, with Pga_Gain the byte 0xE81B has mask 0x80, so keep is 0x7F and bits 6..0 must
    // match.
    const int keep = it == owned.end() ? 0xFF : (~it->second & 0xFF);
    ASSERT_EQ(before[static_cast<std::size_t>(a)] & keep, after[static_cast<std::size_t>(a)] & keep)
        << c.name << " = " << value << " changed 0x" << std::hex << a;
  }
}

TEST(RfChipBlock, EveryFieldReadsBackWhatWasWrittenAndKeepsEveryOtherBit) {
  for (const FieldCase& c : fieldCases()) {
    EXPECT_EQ(Max(c.field), c.max) << c.name;
    // An all-clear, an all-set and an alternating background. A field that drops, shifts or spills
    // bits shows up against at least one of them.
    for (std::uint8_t background : {0x00, 0xFF, 0x5A}) {
      // For one-bit fields the five values repeat 0 and 1, which does no harm.
      for (int v : {0, 1, c.max / 2, c.max - 1, c.max}) {
        IicImage image = filled(background);
        const IicImage before = image;
        Write(image, c.field, v);
        EXPECT_EQ(Read(image, c.field), v) << c.name << " on 0x" << std::hex << int(background);
        expectOnlyOwnedChanged(before, image, c, v);
      }
    }
  }
}

TEST(RfChipBlock, AValueBeyondItsFieldIsRefusedWithTheImageUnchanged) {
  for (const FieldCase& c : fieldCases()) {
    // 256 lies beyond every field's range, including the 255-wide ones, where it equals max + 1.
    for (int v : {-1, c.max + 1, 256}) {
      IicImage image = filled(0x5A);
      EXPECT_THROW(Write(image, c.field, v), platform::RuntimeError) << c.name << " = " << v;
      // A refused write must leave the image byte for byte as before, not partly written.
      EXPECT_EQ(image, filled(0x5A)) << c.name << " = " << v;
    }
  }
}

// Each selector sits just past the last index the table above accepts. For example,
// SubToneDeviation(5) is valid and 6 throws, and MenuRow takes 1..4 only. Refusal happens when the
// selector is built, before any image is involved.
TEST(RfChipBlock, FieldsOutsideTheirTablesAreRefused) {
  EXPECT_THROW(SubToneDeviation(6), platform::RuntimeError);
  EXPECT_THROW(CdVoiDifference(-1), platform::RuntimeError);
  EXPECT_THROW(SqlCalcEnable(8), platform::RuntimeError);
  EXPECT_THROW(SqlThreshold(18), platform::RuntimeError);
  EXPECT_THROW(Reg5ACount(5), platform::RuntimeError);
  EXPECT_THROW(PowerOutput(3), platform::RuntimeError);
  EXPECT_THROW(BatteryParameter(17), platform::RuntimeError);
  EXPECT_THROW(ToneDelay(4), platform::RuntimeError);
  EXPECT_THROW(MenuRow(0), platform::RuntimeError);
  EXPECT_THROW(MenuRow(5), platform::RuntimeError);
  EXPECT_THROW(SqlPoint(false, 31), platform::RuntimeError);  // 0xF85F is no squelch point
  EXPECT_THROW(SqlPoint(true, 31), platform::RuntimeError);
}

// Stored bytes and the values they show, the way the chip's registers split them.
TEST(RfChipBlock, ReadRulesOfStoredBytes) {
  // Bytes placed into an all-zero image and the value Read must show for the field.
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> bytes;
    Field field;
    int shown;
  };
  const std::vector<Case> cases{
      {"CD/VOI byte 0xFF: deviation", {{0xE801, 0xFF}}, CdVoiDeviation(0), 31},
      {"CD/VOI byte 0xFF: difference", {{0xE801, 0xFF}}, CdVoiDifference(0), 7},
      {"CD/VOI byte 0x40: deviation", {{0xE803, 0x40}}, CdVoiDeviation(1), 0},
      {"CD/VOI byte 0x40: difference", {{0xE803, 0x40}}, CdVoiDifference(1), 2},
      {"Pga_Gain 17", {{0xE81B, 0x80}, {0xE81C, 0x10}}, kPgaGain, 17},
      {"Pga_Gain 15", {{0xE81B, 0x7F}, {0xE81C, 0xF0}}, kPgaGain, 15},
      {"thresholds 5/1: low", {{0xE820, 0x85}, {0xE821, 0x00}}, SqlThreshold(0), 5},
      {"thresholds 5/1: high", {{0xE820, 0x85}, {0xE821, 0x00}}, SqlThreshold(1), 1},
      {"high threshold ignores bits 15..14", {{0xE822, 0x80}, {0xE823, 0xC1}}, SqlThreshold(3), 3},
      {"REG5AH 0x7007: NOISE", {{0xE832, 0x07}, {0xE833, 0x70}}, Reg5ACount(0), 7},
      {"REG5AH 0x7007: SIF", {{0xE832, 0x07}, {0xE833, 0x70}}, Reg5ACount(1), 0},
      {"REG5AH 0x7007: PkDet", {{0xE832, 0x07}, {0xE833, 0x70}}, Reg5ACount(4), 7},
      {"REG5AH bits 8..6 across bytes", {{0xE832, 0x80}, {0xE833, 0x01}}, Reg5ACount(2), 6},
      {"REG34H 0x2986: Interval_Dr", {{0xE841, 0x86}, {0xE842, 0x29}}, kIntervalDr, 0},
      {"REG34H 0x2986: Limit_Sel", {{0xE841, 0x86}, {0xE842, 0x29}}, kLimitSel, 1},
      {"REG34H 0x2986: Over_Th_Sel", {{0xE841, 0x86}, {0xE842, 0x29}}, kOverThSel, 2},
      {"REG34H 0x2986: Dig_Gain", {{0xE841, 0x86}, {0xE842, 0x29}}, kDigGain, 12},
      {"REG34H 0x2986: Agc_Thd", {{0xE841, 0x86}, {0xE842, 0x29}}, kAgcThd, 6},
      {"REG65H 0x24: Weak", {{0xE848, 0x24}}, Reg65Weak(false), 2},
      {"REG65H 0x24: Strong", {{0xE84A, 0x24}}, Reg65Strong(true), 2},
      {"local oscillator 00 00 is off", {{0xE843, 0x00}, {0xE844, 0x00}}, kLocalOscOff, 1},
      {"local oscillator 28 2A is on", {{0xE843, 0x28}, {0xE844, 0x2A}}, kLocalOscOff, 0},
      {"local oscillator 00 01 is on", {{0xE843, 0x00}, {0xE844, 0x01}}, kLocalOscOff, 0},
      {"AFC 20 73 is off", {{0xE845, 0x20}, {0xE846, 0x73}}, kAfcOff, 1},
      {"AFC 20 53 is on", {{0xE845, 0x20}, {0xE846, 0x53}}, kAfcOff, 0},
      {"AFC 73 20 is on", {{0xE845, 0x73}, {0xE846, 0x20}}, kAfcOff, 0},
      {"AFC 21 73 is on", {{0xE845, 0x21}, {0xE846, 0x73}}, kAfcOff, 0},
      {"Voice_Gain_Rx 0x8E", {{0xE84B, 0x8E}}, kVoiceGainRx, 14},
      {"Voice_Gain_Rx without bit 7", {{0xE84B, 0x05}}, kVoiceGainRx, 5 - 128},
      {"power output byte above 15", {{0xE901, 0x20}}, PowerOutput(1), 0x20},
      {"menu row without item", {{0xEA82, 0xFF}}, MenuRow(3), kNoMenuItem},
  };
  // The zero background means every byte not named in a case is 0.
  for (const Case& c : cases) {
    IicImage image = filled(0x00);
    for (auto [a, b] : c.bytes) image[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(b);
    EXPECT_EQ(Read(image, c.field), c.shown) << c.name;
  }
}

// Writes into given bytes and the bytes they leave.
TEST(RfChipBlock, WriteRulesOnGivenBytes) {
  // Bytes placed into a zero image before the write, and the bytes checked after it. Bytes not
  // named in after are left to the first test's check.
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> before;
    Field field;
    int value;
    std::vector<std::pair<int, int>> after;
  };
  // Trace of the first case: threshold words are W = E821 << 8 | E820, with low = W & 0x7F and
  // high = (W >> 7) & 0x7F. Writing high = 1 sets bit 7 of 0xE820 and clears 0xE821, including its
  // bits 15..14, giving 85 00.
  const std::vector<Case> cases{
      {"high threshold 1 into 05/C0", {{0xE820, 0x05}, {0xE821, 0xC0}}, SqlThreshold(1), 1,
       {{0xE820, 0x85}, {0xE821, 0x00}}},
      {"low threshold 0 into FF keeps bit 7", {{0xE82E, 0xFF}, {0xE82F, 0x12}}, SqlThreshold(14), 0,
       {{0xE82E, 0x80}, {0xE82F, 0x12}}},
      {"high threshold 127 into zeros", {}, SqlThreshold(1), 127, {{0xE820, 0x80}, {0xE821, 0x3F}}},
      {"Pga_Gain 17", {{0xE81B, 0x2A}, {0xE81C, 0x05}}, kPgaGain, 17, {{0xE81B, 0xAA}, {0xE81C, 0x15}}},
      {"Pga_Gain 15", {{0xE81B, 0xAA}, {0xE81C, 0x05}}, kPgaGain, 15, {{0xE81B, 0x2A}, {0xE81C, 0xF5}}},
      {"Dig_Gain 31", {{0xE841, 0x06}, {0xE842, 0x28}}, kDigGain, 31, {{0xE841, 0xE6}, {0xE842, 0x2B}}},
      {"Dig_Gain 12", {{0xE841, 0xFF}, {0xE842, 0xFF}}, kDigGain, 12, {{0xE841, 0x9F}, {0xE842, 0xFD}}},
      {"CD/VOI deviation 31 into 0x40", {{0xE801, 0x40}}, CdVoiDeviation(0), 31, {{0xE801, 0x5F}}},
      {"tone deviation 200", {}, SubToneDeviation(0), 200, {{0xE800, 0xC8}}},
      {"REG5AH NOISE count clears bit 15", {{0xE832, 0x00}, {0xE833, 0xF0}}, Reg5ACount(0), 7,
       {{0xE832, 0x07}, {0xE833, 0x70}}},
      {"local oscillator on", {}, kLocalOscOff, 0, {{0xE843, 0x28}, {0xE844, 0x2A}}},
      {"local oscillator off", {{0xE843, 0x28}, {0xE844, 0x2A}}, kLocalOscOff, 1, {{0xE843, 0}, {0xE844, 0}}},
      {"AFC off", {{0xE845, 0x00}}, kAfcOff, 1, {{0xE845, 0x20}, {0xE846, 0x73}}},
      {"AFC on", {{0xE845, 0x00}}, kAfcOff, 0, {{0xE845, 0x20}, {0xE846, 0x53}}},
      {"Voice_Gain_Rx 0", {}, kVoiceGainRx, 0, {{0xE84B, 0x80}}},
      {"Voice_Gain_Rx 127", {}, kVoiceGainRx, 127, {{0xE84B, 0xFF}}},
      {"menu row 3 without item", {}, MenuRow(3), kNoMenuItem, {{0xEA82, 0xFF}}},
  };
  // Each case starts from a fresh zero image.
  for (const Case& c : cases) {
    IicImage image = filled(0x00);
    for (auto [a, b] : c.before) image[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(b);
    Write(image, c.field, c.value);
    for (auto [a, b] : c.after)
      EXPECT_EQ(image[static_cast<std::size_t>(a)], b) << c.name << " at 0x" << std::hex << a;
  }
}

// The two thresholds share one 16-bit word, where bit 7 of the low byte is bit 0 of the high
// threshold. Both at 127 give 0xFF and 0x3F.
TEST(RfChipBlock, ThresholdWordsKeepTheirOtherHalf) {
  IicImage image = filled(0x00);
  Write(image, SqlThreshold(0), 127);
  Write(image, SqlThreshold(1), 127);
  EXPECT_EQ(image[0xE820], 0xFF);
  EXPECT_EQ(image[0xE821], 0x3F);
  EXPECT_EQ(Read(image, SqlThreshold(0)), 127);
  EXPECT_EQ(Read(image, SqlThreshold(1)), 127);

  Write(image, SqlThreshold(0), 0);  // the high threshold's lowest bit stays
  EXPECT_EQ(image[0xE820], 0x80);
  EXPECT_EQ(Read(image, SqlThreshold(1)), 127);
  Write(image, SqlThreshold(1), 2);  // and the low threshold stays under a new high one
  Write(image, SqlThreshold(0), 9);
  EXPECT_EQ(Read(image, SqlThreshold(1)), 2);
  EXPECT_EQ(Read(image, SqlThreshold(0)), 9);
  EXPECT_EQ(image[0xE822], 0x00);  // the next word is untouched
}

// SetReg34Default writes 0x86 / 0x29. Dig_Gain 31 then fills only E842 bits 1..0 and E841 bits
// 7..5. Over_Th_Sel (0x29 bits 4..2 = 2), Agc_Thd (0x86 & 0x1F = 6) and Limit_Sel (bit 5 = 1) must
// survive.
TEST(RfChipBlock, SplitRegisterFieldsLeaveTheirNeighboursAlone) {
  IicImage image = filled(0x00);
  SetReg34Default(image);
  Write(image, kDigGain, 31);
  EXPECT_EQ(image[0xE842] & 0x03, 3);
  EXPECT_EQ(image[0xE841] >> 5, 7);
  EXPECT_EQ(Read(image, kOverThSel), 2);
  EXPECT_EQ(Read(image, kAgcThd), 6);
  EXPECT_EQ(Read(image, kLimitSel), 1);

  // Voice_Gain_Tx takes bits 6..0 of 0xE81B and Gain_Tx the low nibble of 0xE81C. Pga_Gain 0
  // clears the bits between them, giving 0x7F and 0x09.
  Write(image, kVoiceGainTx, 127);
  Write(image, kPgaGain, 0);
  Write(image, kGainTx, 9);
  EXPECT_EQ(Read(image, kVoiceGainTx), 127);
  EXPECT_EQ(image[0xE81B], 0x7F);
  EXPECT_EQ(image[0xE81C], 0x09);
  Write(image, kPgaGain, 31);
  EXPECT_EQ(Read(image, kVoiceGainTx), 127);
  EXPECT_EQ(Read(image, kGainTx), 9);
}

// Count i of REG5AH holds bits 3i+2..3i of the word E833 << 8 | E832. Set {7,0,0,0,7} gives
// 0x7007, and bit 15 is written as 0 even on a 0xFF background.
TEST(RfChipBlock, WholeSetWritesOfTheEnablesAndTheDetectionCounts) {
  IicImage image = filled(0xFF);
  WriteReg5A(image, {7, 0, 0, 0, 7});
  EXPECT_EQ(image[0xE832], 0x07);
  EXPECT_EQ(image[0xE833], 0x70);  // W = 28679, bit 15 written as 0
  WriteReg5A(image, {1, 2, 3, 4, 5});
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Read(image, Reg5ACount(i)), i + 1);
  // One count out of range refuses the whole set, and the earlier counts stay.
  EXPECT_THROW(WriteReg5A(image, {1, 2, 8, 4, 5}), platform::RuntimeError);
  EXPECT_EQ(Read(image, Reg5ACount(2)), 3);

  // Enable j is bit j of 0xE81E. Enables 0, 2 and 7 give 0x01 | 0x04 | 0x80 = 0x85.
  WriteSqlCalcEnables(image, {true, false, true, false, false, false, false, true});
  EXPECT_EQ(image[0xE81E], 0x85);
  for (int j = 0; j < 8; ++j) EXPECT_EQ(Read(image, SqlCalcEnable(j)), (j == 0 || j == 2 || j == 7) ? 1 : 0) << j;
}

// REG34H default 0x2986 leaves bits 7 and 6 of 0xE842 clear. Dig_Gain is (0x29 & 3) << 3 | 0x86 >>
// 5 = 8 + 4 = 12.
TEST(RfChipBlock, FixedValues) {
  IicImage image = filled(0x00);
  SetReg34Default(image);
  EXPECT_EQ(image[0xE841], 0x86);
  EXPECT_EQ(image[0xE842], 0x29);
  EXPECT_EQ(Read(image, kIntervalDr), 0);
  EXPECT_EQ(Read(image, kToneStepDr), 0);
  EXPECT_EQ(Read(image, kDigGain), 12);

  // In 0x24, Weak is bits 6..4 = 2 and Strong is bits 3..1 = 2, for both the wide and the narrow
  // byte.
  SetReg65Defaults(image);
  EXPECT_EQ(image[0xE847], 0x8A);
  EXPECT_EQ(image[0xE848], 0x24);
  EXPECT_EQ(image[0xE849], 0x94);
  EXPECT_EQ(image[0xE84A], 0x24);
  for (bool narrow : {false, true}) {
    EXPECT_EQ(Read(image, Reg65Weak(narrow)), 2);
    EXPECT_EQ(Read(image, Reg65Strong(narrow)), 2);
  }
}

// RepairForDisplay sets 0xE84B to 0x8E when its bit 7 is clear, and caps a power byte above 15 at
// 15. Bytes already valid are left alone.
TEST(RfChipBlock, TheDisplayRepairsVoiceGainAndPowerSteps) {
  struct Case {
    int address;
    int stored;
    int repaired;
  };
  const Case cases[] = {
      {0xE84B, 0x05, 0x8E}, {0xE84B, 0x7F, 0x8E}, {0xE84B, 0x80, 0x80}, {0xE84B, 0x90, 0x90},
      {0xE900, 16, 15},     {0xE901, 0x20, 0x0F}, {0xE902, 0xFF, 15},   {0xE901, 15, 15},
      {0xE900, 0, 0},
  };
  for (const Case& c : cases) {
    // A 0x80 background and power bytes of 7 need no repair. Only the case's byte can change, and
    // the image must equal expected in every other byte.
    IicImage image = filled(0x80);
    image[0xE900] = image[0xE901] = image[0xE902] = 7;
    image[static_cast<std::size_t>(c.address)] = static_cast<std::uint8_t>(c.stored);
    IicImage expected = image;
    expected[static_cast<std::size_t>(c.address)] = static_cast<std::uint8_t>(c.repaired);
    RepairForDisplay(image);
    EXPECT_EQ(image, expected) << std::hex << c.address << " = " << c.stored;
  }
}

}  // namespace
