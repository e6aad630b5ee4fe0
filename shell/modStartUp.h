#pragma once
// Rules of the start-up that do not need a window: how its settings keys are read, and which
// UI language the system's locale stands for.
#include <QString>

#include <cstdint>
#include <functional>

namespace modStartUp {

// Reads [section] key of the settings file gstrDefFile as a whole number: a missing key or
// file, an empty value, or one that is not a whole number (an optional sign and digits, within
// 32 bits) gives the default. Only the first size - 1 characters of the value count.
std::int32_t ReadWholeNumber(const QString& section, const QString& key, std::int32_t defaultValue,
                             int size);

// The system's locale as a Windows locale number: 2052 Chinese (PRC), 1028 Chinese (Taiwan),
// 3076 Chinese (Hong Kong), 5124 Chinese (Macao), 4100 Chinese (Singapore), 1033 English
// (United States), 0 for any other. Tests may put their own source in place.
int SystemLocaleId();
void SetSystemLocaleIdSource(std::function<int()> source);  // empty: the system again

// The locale number of a locale name such as "zh_CN" or "en_US.UTF-8" (0 for others).
int LocaleIdOf(const QString& localeName);

// The UI language the first start takes from the locale: 2052 gives 1, 1028 gives 2, every
// other locale 3.
int LanguageForLocale(int localeId);

// The key Update of section Soft written at every start, from the PC date stamp: "0" from
// 1 October 2013, 9 h, on (stamp above 0x0D0A0108), "1" before.
QString UpdateValueForDateCode(std::int32_t dateCode);

}  // namespace modStartUp
