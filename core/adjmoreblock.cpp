/*
 * Maps each RF-chip parameter to its bytes in the memory image and moves values both ways. The
 * field factories check the table index before building a Field. Read decodes the bytes by the
 * field's kind, and Write merges a range-checked value into them. The bulk writers and the
 * fixed-value setters store whole bytes directly.
 */
#include "core/adjmoreblock.h"

#include "platform/errortrap.h"

namespace adjmore {
namespace {

[[noreturn]] void refuse(const QString& what) { throw platform::RuntimeError(what); }

// Returns i unchanged, so the factories can use it inside an address expression.
int checked(int i, int count, const char* table) {
  if (i < 0 || i >= count)
    refuse(QStringLiteral("%1: index %2 outside 0..%3").arg(QLatin1String(table)).arg(i).arg(count - 1));
  return i;
}

int byteAt(const IicImage& image, int address) {
  return image.at(static_cast<std::size_t>(address));
}

void setByte(IicImage& image, int address, int value) {
  image.at(static_cast<std::size_t>(address)) = static_cast<std::uint8_t>(value);
}

// Bits shift .. shift + width - 1 of byte b.
int bits(int b, int shift, int width) { return (b >> shift) & ((1 << width) - 1); }

// Example: b = 0xFF, shift 5, width 3, v = 2 gives mask 0xE0 and a result of 0x1F | 0x40 = 0x5F. v
// must fit the width, which Write's range check ensures.
int withBits(int b, int shift, int width, int v) {
  const int mask = ((1 << width) - 1) << shift;
  return (b & ~mask & 0xFF) | (v << shift);
}

int reg5A(const IicImage& image, int address) {
  return byteAt(image, address) + 256 * byteAt(image, address + 1);
}

void setReg5A(IicImage& image, int address, int w) {
  // The largest word WriteReg5A builds is 32767, so the high byte stays at or below 0x7F.
  setByte(image, address, w % 256);
  setByte(image, address + 1, w / 256);
}

constexpr int kReg5AAddress = 0xE832;

}  // namespace

// A limit overrides the width: PowerOutput has 8 bits but takes only 0..15.
int Max(const Field& field) {
  if (field.limit >= 0) return field.limit;
  return (1 << field.width) - 1;
}

int Read(const IicImage& image, const Field& field) {
  const int a = field.address;
  switch (field.kind) {
    case Kind::Bits:
      return bits(byteAt(image, a), field.shift, field.width);
    case Kind::PgaGain:
      // Example: 0xE81B = 0x80 and 0xE81C = 0x30 give 16 + 3 = 19.
      return ((byteAt(image, a) & 0x80) ? 16 : 0) + byteAt(image, a + 1) / 16;
    case Kind::DigGain:
      // With the REG34H default bytes 0x86 and 0x29, this gives 1 * 8 + 4 = 12.
      return (byteAt(image, a + 1) & 3) * 8 + byteAt(image, a) / 32;
    case Kind::VoiceGainRx:
      return byteAt(image, a) - 128;
    case Kind::LowThreshold:
      return byteAt(image, a) & 0x7F;
    case Kind::HighThreshold:
      // Bit 7 of the low byte becomes value bit 0, and bits 5..0 of the high byte become value
      // bits 6..1.
      return (byteAt(image, a + 1) & 0x3F) * 2 + byteAt(image, a) / 128;
    case Kind::Reg5ACount:
      return (reg5A(image, a) >> field.shift) & 7;
    case Kind::LocalOscOff:
      return byteAt(image, a) == 0 && byteAt(image, a + 1) == 0 ? 1 : 0;
    case Kind::AfcOff:
      return byteAt(image, a) == 0x20 && byteAt(image, a + 1) == 0x73 ? 1 : 0;
  }
  // Reached only for a kind value outside the enum.
  refuse(QStringLiteral("unknown field kind"));
}

void Write(IicImage& image, const Field& field, int v) {
  if (v < 0 || v > Max(field))
    refuse(QStringLiteral("value %1 outside 0..%2 for 0x%3")
               .arg(v)
               .arg(Max(field))
               .arg(field.address, 4, 16, QLatin1Char('0')));
  const int a = field.address;
  byteAt(image, a);  // a field outside the image fails before anything changes
  switch (field.kind) {
    case Kind::Bits:
      setByte(image, a, withBits(byteAt(image, a), field.shift, field.width, v));
      return;
    case Kind::PgaGain: {
      const int high = byteAt(image, a);
      setByte(image, a, v < 16 ? (high & 0x7F) : (high | 0x80));
      // Keeps the low nibble of 0xE81C, which holds Gain_Tx, so writing Pga_Gain leaves Gain_Tx as
      // it was.
      setByte(image, a + 1, (v % 16) * 16 + (byteAt(image, a + 1) & 0x0F));
      return;
    }
    case Kind::DigGain:
      // Example: v = 12 puts 1 into bits 1..0 of 0xE842 and 4 into bits 7..5 of 0xE841.
      setByte(image, a + 1, (byteAt(image, a + 1) & 0xFC) | (v / 8));
      setByte(image, a, (v % 8) * 32 | (byteAt(image, a) & 0x1F));
      return;
    case Kind::VoiceGainRx:
      setByte(image, a, 128 + v);
      return;
    case Kind::LowThreshold:
      setByte(image, a, (byteAt(image, a) & 0x80) | v);
      return;
    case Kind::HighThreshold:
      // Example: v = 127 stores 63 in the high byte and sets bit 7 of the low byte.
      setByte(image, a + 1, v / 2);
      setByte(image, a, (byteAt(image, a) & 0x7F) | (v % 2) * 128);
      return;
    case Kind::Reg5ACount: {
      std::array<int, 5> counts{};
      for (int i = 0; i < 5; ++i) counts[static_cast<std::size_t>(i)] = Read(image, Reg5ACount(i));
      // shift / 3 selects the count. The whole word is then rebuilt from all five counts, which is
      // why the write clears bit 15.
      counts.at(static_cast<std::size_t>(field.shift / 3)) = v;
      WriteReg5A(image, counts);
      return;
    }
    case Kind::LocalOscOff:
      setByte(image, a, v ? 0x00 : 0x28);
      setByte(image, a + 1, v ? 0x00 : 0x2A);
      return;
    case Kind::AfcOff:
      setByte(image, a, 0x20);
      setByte(image, a + 1, v ? 0x73 : 0x53);
      return;
  }
  refuse(QStringLiteral("unknown field kind"));
}

Field SubToneDeviation(int k) { return {Kind::Bits, 0xE800 + 2 * checked(k, 6, "deviation pair")}; }
Field CdVoiDeviation(int k) { return {Kind::Bits, 0xE801 + 2 * checked(k, 6, "deviation pair"), 0, 5}; }
Field CdVoiDifference(int k) { return {Kind::Bits, 0xE801 + 2 * checked(k, 6, "deviation pair"), 5, 3}; }

Field SqlCalcEnable(int j) { return {Kind::Bits, 0xE81E, checked(j, 8, "squelch enable"), 1}; }

Field SqlThreshold(int j) {
  checked(j, 18, "squelch threshold");
  // Example: j = 5 selects the word at 0xE824, and because j is odd, the high threshold.
  return {j % 2 ? Kind::HighThreshold : Kind::LowThreshold, 0xE820 + 2 * (j / 2), 0, 7};
}

Field Reg5ACount(int i) { return {Kind::Reg5ACount, kReg5AAddress, 3 * checked(i, 5, "REG5AH count"), 3}; }

Field Reg65Weak(bool narrow) { return {Kind::Bits, narrow ? 0xE84A : 0xE848, 4, 3}; }
Field Reg65Strong(bool narrow) { return {Kind::Bits, narrow ? 0xE84A : 0xE848, 1, 3}; }

Field PowerOutput(int s) { return {Kind::Bits, 0xE900 + checked(s, 3, "power output"), 0, 8, 15}; }
Field BatteryParameter(int i) { return {Kind::Bits, 0xE907 + checked(i, 17, "battery parameter")}; }
Field ToneDelay(int i) { return {Kind::Bits, 0xE92B + checked(i, 4, "tone delay")}; }
// r is checked as r - 1 against 4, so rows 1..4 map to 0xEA80..0xEA83.
Field MenuRow(int r) { return {Kind::Bits, 0xEA7F + 1 + checked(r - 1, 4, "menu row")}; }

Field SqlPoint(bool narrow, int i) {
  return {Kind::Bits, (narrow ? 0xF860 : 0xF840) + checked(i, 31, "squelch point")};
}

void WriteSqlCalcEnables(IicImage& image, const std::array<bool, 8>& states) {
  int b = 0;
  for (int j = 0; j < 8; ++j)
    if (states[static_cast<std::size_t>(j)]) b |= 1 << j;
  setByte(image, 0xE81E, b);
}

void WriteReg5A(IicImage& image, const std::array<int, 5>& counts) {
  int w = 0;
  // Working from count 4 down and multiplying by 8 puts count 0 in bits 2..0: counts {1, 2, 0, 0,
  // 0} give w = 17. A bad count throws before anything is stored.
  for (int i = 4; i >= 0; --i) {
    const int c = counts[static_cast<std::size_t>(i)];
    if (c < 0 || c > 7) refuse(QStringLiteral("REG5AH count %1 outside 0..7").arg(c));
    w = w * 8 + c;
  }
  setReg5A(image, kReg5AAddress, w);
}

void SetReg34Default(IicImage& image) {
  setByte(image, 0xE841, 0x86);
  setByte(image, 0xE842, 0x29);
}

void SetReg65Defaults(IicImage& image) {
  setByte(image, 0xE847, 0x8A);
  setByte(image, 0xE848, 0x24);
  setByte(image, 0xE849, 0x94);
  setByte(image, 0xE84A, 0x24);
}

void RepairForDisplay(IicImage& image) {
  if (byteAt(image, kVoiceGainRx.address) < 0x80) setByte(image, kVoiceGainRx.address, 0x8E);
  for (int s = 0; s < 3; ++s)
    if (byteAt(image, 0xE900 + s) > 15) setByte(image, 0xE900 + s, 15);
}

}  // namespace adjmore
