#pragma once
// The shell's own messages: the failures that the program shows where it once stayed silent.
// Their texts are rows of the UI text table (SoftFaceTable.cpp), after the designed entries.
#include "core/owntexts.h"
#include "platform/files.h"

#include <QString>

namespace modShellText {

using namespace owntext;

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
// A data file could not be opened: the file and why, in the user's language (the system's
// text, why, for a reason without a text of its own).
QString FileNotOpened(const QString& path, platform::files::Refusal refusal, const QString& why);

// A print of the channel list failed: the file or printer it went to and why (a reason that
// begins with the target, as platform::files gives it, without it).
QString PrintFailed(const QString& target, const QString& why);
// Why a print failed when the printer gave no reason of its own.
QString PrinterFailed();

}  // namespace modShellText
