// RAM transfers: one address range of the radio's internal or external RAM, written from or
// read into its image in one frame, with attempts of their own.
#include "core/image.h"
#include "core/program.h"
#include "link/linkhost.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/protocol.h"

#include <chrono>
#include <thread>

namespace modCommun {
namespace {

using Button = LinkHost::Button;
using RangeList = LinkHost::RangeList;

struct Member {
  bool write;
  protocol::Byte area;
  int base;          // address of list entry 0
  int end;           // first address past the memory
  std::uint8_t* image;
  RangeList first, last;
  Button button;
  int grid;
};

Member inRam(bool write) {
  return {write, protocol::kAreaInRam, 0x30, kInRamSize, gbytInRamDat.data(),
          write ? RangeList::WrInRamFir : RangeList::RdInRamFir,
          write ? RangeList::WrInRamLast : RangeList::RdInRamLast,
          write ? Button::WrInRam : Button::RdInRam, 2};
}

Member extRam(bool write) {
  return {write, protocol::kAreaExtRam, 0, kExtRamSize, gbytExtRamDat.data(),
          write ? RangeList::WrExtRamFir : RangeList::RdExtRamFir,
          write ? RangeList::WrExtRamLast : RangeList::RdExtRamLast,
          write ? Button::WrExtRam : Button::RdExtRam, 3};
}

QString word(int v) {
  return ByteToHex(static_cast<std::uint8_t>(v / 256)) + ByteToHex(static_cast<std::uint8_t>(v % 256));
}

QString dataScript(const Member& m, int address, int n) {
  const QString head = ByteToHex(m.area) + word(address) + word(n);
  if (m.write) {
    const int command = protocol::kMemoryWrite - protocol::kHello;
    QString frame = gstrComTx.at(command) + head;
    std::uint32_t sum = protocol::kSumSeed;
    for (int i = 0; i < n; ++i) {
      const std::uint8_t b = m.image[address + i];
      frame += ByteToHex(b);
      sum += b;
    }
    return frame + word(static_cast<int>(sum % 65536)) + gstrComRx.at(command) + QStringLiteral("EN");
  }
  const int command = protocol::kMemoryRead - protocol::kHello;
  QString request = gstrComTx.at(command) + head;
  CalcComSum(request);
  request += ByteToHex(gbytComSumH) + ByteToHex(gbytComSumL);
  return request + gstrComRx.at(command) + head + QStringLiteral("VA").repeated(n) + QStringLiteral("EN");
}

void transfer(const Member& m) {
  LinkHost& host = linkHost();
  const int startText = m.write ? 168 : 174;
  const int progressText = m.write ? 125 : 126;
  const int failText = m.write ? 173 : 166;
  const int f = host.rangeListIndex(m.first);
  const int l = host.rangeListIndex(m.last);
  const int address = m.base + f;
  const int n = l - f + 1;
  // A range that is not chosen, runs backwards, leaves the memory or does not fit one frame
  // is refused before the port is opened.
  if (f < 0 || l < f || address + n > m.end || n > (m.write ? kMaxRamWrite : kMaxRamRead)) {
    gintComErr = -1;
    ShowComStatus(softFace(failText));
    return;
  }
  OpenCom();
  if (gintOpenComErr == -1) {
    gintComErr = -1;
    ShowComStatus(softFace(failText));
    return;
  }
  gintComTry = 0;
  host.setChkStopComVisible(false);
  host.setButtonEnabled(m.button, false);
  SetGridComColor(2, m.grid, 0, 0);
  gintComBusy = -1;
  ShowComStatus(softFace(startText));

  const int mode = protocol::kModeEntry - protocol::kHello;
  const QString wake = gstrComTx.at(0) + gstrComRx.at(0) + gstrComTx.at(mode) + ModeProgramCode() +
                       gstrComRx.at(mode) + QStringLiteral("EN");
  for (;;) {
    ConvComCode(wake);
    ProtocolCom();
    if (gintComErr != -1) {
      ShowComStatus(softFace(progressText) + QStringLiteral("50 %"));
      ConvComCode(dataScript(m, address, n));
      ProtocolCom();
    }
    if (gintComErr != -1) {
      if (!m.write) {
        for (int i = 0; i < n; ++i) m.image[address + i] = gbytRxDat.at(static_cast<std::size_t>(1 + i));
        if (m.grid == 2)
          host.InRamDatToGrid(address, address + n - 1);
        else
          host.ExtRamDatToGrid(address, address + n - 1);
      }
      ShowComStatus(softFace(progressText) + QStringLiteral("100 %"));
      SetGridComColor(host.chkGridColorValue(m.grid), m.grid, address, n);
      break;
    }
    ++gintComTry;
    if (gintComTry > 8) {
      host.setChkStopComVisible(true);
      if (host.chkStopComValue()) break;
    }
    if (gintComTry > 10) ShowComStatus(softFace(startText) + u' ' + QString::number(gintComTry));
    if (gintComTry >= 25) break;
  }

  host.setChkStopComValue(false);
  host.setChkStopComVisible(false);
  DelayNms(1);
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  CloseCom();
  ShowComStatus(softFace(gintComErr == 0 ? (m.write ? 169 : 165) : failText));
  host.setButtonEnabled(m.button, true);
  if (!m.write) {
    if (m.grid == 2)
      host.SaveInRamGridText();
    else if (gintComErr == 0)
      host.SaveExtRamGridText();
  }
  gintComBusy = 0;
}

}  // namespace

void ComWriteInRam() { transfer(inRam(true)); }
void ComReadInRam() { transfer(inRam(false)); }
void ComWriteExtRam() { transfer(extRam(true)); }
void ComReadExtRam() { transfer(extRam(false)); }

}  // namespace modCommun
