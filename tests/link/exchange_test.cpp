// Exchange scripts run against the simulated radio over a real pseudo-terminal.
#include "link_bench.h"

#include "core/modShowErr.h"
#include "link/modCommun.h"
#include "link/protocol.h"
#include "link/transfer.h"
#include "support/dialogs.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

using Exchange = RadioBench;
using protocol::kHello;

QString memoryRead(const QString& address, const QString& length, int keep) {
  QString request = gstrComTx.at(5) + QStringLiteral("85") + address + length;
  modCommun::CalcComSum(request);
  request += modCommun::ByteToHex(gbytComSumH) + modCommun::ByteToHex(gbytComSumL);
  return request + gstrComRx.at(5) + QStringLiteral("85") + address + length + QStringLiteral("VA").repeated(keep);
}

QString programMode() { return gstrComTx.at(1) + modCommun::ModeProgramCode() + gstrComRx.at(1); }

TEST_F(Exchange, ACorrectReplySucceedsAtTheFirstAttempt) {
  modCommun::ComProcSeq(helloScript());
  EXPECT_EQ(gintComErr, 0);
  EXPECT_EQ(gintComTry, 0);
  EXPECT_EQ(gintComBusy, 0);
  EXPECT_FALSE(linkPort().PortOpen());
  EXPECT_EQ(seen.statuses, QStringList{QStringLiteral("Communication success")});
  EXPECT_EQ(seen.dialogStatuses, seen.statuses);  // the read/write dialog's line shows the same
  EXPECT_EQ(seen.lineSettings, QStringLiteral("9600,n,8,2"));
  EXPECT_EQ(seen.events, (QStringList{QStringLiteral("Script started"), QStringLiteral("Script ended ok")}));
  const auto frames = radio.frames();
  ASSERT_EQ(frames.size(), 1);
  EXPECT_EQ(frames[0].bytes, QByteArray::fromHex("5A31974C54EE"));
  EXPECT_TRUE(frames[0].answered);
}

TEST_F(Exchange, KeptBytesFollowEachOtherAcrossGroups) {
  gbytRxDat.fill(0xEE);
  // A send-only group first: it is sent and the run goes on without waiting for it.
  modCommun::ComProcSeq(gstrComTx.at(0) + gstrComTx.at(0) + gstrComRx.at(0) + programMode() +
                        memoryRead(QStringLiteral("02F6"), QStringLiteral("0003"), 3) +
                        memoryRead(QStringLiteral("0388"), QStringLiteral("0002"), 2) + QStringLiteral("EN"));
  ASSERT_EQ(gintComErr, 0);
  // two hellos an attempt (the late reply to the first may spoil an attempt on a busy machine)
  EXPECT_EQ(radio.frameCount(kHello), 2 * (gintComTry + 1));
  // 10 3A 07 of the stamp, then 5B 32 of the signature; the reply's two sum bytes after the
  // first three are surplus and dropped; positions after the last kept byte keep old values.
  const std::uint8_t expected[] = {0x10, 0x3A, 0x07, 0x5B, 0x32, 0xEE};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(gbytRxDat.at(static_cast<std::size_t>(i + 1)), expected[i]) << i + 1;
}

TEST_F(Exchange, AWrongByteFailsAtOnceAndEveryAttemptIsCounted) {
  radio.changeReplyByte(kHello, 3, 1, 1000);  // every hello reply is off in its fourth byte
  QElapsedTimer clock;
  clock.start();
  modCommun::ComProcSeq(helloScript());
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(radio.frameCount(kHello), 25);
  // Waiting for the time-out would take at least 1.25 s per attempt.
  EXPECT_LT(clock.elapsed(), 10000);
  QStringList expected;
  for (int n = 6; n <= 25; ++n) expected << QStringLiteral("Try Times %1").arg(n);
  expected << QStringLiteral("Communication failed");
  EXPECT_EQ(seen.statuses, expected);
  // The service window's stop box showed during the run and is hidden again at its end.
  EXPECT_EQ(seen.events.count(QStringLiteral("stop visible")), 1);
  EXPECT_FALSE(seen.stopVisible);
  EXPECT_FALSE(linkPort().PortOpen());
  EXPECT_EQ(gintComBusy, 0);
}

