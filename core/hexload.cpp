/*
 * Reads and checks Intel HEX text and loads it into the memory image. ReadHexFile turns a file
 * into upper-case record lines through ReadHexRecord and HexDigits. A caller stores those lines in
 * gstrHexLine with SetHexLines. HexLinesToIicDat then writes their data records into gbytIicDat,
 * keeps the radio's data pages as they were, and last runs the handler kept in a function-local
 * static.
 */
#include "core/hexload.h"

#include "core/filetext.h"
#include "core/image.h"
#include "platform/files.h"

#include <algorithm>
#include <vector>

std::array<QString, kHexLineCount> gstrHexLine;
// 0xC7FF is the byte just below the first data page at 0xC800, so a fill up to this limit never
// reaches the data pages.
std::int32_t glngSoftLastAddr = 0xC7FF;
std::int32_t glngFlashLastAddr = 0xFFFF;

namespace modGridFlash {
namespace {

// A function-local static is built on first use, so setting the handler does not depend on the
// order in which globals are initialised.
std::function<void(std::int32_t)>& hexLoaded() {
  static std::function<void(std::int32_t)> handler;
  return handler;
}

struct Region {
  int first, count;
};
constexpr Region kDataPages{0xC800, 0x2000};     // pages 50..57
constexpr Region kAlignPage{0xE800, 0x400};      // page 58
constexpr Region kOptionPage{0xEC00, 0x400};     // page 59
constexpr Region kPowerPage{0xF800, 0x400};      // page 62

// keep copies a region out of the image. putBack writes such a copy back at the region's first
// address, so it must get a copy of that same region.
std::vector<std::uint8_t> keep(Region r) {
  return std::vector<std::uint8_t>(gbytIicDat.begin() + r.first, gbytIicDat.begin() + r.first + r.count);
}
void putBack(Region r, const std::vector<std::uint8_t>& bytes) {
  std::copy(bytes.begin(), bytes.end(), gbytIicDat.begin() + r.first);
}

}  // namespace

// Each digit shifts the value one hex place: "1F" gives 1 * 16 + 15 = 31. The range check comes
// first, so text[i] is never read past the end, and the loop stops at the first non-hex character.
int HexDigits(const QString& text, qsizetype from, qsizetype digits, bool* ok) {
  int value = 0;
  *ok = from >= 0 && digits > 0 && from + digits <= text.size();
  for (qsizetype i = from; *ok && i < from + digits; ++i) {
    const int digit = QStringView(u"0123456789ABCDEF").indexOf(text[i].toUpper());
    *ok = digit >= 0;
    value = value * 16 + digit;
  }
  return *ok ? value : 0;
}

std::optional<HexRecord> ReadHexRecord(const QString& line, QString* why) {
  auto refuse = [why](const char* reason) {
    if (why) *why = QLatin1String(reason);
    return std::optional<HexRecord>();
  };
  const QString text = line.trimmed();
  // The shortest record is 11 characters: the colon plus five bytes (length, two address bytes,
  // type, checksum). A colon followed by pairs always has an odd length.
  if (!text.startsWith(u':') || text.size() < 11 || text.size() % 2 == 0) return refuse("no record");
  QByteArray bytes;
  bytes.reserve(text.size() / 2);
  for (qsizetype i = 1; i < text.size(); i += 2) {
    bool ok = false;
    const int b = HexDigits(text, i, 2, &ok);
    if (!ok) return refuse("not hexadecimal");
    bytes.append(static_cast<char>(b));
  }
  const int count = static_cast<std::uint8_t>(bytes[0]);
  // Length, two address bytes, type and checksum make the 5: count 0x10 needs 21 bytes, 43
  // characters with the colon.
  if (bytes.size() != count + 5) return refuse("wrong length");
  std::uint8_t sum = 0;
  for (char b : bytes) sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(b));
  // For ":00000001FF" the bytes 00 00 00 01 FF sum to 0x100, which is 0 mod 256.
  if (sum != 0) return refuse("wrong checksum");
  HexRecord record;
  // The address is high byte first: bytes 1C 20 give 0x1C20.
  record.address = static_cast<std::uint8_t>(bytes[1]) * 256 + static_cast<std::uint8_t>(bytes[2]);
  record.type = static_cast<std::uint8_t>(bytes[3]);
  record.data = bytes.mid(4, count);
  return record;
}

