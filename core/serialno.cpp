#include "core/serialno.h"

#include "core/modMain.h"
#include "platform/files.h"
#include "platform/ini.h"

#include <QFile>
#include <QStringDecoder>

namespace modSerialNo {
namespace {

const QString kSeparator = QStringLiteral(" -- ");

// Whether the file is a regular file (a link to one included) whose bytes are UTF-8 text.
Refusal check(const QString& path, QString& why) {
  QFile file;
  if (!platform::files::openForReading(file, path, &why, nullptr, kMaxFileBytes)) return Refusal::NotReadable;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8(file.read(kMaxFileBytes));
  if (file.error() != QFileDevice::NoError) {
    why = path + QStringLiteral(": ") + file.errorString();
    return Refusal::NotReadable;
  }
  return utf8.hasError() ? Refusal::NotUtf8 : Refusal::None;
}

}  // namespace

List Read(const QString& path) {
  List list;
  list.refusal = check(path, list.why);
  if (list.refusal != Refusal::None) return list;
  const QString section = QStringLiteral("SerialNo");
  for (int key = 1; key <= kMaxKeys; ++key) {
    const QString value =
        modMain::ReadIniText(section, QString::number(key), QString(), kValueLength + 1, path);
    if (value.isEmpty()) break;
    list.items << Item(key, value);
  }
  // The list is all that is kept of the file.
  platform::ini::forgetCachedFile(path);
  return list;
}

QString Item(int key, const QString& value) {
  return QStringLiteral("%1").arg(key, 4, 10, QLatin1Char('0')) + kSeparator + value;
}

QString Serial(const QString& item) {
  const qsizetype at = item.indexOf(kSeparator);
  if (at < 0) return QString();
  return item.mid(at + kSeparator.size(), kSerialLength);
}

}  // namespace modSerialNo
