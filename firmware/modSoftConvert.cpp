#include "firmware/modSoftConvert.h"

#include "core/hexload.h"
#include "core/modMain.h"
#include "core/program.h"
#include "firmware/modFlashSoft.h"
#include "platform/files.h"
#include "platform/ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

std::array<std::uint8_t, 0x10000> gbytSoftConvert{};

namespace modSoftConvert {
namespace {

const QString kSection = QStringLiteral("SoftConvert");
constexpr int kStampSearchLines = 5001;  // lines 0..5000
constexpr int kFirstBlockLines = 2001;   // lines 0..2000 make the first function

class Refused {
 public:
  explicit Refused(QString why) : why(std::move(why)) {}
  QString why;
};

// The file's lines, split at LF with a CR before it dropped, read as 8-bit text.
QStringList readLines(const QString& path) {
  QFile file;
  QString why;
  if (!platform::files::openForReading(file, path, &why)) throw Refused(why);
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) throw Refused(path + QStringLiteral(": ") + file.errorString());
  QList<QByteArray> raw = bytes.split('\n');
  if (bytes.endsWith('\n')) raw.removeLast();  // the last line's end starts no line
  QStringList lines;
  for (QByteArray line : raw) {
    if (line.endsWith('\r')) line.chop(1);
    lines.append(QString::fromLatin1(line));
  }
  return lines;
}

bool isEndLine(const QString& line) {
  return line.trimmed().compare(modGridFlash::kEndOfFileLine, Qt::CaseInsensitive) == 0;
}

// Fills gbytSoftConvert from the lines before the end-of-file line; gives that line's number.
int fillScratchImage(const QStringList& lines, const QString& path) {
  std::fill(gbytSoftConvert.begin(), gbytSoftConvert.begin() + std::clamp(glngFlashLastAddr, -1, 0xFFFF) + 1, 0xA5);
  for (int n = 0; n < lines.size(); ++n) {
    if (isEndLine(lines[n])) return n;
    const QString where = QStringLiteral("%1 line %2").arg(path).arg(n + 1);
    QString why;
    const auto record = modGridFlash::ReadHexRecord(lines[n], &why);
    if (!record) throw Refused(where + QStringLiteral(": ") + why);
    if (record->type != 0x00) continue;  // only data records hold bytes of the image
    if (record->address + record->data.size() > qsizetype(gbytSoftConvert.size()))
      throw Refused(where + QStringLiteral(": beyond 0xFFFF"));
    std::copy(record->data.begin(), record->data.end(), gbytSoftConvert.begin() + record->address);
  }
  throw Refused(path + QStringLiteral(": no end-of-file record"));
}

QString stampOf(const QStringList& lines) {
  for (int n = 0; n < std::min<qsizetype>(lines.size(), kStampSearchLines); ++n)
    if (lines[n].startsWith(QStringLiteral(":101C2000"), Qt::CaseInsensitive)) return lines[n].mid(9, 10).toUpper();
  return QString();
}

// The file with its [SoftConvert] section (the first of that name) replaced by section, or
// with section added at its end.
QByteArray withSection(const QByteArray& file, const QByteArray& section, const QByteArray& eol) {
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
    return t.startsWith(u'[') && close > 0 ? t.mid(1, close - 1).trimmed() : QString();
  };
  qsizetype first = 0;
  while (first < raw.size() && sectionName(raw[first]).compare(kSection, Qt::CaseInsensitive) != 0) ++first;
  qsizetype end = first + 1;
  while (end < raw.size() && sectionName(raw[end]).isEmpty()) ++end;
  QByteArray out;
  for (qsizetype i = 0; i < std::min(first, raw.size()); ++i) out += raw[i];
  if (!out.isEmpty() && !out.endsWith('\n')) out += eol;
  out += section;
  for (qsizetype i = end; i < raw.size(); ++i) out += raw[i];
  return out;
}

// The output file as it is (empty when there is none); a file that is there but cannot be
// read is never replaced.
QByteArray existingOutput(const QString& path) {
  if (!QFileInfo::exists(path)) return QByteArray();
  QFile file;
  QString why;
  if (!platform::files::openForReading(file, path, &why)) throw Refused(why);
  return file.readAll();
}

QString defaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/SoftConvert");
}

}  // namespace

QByteArray SectionText(const QStringList& lines, const QString& name, const QString& code, const QString& version,
                       const QByteArray& eol) {
  QByteArray text = (u'[' + kSection + u']').toUtf8() + eol;
  // One entry as the settings writer stores it.
  auto entry = [&](const QString& key, const QString& value) {
    if (!platform::ini::validKeyName(key) || !platform::ini::validValue(value))
      throw Refused(QStringLiteral("cannot be stored: ") + key);
    text += (key.trimmed() + u'=' + value.trimmed()).toUtf8() + eol;
  };
  const QString function = QStringLiteral("Function FlashSoft_%1_%2_%3H_").arg(name, code, version);
  for (int n = 0; n < lines.size(); ++n) {
    if (n == 0) entry(function + QStringLiteral("1000()"), QStringLiteral("###"));
    if (n == kFirstBlockLines) entry(function + QStringLiteral("1001()"), QStringLiteral("###"));
    entry(QStringLiteral("gstrFlashSoft(%1, %2, %3) ").arg(code, version).arg(n),
          QStringLiteral(" \"") + lines[n] + u'"');
    if (n == kFirstBlockLines - 1) entry(QStringLiteral("End Function"), QStringLiteral("###"));
    if (isEndLine(lines[n])) break;
  }
  entry(QStringLiteral("End Function###"), QStringLiteral("###"));
  return text;
}

Result Convert(const QString& input, const QString& output) {
  Result result;
  try {
    if (output.trimmed().isEmpty()) throw Refused(QStringLiteral("no output file is named"));
    QStringList lines = readLines(input);
    const int end = fillScratchImage(lines, input);
    lines = lines.mid(0, end + 1);
    result.fields.special = stampOf(lines);
    if (result.fields.special.isEmpty())
      throw Refused(input + QStringLiteral(": no data record at 0x1C20 among the first 5001 lines"));
    const int bcd = gbytSoftConvert[0x1C20];
    result.fields.version = QString::number((bcd >> 4) * 10 + (bcd & 0x0F));
    result.fields.day = QString::number(gbytSoftConvert[0x1C22]);
    const int model = gbytSoftConvert[0x1C24];
    result.fields.code = QString::number(model);
    if (model < kFirstModelCode || model > kLastModelCode)
      throw Refused(QStringLiteral("%1: model code %2 is not one of %3..%4")
                        .arg(input)
                        .arg(model)
                        .arg(kFirstModelCode)
                        .arg(kLastModelCode));

    const QByteArray before = existingOutput(output);
    const QByteArray eol = before.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    const QByteArray section =
        SectionText(lines, gvarSoftVerList(model, 0), result.fields.code, result.fields.version, eol);
    QDir().mkpath(QFileInfo(output).absolutePath());
    QString why;
    if (!platform::files::saveWhole(output, withSection(before, section, eol), &why)) throw Refused(why);
  } catch (const Refused& refused) {
    result.error = refused.why;
  }
  return result;
}

QStringList HexFiles() {
  QStringList files;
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