TEST_F(Exchange, StopBoxesShowAfterTheFirstAndAfterTheThirdFailure) {
  struct Case { int failures; bool dialogBox; bool serviceBox; };
  for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, false}, Case{3, true, true}}) {
    radio.changeReplyByte(kHello, 2, 1, c.failures);
    seen.events.clear();
    seen.dialogStopBoxShown = 0;
    modCommun::ComProcSeq(helloScript());
    EXPECT_EQ(gintComErr, 0) << c.failures;
    EXPECT_EQ(gintComTry, c.failures);
    EXPECT_EQ(seen.dialogStopBoxShown > 0, c.dialogBox) << c.failures;
    EXPECT_EQ(seen.events.contains(QStringLiteral("stop visible")), c.serviceBox) << c.failures;
    EXPECT_FALSE(seen.stopVisible);
  }
}

TEST_F(Exchange, TheServiceWindowsStopBoxEndsTheRunAfterTheThirdFailure) {
  radio.changeReplyByte(kHello, 5, 1, 1000);
  seen.tickStopWhenShown = true;
  modCommun::ComProcSeq(helloScript());
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(radio.frameCount(kHello), 3);
  EXPECT_EQ(seen.statuses, QStringList{QStringLiteral("Communication failed")});
  EXPECT_FALSE(modCommun::StopBoxTicked());
  EXPECT_FALSE(seen.stopVisible);
}

TEST_F(Exchange, AStopRequestFailsEvenACorrectRadio) {
  gintStopCom = -1;
  modCommun::ComProcSeq(helloScript());
  EXPECT_EQ(gintComErr, -1);
  // (the radio logs on its own thread; on a busy machine the last frames come a little later)
  testing_support::waitUntil([&] { return radio.frameCount(kHello) >= 25; }, 2000);
  EXPECT_EQ(radio.frameCount(kHello), 25);
  EXPECT_EQ(seen.statuses.last(), QStringLiteral("Communication failed"));
  EXPECT_EQ(gintStopCom, -1);  // a run does not clear the request
}

TEST_F(Exchange, AReplyThatStartsLateStillCountsWithinItsAllowance) {
  // The reply starts a second after the request (about 200 polling turns, under the 250 of
  // the first attempt) and then trickles in at the line rate.
  radio.setLineRate(9600);
  radio.setReplyDelay(1000, protocol::kMemoryRead);
  modCommun::ComProcSeq(gstrComTx.at(0) + gstrComRx.at(0) + programMode() +
                        memoryRead(QStringLiteral("0300"), QStringLiteral("0040"), 64) + QStringLiteral("EN"));
  EXPECT_EQ(gintComErr, 0);
  EXPECT_EQ(radio.frameCount(protocol::kMemoryRead), 1);
}

TEST_F(Exchange, WakeUpModeGivesUpOnAMissingReplyQuickly) {
  radio.ignoreHellos(1);
  gintComFast = -1;
  QElapsedTimer clock;
  clock.start();
  modCommun::ComProcSeq(helloScript());
  EXPECT_EQ(gintComErr, 0);
  EXPECT_EQ(gintComTry, 1);
  EXPECT_EQ(radio.frameCount(kHello), 2);
  // A normal wait lasts at least 250 turns of 5 ms; the wake-up's 11 turns are far shorter.
  EXPECT_LT(clock.elapsed(), 1250);
}

TEST_F(Exchange, APortThatDoesNotOpenShowsThePortDialogAndFailsWithoutText) {
  gintComPort = 2;  // points at nothing
  modCommun::ComProcSeq(helloScript());
  EXPECT_EQ(gintOpenComErr, -1);
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(seen.portDialogs, 1);
  EXPECT_TRUE(seen.statuses.isEmpty());
  EXPECT_EQ(gintComBusy, 0);
  EXPECT_TRUE(modShowErr::Notices().contains(QStringLiteral("modCommun->OpenCom")));
  EXPECT_TRUE(radio.frames().isEmpty());
}

TEST_F(Exchange, AnOpenPortStaysOpenAndKeepsItsNumber) {
  modCommun::OpenCom();
  ASSERT_EQ(gintOpenComErr, 0);
  gintComPort = 2;  // changed meanwhile: the open port is not touched
  modCommun::OpenCom();
  EXPECT_EQ(gintOpenComErr, 0);
  EXPECT_TRUE(linkPort().PortOpen());
  EXPECT_EQ(linkPort().CommPort(), 1);
  modCommun::CloseCom();
  EXPECT_FALSE(linkPort().PortOpen());
}

TEST(Waits, DelayNmsWaitsTwoMoreMillisecondsAndKeepsEventsFlowing) {
  for (int n : {0, 1, 10}) {
    QElapsedTimer clock;
    clock.start();
    modCommun::DelayNms(n);
    EXPECT_GE(clock.elapsed(), n + 2) << n;
  }
  bool ticked = false;
  QTimer::singleShot(0, [&] { ticked = true; });
  modCommun::DelayNms(5);
  EXPECT_TRUE(ticked);
}

}  // namespace
