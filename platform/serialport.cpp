/*
 * Drives one serial line through a raw, non-blocking termios descriptor, and throws RuntimeError
 * naming the device on every failure. setPortOpen parses settings_, resolves the port number to a
 * path, opens and locks the character device, then configures it with apply, which setSettings
 * also calls on an open port. The other members need an open port and use fd_ and openPath_, which
 * are always set and cleared together. serialDevices and naturalLess give the default numbering
 * used when no resolver is set.
 */
#include "platform/serialport.h"

#include "platform/errortrap.h"
#include "platform/serialspeed.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

struct SerialPort::LineSettings {
  int baud = 9600;
  QChar parity = u'n';
  int dataBits = 8;
  // Doubled so that 1.5 fits an int; apply sets CSTOPB for any value above 2, so 1.5 and 2 give
  // the same line.
  int stopBits2 = 2;  // stop bits times two (1, 1.5, 2 -> 2, 3, 4)
};

namespace {

QString systemError(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

[[noreturn]] void fail(const QString& text) { throw RuntimeError(text); }

// Turns an errno from stat, open or flock into a message; codes not listed get the system's own
// text.
QString openFailure(const QString& path, int err) {
  switch (err) {
    case EACCES:
    case EPERM:
      return QStringLiteral(
                 "%1: permission denied. Your user needs access to this device (on most "
                 "systems, membership of the dialout group).")
          .arg(path);
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return QStringLiteral("%1: no such device").arg(path);
    case EBUSY:
      return QStringLiteral("%1: in use by another program").arg(path);
    default:
      return QStringLiteral("%1: %2").arg(path, systemError(err));
  }
}

// B0 stands for a rate with no termios constant; apply then sets that rate through
// setArbitrarySpeed.
speed_t standardSpeed(int baud) {
  switch (baud) {
    case 50: return B50;
    case 75: return B75;
    case 110: return B110;
    case 134: return B134;
    case 150: return B150;
    case 200: return B200;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 1800: return B1800;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    case 460800: return B460800;
    case 921600: return B921600;
    default: return B0;
  }
}

}  // namespace

SerialPort::SerialPort() = default;

SerialPort::~SerialPort() {
  if (fd_ >= 0) ::close(fd_);
}

void SerialPort::setCommPort(int number) {
  if (PortOpen()) fail(QStringLiteral("COM%1: the port is already open").arg(commPort_));
  if (number < 1 || number > 16) fail(QStringLiteral("invalid port number %1").arg(number));
  commPort_ = number;
}

void SerialPort::setResolver(Resolver resolver) { resolver_ = std::move(resolver); }

QString SerialPort::deviceFor(int number) const {
  return resolver_ ? resolver_(number) : serialDeviceFor(number);
}

// Splits on commas into exactly four fields, each trimmed, with parity lower-cased: " 19200 , E ,
// 7 , 1.5 " gives baud 19200, parity 'e', 7 data bits and stopBits2 3. Any bad field throws with
// the whole text.
SerialPort::LineSettings SerialPort::parseSettings(const QString& text) {
  const QStringList parts = text.split(u',');
  auto bad = [&]() { fail(QStringLiteral("invalid port settings \"%1\"").arg(text)); };
  if (parts.size() != 4) bad();
  LineSettings s;
  bool ok = false;
  s.baud = parts[0].trimmed().toInt(&ok);
  if (!ok || s.baud <= 0) bad();
  const QString parity = parts[1].trimmed().toLower();
  if (parity.size() != 1 || !QStringLiteral("neoms").contains(parity[0])) bad();
  s.parity = parity[0];
  s.dataBits = parts[2].trimmed().toInt(&ok);
  if (!ok || s.dataBits < 5 || s.dataBits > 8) bad();
  const QString stop = parts[3].trimmed();
  if (stop == u"1")
    s.stopBits2 = 2;
  else if (stop == u"1.5")
    s.stopBits2 = 3;
  else if (stop == u"2")
    s.stopBits2 = 4;
  else
    bad();
  return s;
}

// Parsing and, on an open port, applying both come before the store, so a text that throws leaves
// the previous settings in force.
void SerialPort::setSettings(const QString& text) {
  const LineSettings s = parseSettings(text);
  if (PortOpen()) apply(s);
  settings_ = text;
}

void SerialPort::apply(const LineSettings& s) const {
  termios t{};
  if (tcgetattr(fd_, &t) != 0)
    fail(QStringLiteral("%1: %2").arg(openPath_, systemError(errno)));
  // Raw mode first; then flow control, input parity checks and modem-control lines are turned off,
  // and the size, stop and parity bits are cleared for the flags set below.
  cfmakeraw(&t);
  t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK);
  t.c_cflag |= CLOCAL | CREAD;
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | CSTOPB | PARENB | PARODD | CMSPAR | CRTSCTS);
  switch (s.dataBits) {
    case 5: t.c_cflag |= CS5; break;
    case 6: t.c_cflag |= CS6; break;
    case 7: t.c_cflag |= CS7; break;
    default: t.c_cflag |= CS8; break;
  }
  if (s.stopBits2 > 2) t.c_cflag |= CSTOPB;
  if (s.parity == u'e') t.c_cflag |= PARENB;
  if (s.parity == u'o') t.c_cflag |= PARENB | PARODD;
  if (s.parity == u'm') t.c_cflag |= PARENB | PARODD | CMSPAR;
  if (s.parity == u's') t.c_cflag |= PARENB | CMSPAR;
  // A read returns at once with whatever has arrived, never waiting for a byte count or a timeout.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  const speed_t speed = standardSpeed(s.baud);
  if (speed != B0) {
    cfsetispeed(&t, speed);
    cfsetospeed(&t, speed);
  }
  if (tcsetattr(fd_, TCSANOW, &t) != 0)
    fail(QStringLiteral("%1: cannot apply the settings %2 (%3)")
             .arg(openPath_, settings_, systemError(errno)));
  // A rate without a constant is set after tcsetattr, so that call cannot overwrite it; a refusal
  // throws with the other settings already applied.
  if (speed == B0 && !detail::setArbitrarySpeed(fd_, s.baud))
    fail(QStringLiteral("%1: the line speed %2 is not supported").arg(openPath_).arg(s.baud));
}

