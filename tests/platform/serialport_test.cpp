/*
 * Tests the serial port against a pseudo-terminal whose master side plays the device. The port
 * writes bytes that are read back from the master, and bytes written to the master show up in the
 * port's input count and Input. A resolver turns a port number into a device path, so each test
 * points the port at the terminal, a plain file, /dev/null or an empty path. Failures to open are
 * caught with runTrapped, and their message is checked. The tests also check how settings texts
 * are parsed, the range of port numbers, and how device names sort.
 */
#include "platform/errortrap.h"
#include "platform/serialport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

// The far end of a pseudo-terminal, as a cable to a device would be.
struct Line {
  int master = -1;
  int keeper = -1;  // keeps the line up while the port is closed
  QString path;
  Line() {
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ::grantpt(master);
    ::unlockpt(master);
    path = QString::fromLocal8Bit(::ptsname(master));
    // Terminal settings belong to the device, not to one descriptor, so tcgetattr on keeper later
    // reads back whatever the port applied. Raw mode keeps bytes from being echoed or translated
    // before the port opens.
    keeper = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    termios t{};
    ::tcgetattr(keeper, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(keeper, TCSANOW, &t);
  }
  ~Line() {
    ::close(keeper);
    ::close(master);
  }
  // Polls the master up to 100 times, 20 ms each (about 2 s at most), and stops once expected
  // bytes have arrived. It returns what it has on timeout, so a short answer fails the caller's
  // comparison instead of hanging the test.
  QByteArray read(int expected) const {
    QByteArray got;
    for (int i = 0; i < 100 && got.size() < expected; ++i) {
      pollfd p{master, POLLIN, 0};
      if (::poll(&p, 1, 20) > 0) {
        char b[256];
        const ssize_t n = ::read(master, b, sizeof b);
        if (n > 0) got.append(b, n);
      }
    }
    return got;
  }
  void write(const QByteArray& bytes) const { ASSERT_EQ(::write(master, bytes.data(), bytes.size()), bytes.size()); }
};

// The resolver ignores the port number it is given, so whatever setCommPort holds, the port opens
// this path.
platform::SerialPort::Resolver to(const QString& path) {
  return [path](int) { return path; };
}

// Returns the message passed to the failure handler, or an empty string when the open succeeded.
QString openFailure(platform::SerialPort& port) {
  QString why;
  platform::runTrapped([&] { port.setPortOpen(true); }, [&](const QString& w) { why = w; });
  return why;
}

// Sleeps in 2 ms steps, about 200 ms at most, until count bytes are waiting; it checks nothing
// itself, and the caller's expectations do.
void waitForInput(platform::SerialPort& port, int count) {
  for (int i = 0; i < 100 && port.InBufferCount() < count; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

TEST(SerialPort, MovesBytesBothWaysAndCountsThem) {
  Line line;
  platform::SerialPort port;
  port.setResolver(to(line.path));
  port.setCommPort(3);
  // Rate, parity, data bits and stop bits, which the termios checks below read back.
  port.setSettings(QStringLiteral("9600,n,8,2"));
  port.setPortOpen(true);
  ASSERT_TRUE(port.PortOpen());
  EXPECT_EQ(port.openDevice(), line.path);

  port.Output(QByteArray::fromHex("5A3197"));
  EXPECT_EQ(line.read(3), QByteArray::fromHex("5A3197"));
  // Zero once Output's bytes have left for the line.
  EXPECT_EQ(port.OutBufferCount(), 0);

  line.write(QByteArray::fromHex("5A1379C4"));
  waitForInput(port, 4);
  EXPECT_EQ(port.InBufferCount(), 4);
  EXPECT_EQ(port.Input(), QByteArray::fromHex("5A1379C4"));
  EXPECT_EQ(port.InBufferCount(), 0);

  // Setting the input count to 0 discards what is waiting.
  line.write(QByteArray("stale"));
  waitForInput(port, 5);
  port.setInBufferCount(0);
  EXPECT_EQ(port.InBufferCount(), 0);

  // The line is raw: 8 data bits, 2 stop bits, no parity, no echo, no translation.
  termios t{};
  ::tcgetattr(line.keeper, &t);
  // Read through keeper, which shares the terminal the port opened.
  EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_TRUE(t.c_cflag & CSTOPB);
  EXPECT_FALSE(t.c_cflag & PARENB);
  EXPECT_TRUE(t.c_cflag & CLOCAL);
  EXPECT_FALSE(t.c_lflag & (ECHO | ICANON));
  EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));

  port.setSettings(QStringLiteral("19200,n,8,2"));  // applies at once while open
  ::tcgetattr(line.keeper, &t);
  EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200));
  // a rate without a termios constant still goes through
  EXPECT_NO_THROW(port.setSettings(QStringLiteral("14400,n,8,2")));

  port.setPortOpen(false);
  EXPECT_FALSE(port.PortOpen());
}

