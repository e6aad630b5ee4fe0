// Flash page transfers: the ticked pages of the service window go to the radio or come from
// it, one scrambled 1 KB frame each, with attempts of their own around the interpreter.
#include "core/image.h"
#include "core/modGridFlash.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "link/linkhost.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/modEncode.h"
#include "link/modToolCom.h"
#include "link/protocol.h"
#include "platform/decimal.h"

#include <QRandomGenerator>

#include <chrono>
#include <thread>

namespace modCommun {
namespace {

using Button = LinkHost::Button;

// Page boxes the write keeps disabled while it runs: the boot loader and pages 60, 61, 63.
constexpr int kGuardedPages[] = {0, 1, 2, 3, 4, 5, 60, 61, 63};

int index(protocol::Byte command) { return command - protocol::kHello; }

QString helloGroup() { return gstrComTx.at(0) + gstrComRx.at(0); }

QString wakeScript(const QString& modeCode) {
  const int mode = index(protocol::kModeEntry);
  return helloGroup() + gstrComTx.at(mode) + modeCode + gstrComRx.at(mode) + QStringLiteral("EN");
}

// One step: tokenise and run one attempt. True when it succeeded.
bool runStep(const QString& script) {
  ConvComCode(script);
  ProtocolCom();
  return gintComErr != -1;
}

QString percentText(int text) {
  return softFace(text) + QString::number(gintComPercent) + QStringLiteral(" %");
}

void countStep(int& done, int total) {
  ++done;
  gintComPercent = static_cast<std::int16_t>(StepPercent(done, total));
}

QString pageWriteScript(int page, std::uint8_t k) {
  const int command = index(protocol::pageWriteCommand(page));
  const std::uint8_t* plain = gbytIicDat.data() + pageAddress(page);
  std::uint8_t scrambled[kPageSize];
  ScramblePage(plain, k, scrambled);
  std::uint32_t writeSum = protocol::kSumSeed + k;
  std::uint32_t plainSum = protocol::kSumSeed;
  QString frame = gstrComTx.at(command) + ByteToHex(static_cast<std::uint8_t>(page));
  frame.reserve(2200);
  for (int i = 0; i < kPageSize; ++i) {
    frame += ByteToHex(scrambled[i]);
    writeSum += scrambled[i];
    plainSum += plain[i];
  }
  frame += ByteToHex(k) + ByteToHex(static_cast<std::uint8_t>((writeSum % 65536) / 256)) +
           ByteToHex(static_cast<std::uint8_t>(writeSum % 256));
  return frame + gstrComRx.at(command) + ByteToHex(static_cast<std::uint8_t>((plainSum % 65536) / 256)) +
         ByteToHex(static_cast<std::uint8_t>(plainSum % 256)) + QStringLiteral("EN");
}

QString pageReadScript(int page) {
  const int command = index(protocol::pageReadCommand(page));
  const QString data = ByteToHex(static_cast<std::uint8_t>(page * 4)) + QStringLiteral("000400");
  QString request = gstrComTx.at(command) + data;
  CalcComSum(request);
  request += ByteToHex(gbytComSumH) + ByteToHex(gbytComSumL);
  return request + gstrComRx.at(command) + data + QStringLiteral("VA").repeated(kPageSize + 3) +
         QStringLiteral("EN");
}

QString endOfWriteScript(bool firmware) {
  const int control = index(protocol::kControl);
  if (firmware) return gstrComTx.at(control) + gstrComPara.at(0) + gstrComRx.at(control) + QStringLiteral("EN");
  return helloGroup() + gstrComTx.at(control) + gstrComPara.at(1) + gstrComRx.at(control) + QStringLiteral("EN");
}

void restoreBaud(LinkHost& host) {
  host.setCboComBpsListIndex(gintComBpsIdx);
  modShowErr::Trap(QStringLiteral("modCommun->ComWriteFlash"), [&host] {
    modToolCom::ComPort().setSettings(host.cboComBpsText() + QStringLiteral(",n,8,2"));
  });
}

// When the auto-write timer runs, it starts its interval again from now.
void restartAutoWrite(LinkHost& host) {
  if (!host.tmrAutoWrEnabled()) return;
  host.setTmrAutoWrEnabled(false);
  bool ok = false;
  const int ms = host.txtWrIntervalText().trimmed().toInt(&ok);
  if (ok && ms >= 1 && ms <= 32767) host.setTmrAutoWrInterval(ms);
  host.setTmrAutoWrEnabled(true);
}

void closeRun(LinkHost& host) {
  host.setChkStopComValue(false);
  host.setChkStopComVisible(false);
  DelayNms(1);
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  CloseCom();
}

// After a failed attempt: true when another attempt follows.
bool nextAttempt(LinkHost& host, int showStopAbove, int retryTextAbove, int retryText) {
  ++gintComTry;
  if (gintComTry > showStopAbove) {
    host.setChkStopComVisible(true);
    if (host.chkStopComValue()) return false;
  }
  if (gintComTry > retryTextAbove) ShowComStatus(softFace(retryText) + u' ' + QString::number(gintComTry));
  return gintComTry < 25;
}

}  // namespace

int StepPercent(int done, int total) {
  return total > 0 ? static_cast<int>(platform::decimal::divRoundHalfEven(100LL * done, total)) : 0;
}

void ScramblePage(const std::uint8_t* plain, std::uint8_t k, std::uint8_t* out) {
  const std::uint8_t offset = gbytFlashCodeDec[k];
  for (int i = 0; i < kPageSize; ++i)
    out[i] = static_cast<std::uint8_t>(gbytFlashCodeEnc[plain[i]] - offset + gbytFlashCodeKey[(i + 7) % 256]);
}

void DescramblePage(const std::uint8_t* scrambled, std::uint8_t k, std::uint8_t* out) {
  const std::uint8_t offset = gbytFlashCodeDec[k];
  for (int i = 0; i < kPageSize; ++i)
    out[i] = gbytFlashCodeDec[static_cast<std::uint8_t>(scrambled[i] - gbytFlashCodeKey[(i + 10) % 256] + offset)];
}

void SetGridComColor(int mode, int grid, std::int32_t first, std::int32_t count) {
  modShowErr::Trap(QStringLiteral("modCommun->SetGridComColor"), [=] {
    if (grid < 1 || grid > 3) return;
    LinkHost& host = linkHost();
    const int rows = host.gridRows(grid), cols = host.gridCols(grid);
    if (rows <= 0) return;  // the window shows no such grid
    if (mode == 2) {
      host.setGridCellForeColor(grid, host.gridFixedRows(grid), host.gridFixedCols(grid), rows - 1, cols - 1,
                                QColor(0, 0, 0));
      return;
    }
    if (mode != 1 || count <= 0) return;
    static const QColor groups[4] = {QColor(255, 0, 0), QColor(245, 50, 210), QColor(0, 0, 255),
                                     QColor(245, 115, 10)};
    for (std::int32_t a = first; a < first + count; ++a) {
      const int row = a / 16 + 1, col = a % 16 + 1;
      if (a < 0 || row >= rows || col >= cols)
        throw platform::RuntimeError(QStringLiteral("address %1 outside grid %2").arg(a).arg(grid));
      host.setGridCurrentCell(grid, row, col);
      host.setGridCellForeColor(grid, row, col, row, col, groups[(a % 16) / 4]);
    }
    host.showGridRow(grid, (first + count - 1) / 16 + 1);
  });
}

void ComWriteFlash() {
  LinkHost& host = linkHost();
  gintComPercent = 3;
  ShowComStatus(percentText(125));
  if (gintComErr == -1) restoreBaud(host);
  OpenCom();
  if (gintOpenComErr == -1) {
    gintComErr = -1;
    ShowComStatus(softFace(173));
    restoreBaud(host);
    return;
  }
  gintComTry = 0;
  gintComPercent = 0;
  host.setChkStopComVisible(false);
  host.setButtonEnabled(Button::WriteFlash, false);
  gintComBusy = -1;
  SetGridComColor(2, 1, 0, 0);
  ShowComStatus(softFace(168));

  for (;;) {
    int done = 0, total = 2;
    bool firmware = false;
    for (int page : kGuardedPages) host.setChkFlashPageEnabled(page, false);
    for (int page = 6; page < kPageCount; ++page) {
      if (host.chkFlashPageValue(page)) {
        ++total;
        if (page >= 7 && page <= 49) firmware = true;
      }
      host.setChkFlashPageBackColor(page, linkcolors::kPageWrite);
    }
    bool ok = runStep(wakeScript(ModeProgramCode()));
    if (ok) {
      countStep(done, total);
      ShowComStatus(percentText(125));
      for (int page = 0; page < kPageCount && ok; ++page) {
        if (!host.chkFlashPageValue(page)) continue;
        host.setChkFlashPageBackColor(page, linkcolors::kPageSent);
        const auto k = static_cast<std::uint8_t>(QRandomGenerator::global()->bounded(256));
        ok = runStep(pageWriteScript(page, k));
        if (!ok) break;
        countStep(done, total);
        ShowComStatus(percentText(125));
        if (page >= 4 && host.chkSoftShowGridValue() == 1)
          SetGridComColor(host.chkGridColorValue(1), 1, pageAddress(page), kPageSize);
      }
    }
    if (ok) ok = runStep(endOfWriteScript(firmware));
    if (ok) {
      countStep(done, total);
      ShowComStatus(percentText(125));
      break;
    }
    if (!nextAttempt(host, 2, 10, 168)) break;
  }

  closeRun(host);
  ShowComStatus(softFace(gintComErr == 0 ? 169 : 173));
  host.setButtonEnabled(Button::WriteFlash, true);
  for (int page : kGuardedPages) host.setChkFlashPageEnabled(page, true);
  restartAutoWrite(host);
  gintComBusy = 0;
  if (gintComErr == 0) {
    // A count that is no whole number starts again from 0.
    bool number = false;
    const int count = host.txtWrRightCntText().trimmed().toInt(&number);
    host.setTxtWrRightCntText(QString::number(number && count >= 0 && count < 32767 ? count + 1 : 1));
  }
  restoreBaud(host);
}

void ComReadFlash() {
  LinkHost& host = linkHost();
  OpenCom();
  if (gintOpenComErr == -1) {
    gintComErr = -1;
    ShowComStatus(softFace(166));
    return;
  }
  gintComTry = 0;
  gintComPercent = 0;
  host.setChkStopComVisible(false);
  host.setButtonEnabled(Button::ReadFlash, false);
  SetGridComColor(2, 1, 0, 0);
  gintComBusy = -1;
  ShowComStatus(softFace(174));

  for (;;) {
    int done = 0, total = 1;
    for (int page = 0; page < kPageCount; ++page) {
      if (host.chkFlashPageValue(page)) ++total;
      host.setChkFlashPageBackColor(page, linkcolors::kPageRead);
    }
    bool ok = runStep(wakeScript(ModeFlashReadCode()));
    if (ok) {
      countStep(done, total);
      if (gintNoShowPercent == 0) ShowComStatus(percentText(126));
      for (int page = 0; page < kPageCount; ++page) {
        if (!host.chkFlashPageValue(page)) continue;
        host.setChkFlashPageBackColor(page, linkcolors::kPageFetched);
        ok = runStep(pageReadScript(page));
        if (!ok) break;
        // A page whose sum does not match is not stored; the attempt fails.
        std::uint32_t sum = protocol::kSumSeed;
        for (int i = 1; i <= kPageSize + 1; ++i) sum += gbytRxDat.at(static_cast<std::size_t>(i));
        if (sum % 65536 != static_cast<std::uint32_t>(gbytRxDat.at(kPageSize + 2) * 256 + gbytRxDat.at(kPageSize + 3))) {
          gintComErr = -1;
          ok = false;
          break;
        }
        const int first = pageAddress(page);
        DescramblePage(gbytRxDat.data() + 1, gbytRxDat.at(kPageSize + 1), gbytIicDat.data() + first);
        if (host.chkSoftShowGridValue() == 1) {
          modGridFlash::IicDatToFlashGrid(first, first + kPageSize - 1);
          host.showGridRow(1, (first + kPageSize - 1) / 16);
        }
        countStep(done, total);
        if (gintNoShowPercent == 0) ShowComStatus(percentText(126));
        SetGridComColor(host.chkGridColorValue(1), 1, first, kPageSize);
      }
    }
    if (ok) break;
    if (!nextAttempt(host, 8, 5, 174)) break;
  }

  closeRun(host);
  ShowComStatus(softFace(gintComErr == 0 ? 165 : 166));
  host.setButtonEnabled(Button::ReadFlash, true);
  restartAutoWrite(host);
  gintComBusy = 0;
}

}  // namespace modCommun
