#pragma once
// The conversion of an Intel HEX firmware image into the source text the firmware store is
// made from: one assignment per HEX line into gstrFlashSoft, grouped into two functions named
// after the model and version that the image's own stamp names, as section [SoftConvert] of an
// INI-form text file:
//
//   [SoftConvert]
//   Function FlashSoft_Q64_118_10H_1000()=###
//   gstrFlashSoft(118, 10, 0)=":10000000..."        lines 0..2000
//   End Function=###
//   Function FlashSoft_Q64_118_10H_1001()=###
//   gstrFlashSoft(118, 10, 2001)=":10..."           lines 2001.. up to the end-of-file line
//   End Function###=###
//
// The text is made in memory with the settings writer's rules (key and value trimmed, joined
// by "="), and the file is saved once, whole or not at all. Each conversion starts from an
// empty [SoftConvert] section; other sections of an existing file stay as they were.
#include "platform/files.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The conversion's own image, 0x0000..0xFFFF: the last converted image until the next
// conversion. Nothing else reads it.
extern std::array<std::uint8_t, 0x10000> gbytSoftConvert;

namespace modSoftConvert {

// The stamp fields of the converted image as the page shows them; those the conversion did not
// reach are empty.
struct Fields {
  QString special;  // characters 10..19 of the data record at 0x1C20: the stamp, 10 hex digits
  QString version;  // byte 0x1C20 read as two BCD digits, in decimal ("10")
  QString day;      // byte 0x1C22 in decimal
  QString code;     // byte 0x1C24 in decimal: the model code
};

struct Result {
  Fields fields;
  QString error;  // why nothing was written; empty when the output file was saved
  bool inputRefused = false;  // the failure is the HEX file's: the reader refused it, or it
                              // has no stamp or a model code outside the table
  // The output file is there but could not be read (not a regular file, too large, not
  // readable), so it was left as it is.
  platform::files::Refusal outputRefusal;
  bool ok() const { return error.isEmpty(); }
};

// The largest output file read before the new section goes into it. The section of the
// largest image the HEX reader takes (4,001 lines) is about 330 KB with the usual 16-byte
// records and about 2.2 MB even with 255-byte records; 4 MB leaves room for what else the
// user keeps in the file. A larger file is no output of this conversion and is left alone.
inline constexpr qint64 kOutputFileMaxBytes = 4 * 1024 * 1024;

// Converts the HEX file input into output. The file is read by the one HEX reader
// (modGridFlash::ReadHexFile), with its rules and limits: what it refuses is not converted.
// Its data records (type 00) fill gbytSoftConvert (0xA5 where none does); the stamp record
// must be among the first 5,001 lines, and the model code it names within 100..125. The output
// file, when there is one, is read within kOutputFileMaxBytes and must be a regular file. On a
// failure the output file is left as it was (none is made).
Result Convert(const QString& input, const QString& output);

// The [SoftConvert] section made of the HEX lines up to and including the end-of-file line,
// each line ending in eol.
QByteArray SectionText(const QStringList& lines, const QString& name, const QString& code,
                       const QString& version, const QByteArray& eol);

// The settings of the conversion's paths, section Soft: the HEX files of the path list (keys
// SoftConvertHex1..SoftConvertHex5) and the output file (key SoftConvertSave). Their defaults
// lie in the folder SoftConvert of the user's data folder.
QStringList HexFiles();
QString SaveFile();

}  // namespace modSoftConvert
