/*
 * Reads and writes settings values through platform::ini, turning text into 32-bit numbers and
 * falling back to the default when it is no number.
 */
#include "core/modMain.h"

#include "platform/decimal.h"
#include "platform/ini.h"

#include <QDebug>

#include <limits>

namespace modMain {

std::optional<std::int32_t> TextToLong(const QString& text) {
  const auto v = platform::decimal::parseScaled(text, 0);
  // A value outside the 32-bit range counts as no number: 3,000,000,000 is above 2,147,483,647.
  if (!v || *v > std::numeric_limits<std::int32_t>::max() ||
      *v < std::numeric_limits<std::int32_t>::min())
    return std::nullopt;
  return static_cast<std::int32_t>(*v);
}

QString ReadIniText(const QString& section, const QString& key, const QString& defaultText,
                    std::int32_t size, const QString& file) {
  // The buffer holds the value (or the default when the key is missing) cut to size - 1
  // characters; blanks around it do not count.
  QString text = platform::ini::readString(file, section, key, defaultText, size).trimmed();
  // A value that is empty after trimming, including a key set to blanks, falls back to the
  // default.
  if (text.isEmpty()) text = defaultText;
  return text;
}

std::int32_t ReadIniDat(const QString& section, const QString& key, const QString& defaultText,
                        std::int32_t size, const QString& file) {
  const QString text = ReadIniText(section, key, defaultText, size, file);
  if (const auto v = TextToLong(text)) return *v;
  qWarning().noquote() << "settings: value of" << section + u'/' + key
                       << "is not a number; the default applies";
  // When the default is no number either, the result is 0.
  return TextToLong(defaultText).value_or(0);
}

bool WriteIniDat(const QString& section, const QString& key, const QString& value,
                 const QString& file) {
  QString why;
  const bool ok = platform::ini::writeString(file, section, key, value, &why);
  // A failed write is only logged; the caller decides by the returned false.
  if (!ok)
    qWarning().noquote() << "settings: could not write" << section + u'/' + key << "to" << file
                         << "-" << why;
  return ok;
}

}  // namespace modMain
