// The online power adjust and the PC date stamp.
#include "link_bench.h"

#include "link/modCommun.h"
#include "link/protocol.h"

#include <QTimeZone>

namespace {

using PowerAdjust = RadioBench;

// Each ComAdjPwr call is expected to give one PowerAdjust control followed by one Release, and to
// send the same run of four frame commands, so two calls give the four-entry control list and the
// eight-entry command order checked below.
TEST_F(PowerAdjust, SendsTheValueWithItsSelectorThenReleases) {
  modCommun::ComAdjPwr(1, 0x00);
  ASSERT_EQ(gintComErr, 0);
  modCommun::ComAdjPwr(0, 0xFF);
  ASSERT_EQ(gintComErr, 0);
  const auto controls = radio.controls();
  ASSERT_EQ(controls.size(), 4);
  EXPECT_EQ(controls[0].kind, radio::Control::PowerAdjust);
  EXPECT_TRUE(controls[0].nonZeroSelector);
  EXPECT_EQ(controls[0].value, 0x00);
  EXPECT_EQ(controls[1].kind, radio::Control::Release);
  EXPECT_FALSE(controls[2].nonZeroSelector);
  EXPECT_EQ(controls[2].value, 0xFF);
  EXPECT_EQ(controls[3].kind, radio::Control::Release);

  QList<std::uint8_t> order;
  for (const radio::Frame& f : radio.frames()) order << f.command;
  EXPECT_EQ(order, (QList<std::uint8_t>{0x31, 0x32, 0x38, 0x38, 0x31, 0x32, 0x38, 0x38}));
  // 5A 38 block, block 2, the zero selector, FF, then the frame sum.
  const QByteArray adjust = radio.frames(protocol::kControl)[2].bytes;
  EXPECT_EQ(adjust.left(12), QByteArray::fromHex("5A38F0A45957241086" "6855" "FF"));
  // The frame sum starts at 0x5AA5, adds each of the 12 leading bytes and keeps the low 16 bits;
  // rightJustified pads to four hex digits so a small sum such as 0x0ABC still compares as two
  // bytes.
  std::uint32_t sum = 0x5AA5;
  for (int i = 0; i < 12; ++i) sum += static_cast<std::uint8_t>(adjust[i]);
  EXPECT_EQ(adjust.mid(12), QByteArray::fromHex(QByteArray::number(sum % 65536, 16).rightJustified(4, '0')));
}

// Built in UTC so the fields DateCodeOf sees are exactly the ones passed, whatever the local zone.
QDateTime at(int y, int m, int d, int h, int min) {
  return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone::utc());
}

// The expected codes hold the year modulo 100 and the month as plain bytes (2013 gives 0x0D,
// October 0x0A), and the day and hour as BCD (hour 10 gives 0x10). Minutes are dropped, so 9:59
// still codes hour 09.
TEST(DateStamp, PacksYearMonthDayAndHourInBcd) {
  EXPECT_EQ(modCommun::DateCodeOf(at(2013, 10, 1, 9, 59)), 0x0D0A0109);
  EXPECT_EQ(modCommun::DateCodeOf(at(2013, 10, 1, 10, 0)), 0x0D0A0110);
  EXPECT_EQ(modCommun::DateCodeOf(at(2009, 1, 5, 23, 30)), 0x09010523);
  EXPECT_EQ(modCommun::DateCodeOf(at(2100, 6, 1, 0, 0)), 0x00060100);
  EXPECT_LT(modCommun::DateCodeOf(at(2100, 12, 31, 23, 0)), modCommun::DateCodeOf(at(2001, 1, 1, 0, 0)));
  EXPECT_EQ(modCommun::DateCodeOf(QDateTime()), 0x0C0C0109);  // no date: 1 December 2012, 9 h
  const QDateTime now = QDateTime::currentDateTime();
  const std::int32_t stamp = modCommun::GetDateCode();
  // Either hour is accepted, so an hour boundary passing between the two reads of the clock does
  // not fail the test.
  EXPECT_TRUE(stamp == modCommun::DateCodeOf(now) || stamp == modCommun::DateCodeOf(now.addSecs(3600)));
}

}  // namespace
