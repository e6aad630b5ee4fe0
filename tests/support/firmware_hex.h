#pragma once
// A small synthetic firmware image in Intel HEX form, as a version file of the firmware store
// (firmware/<model>_<version>.hex in the program folder).
#include "platform/paths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <vector>

namespace testing_support {

struct SyntheticFirmware {
  // Address ranges the image has data for, [first, end).
  std::vector<std::pair<int, int>> ranges{{0x0000, 0x0100}, {0x1C00, 0x1D00}, {0x6000, 0x6400}, {0xC700, 0xC800}};
  QByteArray stamp = QByteArray::fromHex("103A076876");
  std::uint8_t salt = 3;  // makes images of different versions differ

  // The image's byte at an address it has data for.
  std::uint8_t byteAt(int a) const {
    if (a >= 0x1C20 && a < 0x1C25) return static_cast<std::uint8_t>(stamp[a - 0x1C20]);
    return static_cast<std::uint8_t>(a * 7 + salt);
  }
  bool has(int a) const {
    for (const auto& [first, end] : ranges)
      if (a >= first && a < end) return true;
    return false;
  }

  static QString record(int address, int type, const QByteArray& data) {
    QByteArray bytes;
    bytes.append(static_cast<char>(data.size()));
    bytes.append(static_cast<char>(address >> 8));
    bytes.append(static_cast<char>(address & 0xFF));
    bytes.append(static_cast<char>(type));
    bytes.append(data);
    std::uint8_t sum = 0;
    for (char b : bytes) sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(b));
    bytes.append(static_cast<char>(static_cast<std::uint8_t>(-sum)));
    return u':' + QString::fromLatin1(bytes.toHex().toUpper());
  }

  // The HEX text: an extended address record of segment 0, 16-byte data records, the end.
  QString text() const {
    QString out = record(0, 0x04, QByteArray(2, 0)) + QStringLiteral("\r\n");
    for (const auto& [first, end] : ranges)
      for (int a = first; a < end; a += 16) {
        QByteArray data;
        for (int i = a; i < std::min(a + 16, end); ++i) data.append(static_cast<char>(byteAt(i)));
        out += record(a, 0x00, data) + QStringLiteral("\r\n");
      }
    return out + QStringLiteral(":00000001FF\r\n");
  }

  // Writes the image as the store's file of a version; returns the path.
  QString install(int model, int version, const QString& text) const {
    QDir().mkpath(platform::inProgramFolder(QStringLiteral("firmware")));
    const QString path = platform::inProgramFolder(QStringLiteral("firmware/%1_%2.hex").arg(model).arg(version));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(text.toLatin1());
    return path;
  }
  QString install(int model, int version) const { return install(model, version, text()); }
};

}  // namespace testing_support
