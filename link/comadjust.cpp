// The online power adjust and the PC date stamp.
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/protocol.h"

namespace modCommun {

void ComAdjPwr(int selector, std::uint8_t value) {
  // The command tables are indexed by a command's offset from kHello.
  const int mode = protocol::kModeEntry - protocol::kHello;
  const int control = protocol::kControl - protocol::kHello;
  // The request is the control head, parameter 2, one of two selector bytes chosen by whether
  // selector is zero, then the value.
  QString request = gstrComTx.at(control) + gstrComPara.at(2) +
                    (selector != 0 ? HexText(protocol::kPowerSelectorNonZero) : HexText(protocol::kPowerSelectorZero)) +
                    ByteToHex(value);
  // The frame sum covers only this request; CalcComSum skips its "TX" marker, and the high byte
  // goes before the low.
  CalcComSum(request);
  request += ByteToHex(gbytComSumH) + ByteToHex(gbytComSumL);
  // Hello, then program-mode entry, then the request and its reply, then the release group, with
  // "EN" closing the script.
  ComProcSeq(gstrComTx.at(0) + gstrComRx.at(0) + gstrComTx.at(mode) + ModeProgramCode() + gstrComRx.at(mode) +
             request + gstrComRx.at(control) + gstrComScript.at(1) + QStringLiteral("EN"));
}

std::int32_t DateCodeOf(const QDateTime& moment) {
  constexpr std::int32_t kFallback = 0x0C0C0109;  // 1 December 2012, 9 h
  if (!moment.isValid()) return kFallback;
  const QDate date = moment.date();
  // A negative year is made positive before taking its last two digits.
  const int year = date.year() < 0 ? -date.year() : date.year();
  const int hour = moment.time().hour();
  // The year's last two digits go in the top byte, then month and day; the hour goes in the low
  // byte as two decimal digits in nibbles, so 23 h gives 0x23.
  return (year % 100) * (1 << 24) + date.month() * (1 << 16) + date.day() * (1 << 8) + (hour / 10) * 16 +
         hour % 10;
}

std::int32_t GetDateCode() { return DateCodeOf(QDateTime::currentDateTime()); }

}  // namespace modCommun
