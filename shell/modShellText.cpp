#include "shell/modShellText.h"

#include "core/program.h"

namespace modShellText {
namespace {

// The system's text of a file failure: platform::files puts the path before it.
QString withoutPath(const QString& path, const QString& why) {
  return why.startsWith(path + QStringLiteral(": ")) ? why.mid(path.size() + 2) : why;
}

}  // namespace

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
    default: reason = withoutPath(path, why); break;
  }
  return softFace(kFileNotOpened).arg(path, reason);
}

QString PrintFailed(const QString& target, const QString& why) {
  return softFace(kPrintFailed).arg(target, withoutPath(target, why));
}

QString PrinterFailed() { return softFace(kPrinterFailed); }

}  // namespace modShellText
