/*
 * Saves and loads the data file, and reads and writes the alignment window's bytes. A save draws
 * three random byte permutations and scrambles each byte pair of the two image ranges with them.
 * It then lays out 1,024 records whose twelfth bytes carry two permutations' tables, followed by
 * the third permutation's tables. A load rebuilds the permutations from that layout, undoes the
 * scramble and only then writes the image. The second part stores power values with their
 * checksum, packs option settings into their image bytes and maps a model-list index to its
 * data-file folder and word.
 */
#include "core/modAdjMode.h"

#include "core/image.h"
#include "core/modGridFlash.h"
#include "core/program.h"
#include "platform/errortrap.h"
#include "platform/files.h"

#include <QFile>

#include <array>
#include <cstdint>
#include <random>
#include <utility>

namespace modAdjMode {
namespace {

// The payload: two image ranges, saved one after the other.
struct ImageRange {
  int first;
  int count;
};
// 0xC800 + 0x2800 is 0xF000, so the first range ends at 0xEFFF. The second range starts at payload
// offset 10,240.
constexpr std::array<ImageRange, 2> kRanges{{{0xC800, 0x2800}, {0xF800, 0x400}}};
constexpr int kPayloadSize = 11264;
static_assert(kRanges[0].count + kRanges[1].count == kPayloadSize);

// File layout: 1,024 records of 11 payload bytes and one table byte, then 256 key pairs.
constexpr int kRecordCount = 1024;
// The 1,024 twelfth bytes hold exactly four tables of 256, which tableByte assigns.
constexpr int kRecordPayload = 11;
constexpr int kRecordSize = 12;
constexpr int kKeyOffset = kRecordCount * kRecordSize;  // 12,288
static_assert(kRecordCount * kRecordPayload == kPayloadSize);
static_assert(kKeyOffset + 2 * 256 == kDatFileSize);

using ByteTable = std::array<std::uint8_t, 256>;
using Payload = std::array<std::uint8_t, kPayloadSize>;

// A permutation of the byte values, held both ways: draw[n] is the value drawn n-th, rank[v] the
// place at which value v was drawn.
struct Permutation {
  // draw and rank are inverse: draw[rank[v]] is v, which lets a load undo a rank lookup with draw
  // alone.
  ByteTable draw{};
  ByteTable rank{};
};

// The table byte of record r: Q0 for records 0..255, Q1 for 256..511, P0 for 512..767, P1 for
// 768..1023, each indexed by r mod 256.
std::uint8_t& tableByte(std::array<Permutation, 3>& k, int record) {
  // For record 600, 600 / 256 = 2 and 600 mod 256 = 88, so its byte is k[0].draw[88]. The returned
  // reference lets saving and loading share this one mapping.
  const int n = record % 256;
  switch (record / 256) {
    case 0: return k[0].rank[n];
    case 1: return k[1].rank[n];
    case 2: return k[0].draw[n];
    default: return k[1].draw[n];
  }
}

Permutation drawPermutation(std::mt19937& rng) {
  // Each place n takes a random value not drawn before.
  std::uniform_int_distribution<int> byteValue(0, 255);
  std::array<bool, 256> taken{};
  Permutation p;
  for (int n = 0; n < 256; ++n) {
    // A value already taken is drawn again. A free value always remains up to place 255, so the
    // loop ends.
    int v = byteValue(rng);
    while (taken[v]) v = byteValue(rng);
    taken[v] = true;
    p.rank[v] = static_cast<std::uint8_t>(n);
    p.draw[n] = static_cast<std::uint8_t>(v);
  }
  return p;
}

std::mt19937& generator() {
  // The generator is seeded once, at first use, from six random_device words; every later save
  // continues this one sequence.
  static std::mt19937 rng = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device()};
    return std::mt19937(seed);
  }();
  return rng;
}

std::function<void()>& adjDatToFaceHandler() {
  static std::function<void()> h;
  return h;
}

}  // namespace