QStringList ReadHexFile(const QString& path, QString* why) {
  auto refuse = [&](const QString& reason) {
    if (why) *why = reason;
    return QStringList();
  };
  QByteArray bytes;
  platform::files::Refusal refusal;
  if (!platform::files::readWhole(path, bytes, &refusal, kHexFileMaxBytes))
    return refuse(modFileText::Refused(path, refusal));
  // Only LF splits lines; a CR left at a line's end is removed by trimmed() below.
  const QList<QByteArray> raw = bytes.split('\n');

  QStringList lines;
  bool ended = false;
  for (qsizetype n = 0; n < raw.size() && !ended; ++n) {
    const QString line = QString::fromLatin1(raw[n].trimmed()).toUpper();
    if (line.isEmpty()) continue;
    // n + 1 counts from 1 and includes blank lines, so the number matches the line in the file.
    const QString where = QStringLiteral("%1 line %2").arg(path).arg(n + 1);
    QString bad;
    const auto record = ReadHexRecord(line, &bad);
    if (!record) return refuse(where + QStringLiteral(": ") + bad);
    const int count = static_cast<int>(record->data.size());
    const int address = record->address;
    switch (record->type) {
      case 0x00:
        // 16 bytes at 0xFFF8 would reach 0x10008, past the 0x10000-byte image.
        if (address + count > kImageSize) return refuse(where + QStringLiteral(": beyond 0xFFFF"));
        break;
      case 0x01:
        if (line != kEndOfFileLine) return refuse(where + QStringLiteral(": not the end-of-file record"));
        ended = true;
        break;
      case 0x02:
      case 0x04:
        // The radio has 64 KB; only the first segment can be meant.
        if (count != 2 || record->data[0] != 0 || record->data[1] != 0) return refuse(where + QStringLiteral(": beyond 0xFFFF"));
        break;
      case 0x03:
      case 0x05: break;
      default: return refuse(where + QStringLiteral(": unknown record type"));
    }
    lines.append(line);
    // The check runs after the append, so 4,001 lines pass and a 4,002nd is refused; blank lines
    // do not count.
    if (lines.size() > kHexLineCount) return refuse(path + QStringLiteral(": more than 4001 lines"));
  }
  if (!ended) return refuse(path + QStringLiteral(": no end-of-file record"));
  return lines;
}

QString HexStamp(std::span<const QString> lines, int searchLines) {
  // A negative searchLines searches no line. Position 9 skips the colon, length, address and type,
  // and the 10 characters that follow are the first five data bytes.
  const std::size_t count = std::min(lines.size(), static_cast<std::size_t>(std::max(searchLines, 0)));
  for (std::size_t n = 0; n < count; ++n)
    if (lines[n].startsWith(QStringLiteral(":101C2000"), Qt::CaseInsensitive)) return lines[n].mid(9, 10).toUpper();
  return QString();
}

void SetHexLines(const QStringList& lines) {
  for (int n = 0; n < kHexLineCount; ++n) gstrHexLine[static_cast<std::size_t>(n)] = n < lines.size() ? lines.at(n) : QString();
}

void HexLinesToIicDat(std::int32_t limit) {
  // The pages are copied before the fill and before the record writes, so neither can change what
  // is put back.
  const auto data = keep(kDataPages), align = keep(kAlignPage), option = keep(kOptionPage),
             power = keep(kPowerPage);
  // The fill stops at last: a limit of -1 fills nothing, and anything above 0xFFFF fills the whole
  // image.
  const int last = std::clamp<std::int32_t>(limit, -1, kImageSize - 1);
  std::fill(gbytIicDat.begin(), gbytIicDat.begin() + last + 1, 0xA5);

  for (const QString& line : gstrHexLine) {
    if (line == kEndOfFileLine) break;
    bool ok1 = false, ok2 = false, ok3 = false;
    const int count = HexDigits(line, 1, 2, &ok1);
    const int address = HexDigits(line, 3, 4, &ok2);
    const int type = HexDigits(line, 7, 2, &ok3);
    // Entries left empty by SetHexLines fail the digit reads and are passed over.
    if (!ok1 || !ok2 || !ok3 || type != 0) continue;
    for (int m = 0; m < count && address + m < kImageSize; ++m) {
      bool ok = false;
      const int value = HexDigits(line, 9 + 2 * m, 2, &ok);
      // A byte whose two digits are not there, as in a line shorter than its length field says, is
      // stored as 0.
      gbytIicDat[static_cast<std::size_t>(address + m)] = ok ? static_cast<std::uint8_t>(value) : 0;
    }
  }

  putBack(kDataPages, data);
  putBack(kOptionPage, option);
  // This tests the byte as the records and the fill left it, because page 58, which holds 0xE907,
  // is put back only afterwards.
  if (gbytIicDat[0xE907] >= 0x21) {
    putBack(kAlignPage, align);
    putBack(kPowerPage, power);
  }

  if (const auto handler = hexLoaded()) handler(last);
}

void SetHexLoadedHandler(std::function<void(std::int32_t last)> handler) { hexLoaded() = std::move(handler); }

}  // namespace modGridFlash
