#pragma once
// Intel HEX lines and their load into the memory image: the service window's HEX file and the
// firmware page's versions both go through gstrHexLine and HexLinesToIicDat.
#include <QString>
#include <QStringList>

#include <QByteArray>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

// The lines of the image about to be loaded, up to 4,001.
inline constexpr int kHexLineCount = 4001;
extern std::array<QString, kHexLineCount> gstrHexLine;

// The last image address a firmware load fills (0xC7FF), and the last address of the service
// window's HEX load (0xFFFF). Set by the service window's load.
extern std::int32_t glngSoftLastAddr;
extern std::int32_t glngFlashLastAddr;

namespace modGridFlash {

// The line that ends a HEX image.
inline const QString kEndOfFileLine = QStringLiteral(":00000001FF");

// The number that digits hex digits of text from position from make (the digits of a HEX
// record's fields); *ok is false, and the result 0, unless all of them are there and are hex
// digits (no sign, no blank).
int HexDigits(const QString& text, qsizetype from, qsizetype digits, bool* ok);

// One Intel HEX record: its 16-bit address, its type and its data bytes.
struct HexRecord {
  int address = 0;
  int type = 0;
  QByteArray data;
};

// Reads one line as a record: a colon, then pairs of hex digits (either case) for the length,
// address, type, data and checksum, the length matching the data and all bytes summing to 0
// (mod 256); blanks around the line are allowed. Nothing when the line is no such record, with
// the reason in *why (when given).
std::optional<HexRecord> ReadHexRecord(const QString& line, QString* why = nullptr);

// The largest HEX file read: a whole 64 KB image is about 180 KB of text, so anything far
// larger is no image of this radio and is refused before it is read.
inline constexpr qint64 kHexFileMaxBytes = 4 * 1024 * 1024;

// Reads and checks an Intel HEX file, the one reader of HEX files: every line (LF or CR LF
// ended, blank lines passed over, digits in either case) a record with its length and checksum
// right; data records (00) within 0x0000..0xFFFF; the end-of-file record (01); extended
// address records (02, 04) only for the first 64 KB; start address records (03, 05) passed;
// any other type refused; at most 4,001 lines up to and including the end-of-file record,
// which must come. Gives the lines in upper case up to the end-of-file record, or nothing with
// the reason in *why (the file and, for a fault in a line, the line's number; for a file that
// was not opened, the file and why in the user's language). Regular files only, at most
// kHexFileMaxBytes.
QStringList ReadHexFile(const QString& path, QString* why = nullptr);

// The firmware stamp of a HEX image: characters 10..19 (upper case) of the first line among
// the first searchLines lines that begins ":101C2000", the 16-byte data record at 0x1C20
// whose first five bytes are the stamp; empty when there is none. The firmware store, the
// firmware page and the HEX-to-source conversion all find the stamp here.
QString HexStamp(std::span<const QString> lines, int searchLines);

// Puts lines into gstrHexLine from entry 0 on and empties every entry after them, so no line
// of an earlier load is left behind. Lines past the store's 4,001 are dropped.
void SetHexLines(const QStringList& lines);

// Loads the lines of gstrHexLine up to the end-of-file line ":00000001FF" into the image:
// image 0x0000..limit becomes 0xA5, then every data record (type 00) is stored at its 16-bit
// address (bytes that would pass 0xFFFF are dropped; other record types are passed over).
// Pages 50..57 and 59 are then put back as they were; pages 58 and 62 too when image byte
// 0xE907 then reads 0x21 or more (alignment data present). Last it tells the handler set by
// SetHexLoadedHandler (the service window shows the load in its Flash grid and alignment
// display when its show-in-grid box is ticked).
void HexLinesToIicDat(std::int32_t limit);

// What follows a load: called with the load's limit clamped to -1..0xFFFF. An empty handler
// sets it back to nothing.
void SetHexLoadedHandler(std::function<void(std::int32_t last)> handler);

}  // namespace modGridFlash
