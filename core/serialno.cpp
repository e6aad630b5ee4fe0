#include "core/serialno.h"

#include "platform/files.h"
#include "platform/ini.h"

#include <QStringDecoder>

namespace modSerialNo {
namespace {

const QString kSeparator = QStringLiteral(" -- ");

}  // namespace

List Read(const QString& path) {
  List list;
  // Read once, within the bound: what is parsed below is exactly what was looked at, so a file
  // that grows meanwhile cannot bring more.
  QByteArray bytes;
  if (!platform::files::readWhole(path, bytes, &list.file, kMaxFileBytes)) {
    list.refusal = Refusal::NotReadable;
    return list;
  }
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  [[maybe_unused]] const QString decoded = utf8(bytes);  // only to learn whether it is UTF-8
  if (utf8.hasError()) {
    list.refusal = Refusal::NotUtf8;
    return list;
  }
  const platform::ini::Text text(bytes);
  const QString section = QStringLiteral("SerialNo");
  for (int key = 1; key <= kMaxKeys; ++key) {
    const QString value = text.readString(section, QString::number(key), QString(), kValueLength + 1).trimmed();
    if (value.isEmpty()) break;
    list.items << Item(key, value);
  }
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
