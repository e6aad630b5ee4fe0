// The Intel HEX reader, the load of HEX lines into the image and the HEX-to-source conversion
// on a fixed, seeded set of damaged files: what the reader lets through is sound record by
// record, the load stays within the image whatever lines it is given, and the conversion either
// saves a whole section or leaves its output as it was.
#include "core/hexload.h"
#include "core/image.h"
#include "firmware/modFlashSoft.h"
#include "firmware/modSoftConvert.h"
#include "support/firmware_hex.h"
#include "support/fuzz.h"
#include "support/testing.h"

#include <gtest/gtest.h>

namespace {

const QList<QByteArray> kWords = {":", "00", "01", "02", "04", "10", "1C20", "FF", "-", "+", " ", "-1", "+F",
                                  "\r\n", "\n", ":00000001FF", ":020000040000FA", "G", "ff", "103A076876"};

// A record as the reader promises it: colon, hex digit pairs, length and checksum right.
bool soundRecord(const QString& line) {
  if (!line.startsWith(u':') || line.size() < 11 || line.size() % 2 == 0) return false;
  std::uint8_t sum = 0;
  QByteArray bytes;
  for (qsizetype i = 1; i < line.size(); ++i)
    if (!QStringLiteral("0123456789ABCDEF").contains(line[i])) return false;
  bytes = QByteArray::fromHex(line.mid(1).toLatin1());
  for (char b : bytes) sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(b));
  return sum == 0 && bytes.size() == static_cast<std::uint8_t>(bytes[0]) + 5;
}

TEST(HexFuzz, WhatTheReaderTakesIsSoundAndEveryLoadStaysInTheImage) {
  testing_support::ProgramFolder folder;
  testing_support::SyntheticFirmware firmware;
  firmware.ranges = {{0x0000, 0x0040}, {0x1C00, 0x1C40}, {0xFFE0, 0x10000}};
  const QByteArray good = firmware.text().toLatin1();
  const QString stamp = QString::fromLatin1(firmware.stamp.toHex());
  ASSERT_FALSE(modFlashSoft::ReadFirmwareHex(firmware.install(118, 10, firmware.text()), stamp).isEmpty());
  testing_support::Fuzzer fuzz(4001, kWords);

  // signs and blanks where the digits of a count or an address belong; the sound file
  // written otherwise (blank lines, lower case, blanks at the line ends); then random ones
  QList<QByteArray> inputs;
  for (const QByteArray& damaged : {QByteArray(":01-00100FF\n"), QByteArray(":0-1000000FF\n:00000001FF\n"),
                                    QByteArray(": 1FFFF0001020304\n"), QByteArray(":02+FFF00AABB\n"),
                                    ":10FFFF00" + QByteArray(32, 'A') + "\n"})
    inputs << damaged + good;
  inputs << "\n\n" + good << QByteArray(good).toLower().replace("\r\n", " \n");
  for (int n = 0; n < 300; ++n)
    inputs << (n % 4 == 3 ? fuzz.sentence(fuzz.number(1, 60)) : fuzz.mutate(good, fuzz.number(1, 4)));

  const QString output = folder.path(QStringLiteral("SoftConvert.txt"));
  int taken = 0;
  for (int n = 0; n < inputs.size(); ++n) {
    SCOPED_TRACE(n);
    const QByteArray& text = inputs[n];
    const QString path = firmware.install(118, 10, QString::fromLatin1(text));
    QString why;
    const QStringList lines = modFlashSoft::ReadFirmwareHex(path, stamp, &why);
    if (lines.isEmpty()) {
      EXPECT_FALSE(why.isEmpty());
    } else {
      ++taken;
      for (const QString& line : lines) EXPECT_TRUE(soundRecord(line)) << line.toStdString();
      EXPECT_EQ(lines.last(), modFlashSoft::kEndOfFileLine);
    }

    // The load takes whatever lines it is given (lines set by code need not have passed the
    // reader): damaged lines included, it writes within the image only.
    const QList<QByteArray> raw = text.split('\n');
    for (int i = 0; i < kHexLineCount; ++i)
      gstrHexLine[static_cast<std::size_t>(i)] = i < raw.size() ? QString::fromLatin1(raw[i].trimmed()) : QString();
    gbytIicDat.fill(0x11);
    modGridFlash::HexLinesToIicDat(fuzz.number(-2, kImageSize + 2));

    const QByteArray before = testing_support::readFile(output);
    const modSoftConvert::Result converted = modSoftConvert::Convert(path, output);
    const QByteArray after = testing_support::readFile(output);
    if (converted.ok()) {
      EXPECT_TRUE(after.startsWith("[SoftConvert]\n") && after.endsWith("\nEnd Function###=###\n"));
    } else {
      EXPECT_FALSE(converted.error.isEmpty());
      EXPECT_EQ(after, before);
    }
  }
  EXPECT_GT(taken, 0) << "some mutations leave a sound file";
}

}  // namespace
