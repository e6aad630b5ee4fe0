/*
 * Converts an Intel HEX file into the [SoftConvert] section text and writes it into an output
 * file. Convert drives every step: it reads the file through modGridFlash::ReadHexFile, fills the
 * scratch image gbytSoftConvert, takes the stamp fields from 0x1C20..0x1C24 and checks the model
 * code. It then reads the existing output, builds the section with SectionText under the model
 * name from gvarSoftVerList, and splices it in with withSection before saving once. The two
 * exception classes are thrown only inside this file and caught in Convert, which turns them into
 * Result fields. HexFiles and SaveFile read the path settings.
 */
#include "firmware/modSoftConvert.h"

#include "core/hexload.h"
#include "core/modMain.h"
#include "core/program.h"
#include "firmware/modFlashSoft.h"
#include "platform/files.h"
#include "platform/ini.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

// Zero at start-up; each conversion overwrites the filled part.
std::array<std::uint8_t, 0x10000> gbytSoftConvert{};

namespace modSoftConvert {
namespace {

const QString kSection = QStringLiteral("SoftConvert");
constexpr int kStampSearchLines = 5001;  // lines 0..5000
constexpr int kFirstBlockLines = 2001;   // lines 0..2000 make the first function

class Refused {
 public:
  // input is true only when the HEX file is at fault; Convert copies it into Result::inputRefused.
  explicit Refused(QString why, bool input = false) : why(std::move(why)), input(input) {}
  QString why;
  bool input;  // the HEX file itself was refused
};

// The output file that is there and cannot be read, so it is not replaced.
class OutputRefused {
 public:
  explicit OutputRefused(platform::files::Refusal refusal) : refusal(std::move(refusal)) {}
  platform::files::Refusal refusal;
};

bool isEndLine(const QString& line) {
  // Trimmed and case-insensitive, so ":00000001ff" with trailing blanks still ends the section.
  return line.trimmed().compare(modGridFlash::kEndOfFileLine, Qt::CaseInsensitive) == 0;
}

// Fills gbytSoftConvert from the data records of lines the HEX reader has taken (so each is a
// sound record within 0x0000..0xFFFF).
void fillScratchImage(const QStringList& lines) {
  // Only 0..glngFlashLastAddr is set to 0xA5, clamped into the array; a value of -1 fills nothing.
  // Example: 0x7FFF fills 0x8000 bytes.
  std::fill(gbytSoftConvert.begin(), gbytSoftConvert.begin() + std::clamp(glngFlashLastAddr, -1, 0xFFFF) + 1, 0xA5);
  for (const QString& line : lines) {
    const auto record = modGridFlash::ReadHexRecord(line);
    if (!record || record->type != 0x00) continue;  // only data records hold bytes of the image
    // room is the count of bytes from the record's address to the array's end; the clamp cuts a
    // record that would run past 0xFFFF. Example: a 16-byte record at 0xFFF8 copies 8 bytes.
    const qsizetype room = qsizetype(gbytSoftConvert.size()) - record->address;
    std::copy_n(record->data.begin(), std::clamp<qsizetype>(record->data.size(), 0, room),
                gbytSoftConvert.begin() + record->address);
  }
}

// The file with its [SoftConvert] section (the first of that name) replaced by section, or
// with section added at its end.
QByteArray withSection(const QByteArray& file, const QByteArray& section, const QByteArray& eol) {
  // Lines keep their own endings, so every line outside the replaced section is copied byte for
  // byte.
  QList<QByteArray> raw;
  for (qsizetype at = 0; at < file.size();) {
    const qsizetype nl = file.indexOf('\n', at);
    const qsizetype next = nl < 0 ? file.size() : nl + 1;
    raw.append(file.mid(at, next - at));
    at = next;
  }
  auto sectionName = [](const QByteArray& line) {
    const QString t = QString::fromUtf8(line).trimmed();
    const qsizetype close = t.indexOf(u']');
    // The name is the trimmed text between a leading "[" and the first "]"; any other line gives
    // an empty name and counts as part of the section above it.
    return t.startsWith(u'[') && close > 0 ? t.mid(1, close - 1).trimmed() : QString();
  };
  // When no [SoftConvert] header exists, first equals raw.size() and end lies past it. The copies
  // below then take every old line and no tail, so the section is appended.
  qsizetype first = 0;
  while (first < raw.size() && sectionName(raw[first]).compare(kSection, Qt::CaseInsensitive) != 0) ++first;
  // The old section's body runs up to the next line that names a section; those lines are dropped.
  qsizetype end = first + 1;
  while (end < raw.size() && sectionName(raw[end]).isEmpty()) ++end;
  QByteArray out;
  for (qsizetype i = 0; i < std::min(first, raw.size()); ++i) out += raw[i];
  // A file lacking a final line break gets one, so the new header starts on a line of its own.
  if (!out.isEmpty() && !out.endsWith('\n')) out += eol;
  out += section;
  // Later sections, including a second [SoftConvert], stay as they were.
  for (qsizetype i = end; i < raw.size(); ++i) out += raw[i];
  return out;
}

// The output file as it is (empty when there is none). A file that is there but cannot be read
// whole, within kOutputFileMaxBytes, is never replaced.
QByteArray existingOutput(const QString& path) {
  QByteArray bytes;
  platform::files::Refusal refusal;
  if (platform::files::readWhole(path, bytes, &refusal, kOutputFileMaxBytes)) return bytes;
  // A missing file counts as empty, so a new file is made; any other refusal throws, and Convert
  // reports it without saving.
  if (refusal.kind == platform::files::Refusal::Missing) return QByteArray();
  throw OutputRefused(refusal);
}

QString defaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/SoftConvert");
}

}  // namespace

