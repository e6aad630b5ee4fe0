/*
 * Maps the program's port numbers 1..16 to serial devices, probes them and keeps why each probe
 * failed. ComPort builds one shared serial port on first use, with ComPortDevice as its resolver,
 * so each open looks up the Device<n> settings key first and falls back to the platform's n-th
 * device. TestComPort opens and closes that port, stores a failure reason per port and puts 1 or
 * -1 into gintComPortState. AutoSelComPort runs the scan and takes the lowest port that opened.
 */
#include "link/modToolCom.h"

#include "core/modMain.h"
#include "core/owntexts.h"
#include "core/program.h"
#include "link/linkevents.h"
#include "link/linkvalues.h"
#include "platform/errortrap.h"

#include <QHash>

namespace modToolCom {
namespace {
// Failure reasons by port number. An empty reason removes the entry, so a port with no entry reads
// back as an empty text.
QHash<int, QString> gFailures;
}

QString ComPortDevice(int port) {
  if (port < 1 || port > 16) return {};
  const QString key = QStringLiteral("Device%1").arg(port);
  const QString path = modMain::ReadIniText(QStringLiteral("Config"), key, QString(), 1024, gstrDefFile);
  return path.isEmpty() ? platform::serialDeviceFor(port) : path;
}

QString PortFailureText(const QString& reason) {
  // The serial layer says what failed in English, after the device (or "COM" and the number)
  // and a colon; the known reasons are shown in the UI language.
  static const struct {
    const char* english;
    int text;
  } kReasons[] = {
      {"permission denied. Your user needs access to this device (on most systems, membership of the dialout group).",
       owntext::kPortNoPermission},
      {"no such device", owntext::kPortNoSuchDevice},
      {"in use by another program", owntext::kPortInUse},
      {"not a serial device", owntext::kPortNotSerial},
      {"no serial device for this number", owntext::kPortNoDevice},
  };
  for (const auto& r : kReasons) {
    const QString tail = QStringLiteral(": ") + QLatin1String(r.english);
    // Needs text before the tail and a non-empty translation. For example, "COM3: in use by
    // another program" gives the kPortInUse text with "COM3" as its %1.
    if (reason.endsWith(tail) && reason.size() > tail.size() && !softFace(r.text).isEmpty())
      return softFace(r.text).arg(reason.left(reason.size() - tail.size()));
  }
  return reason;
}

QString ComPortFailure(int port) { return PortFailureText(gFailures.value(port)); }

void SetComPortFailure(int port, const QString& reason) {
  if (reason.isEmpty())
    gFailures.remove(port);
  else
    gFailures.insert(port, reason);
}

platform::SerialPort& ComPort() {
  // The resolver is set once, before the first open can ask for a device.
  static platform::SerialPort& port = [] () -> platform::SerialPort& {
    static platform::SerialPort made;
    made.setResolver(&ComPortDevice);
    return made;
  }();
  return port;
}

void SetComBps(int index) {
  if (index < 0 || index >= static_cast<int>(kComBpsList.size()))
    throw platform::RuntimeError(QStringLiteral("no line rate %1").arg(index));
  ComPort().setSettings(QString::fromLatin1(kComBpsList[static_cast<std::size_t>(index)]) + QStringLiteral(",n,8,2"));
  emit linkEvents().comBpsChosen(index);
}

void TestComPort(int port) {
  if (port < 1 || port > 16) return;
  platform::SerialPort& com = ComPort();
  const bool ok = platform::runTrapped(
      [&] {
        com.setCommPort(port);
        com.setPortOpen(true);
        com.setPortOpen(false);
      },
      [&](const QString& why) { SetComPortFailure(port, why); });
  // A success clears an earlier reason. On failure the trap handler has already stored the new
  // one.
  if (ok) SetComPortFailure(port, QString());
  gintComPortState.at(static_cast<std::size_t>(port)) = ok ? 1 : -1;
}

void ScanComPort() {
  for (int p = 1; p <= 16; ++p) TestComPort(p);
}

void AutoSelComPort() {
  ScanComPort();
  for (int p = 1; p <= 16; ++p) {
    // Ports are checked in ascending order, so the lowest working number wins.
    if (gintComPortState.at(static_cast<std::size_t>(p)) != 1) continue;
    modMain::WriteIniDat(QStringLiteral("Config"), QStringLiteral("COM"), QString::number(p), gstrDefFile);
    gintComPort = static_cast<std::int16_t>(p);
    emit linkEvents().comPortChosen(p);
    return;
  }
}

}  // namespace modToolCom
