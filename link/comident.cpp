// Waking and identifying the radio, and memory reads.
#include "core/modShowErr.h"
#include "core/program.h"
#include "link/linkevents.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/modToolCom.h"
#include "link/protocol.h"

namespace modCommun {
namespace {
// The model signature the program works with ("[2>>>>").
constexpr std::uint8_t kSignature[6] = {0x5B, 0x32, 0x3E, 0x3E, 0x3E, 0x3E};
}  // namespace

// Repeats a bare hello exchange until the radio answers (gintComErr 0) or a stop request ends it
// (-1); it also ends when the port would not open and its dialog was cancelled.
void ComWakeRadio() {
  const QString script = gstrComTx.at(0) + gstrComRx.at(0) + QStringLiteral("EN");
  // With gintComFast at -1, RxComDat allows only 10 turns for each reply, so each attempt on a
  // sleeping radio costs little.
  gintComFast = -1;
  modShowErr::Trap(QStringLiteral("modCommun->ComWakeRadio"), [] { modToolCom::SetComBps(6); });
  for (int run = 0; run < 11; ++run) {
    if (gintStopCom == -1) {
      gintComErr = -1;
      break;
    }
    gintComErr = 0;
    ComProcSeq(script);
    if (gintComErr == 0) break;
    // A port that would not open, and a port dialog closed without OK, end the wake-up.
    if (gintOpenComErr == -1 && gintPortDialogCancel == -1) break;
  }
  // Later exchanges get TurnLimit's longer allowances again, whether or not the radio woke.
  gintComFast = 0;
}

// Outside a user transfer (gintUserCom 0) any radio passes; otherwise kept reply bytes 13 to 18
// must equal kSignature, one by one.
bool CheckRadioSign() {
  if (gintUserCom == 0) return true;
  for (int i = 0; i < 6; ++i)
    if (gbytRxDat.at(static_cast<std::size_t>(13 + i)) != kSignature[i]) return false;
  return true;
}

// Enters programming mode, then reads; area, address and length are hex text, and count VA tokens
// keep that many data bytes into gbytRxDat from position 1.
void ComReadMem(const QString& area, const QString& address, const QString& length, int count) {
  const int read = protocol::kMemoryRead - protocol::kHello;
  const int mode = protocol::kModeEntry - protocol::kHello;
  QString request = gstrComTx.at(read) + area + address + length;
  CalcComSum(request);
  request += ByteToHex(gbytComSumH) + ByteToHex(gbytComSumL);
  const QString script = gstrComTx.at(0) + gstrComRx.at(0) + gstrComTx.at(mode) + ModeProgramCode() +
                         gstrComRx.at(mode) + request + gstrComRx.at(read) + area + address + length +
                         QStringLiteral("VA").repeated(count) + QStringLiteral("EN");
  ComProcSeq(script);
}

// gintSpecialFlagFF becomes -1 only if the read worked and the byte is FF, so a failed read leaves
// it 0.
void ComReadSpecialFlag() {
  gintSpecialFlagFF = 0;
  ComReadMem(QStringLiteral("85"), QStringLiteral("00F1"), QStringLiteral("0001"), 1);
  if (gintComErr == 0 && gbytRxDat.at(1) == 0xFF) gintSpecialFlagFF = -1;
}

// Accepts the radio (gintComErr 0) on a matching signature, a kept byte 2 of at most 0x2B, or a
// special flag of FF; any other radio is refused with gintComErr -1.
void ComIdentRadio() {
  InitComCode();
  ComWakeRadio();
  if (gintComErr == -1) return;
  ComProcSeq(gstrComScript.at(0));
  if (gintComErr == -1) return;
  // E.g. byte 2 at 0x2B accepts at once, while 0x2C goes on to the flag read.
  if (CheckRadioSign() || gbytRxDat.at(2) <= 0x2B) {
    gintComErr = 0;
    return;
  }
  ComReadSpecialFlag();
  // A flag read that fails is a link failure like any other, not a refusal.
  if (gintComErr == -1) return;
  if (gintSpecialFlagFF == -1) {
    gintComErr = 0;
    return;
  }
  emit linkEvents().dialogStatus(softFace(69));
  emit linkEvents().radioRefused(softFace(69), softFace(70));
  gintComErr = -1;
}

// E.g. 100 and 125 are returned as they are; 99 or 126 give -1.
int RadioModelCode() {
  const int code = gbytRxDat.at(10);
  return code >= 100 && code <= 125 ? code : -1;
}

}  // namespace modCommun
