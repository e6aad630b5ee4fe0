// Waking and identifying the radio, against the simulated radio.
#include "link_bench.h"

#include "link/modCommun.h"
#include "link/protocol.h"

namespace {

using Identification = RadioBench;
using protocol::kHello;
using protocol::kMemoryRead;

// Memory reads of the special flag (area 0x85, address 0x00F1) the radio received.
int flagReads(const radio::SimulatedRadio& radio) {
  // Counts only memory reads whose bytes 6 to 10 match that flag request, so the identification's
  // own memory reads are left out.
  int n = 0;
  for (const radio::Frame& f : radio.frames(kMemoryRead))
    if (f.bytes.mid(6, 5) == QByteArray::fromHex("8500F10001")) ++n;
  return n;
}

TEST_F(Identification, KeepsTheRadiosIdentificationBytes) {
  // The four bytes at external RAM 0x02FB must reappear in gbytRxDat[6..9], between the five stamp
  // bytes at [1..5] and the model byte 118 at [10]. Bytes [13..18] hold the six signature bytes.
  radio.setExtRam(0x02FB, QByteArray::fromHex("11223344"));
  gintUserCom = -1;
  modCommun::ComIdentRadio();
  ASSERT_EQ(gintComErr, 0);
  const QByteArray expected = QByteArray::fromHex("103A076876") + QByteArray::fromHex("11223344") +
                              QByteArray(1, char(118));
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(gbytRxDat.at(static_cast<std::size_t>(1 + i)), static_cast<std::uint8_t>(expected[i])) << i + 1;
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(gbytRxDat.at(static_cast<std::size_t>(13 + i)), QByteArray::fromHex("5B323E3E3E3E")[i] & 0xFF);
  // RadioModelCode reads gbytRxDat[10], as the model code test below also shows.
  EXPECT_EQ(modCommun::RadioModelCode(), 118);
  EXPECT_EQ(flagReads(radio), 0);
  // SetUp cleared the list after its own SetComBps(6), so this single entry is the
  // identification's own choice, shown as 9600 baud.
  EXPECT_EQ(seen.ratesChosen, QList<int>{6});
  EXPECT_EQ(linkPort().Settings(), QStringLiteral("9600,n,8,2"));
  EXPECT_TRUE(seen.messages.isEmpty());
  // Wake-up run, then the identification run.
  const QStringList twice{QStringLiteral("Communication success"), QStringLiteral("Communication success")};
  EXPECT_EQ(seen.statuses, twice);
}

TEST_F(Identification, AcceptsOrRefusesByTheModelRule) {
  struct Case {
    const char* name;
    std::int16_t user;
    bool signature;
    std::uint8_t yearMonth;
    std::uint8_t flag;
    bool accepted;
    int flagRead;
  };
  // Only a user transfer (gintUserCom -1) from a radio without the signature looks at the stamp's
  // second byte. 0x2B passes, 0x2C needs the special flag read, and only a flag of 0xFF then lets
  // the radio through.
  const Case cases[] = {
      {"factory transfer, any radio", 0, false, 0x3A, 0x00, true, 0},
      {"user, signature", -1, true, 0x3A, 0x00, true, 0},
      {"user, no signature, 0x2B", -1, false, 0x2B, 0x00, true, 0},
      {"user, no signature, 0x2C", -1, false, 0x2C, 0x00, false, 1},
      {"user, no signature, 0x2C, flag FF", -1, false, 0x2C, 0xFF, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    radio.clearLog();
    seen.messages.clear();
    seen.dialogStatuses.clear();
    radio.setSignature(c.signature ? QByteArray::fromHex("5B323E3E3E3E") : QByteArray::fromHex("5B323E3E3E3F"));
    radio.setStamp(QByteArray::fromHex("10") + QByteArray(1, char(c.yearMonth)) + QByteArray::fromHex("076876"));
    radio.setSpecialFlag(c.flag);
    gintUserCom = c.user;
    modCommun::ComIdentRadio();
    EXPECT_EQ(gintComErr, c.accepted ? 0 : -1);
    EXPECT_EQ(flagReads(radio), c.flagRead);
    if (c.accepted) {
      EXPECT_TRUE(seen.messages.isEmpty());
    } else {
      ASSERT_EQ(seen.messages.size(), 1);
      EXPECT_TRUE(seen.messages[0].first.startsWith(QStringLiteral("This software Can't support this radio!")));
      EXPECT_EQ(seen.messages[0].second, QStringLiteral("Notice"));
      // A refusal is one "Notice" message whose text is also the last one given to the dialog's
      // status line.
      EXPECT_EQ(seen.dialogStatuses.last(), seen.messages[0].first);
    }
    if (c.flag == 0xFF) {
      EXPECT_EQ(gintSpecialFlagFF, -1);
      EXPECT_EQ(gbytRxDat.at(1), 0xFF);  // the flag byte took the stamp's first place
      EXPECT_EQ(gbytRxDat.at(2), c.yearMonth);
    }
  }
}

TEST_F(Identification, AFailingFlagReadIsALinkFailureNotARefusal) {
  radio.setSignature(QByteArray(6, 0));
  radio.setStamp(QByteArray::fromHex("102C076876"));
  radio.setSpecialFlag(0xFF);
  // Every flag read (after the two identification reads) echoes a wrong address.
  radio.changeReplyByte(kMemoryRead, 8, 1, 1000, 2);
  gintUserCom = -1;
  modCommun::ComIdentRadio();
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(gintSpecialFlagFF, 0);
  // The flag read is tried 25 times before identification ends as a link failure.
  // gintSpecialFlagFF stays 0 and no refusal message is shown.
  EXPECT_EQ(flagReads(radio), 25);
  EXPECT_TRUE(seen.messages.isEmpty());
  EXPECT_EQ(seen.statuses.last(), QStringLiteral("Communication failed"));
}

TEST_F(Identification, ARadioThatWakesAtTheThirdRunIsIdentified) {
  radio.ignoreHellos(50);  // two whole wake-up runs of 25 attempts
  modCommun::ComIdentRadio();
  EXPECT_EQ(gintComErr, 0);
  EXPECT_EQ(gintComFast, 0);
  QStringList run;
  // Each failed wake-up run reports only attempts 6 to 25 before "Communication failed", so its
  // first five tries show no text.
  for (int n = 6; n <= 25; ++n) run << QStringLiteral("Try Times %1").arg(n);
  run << QStringLiteral("Communication failed");
  const QStringList woke{QStringLiteral("Communication success"), QStringLiteral("Communication success")};
  EXPECT_EQ(seen.statuses, run + run + woke);
  // 50 unanswered hellos, then the one that woke it and the identification's own (on a busy
  // machine a reply that comes after the wake-up's short wait costs one more answered hello).
  int unanswered = 0;
  for (const radio::Frame& f : radio.frames(kHello)) unanswered += f.answered ? 0 : 1;
  EXPECT_EQ(unanswered, 50);
  EXPECT_GE(radio.frameCount(kHello) - unanswered, 2);
  EXPECT_TRUE(radio.frames(kHello).last().answered);
}

TEST_F(Identification, AStopRequestEndsTheWakeUpBeforeItsNextRun) {
  // A stop already requested ends the wake-up before any frame reaches the radio.
  gintStopCom = -1;
  modCommun::ComIdentRadio();
  EXPECT_EQ(gintComErr, -1);
  EXPECT_TRUE(radio.frames().isEmpty());
}

TEST_F(Identification, ModelCodesOutsideTheTableMeanNoVersion) {
  // Codes 100 to 125 come back unchanged, while 99 and anything from 126 up give -1.
  for (const auto& [code, expected] : {std::pair{99, -1}, {100, 100}, {118, 118}, {125, 125}, {126, -1}, {255, -1}}) {
    gbytRxDat.at(10) = static_cast<std::uint8_t>(code);
    EXPECT_EQ(modCommun::RadioModelCode(), expected) << code;
  }
}

}  // namespace