QByteArray SectionText(const QStringList& lines, const QString& name, const QString& code, const QString& version,
                       const QByteArray& eol) {
  // The header line comes first; the entries below follow in HEX line order.
  QByteArray text = (u'[' + kSection + u']').toUtf8() + eol;
  // One entry as the settings writer stores it.
  auto entry = [&](const QString& key, const QString& value) {
    // A key or value the settings rules refuse aborts the whole section, so nothing is saved.
    if (!platform::ini::validKeyName(key) || !platform::ini::validValue(value))
      throw Refused(QStringLiteral("cannot be stored: ") + key);
    // Trimming is why the line keys carry a trailing space and the values a leading one. Example:
    // "gstrFlashSoft(118, 10, 0) " and " \":10...\"" become gstrFlashSoft(118, 10, 0)=":10...".
    text += (key.trimmed() + u'=' + value.trimmed()).toUtf8() + eol;
  };
  // Example: name Q64, code 118 and version 10 give "Function FlashSoft_Q64_118_10H_".
  const QString function = QStringLiteral("Function FlashSoft_%1_%2_%3H_").arg(name, code, version);
  for (int n = 0; n < lines.size(); ++n) {
    if (n == 0) entry(function + QStringLiteral("1000()"), QStringLiteral("###"));
    if (n == kFirstBlockLines) entry(function + QStringLiteral("1001()"), QStringLiteral("###"));
    entry(QStringLiteral("gstrFlashSoft(%1, %2, %3) ").arg(code, version).arg(n),
          QStringLiteral(" \"") + lines[n] + u'"');
    if (n == kFirstBlockLines - 1) entry(QStringLiteral("End Function"), QStringLiteral("###"));
    // Lines after the end-of-file line are not written.
    if (isEndLine(lines[n])) break;
  }
  entry(QStringLiteral("End Function###"), QStringLiteral("###"));
  return text;
}

Result Convert(const QString& input, const QString& output) {
  Result result;
  try {
    // This is checked first, so no HEX file is read when there is nowhere to write.
    if (output.trimmed().isEmpty()) throw Refused(QStringLiteral("no output file is named"));
    // The HEX reader's rules and limits: nothing it refuses is converted.
    QString why;
    const QStringList lines = modGridFlash::ReadHexFile(input, &why);
    // The reader's own reason becomes the error.
    if (lines.isEmpty()) throw Refused(why, true);
    fillScratchImage(lines);
    result.fields.special = modGridFlash::HexStamp(lines, kStampSearchLines);
    if (result.fields.special.isEmpty())
      throw Refused(input + QStringLiteral(": no data record at 0x1C20 among the first 5001 lines"), true);
    const int bcd = gbytSoftConvert[0x1C20];
    // Example: byte 0x10 gives "10" and 0x25 gives "25"; a nibble above 9 is added as it stands,
    // so 0x1A gives "20".
    result.fields.version = QString::number((bcd >> 4) * 10 + (bcd & 0x0F));
    result.fields.day = QString::number(gbytSoftConvert[0x1C22]);
    const int model = gbytSoftConvert[0x1C24];
    // The code is set before the range check, so a refused result still shows it.
    result.fields.code = QString::number(model);
    if (model < kFirstModelCode || model > kLastModelCode)
      throw Refused(QStringLiteral("%1: model code %2 is not one of %3..%4")
                        .arg(input)
                        .arg(model)
                        .arg(kFirstModelCode)
                        .arg(kLastModelCode),
                    true);

    // The output is read before anything is built, so a refused output file is never touched.
    const QByteArray before = existingOutput(output);
    // One CRLF anywhere in the old file makes the whole new section use CRLF; a new or empty file
    // gets LF.
    const QByteArray eol = before.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    const QByteArray section =
        SectionText(lines, gvarSoftVerList(model, 0), result.fields.code, result.fields.version, eol);
    // The result of mkpath is not checked; a folder that could not be made shows up as a failed
    // save.
    QDir().mkpath(QFileInfo(output).absolutePath());
    platform::files::Refusal failure;
    if (!platform::files::saveWhole(output, withSection(before, section, eol), &failure))
      throw Refused(platform::files::describe(output, failure));
  } catch (const Refused& refused) {
    result.error = refused.why;
    result.inputRefused = refused.input;
  } catch (const OutputRefused& refused) {
    result.error = platform::files::describe(output, refused.refusal);
    // Only this path sets outputRefusal; a failed save leaves it default.
    result.outputRefusal = refused.refusal;
  }
  return result;
}

QStringList HexFiles() {
  QStringList files;
  // Five list entries, whose defaults are Soft1.hex..Soft5.hex in the default folder, all read
  // from gstrDefFile.
  for (int i = 1; i <= 5; ++i)
    files << modMain::ReadIniText(QStringLiteral("Soft"), QStringLiteral("SoftConvertHex%1").arg(i),
                                  defaultFolder() + QStringLiteral("/Soft%1.hex").arg(i), 1024, gstrDefFile);
  return files;
}

QString SaveFile() {
  return modMain::ReadIniText(QStringLiteral("Soft"), QStringLiteral("SoftConvertSave"),
                              defaultFolder() + QStringLiteral("/SoftConvert.txt"), 1024, gstrDefFile);
}

}  // namespace modSoftConvert
