#pragma once
// The program's serial port: the members the radio link has always used of its serial control
// (port number, settings text, open/close, byte counts of both directions, discarding them,
// sending a byte array, taking every waiting byte), over termios.
//
// Port numbers 1..16 stay the program's numbers; which device a number opens is asked of the
// resolver (the link maps numbers through the settings file). A port is opened raw, without
// modem control (CLOCAL), non-blocking, and locked against a second opener (an advisory lock
// on the open descriptor, released by the close). Only terminal character devices are
// accepted, so a mistyped path never opens a plain file or a pipe.
//
// Failures (no device behind the number, no such device, no permission, in use, a settings
// text that cannot be applied, a write that does not go out) throw platform::RuntimeError with
// a text that names the device; callers trap them.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

class SerialPort {
 public:
  using Resolver = std::function<QString(int number)>;

  SerialPort();
  ~SerialPort();
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  // Port number, 1..16. Cannot change while the port is open.
  int CommPort() const { return commPort_; }
  void setCommPort(int number);

  // Maps a port number to a device path (empty: no device). Without one, number n is the
  // n-th serial device present (serialDeviceFor).
  void setResolver(Resolver resolver);
  QString deviceFor(int number) const;
  // The device of the open port (empty while closed).
  QString openDevice() const { return openPath_; }

  // "<baud>,<parity n|e|o|m|s>,<data bits 5..8>,<stop bits 1|1.5|2>", e.g. "9600,n,8,2".
  // Applied at once when the port is open; kept for the next open otherwise.
  QString Settings() const { return settings_; }
  void setSettings(const QString& text);

  // 0 text, 1 bytes. Kept for the callers' sake; data always comes as bytes.
  int InputMode() const { return inputMode_; }
  void setInputMode(int mode) { inputMode_ = mode; }

  bool PortOpen() const { return fd_ >= 0; }
  void setPortOpen(bool open);

  // Received bytes waiting to be taken; setting 0 discards them.
  int InBufferCount() const;
  void setInBufferCount(int zero);
  // Bytes handed over but not yet sent on the line; setting 0 discards them.
  int OutBufferCount() const;
  void setOutBufferCount(int zero);

  // Queues the bytes for sending (all of them, or it throws).
  void Output(const QByteArray& bytes);
  // Takes every waiting received byte.
  QByteArray Input();

 private:
  struct LineSettings;
  static LineSettings parseSettings(const QString& text);
  void apply(const LineSettings& s) const;
  void requireOpen(const char* what) const;

  int fd_ = -1;
  int commPort_ = 1;
  int inputMode_ = 0;
  QString settings_ = QStringLiteral("9600,n,8,1");
  QString openPath_;
  Resolver resolver_;
};

// Serial devices present on this machine: USB adapters (ttyUSB*, ttyACM*) first, then the
// others, each group in natural name order ("ttyUSB2" before "ttyUSB10").
QStringList serialDevices();
// The n-th (1-based) of them, or an empty text.
QString serialDeviceFor(int number);

// Natural order of device names: digit runs compare by value.
bool naturalLess(const QString& a, const QString& b);

}  // namespace platform