void SerialPort::setPortOpen(bool open) {
  if (!open) {
    if (fd_ >= 0) {
      // fd_ is cleared before close, so the port counts as closed even when close reports an
      // error; EINTR is not treated as one.
      const int fd = fd_;
      fd_ = -1;
      openPath_.clear();
      if (::close(fd) != 0 && errno != EINTR)
        fail(QStringLiteral("COM%1: %2").arg(commPort_).arg(systemError(errno)));
    }
    return;
  }
  if (PortOpen()) fail(QStringLiteral("COM%1: the port is already open").arg(commPort_));
  const LineSettings settings = parseSettings(settings_);
  const QString path = deviceFor(commPort_);
  if (path.isEmpty()) fail(QStringLiteral("COM%1: no serial device for this number").arg(commPort_));

  const QByteArray native = QFile::encodeName(path);
  struct stat st {};
  // A missing path or anything other than a character device is refused before open, so no plain
  // file or FIFO is opened.
  if (::stat(native.constData(), &st) != 0) fail(openFailure(path, errno));
  if (!S_ISCHR(st.st_mode)) fail(QStringLiteral("%1: not a serial device").arg(path));

  const int fd = ::open(native.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) fail(openFailure(path, errno));
  auto refuse = [&](const QString& text) {
    ::close(fd);
    fail(text);
  };
  // The type is checked again on the open descriptor and non-terminals are refused; refuse closes
  // fd before throwing.
  if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode) || !::isatty(fd))
    refuse(QStringLiteral("%1: not a serial device").arg(path));
  // When another opener holds the lock, the caller gets the "in use" message.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    refuse(errno == EWOULDBLOCK ? openFailure(path, EBUSY) : openFailure(path, errno));

  // Both are set before apply, which uses them; any failure in apply or the flush closes the
  // descriptor and leaves the port closed.
  fd_ = fd;
  openPath_ = path;
  try {
    apply(settings);
    tcflush(fd_, TCIOFLUSH);
  } catch (...) {
    ::close(fd_);
    fd_ = -1;
    openPath_.clear();
    throw;
  }
}

void SerialPort::requireOpen(const char* what) const {
  if (!PortOpen())
    fail(QStringLiteral("COM%1: %2 while the port is closed").arg(commPort_).arg(QLatin1String(what)));
}

int SerialPort::InBufferCount() const {
  requireOpen("reading the input count");
  int n = 0;
  if (::ioctl(fd_, FIONREAD, &n) != 0)
    fail(QStringLiteral("%1: %2").arg(openPath_, systemError(errno)));
  return n;
}

void SerialPort::setInBufferCount(int zero) {
  requireOpen("discarding input");
  if (zero == 0) tcflush(fd_, TCIFLUSH);
}

int SerialPort::OutBufferCount() const {
  requireOpen("reading the output count");
  int n = 0;
  if (::ioctl(fd_, TIOCOUTQ, &n) != 0)
    fail(QStringLiteral("%1: %2").arg(openPath_, systemError(errno)));
  return n;
}

