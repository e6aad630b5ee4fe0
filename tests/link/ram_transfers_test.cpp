// RAM transfers against the simulated radio.
#include "link_bench.h"

#include "core/image.h"
#include "link/modCommun.h"
#include "link/protocol.h"

#include <QRandomGenerator>

namespace {

using Kind = modCommun::TransferKind;
using protocol::kMemoryRead;
using protocol::kMemoryWrite;

class RamTransfers : public RadioBench {
 protected:
  // Random contents make a copy of the wrong range or of stale bytes show up as a mismatch.
  static QByteArray randomBytes(int n) {
    QByteArray b(n, 0);
    for (char& c : b) c = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return b;
  }
  static QByteArray image(const std::uint8_t* data, int address, int n) {
    return QByteArray(reinterpret_cast<const char*>(data + address), n);
  }
};

// The range 0x30 to 0xFF inclusive is 208 (0xD0) bytes. The write frame is 221 bytes: 11 header
// bytes ending with the address 0030 and the count 00D0, then the 208 data bytes, then a two-byte
// sum.
TEST_F(RamTransfers, InternalRamWriteOfTheDefaultRange) {
  const QByteArray bytes = randomBytes(208);
  std::copy(bytes.begin(), bytes.end(), gbytInRamDat.begin() + 0x30);
  modCommun::ComWriteInRam(0x30, 0xFF);
  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(radio.inRam().mid(0x30), bytes);
  const QByteArray frame = radio.frames(kMemoryWrite)[0].bytes;
  EXPECT_EQ(frame.size(), 221);
  EXPECT_EQ(frame.left(11), QByteArray::fromHex("5A37C20D53A5" "37" "0030" "00D0"));
  EXPECT_EQ(radio.frames(0x32)[0].bytes.mid(6), QByteArray::fromHex("E67FCF"));
  EXPECT_EQ(seen.statuses, (QStringList{"Try To Write...", "Writing...50 %", "Writing...100 %", "Write Successful"}));
  // RAM transfers report progress only through status text, so gintComPercent is expected to stay
  // at zero throughout.
  EXPECT_EQ(gintComPercent, 0);  // RAM transfers show their percent as text only
  EXPECT_EQ(seen.events, (QStringList{"WrInRam started", "WrInRam ended ok"}));
  EXPECT_EQ(seen.ramRanges, (QList<std::tuple<Kind, int, int>>{{Kind::WriteInRam, 0x30, 0xFF}}));
  EXPECT_EQ(gintComBusy, 0);
}

// The range 0 to 255 asks for 256 bytes, so the request carries the count 0100. It is 11 bytes
// plus a sum taken over all 11 of them.
TEST_F(RamTransfers, ExternalRamReadOfTheDefaultRange) {
  const QByteArray bytes = randomBytes(256);
  radio.setExtRam(0, bytes);
  modCommun::ComReadExtRam(0, 255);
  ASSERT_EQ(gintComErr, 0);
  const QByteArray request = radio.frames(kMemoryRead)[0].bytes;
  std::uint32_t sum = 0x5AA5;
  for (int i = 0; i < 11; ++i) sum += static_cast<std::uint8_t>(request[i]);
  EXPECT_EQ(request, QByteArray::fromHex("5A36C01AA9AE" "85" "0000" "0100") +
                         QByteArray::fromHex(QByteArray::number(sum % 65536, 16).rightJustified(4, '0')));
  EXPECT_EQ(image(gbytExtRamDat.data(), 0, 256), bytes);
  EXPECT_EQ(seen.ramRanges, (QList<std::tuple<Kind, int, int>>{{Kind::ReadExtRam, 0, 255}}));
  EXPECT_EQ(seen.events.last(), QStringLiteral("RdExtRam ended ok"));
  EXPECT_EQ(seen.statuses, (QStringList{"Try To Read.....", "Reading...50 %", "Reading...100 %", "Read Successful"}));
}

// Write frames sum 0x5AA5 plus the data bytes alone, not the header, mod 65536. For example, 208
// bytes of 0xFF add 53040, and 23205 + 53040 = 76245, which wraps to 10709 = 0x29D5.
TEST_F(RamTransfers, WriteFramesCarryTheDataSum) {
  struct Case { int address; QByteArray bytes; QByteArray sum; };
  const Case cases[] = {
      {0x40, QByteArray::fromHex("01"), QByteArray::fromHex("5AA6")},          // one byte: 0x5AA5 + it
      {0x40, QByteArray::fromHex("0102"), QByteArray::fromHex("5AA8")},
      {0x30, QByteArray(16, 0), QByteArray::fromHex("5AA5")},                  // all zero
      {0x30, QByteArray(208, char(0xFF)), QByteArray::fromHex("29D5")},        // wraps around
  };
  for (const Case& c : cases) {
    // Clearing the log makes frames(kMemoryWrite)[0] the frame of this case rather than of an
    // earlier one.
    radio.clearLog();
    std::copy(c.bytes.begin(), c.bytes.end(), gbytInRamDat.begin() + c.address);
    // The last address is inclusive, so n bytes from address a end at a + n - 1.
    modCommun::ComWriteInRam(c.address, c.address + int(c.bytes.size()) - 1);
    ASSERT_EQ(gintComErr, 0);
    const QByteArray frame = radio.frames(kMemoryWrite)[0].bytes;
    EXPECT_EQ(frame.mid(11, c.bytes.size()), c.bytes);
    EXPECT_EQ(frame.right(2), c.sum) << c.bytes.size();
  }
}

// Only the first reply is spoiled, so there is one retry (gintComTry 1). The retry repeats the
// 0x31 step and shows 50 % a second time before the transfer completes normally.
TEST_F(RamTransfers, AFailedDataStepIsRetriedFromTheWakeStep) {
  radio.setInRam(0x30, randomBytes(208));
  radio.changeReplyByte(kMemoryRead, 9, 1, 1);  // the count echo of the first reply is off
  modCommun::ComReadInRam(0x30, 0xFF);
  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(gintComTry, 1);
  EXPECT_EQ(radio.frameCount(0x31), 2);
  EXPECT_EQ(seen.statusesStartingWith("Reading..."), (QStringList{"Reading...50 %", "Reading...50 %", "Reading...100 %"}));
  EXPECT_EQ(image(gbytInRamDat.data(), 0x30, 208), radio.inRam().mid(0x30));
  EXPECT_EQ(seen.ramRanges, (QList<std::tuple<Kind, int, int>>{{Kind::ReadInRam, 0x30, 0xFF}}));
}

// With 1000 spoiled replies every one of the 25 attempts fails. Only attempts 11 to 25 carry a
// numbered retry text. The target buffer keeps its fill, and no range is reported, because both
// happen only after a successful read.
TEST_F(RamTransfers, AReadThatAlwaysFailsChangesNothing) {
  radio.setExtRam(0, randomBytes(64));
  gbytExtRamDat.fill(0x11);
  gbytInRamDat.fill(0x22);
  radio.changeReplyByte(kMemoryRead, 7, 1, 1000);  // every reply echoes a wrong address
  modCommun::ComReadExtRam(0, 63);
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(image(gbytExtRamDat.data(), 0, 64), QByteArray(64, 0x11));
  EXPECT_TRUE(seen.ramRanges.isEmpty());
  EXPECT_EQ(seen.events.last(), QStringLiteral("RdExtRam ended failed"));
  EXPECT_EQ(seen.statuses.last(), QStringLiteral("Read Failed"));
  QStringList retries;
  for (int n = 11; n <= 25; ++n) retries << QStringLiteral("Try To Read..... %1").arg(n);
  EXPECT_EQ(seen.statusesStartingWith("Try To Read..... "), retries);
  EXPECT_EQ(radio.frameCount(kMemoryRead), 25);
  EXPECT_TRUE(seen.events.contains(QStringLiteral("stop visible")));
  EXPECT_FALSE(seen.stopVisible);

  // The 1000-reply spoil still applies here, so the 16-byte internal read from 0x30 to 0x3F fails
  // in the same way and leaves 0x22 in place.
  modCommun::ComReadInRam(0x30, 0x3F);
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(image(gbytInRamDat.data(), 0x30, 16), QByteArray(16, 0x22));
  EXPECT_EQ(seen.events.last(), QStringLiteral("RdInRam ended failed"));
}

// tickStopWhenShown ticks the stop box as soon as it appears. The transfer therefore ends after
// exactly 9 write frames, the ninth failure being the one that shows the box.
TEST_F(RamTransfers, TheStopBoxShowsFromTheNinthFailure) {
  radio.changeReplyByte(kMemoryWrite, 2, 1, 1000);
  seen.tickStopWhenShown = true;
  modCommun::ComWriteInRam(0x30, 0x30);
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(radio.frameCount(kMemoryWrite), 9);
  EXPECT_EQ(seen.statuses.last(), QStringLiteral("Write Fail"));
}

// The table traces the limits. A write of 0..1487 (1488 bytes) is accepted and 0..1488 is refused.
// A read of 1300..2789 (1490 bytes) is accepted and 0..1490 is refused. A start at 2800 lies
// beyond external RAM.
TEST_F(RamTransfers, RangesAreCheckedBeforeThePortOpens) {
  // Ranges as the service window passes them: addresses, -1 when its list has no choice.
  struct Case { const char* what; void (*run)(int, int); bool write; int first, last; int bytes; };
  const Case cases[] = {
      {"no range chosen", modCommun::ComWriteExtRam, true, -1, -1, 0},
      {"first after last", modCommun::ComReadExtRam, false, 10, 9, 0},
      {"beyond internal RAM", modCommun::ComWriteInRam, true, 0x30, 0x100, 0},
      {"longest write", modCommun::ComWriteExtRam, true, 0, 1487, 1488},
      {"one byte too long to write", modCommun::ComWriteExtRam, true, 0, 1488, 0},
      {"longest read", modCommun::ComReadExtRam, false, 1300, 2789, 1490},
      {"one byte too long to read", modCommun::ComReadExtRam, false, 0, 1490, 0},
      {"beyond external RAM", modCommun::ComReadExtRam, false, 2800, 2816, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    radio.clearLog();
    seen.statuses.clear();
    c.run(c.first, c.last);
    // A bytes value of zero marks a range that must be refused before any frame is sent, with only
    // the failure text shown.
    EXPECT_EQ(gintComErr, c.bytes ? 0 : -1);
    if (!c.bytes) {
      EXPECT_TRUE(radio.frames().isEmpty());
      EXPECT_EQ(seen.statuses, QStringList{c.write ? QStringLiteral("Write Fail") : QStringLiteral("Read Failed")});
    } else {
      const auto frames = radio.frames(c.write ? kMemoryWrite : kMemoryRead);
      ASSERT_EQ(frames.size(), 1);
      EXPECT_EQ(frames[0].bytes.size(), c.write ? 13 + c.bytes : 13);
      // Bytes 9 and 10 of each frame hold the byte count, high byte first.
      EXPECT_EQ((static_cast<std::uint8_t>(frames[0].bytes[9]) << 8) | static_cast<std::uint8_t>(frames[0].bytes[10]), c.bytes);
    }
  }
}

// Port 2 is expected not to open here. The transfer ends with a single failure text after the port
// dialog has been shown exactly once.
TEST_F(RamTransfers, APortThatDoesNotOpenEndsWithAFailureText) {
  gintComPort = 2;
  modCommun::ComWriteInRam(0x30, 0x3A);
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(seen.statuses, QStringList{"Write Fail"});
  EXPECT_EQ(seen.portDialogs, 1);
}

}  // namespace
