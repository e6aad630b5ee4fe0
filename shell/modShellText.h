#pragma once
// The shell's own messages: the failures that the program shows where it once stayed silent.
// Their texts are rows of the UI text table (SoftFaceTable.cpp), after the designed entries.
#include <QString>

namespace modShellText {

inline constexpr int kStartFailed = 990;
inline constexpr int kHelpNotOpened = 991;
inline constexpr int kLanguageNotStored = 992;
inline constexpr int kRestartFailed = 993;
inline constexpr int kTemplateNotRead = 994;
inline constexpr int kExitWhileBusy = 995;

// The start-up stopped at a step; detail says what failed.
QString StartFailed(const QString& detail);
// The help page of the language cannot be opened.
QString HelpNotOpened(const QString& path);
// The language switch could not store the language in the settings file.
QString LanguageNotStored(const QString& settingsFile);
// The new copy of the program did not start; the language is stored for the next start.
QString RestartFailed();
// The template for New cannot be read; nothing was changed.
QString TemplateNotRead(const QString& path);
// The exit is refused while a transfer with the radio runs.
QString ExitWhileBusy();
// The serial-number file chosen for import is not UTF-8 text, or cannot be read (why names the
// file and the reason: missing, not a regular file, no access); the list stays as it was.
QString SerialFileNotUtf8(const QString& path);
QString SerialFileNotRead(const QString& why);

}  // namespace modShellText