void SerialPort::setOutBufferCount(int zero) {
  requireOpen("discarding output");
  // Only bytes still waiting to go out are discarded. (On a pseudo-terminal the driver would
  // also throw away what already went out but the far end has not read yet.)
  if (zero == 0 && OutBufferCount() > 0) tcflush(fd_, TCOFLUSH);
}

// Writes until every byte is accepted: a partial write advances done, EINTR retries, and a full
// driver buffer (EAGAIN) waits up to 5 seconds for room before failing; an interrupted poll just
// loops.
void SerialPort::Output(const QByteArray& bytes) {
  requireOpen("sending");
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n > 0) {
      done += n;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
      fail(QStringLiteral("%1: %2").arg(openPath_, systemError(errno)));
    // The driver's buffer is full: wait until it takes more, but not forever.
    pollfd p{fd_, POLLOUT, 0};
    const int r = ::poll(&p, 1, 5000);
    if (r == 0) fail(QStringLiteral("%1: the data cannot be sent").arg(openPath_));
    if (r < 0 && errno != EINTR) fail(QStringLiteral("%1: %2").arg(openPath_, systemError(errno)));
  }
}

// Reads 4096-byte chunks until the driver has nothing left, shown by a zero read or EAGAIN, and
// returns them joined; an empty array means nothing was waiting.
QByteArray SerialPort::Input() {
  requireOpen("receiving");
  QByteArray all;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) {
      all.append(buffer, n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
      fail(QStringLiteral("%1: %2").arg(openPath_, systemError(errno)));
    break;
  }
  return all;
}

namespace {
// Strips leading zeros but keeps the last digit, so "007" gives "7" and "000" gives "0".
QString withoutLeadingZeros(QString digits) {
  qsizetype k = 0;
  while (k + 1 < digits.size() && digits[k] == u'0') ++k;
  return digits.mid(k);
}
}  // namespace

// Walks both names together; digit runs compare by value, first by length without leading zeros,
// then digit by digit, so "ttyUSB2" against "ttyUSB10" compares "2" with "10" and is less. Runs
// such as "01" and "1" count as equal and the walk goes on; other characters compare by code.
bool naturalLess(const QString& a, const QString& b) {
  qsizetype i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i].isDigit() && b[j].isDigit()) {
      qsizetype ei = i, ej = j;
      while (ei < a.size() && a[ei].isDigit()) ++ei;
      while (ej < b.size() && b[ej].isDigit()) ++ej;
      const QString ta = withoutLeadingZeros(a.mid(i, ei - i));
      const QString tb = withoutLeadingZeros(b.mid(j, ej - j));
      if (ta.size() != tb.size()) return ta.size() < tb.size();
      if (ta != tb) return ta < tb;
      i = ei;
      j = ej;
      continue;
    }
    if (a[i] != b[j]) return a[i] < b[j];
    ++i;
    ++j;
  }
  // Once one name is used up, the one with fewer characters left comes first; equal names give
  // false.
  return a.size() - i < b.size() - j;
}

QStringList serialDevices() {
  // Every terminal device the kernel ties to hardware is listed under /sys/class/tty with a
  // "device" entry; on-board UARTs that are not fitted report type 0.
  const QDir sys(QStringLiteral("/sys/class/tty"));
  QStringList usb, others;
  for (const QString& name : sys.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
    // An entry is skipped when its device link is missing, its type file reads 0, or no /dev node
    // exists; a type file that cannot be opened skips nothing.
    if (!QFileInfo::exists(sys.filePath(name + QStringLiteral("/device")))) continue;
    QFile type(sys.filePath(name + QStringLiteral("/type")));
    if (type.open(QIODevice::ReadOnly) && type.readAll().trimmed() == "0") continue;
    const QString path = QStringLiteral("/dev/") + name;
    if (!QFileInfo::exists(path)) continue;
    (name.startsWith(QStringLiteral("ttyUSB")) || name.startsWith(QStringLiteral("ttyACM")) ? usb : others)
        .append(path);
  }
  std::sort(usb.begin(), usb.end(), naturalLess);
  std::sort(others.begin(), others.end(), naturalLess);
  return usb + others;
}

// The list is built afresh on each call, so the device behind a number moves when adapters are
// plugged in or removed; numbers outside 1..count give an empty text.
QString serialDeviceFor(int number) {
  const QStringList all = serialDevices();
  return number >= 1 && number <= all.size() ? all[number - 1] : QString();
}

}  // namespace platform
