#include "shell/modShellText.h"

#include "core/program.h"

namespace modShellText {

QString StartFailed(const QString& detail) { return softFace(kStartFailed).arg(detail); }
QString HelpNotOpened(const QString& path) { return softFace(kHelpNotOpened).arg(path); }
QString LanguageNotStored(const QString& settingsFile) { return softFace(kLanguageNotStored).arg(settingsFile); }
QString RestartFailed() { return softFace(kRestartFailed); }
QString TemplateNotRead(const QString& path) { return softFace(kTemplateNotRead).arg(path); }
QString ExitWhileBusy() { return softFace(kExitWhileBusy); }

QString FileNotOpened(const QString& path, platform::files::Refusal refusal, const QString& why) {
  using platform::files::Refusal;
  QString reason;
  switch (refusal) {
    case Refusal::NotRegular: reason = softFace(kFileNotRegular); break;
    case Refusal::NoPermission: reason = softFace(kFileNoPermission); break;
    case Refusal::Missing: reason = softFace(kFileMissing); break;
    default:
      // the system's text follows the path in why
      reason = why.startsWith(path + QStringLiteral(": ")) ? why.mid(path.size() + 2) : why;
      break;
  }
  return softFace(kFileNotOpened).arg(path, reason);
}

}  // namespace modShellText