TEST(SerialPort, RefusesWhatIsNoFreeSerialDevice) {
  Line line;
  QTemporaryDir dir;
  const QString plain = dir.filePath(QStringLiteral("notes.txt"));
  {
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep me");
  }
  platform::SerialPort port;

  port.setResolver(to(dir.filePath(QStringLiteral("missing"))));
  // Each kind of path gives its own message: a missing path, a regular file, a character device
  // that is no terminal, and an empty path.
  EXPECT_TRUE(openFailure(port).contains(QStringLiteral("no such device")));
  port.setResolver(to(plain));
  EXPECT_TRUE(openFailure(port).contains(QStringLiteral("not a serial device")));
  port.setResolver(to(QStringLiteral("/dev/null")));  // a character device, but no terminal
  EXPECT_TRUE(openFailure(port).contains(QStringLiteral("not a serial device")));
  port.setResolver(to(QString()));
  EXPECT_TRUE(openFailure(port).contains(QStringLiteral("no serial device")));
  EXPECT_FALSE(port.PortOpen());

  // A second opener of the same device is refused while the first holds it, and gets it
  // after the first let it go.
  platform::SerialPort first, second;
  first.setResolver(to(line.path));
  second.setResolver(to(line.path));
  first.setSettings(QStringLiteral("9600,n,8,2"));
  second.setSettings(QStringLiteral("9600,n,8,2"));
  first.setPortOpen(true);
  EXPECT_TRUE(openFailure(second).contains(QStringLiteral("in use")));
  EXPECT_THROW(first.setCommPort(2), platform::RuntimeError);  // not while open
  first.setPortOpen(false);
  // An empty message means the second port opened once the first closed.
  EXPECT_TRUE(openFailure(second).isEmpty());
}

TEST(SerialPort, SettingsTextsAreChecked) {
  platform::SerialPort port;
  for (const char* good : {"9600,n,8,2", "19200,N,8,1", "110,e,7,1.5", "256000,n,8,2"})
    EXPECT_NO_THROW(port.setSettings(QString::fromLatin1(good))) << good;
  for (const char* bad : {"", "9600", "9600,x,8,2", "9600,n,9,2", "fast,n,8,2", "9600,n,8,3", "-1,n,8,2"})
    EXPECT_THROW(port.setSettings(QString::fromLatin1(bad)), platform::RuntimeError) << bad;
  // The last accepted text was 256000,n,8,2, and none of the bad texts replaced it.
  EXPECT_EQ(port.Settings(), QStringLiteral("256000,n,8,2"));  // a refused text changes nothing
  // Numbers 0 and 17 are refused here, while the first test opens with 3.
  EXPECT_THROW(port.setCommPort(0), platform::RuntimeError);
  EXPECT_THROW(port.setCommPort(17), platform::RuntimeError);
}

TEST(SerialPort, DeviceNamesSortNaturally) {
  QStringList names{QStringLiteral("ttyUSB10"), QStringLiteral("ttyUSB2"), QStringLiteral("ttyS1"),
                    QStringLiteral("ttyACM0")};
  // Runs of digits compare as numbers, so ttyUSB2 comes before ttyUSB10; the rest compares as
  // text: ttyACM, ttyS, ttyUSB.
  std::sort(names.begin(), names.end(), platform::naturalLess);
  EXPECT_EQ(names, (QStringList{QStringLiteral("ttyACM0"), QStringLiteral("ttyS1"), QStringLiteral("ttyUSB2"),
                                QStringLiteral("ttyUSB10")}));
  // Whatever this machine has: USB adapters come first.
  const QStringList present = platform::serialDevices();
  // Becomes true at the first name that is not USB; any USB name after that fails, so every ttyUSB
  // or ttyACM name must come before every other name.
  bool others = false;
  for (const QString& p : present) {
    const bool usb = p.contains(QStringLiteral("ttyUSB")) || p.contains(QStringLiteral("ttyACM"));
    EXPECT_FALSE(usb && others) << p.toStdString();
    others = others || !usb;
  }
}

}  // namespace
