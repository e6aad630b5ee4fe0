#pragma once
// HEX files the one HEX reader (modGridFlash::ReadHexFile) refuses, each with what its refusal
// names: the line and the reason. Every reader of HEX files is tested over the same table.
#include "support/firmware_hex.h"

#include <QStringList>

#include <vector>

namespace testing_support {

struct BadHexFile {
  const char* name;
  QStringList lines;  // the file's lines, without line ends
  const char* why;    // part of the refusal
};

inline std::vector<BadHexFile> badHexFiles() {
  auto data = [](int address, const QByteArray& bytes) { return SyntheticFirmware::record(address, 0x00, bytes); };
  const QString end = QStringLiteral(":00000001FF");
  QString badSum = data(0x0010, QByteArray(4, 0x33));
  badSum.replace(badSum.size() - 2, 2, QStringLiteral("00"));
  QStringList tooLong;
  for (int n = 0; n < 4001; ++n) tooLong << data((16 * n) & 0xFFF0, QByteArray(16, 0x33));
  tooLong << end;
  return {
      {"bad checksum", {data(0, QByteArray(4, 0x33)), badSum, end}, "line 2: wrong checksum"},
      {"unknown type", {data(0, QByteArray(4, 0x33)), SyntheticFirmware::record(0, 0x06, QByteArray(2, 0)), end},
       "line 2: unknown record type"},
      {"past 0xFFFF", {data(0xFFF8, QByteArray(16, 0x33)), end}, "line 1: beyond 0xFFFF"},
      {"upper segment",
       {SyntheticFirmware::record(0, 0x04, QByteArray::fromHex("0001")), data(0, QByteArray(4, 0x33)), end},
       "line 1: beyond 0xFFFF"},
      {"segment base",
       {SyntheticFirmware::record(0, 0x02, QByteArray::fromHex("1000")), data(0, QByteArray(4, 0x33)), end},
       "line 1: beyond 0xFFFF"},
      {"no end record", {data(0, QByteArray(4, 0x33))}, "no end-of-file record"},
      {"not a record", {data(0, QByteArray(4, 0x33)), QStringLiteral("hello"), end}, "line 2: no record"},
      {"more than 4001 lines", tooLong, "more than 4001 lines"},
  };
}

}  // namespace testing_support