void WriteDatFile(const QString& path) {
  std::array<Permutation, 3> keys;
  for (Permutation& k : keys) k = drawPermutation(generator());

  Payload plain;
  int at = 0;
  for (const ImageRange& r : kRanges)
    for (int i = 0; i < r.count; ++i) plain[at++] = gbytIicDat[r.first + i];

  // Pair p, key index a = p mod 256: x -> Q2[a] + Q0[x], y -> P2[a] + Q1[y] (mod 256).
  Payload scrambled;
  // There are 5,632 pairs, and a repeats every 256 pairs: pair 300 uses key entry 44 and plain
  // bytes 600 and 601.
  for (int p = 0; p < kPayloadSize / 2; ++p) {
    const int a = p % 256;
    // The cast wraps mod 256: 200 + 100 gives 44.
    scrambled[2 * p] = static_cast<std::uint8_t>(keys[2].rank[a] + keys[0].rank[plain[2 * p]]);
    scrambled[2 * p + 1] = static_cast<std::uint8_t>(keys[2].draw[a] + keys[1].rank[plain[2 * p + 1]]);
  }

  // Every byte is overwritten below: 1,024 records of 12 bytes fill 12,288 bytes, and the 256 key
  // pairs fill the last 512.
  QByteArray file(kDatFileSize, '\0');
  for (int r = 0; r < kRecordCount; ++r) {
    for (int i = 0; i < kRecordPayload; ++i)
      file[r * kRecordSize + i] = static_cast<char>(scrambled[r * kRecordPayload + i]);
    file[r * kRecordSize + kRecordPayload] = static_cast<char>(tableByte(keys, r));
  }
  for (int a = 0; a < 256; ++a) {
    file[kKeyOffset + 2 * a] = static_cast<char>(keys[2].rank[a]);
    file[kKeyOffset + 2 * a + 1] = static_cast<char>(keys[2].draw[a]);
  }

  platform::files::Refusal failure;
  if (!platform::files::saveWhole(path, file, &failure,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner))
    throw platform::RuntimeError(QStringLiteral("cannot write the data file ") +
                                 platform::files::describe(path, failure));
}

void ReadDatFile(const QString& path, platform::files::Refusal* refusal) {
  QFile in;
  platform::files::Refusal refused;
  const bool opened = platform::files::openForReading(in, path, &refused);
  // The refusal is handed back before the throw, so the caller can tell why the file was not
  // opened.
  if (refusal) *refusal = refused;
  if (!opened)
    throw platform::RuntimeError(QStringLiteral("cannot open the data file ") +
                                 platform::files::describe(path, refused));
  const QByteArray file = in.read(kDatFileSize);
  in.close();
  if (file.size() < kDatFileSize)
    throw platform::RuntimeError(QStringLiteral("%1 is no data file: %2 bytes, not %3")
                                     .arg(path)
                                     .arg(file.size())
                                     .arg(kDatFileSize));
  const auto byteAt = [&file](int offset) { return static_cast<std::uint8_t>(file[offset]); };

  std::array<Permutation, 3> keys;
  Payload scrambled;
  for (int r = 0; r < kRecordCount; ++r) {
    for (int i = 0; i < kRecordPayload; ++i)
      scrambled[r * kRecordPayload + i] = byteAt(r * kRecordSize + i);
    // Through tableByte's reference, the 1,024 table bytes fill both rank and draw tables of keys
    // 0 and 1.
    tableByte(keys, r) = byteAt(r * kRecordSize + kRecordPayload);
  }
  for (int a = 0; a < 256; ++a) {
    keys[2].rank[a] = byteAt(kKeyOffset + 2 * a);
    keys[2].draw[a] = byteAt(kKeyOffset + 2 * a + 1);
  }

  // x = P0[s - Q2[a]], y = P1[s' - P2[a]] (mod 256); the rank tables Q0 and Q1 take no part.
  Payload plain;
  for (int p = 0; p < kPayloadSize / 2; ++p) {
    const int a = p % 256;
    // With s = 44 and Q2[a] = 200, (44 - 200) mod 256 = 100. The save had stored Q0[x] = 100, so
    // P0[100] is x.
    plain[2 * p] = keys[0].draw[static_cast<std::uint8_t>(scrambled[2 * p] - keys[2].rank[a])];
    plain[2 * p + 1] = keys[1].draw[static_cast<std::uint8_t>(scrambled[2 * p + 1] - keys[2].draw[a])];
  }

  // Every throw comes before this point, which is why a refused file leaves the image as it was.
  int at = 0;
  for (const ImageRange& r : kRanges)
    for (int i = 0; i < r.count; ++i) gbytIicDat[r.first + i] = plain[at++];

  // One notice spans both ranges, including 0xF000..0xF7FF between them.
  modGridFlash::IicDatToFlashGrid(0xC800, 0xFBFF);
  AdjDatToFace();
}

void AdjDatToFace() {
  if (gintTmOn == 0) return;
  if (const std::function<void()>& h = adjDatToFaceHandler()) h();
}

void SetAdjDatToFaceHandler(std::function<void()> handler) {
  adjDatToFaceHandler() = std::move(handler);
}

}  // namespace modAdjMode

