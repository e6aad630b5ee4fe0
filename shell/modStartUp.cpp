/*
 * Reads whole-number settings through modMain::ReadIniText, and maps a locale to a Windows locale
 * number and that number to a UI language. The locale can come from the system or from a name.
 * SystemLocaleId first asks a replaceable source, kept in one function-local static that
 * SetSystemLocaleIdSource overwrites. SystemLocaleId and LocaleIdOf share localeIdOf, so both know
 * the same six locales.
 */
#include "shell/modStartUp.h"

#include "core/modMain.h"
#include "core/program.h"

#include <QLocale>
#include <QRegularExpression>

namespace modStartUp {
namespace {

// A function-local static built on first use; an empty function means the system's locale is
// asked.
std::function<int()>& localeSource() {
  static std::function<int()> source;
  return source;
}

int localeIdOf(const QLocale& locale) {
  if (locale.language() == QLocale::Chinese) {
    switch (locale.territory()) {
      case QLocale::China: return 2052;
      case QLocale::Taiwan: return 1028;
      case QLocale::HongKong: return 3076;
      case QLocale::Macao: return 5124;
      case QLocale::Singapore: return 4100;
      default: return 0;
    }
  }
  if (locale.language() == QLocale::English && locale.territory() == QLocale::UnitedStates)
    return 1033;
  return 0;
}

}  // namespace

std::int32_t ReadWholeNumber(const QString& section, const QString& key, std::int32_t defaultValue,
                             int size) {
  const QString text =
      modMain::ReadIniText(section, key, QString::number(defaultValue), size, gstrDefFile);
  static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
  // The pattern turns away spaces and decimals such as "12.5"; toInt's ok then catches values past
  // 32 bits, such as "3000000000".
  if (!whole.match(text).hasMatch()) return defaultValue;
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok ? value : defaultValue;
}

int SystemLocaleId() {
  if (localeSource()) return localeSource()();
  return localeIdOf(QLocale::system());
}

void SetSystemLocaleIdSource(std::function<int()> source) { localeSource() = std::move(source); }

int LocaleIdOf(const QString& localeName) {
  QString name = localeName;
  // Drops the codeset and modifier: "en_US.UTF-8" becomes "en_US".
  name = name.section(u'.', 0, 0).section(u'@', 0, 0);
  if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX")) return 0;
  return localeIdOf(QLocale(name));
}

int LanguageForLocale(int localeId) {
  switch (localeId) {
    case 2052: return 1;
    case 1028: return 2;
    default: return 3;
  }
}

QString UpdateValueForDateCode(std::int32_t dateCode) {
  return dateCode > 0x0D0A0108 ? QStringLiteral("0") : QStringLiteral("1");
}

}  // namespace modStartUp
