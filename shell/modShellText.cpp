/*
 * Each message takes its UI-language template from softFace by its owntext row and fills the
 * placeholders with QString::arg.
 */
#include "shell/modShellText.h"

#include "core/program.h"

namespace modShellText {

QString StartFailed(const QString& detail) { return softFace(kStartFailed).arg(detail); }
QString HelpNotOpened(const QString& path) { return softFace(kHelpNotOpened).arg(path); }
QString LanguageNotStored(const QString& settingsFile) { return softFace(kLanguageNotStored).arg(settingsFile); }
QString RestartFailed() { return softFace(kRestartFailed); }
QString TemplateNotRead(const QString& path) { return softFace(kTemplateNotRead).arg(path); }
QString ExitWhileBusy() { return softFace(kExitWhileBusy); }

// The two-string arg fills %1 with target and %2 with why in one pass, so a % in the target is not
// read as a placeholder.
QString PrintFailed(const QString& target, const QString& why) {
  return softFace(kPrintFailed).arg(target, why);
}

QString PrinterFailed() { return softFace(kPrinterFailed); }

}  // namespace modShellText
