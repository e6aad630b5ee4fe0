#pragma once
// The shell's own messages: the failures that the program shows where it once stayed silent.
// Their texts are rows of the UI text table (SoftFaceTable.cpp), after the designed entries.
#include "core/owntexts.h"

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

// A print of the channel list failed: the file or printer it went to and why, in the UI
// language (modFileText::Reason for a file, PrinterFailed for a printer).
QString PrintFailed(const QString& target, const QString& why);
// Why a print failed when the printer gave no reason of its own.
QString PrinterFailed();

}  // namespace modShellText
