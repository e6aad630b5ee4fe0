#pragma once
// Qt's own texts (the buttons of message boxes, the file dialogs: "OK", "Cancel", "Look in:",
// "File name:") in the UI language, from the translations of Qt that the system ships
// (Debian's qt6-translations-l10n); without them those texts stay English.
#include <QLocale>

namespace modQtTexts {

// The locale of UI language 1 (zh_CN), 2 (zh_TW) or 3 (en_US), for dates and numbers.
QLocale UiLocale(int language);

// Installs Qt's translations for the UI language: 1 simplified Chinese (zh_CN), 2
// traditional Chinese (zh_TW); English needs none. A second call replaces the first one's.
// Returns whether translations for the language are in place.
bool LoadQtTranslations(int language);

}  // namespace modQtTexts
