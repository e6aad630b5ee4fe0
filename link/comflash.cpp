// Flash page transfers: the pages of a set go to the radio or come from it, one scrambled 1 KB
// frame each, every attempt over all of them, through the transfer runner.
#include "core/image.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "link/linkevents.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/modEncode.h"
#include "link/modToolCom.h"
#include "link/protocol.h"
#include "link/transfer.h"
#include "platform/decimal.h"

#include <QRandomGenerator>

namespace modCommun {
namespace {

int index(protocol::Byte command) { return command - protocol::kHello; }

QString helloGroup() { return gstrComTx.at(0) + gstrComRx.at(0); }

QString wakeScript(const QString& modeCode) {
  const int mode = index(protocol::kModeEntry);
  return helloGroup() + gstrComTx.at(mode) + modeCode + gstrComRx.at(mode) + QStringLiteral("EN");
}

// One step: tokenise and run one attempt. True when it succeeded.
bool runStep(const QString& script) {
  // ConvComCode tokenises the script and ProtocolCom runs it; the run marks a failure by setting
  // gintComErr to -1.
  ConvComCode(script);
  ProtocolCom();
  return gintComErr != -1;
}

QString percentText(int text) {
  return softFace(text) + QString::number(gintComPercent) + QStringLiteral(" %");
}

void countStep(int& done, int total) {
  ++done;
  // Example: done 1 of total 3 gives 33.
  gintComPercent = static_cast<std::int16_t>(StepPercent(done, total));
}

QString pageWriteScript(int page, std::uint8_t k) {
  const int command = index(protocol::pageWriteCommand(page));
  const std::uint8_t* plain = gbytIicDat.data() + pageAddress(page);
  std::uint8_t scrambled[kPageSize];
  ScramblePage(plain, k, scrambled);
  // The write sum is seeded with k because k travels in the frame after the scrambled bytes and is
  // covered by the sum.
  std::uint32_t writeSum = protocol::kSumSeed + k;
  std::uint32_t plainSum = protocol::kSumSeed;
  QString frame = gstrComTx.at(command) + ByteToHex(static_cast<std::uint8_t>(page));
  frame.reserve(2200);
  for (int i = 0; i < kPageSize; ++i) {
    frame += ByteToHex(scrambled[i]);
    writeSum += scrambled[i];
    plainSum += plain[i];
  }
  // The frame ends with k, then the high and low bytes of the write sum.
  frame += ByteToHex(k) + ByteToHex(static_cast<std::uint8_t>((writeSum % 65536) / 256)) +
           ByteToHex(static_cast<std::uint8_t>(writeSum % 256));
  // The reply pattern ends with the high and low bytes of the sum of the unscrambled page bytes.
  return frame + gstrComRx.at(command) + ByteToHex(static_cast<std::uint8_t>((plainSum % 65536) / 256)) +
         ByteToHex(static_cast<std::uint8_t>(plainSum % 256)) + QStringLiteral("EN");
}

QString pageReadScript(int page) {
  const int command = index(protocol::pageReadCommand(page));
  // The page number times 4 is the first data byte, followed by 00 04 00; example: page 7 gives
  // "1C000400".
  const QString data = ByteToHex(static_cast<std::uint8_t>(page * 4)) + QStringLiteral("000400");
  QString request = gstrComTx.at(command) + data;
  CalcComSum(request);
  request += ByteToHex(gbytComSumH) + ByteToHex(gbytComSumL);
  // kPageSize + 3 bytes are kept: the page bytes, k and two sum bytes, which ComReadFlash finds at
  // indices 1..kPageSize + 3 of gbytRxDat.
  return request + gstrComRx.at(command) + data + QStringLiteral("VA").repeated(kPageSize + 3) +
         QStringLiteral("EN");
}

QString endOfWriteScript(bool firmware) {
  const int control = index(protocol::kControl);
  // A write that includes firmware pages ends with parameter 0 and no hello; any other write sends
  // hello and ends with parameter 1.
  if (firmware) return gstrComTx.at(control) + gstrComPara.at(0) + gstrComRx.at(control) + QStringLiteral("EN");
  return helloGroup() + gstrComTx.at(control) + gstrComPara.at(1) + gstrComRx.at(control) + QStringLiteral("EN");
}

// The rate chosen for the port goes back to it.
void restoreBaud() {
  // The call goes through modShowErr::Trap, so an error setting the rate is handled there.
  modShowErr::Trap(QStringLiteral("modCommun->ComWriteFlash"), [] { modToolCom::SetComBps(gintComBpsIdx); });
}

}  // namespace

int StepPercent(int done, int total) {
  // Rounds half to even. Example: 1 of 8 is 12.5 and gives 12; 3 of 8 is 37.5 and gives 38; a
  // total of 0 gives 0.
  return total > 0 ? static_cast<int>(platform::decimal::divRoundHalfEven(100LL * done, total)) : 0;
}

void ScramblePage(const std::uint8_t* plain, std::uint8_t k, std::uint8_t* out) {
  const std::uint8_t offset = gbytFlashCodeDec[k];
  for (int i = 0; i < kPageSize; ++i)
    out[i] = static_cast<std::uint8_t>(gbytFlashCodeEnc[plain[i]] - offset + gbytFlashCodeKey[(i + 7) % 256]);
}

void DescramblePage(const std::uint8_t* scrambled, std::uint8_t k, std::uint8_t* out) {
  const std::uint8_t offset = gbytFlashCodeDec[k];
  // Undoes the byte arithmetic of the scramble with the key byte chosen by (i + 10) and the offset
  // picked by the k taken from the reply, then maps through the decode table.
  for (int i = 0; i < kPageSize; ++i)
    out[i] = gbytFlashCodeDec[static_cast<std::uint8_t>(scrambled[i] - gbytFlashCodeKey[(i + 10) % 256] + offset)];
}

void ComWriteFlash(const PageSet& pages) {
  gintComPercent = 3;
  ShowComStatus(percentText(125));
  // After a failed transfer the port's rate is set back before this write starts.
  if (gintComErr == -1) restoreBaud();
  RunStep(TransferKind::WriteFlash, [&pages] {
    emit linkEvents().attemptStarted(TransferKind::WriteFlash);
    // Pages 0..5 go out when asked for but take no part in the progress.
    int done = 0, total = 2;
    bool firmware = false;
    for (int page = 6; page < kPageCount; ++page) {
      if (!pages.test(static_cast<std::size_t>(page))) continue;
      ++total;
      // Any page in 7..49 makes this a firmware write, which picks the end-of-write script.
      if (page >= 7 && page <= 49) firmware = true;
    }
    if (!runStep(wakeScript(ModeProgramCode()))) return false;
    countStep(done, total);
    ShowComStatus(percentText(125));
    for (int page = 0; page < kPageCount; ++page) {
      if (!pages.test(static_cast<std::size_t>(page))) continue;
      emit linkEvents().pageStarted(TransferKind::WriteFlash, page);
      // Each page in each attempt gets a fresh random k, so the same page scrambles differently on
      // a retry.
      const auto k = static_cast<std::uint8_t>(QRandomGenerator::global()->bounded(256));
      if (!runStep(pageWriteScript(page, k))) return false;
      countStep(done, total);
      ShowComStatus(percentText(125));
      emit linkEvents().pageDone(TransferKind::WriteFlash, page);
    }
    if (!runStep(endOfWriteScript(firmware))) return false;
    countStep(done, total);
    ShowComStatus(percentText(125));
    return true;
  });
  // The rate is restored whether the transfer succeeded or not.
  restoreBaud();
}

void ComReadFlash(const PageSet& pages) {
  RunStep(TransferKind::ReadFlash, [&pages] {
    emit linkEvents().attemptStarted(TransferKind::ReadFlash);
    int done = 0;
    // Unlike the write, every requested page counts toward the progress here, pages 0..5 included.
    const int total = 1 + static_cast<int>(pages.count());
    if (!runStep(wakeScript(ModeFlashReadCode()))) return false;
    countStep(done, total);
    if (gintNoShowPercent == 0) ShowComStatus(percentText(126));
    for (int page = 0; page < kPageCount; ++page) {
      if (!pages.test(static_cast<std::size_t>(page))) continue;
      emit linkEvents().pageStarted(TransferKind::ReadFlash, page);
      if (!runStep(pageReadScript(page))) return false;
      // A page whose sum does not match is not stored; the attempt fails.
      std::uint32_t sum = protocol::kSumSeed;
      // The sum covers the page bytes and k, indices 1..kPageSize + 1, with the same seed as the
      // write, and is compared with the two bytes that follow.
      for (int i = 1; i <= kPageSize + 1; ++i) sum += gbytRxDat.at(static_cast<std::size_t>(i));
      if (sum % 65536 != static_cast<std::uint32_t>(gbytRxDat.at(kPageSize + 2) * 256 + gbytRxDat.at(kPageSize + 3))) {
        // Setting -1 makes the failure look like any other failed step to the transfer runner.
        gintComErr = -1;
        return false;
      }
      // The page is descrambled straight into the memory image at its page address, with the k the
      // radio sent.
      DescramblePage(gbytRxDat.data() + 1, gbytRxDat.at(kPageSize + 1), gbytIicDat.data() + pageAddress(page));
      emit linkEvents().pageDone(TransferKind::ReadFlash, page);
      countStep(done, total);
      // Progress is shown only while gintNoShowPercent is 0.
      if (gintNoShowPercent == 0) ShowComStatus(percentText(126));
    }
    return true;
  });
}

}  // namespace modCommun