namespace modAdjMode {
namespace {

constexpr int kOptionByte = 0xECA2;
constexpr int kBandAddress = 0xE95D;
constexpr int kCompanyNameAddress = 0xEA0A;
constexpr std::uint8_t kBandMark = 150;  // UHF for 134-174 MHz, VHF for the two others
constexpr std::uint8_t kBandOther = 255;

// It throws instead of returning, so the callers below never reach a write with a bad index, value
// or position.
void refuse(const char* what, int value) {
  throw platform::RuntimeError(QStringLiteral("%1 has no entry %2").arg(QLatin1String(what)).arg(value));
}

}  // namespace

// With all 51 bytes 0 the sum is 0x5A5A. At most it reaches 0x5A5A + 51 * 255 = 36,135.
std::uint16_t PwrAdjSum(const IicImage& image) {
  unsigned sum = 0x5A5A;
  for (int i = 0; i < kPwrAdjCount; ++i) sum += image[static_cast<std::size_t>(kPwrAdjAddress + i)];
  return static_cast<std::uint16_t>(sum & 0xFFFF);
}

void WritePwrAdj(IicImage& image, int index, int value) {
  if (index < 0 || index >= kPwrAdjCount) refuse("the power table", index);
  if (value < 0 || value > 255) refuse("a power value", value);
  image[static_cast<std::size_t>(kPwrAdjAddress + index)] = static_cast<std::uint8_t>(value);
  const std::uint16_t sum = PwrAdjSum(image);
  // The sum is stored low byte first: 0x5B10 stores 0x10 at 0xF833 and 0x5B at 0xF834.
  image[kPwrAdjSumAddress] = static_cast<std::uint8_t>(sum & 0xFF);
  image[kPwrAdjSumAddress + 1] = static_cast<std::uint8_t>(sum >> 8);
}

int ReadSetting(const IicImage& image, Setting setting) {
  switch (setting) {
    // Byte 0x8E (1000 1110) gives crystal 2, and with (0x8E >> 1) & 1 it gives radio crystal 1.
    case Setting::Crystal: return image[kOptionByte] >> 6;
    case Setting::RadioCrystal: return (image[kOptionByte] >> 1) & 1;
    case Setting::HighSpeedPara: return image[kHighSpeedParaAddress] == kHighSpeedParaOff ? 0 : 1;
    case Setting::Band134: return image[kBandAddress] == kBandMark ? 1 : 0;
    case Setting::Band200:
    case Setting::Band400: {
      const int k = setting == Setting::Band200 ? 1 : 2;
      return image[static_cast<std::size_t>(kBandAddress + k)] == kBandMark ? 0 : 1;
    }
    case Setting::CompanyName: return image[kCompanyNameAddress];
  }
  // Reached only by a value outside the enumerators.
  return -1;
}

void WriteSetting(IicImage& image, Setting setting, int position) {
  const auto needIn = [&](int last) {
    if (position < 0 || position > last) refuse("a factory setting", position);
  };
  switch (setting) {
    case Setting::Crystal:
      needIn(3);
      // Bits 5..0 are kept: byte 0x8E with position 1 becomes 0x0E | 0x40 = 0x4E.
      image[kOptionByte] = static_cast<std::uint8_t>((image[kOptionByte] & 0x3F) | (position << 6));
      return;
    case Setting::RadioCrystal:
      needIn(1);
      image[kOptionByte] = static_cast<std::uint8_t>((image[kOptionByte] & ~0x02) | (position << 1));
      return;
    case Setting::HighSpeedPara:
      needIn(1);
      image[kHighSpeedParaAddress] = position == 1 ? 0 : kHighSpeedParaOff;
      return;
    case Setting::Band134:
      needIn(1);
      image[kBandAddress] = position == 1 ? kBandMark : kBandOther;
      return;
    case Setting::Band200:
    case Setting::Band400:
      needIn(1);
      // Opposite sense to Band134: here position 0 writes 150.
      image[static_cast<std::size_t>(kBandAddress + (setting == Setting::Band200 ? 1 : 2))] =
          position == 0 ? kBandMark : kBandOther;
      return;
    case Setting::CompanyName:
      needIn(255);
      image[kCompanyNameAddress] = static_cast<std::uint8_t>(position);
      return;
  }
}

int SettingAddress(Setting setting) {
  switch (setting) {
    case Setting::Crystal:
    case Setting::RadioCrystal: return kOptionByte;
    case Setting::HighSpeedPara: return kHighSpeedParaAddress;
    case Setting::Band134: return kBandAddress;
    case Setting::Band200: return kBandAddress + 1;
    case Setting::Band400: return kBandAddress + 2;
    case Setting::CompanyName: return kCompanyNameAddress;
  }
  return -1;
}

DatFileKind DatFileKindOf(int modelIndex) {
  const auto kind = [modelIndex](const char16_t* series, const char* word) {
    return DatFileKind{QString::fromUtf16(series), QLatin1String(word) + QString::number(modelIndex + 1)};
  };
  // This test comes first, so indexes of 150 and above never reach the >= 100 branch and give an
  // empty kind. For example, 18 gives Dat6i19 in folder 1, 31 gives Dat5i32 in folder 2, and 120
  // gives Dat6s121 in folder 0.
  if (modelIndex >= 150) return {};
  if (modelIndex == 18 || (modelIndex >= 22 && modelIndex <= 99 && modelIndex != 31))
    return kind(kSeriesFolders[1], "Dat6i");
  if (modelIndex >= 100) return kind(kSeriesFolders[0], "Dat6s");
  return kind(kSeriesFolders[2], "Dat5i");
}

}  // namespace modAdjMode
