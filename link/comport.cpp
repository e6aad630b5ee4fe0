// Port access of the link: open and close around every transfer, and the one wait.
#include "core/modShowErr.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/modToolCom.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <thread>

namespace modCommun {
namespace {
std::function<bool()>& portDialog() {
  static std::function<bool()> dialog;
  return dialog;
}
}  // namespace

void SetPortDialog(std::function<bool()> dialog) { portDialog() = std::move(dialog); }

void OpenCom() {
  platform::SerialPort& port = modToolCom::ComPort();
  QString failure;
  const bool ok = platform::runTrapped(
      [&] {
        // A port that is already open stays open; its number is not set again.
        if (!port.PortOpen()) {
          port.setCommPort(gintComPort);
          port.setPortOpen(true);
        }
      },
      [&](const QString& why) { failure = why; });
  if (ok) {
    gintOpenComErr = 0;
    gintPortDialogCancel = 0;
    modToolCom::SetComPortFailure(gintComPort, QString());
    return;
  }
  gintOpenComErr = -1;
  modToolCom::SetComPortFailure(gintComPort, failure);
  // The user may pick another port; it takes effect at the next open.
  const std::function<bool()> dialog = portDialog();  // (the dialog may replace it)
  const bool accepted = dialog && dialog();
  gintPortDialogCancel = accepted ? 0 : -1;
  modShowErr::ShowErrInfo(QStringLiteral("modCommun->OpenCom"), modToolCom::PortFailureText(failure));
}

void CloseCom() {
  modShowErr::Trap(QStringLiteral("modCommun->CloseCom"),
                   [] { modToolCom::ComPort().setPortOpen(false); });
}

void DelayNms(int n) {
  modShowErr::Trap(QStringLiteral("modCommun->DelayNms"), [n] {
    QElapsedTimer clock;
    clock.start();
    const qint64 end = static_cast<qint64>(n) + 2;
    while (clock.elapsed() < end) {
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
}

}  // namespace modCommun
