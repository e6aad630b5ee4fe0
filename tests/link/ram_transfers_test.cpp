// RAM transfers against the simulated radio.
#include "link_bench.h"

#include "core/image.h"
#include "link/modCommun.h"
#include "link/protocol.h"

#include <QRandomGenerator>

namespace {

using RangeList = LinkHost::RangeList;
using protocol::kMemoryRead;
using protocol::kMemoryWrite;

class RamTransfers : public RadioBench {
 protected:
  void SetUp() override {
    RadioBench::SetUp();
    host.makeGrids();
  }
  void range(RangeList first, RangeList last, int f, int l) {
    host.ranges[first] = f;
    host.ranges[last] = l;
  }
  static QByteArray randomBytes(int n) {
    QByteArray b(n, 0);
    for (char& c : b) c = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return b;
  }
  static QByteArray image(const std::uint8_t* data, int address, int n) {
    return QByteArray(reinterpret_cast<const char*>(data + address), n);
  }
};

TEST_F(RamTransfers, InternalRamWriteOfTheDefaultRange) {
  const QByteArray bytes = randomBytes(208);
  std::copy(bytes.begin(), bytes.end(), gbytInRamDat.begin() + 0x30);
  range(RangeList::WrInRamFir, RangeList::WrInRamLast, 0, 207);
  modCommun::ComWriteInRam();
  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(radio.inRam().mid(0x30), bytes);
  const QByteArray frame = radio.frames(kMemoryWrite)[0].bytes;
  EXPECT_EQ(frame.size(), 221);
  EXPECT_EQ(frame.left(11), QByteArray::fromHex("5A37C20D53A5" "37" "0030" "00D0"));
  EXPECT_EQ(radio.frames(0x32)[0].bytes.mid(6), QByteArray::fromHex("E67FCF"));
  EXPECT_EQ(host.statuses, (QStringList{"Try To Write...", "Writing...50 %", "Writing...100 %", "Write Successful"}));
  EXPECT_EQ(gintComPercent, 0);  // RAM transfers show their percent as text only
  EXPECT_EQ(host.events, (QStringList{"WrInRam off", "WrInRam on"}));
  EXPECT_EQ(gintComBusy, 0);
}

TEST_F(RamTransfers, ExternalRamReadOfTheDefaultRange) {
  const QByteArray bytes = randomBytes(256);
  radio.setExtRam(0, bytes);
  host.gridColorBox[3] = 1;
  range(RangeList::RdExtRamFir, RangeList::RdExtRamLast, 0, 255);
  modCommun::ComReadExtRam();
  ASSERT_EQ(gintComErr, 0);
  const QByteArray request = radio.frames(kMemoryRead)[0].bytes;
  std::uint32_t sum = 0x5AA5;
  for (int i = 0; i < 11; ++i) sum += static_cast<std::uint8_t>(request[i]);
  EXPECT_EQ(request, QByteArray::fromHex("5A36C01AA9AE" "85" "0000" "0100") +
                         QByteArray::fromHex(QByteArray::number(sum % 65536, 16).rightJustified(4, '0')));
  EXPECT_EQ(image(gbytExtRamDat.data(), 0, 256), bytes);
  EXPECT_EQ(host.extRamRefreshes, (QList<std::pair<int, int>>{{0, 255}}));
  EXPECT_EQ(host.extRamSnapshots, 1);
  EXPECT_EQ(host.grids[3].color(16, 16), QColor(245, 115, 10));  // 0xFF coloured by its column
  EXPECT_EQ(host.grids[3].color(17, 1), QColor(0, 0, 0));        // 0x100 outside the range
  EXPECT_EQ(host.statuses, (QStringList{"Try To Read.....", "Reading...50 %", "Reading...100 %", "Read Successful"}));
}

TEST_F(RamTransfers, WriteFramesCarryTheDataSum) {
  struct Case { int address; QByteArray bytes; QByteArray sum; };
  const Case cases[] = {
      {0x40, QByteArray::fromHex("01"), QByteArray::fromHex("5AA6")},          // one byte: 0x5AA5 + it
      {0x40, QByteArray::fromHex("0102"), QByteArray::fromHex("5AA8")},
      {0x30, QByteArray(16, 0), QByteArray::fromHex("5AA5")},                  // all zero
      {0x30, QByteArray(208, char(0xFF)), QByteArray::fromHex("29D5")},        // wraps around
  };
  for (const Case& c : cases) {
    radio.clearLog();
    std::copy(c.bytes.begin(), c.bytes.end(), gbytInRamDat.begin() + c.address);
    range(RangeList::WrInRamFir, RangeList::WrInRamLast, c.address - 0x30, c.address - 0x30 + int(c.bytes.size()) - 1);
    modCommun::ComWriteInRam();
    ASSERT_EQ(gintComErr, 0);
    const QByteArray frame = radio.frames(kMemoryWrite)[0].bytes;
    EXPECT_EQ(frame.mid(11, c.bytes.size()), c.bytes);
    EXPECT_EQ(frame.right(2), c.sum) << c.bytes.size();
  }
}

TEST_F(RamTransfers, AFailedDataStepIsRetriedFromTheWakeStep) {
  radio.setInRam(0x30, randomBytes(208));
  range(RangeList::RdInRamFir, RangeList::RdInRamLast, 0, 207);
  radio.changeReplyByte(kMemoryRead, 9, 1, 1);  // the count echo of the first reply is off
  modCommun::ComReadInRam();
  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(gintComTry, 1);
  EXPECT_EQ(radio.frameCount(0x31), 2);
  EXPECT_EQ(host.statusesStartingWith("Reading..."), (QStringList{"Reading...50 %", "Reading...50 %", "Reading...100 %"}));
  EXPECT_EQ(image(gbytInRamDat.data(), 0x30, 208), radio.inRam().mid(0x30));
  EXPECT_EQ(host.inRamRefreshes, (QList<std::pair<int, int>>{{0x30, 0xFF}}));
}

TEST_F(RamTransfers, AReadThatAlwaysFailsChangesNothing) {
  radio.setExtRam(0, randomBytes(64));
  gbytExtRamDat.fill(0x11);
  gbytInRamDat.fill(0x22);
  range(RangeList::RdExtRamFir, RangeList::RdExtRamLast, 0, 63);
  range(RangeList::RdInRamFir, RangeList::RdInRamLast, 0, 15);
  radio.changeReplyByte(kMemoryRead, 7, 1, 1000);  // every reply echoes a wrong address
  modCommun::ComReadExtRam();
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(image(gbytExtRamDat.data(), 0, 64), QByteArray(64, 0x11));
  EXPECT_TRUE(host.extRamRefreshes.isEmpty());
  EXPECT_EQ(host.extRamSnapshots, 0);  // the external snapshot follows a successful read only
  EXPECT_EQ(host.statuses.last(), QStringLiteral("Read Failed"));
  QStringList retries;
  for (int n = 11; n <= 25; ++n) retries << QStringLiteral("Try To Read..... %1").arg(n);
  EXPECT_EQ(host.statusesStartingWith("Try To Read..... "), retries);
  EXPECT_EQ(radio.frameCount(kMemoryRead), 25);
  EXPECT_TRUE(host.events.contains(QStringLiteral("stop visible")));
  EXPECT_FALSE(host.stopVisible);

  modCommun::ComReadInRam();
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(image(gbytInRamDat.data(), 0x30, 16), QByteArray(16, 0x22));
  EXPECT_EQ(host.inRamSnapshots, 1);  // the internal snapshot is taken after every read
}

TEST_F(RamTransfers, TheStopBoxShowsFromTheNinthFailure) {
  range(RangeList::WrInRamFir, RangeList::WrInRamLast, 0, 0);
  radio.changeReplyByte(kMemoryWrite, 2, 1, 1000);
  host.tickStopWhenShown = true;
  modCommun::ComWriteInRam();
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(radio.frameCount(kMemoryWrite), 9);
  EXPECT_EQ(host.statuses.last(), QStringLiteral("Write Fail"));
}

TEST_F(RamTransfers, RangesAreCheckedBeforeThePortOpens) {
  struct Case { const char* what; void (*run)(); bool write; RangeList first, last; int f, l; int bytes; };
  const Case cases[] = {
      {"no range chosen", modCommun::ComWriteExtRam, true, RangeList::WrExtRamFir, RangeList::WrExtRamLast, -1, -1, 0},
      {"first after last", modCommun::ComReadExtRam, false, RangeList::RdExtRamFir, RangeList::RdExtRamLast, 10, 9, 0},
      {"beyond internal RAM", modCommun::ComWriteInRam, true, RangeList::WrInRamFir, RangeList::WrInRamLast, 0, 208, 0},
      {"longest write", modCommun::ComWriteExtRam, true, RangeList::WrExtRamFir, RangeList::WrExtRamLast, 0, 1487, 1488},
      {"one byte too long to write", modCommun::ComWriteExtRam, true, RangeList::WrExtRamFir, RangeList::WrExtRamLast, 0, 1488, 0},
      {"longest read", modCommun::ComReadExtRam, false, RangeList::RdExtRamFir, RangeList::RdExtRamLast, 1300, 2789, 1490},
      {"one byte too long to read", modCommun::ComReadExtRam, false, RangeList::RdExtRamFir, RangeList::RdExtRamLast, 0, 1490, 0},
      {"beyond external RAM", modCommun::ComReadExtRam, false, RangeList::RdExtRamFir, RangeList::RdExtRamLast, 2800, 2816, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    radio.clearLog();
    host.statuses.clear();
    range(c.first, c.last, c.f, c.l);
    c.run();
    EXPECT_EQ(gintComErr, c.bytes ? 0 : -1);
    if (!c.bytes) {
      EXPECT_TRUE(radio.frames().isEmpty());
      EXPECT_EQ(host.statuses, QStringList{c.write ? QStringLiteral("Write Fail") : QStringLiteral("Read Failed")});
    } else {
      const auto frames = radio.frames(c.write ? kMemoryWrite : kMemoryRead);
      ASSERT_EQ(frames.size(), 1);
      EXPECT_EQ(frames[0].bytes.size(), c.write ? 13 + c.bytes : 13);
      EXPECT_EQ((static_cast<std::uint8_t>(frames[0].bytes[9]) << 8) | static_cast<std::uint8_t>(frames[0].bytes[10]), c.bytes);
    }
  }
}

TEST_F(RamTransfers, APortThatDoesNotOpenEndsWithAFailureText) {
  gintComPort = 2;
  range(RangeList::WrInRamFir, RangeList::WrInRamLast, 0, 10);
  modCommun::ComWriteInRam();
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(host.statuses, QStringList{"Write Fail"});
  EXPECT_EQ(host.portDialogs, 1);
}

}  // namespace
