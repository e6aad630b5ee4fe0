// The command set: request heads, reply patterns, parameter blocks and prepared scripts, and
// the frame sum.
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/protocol.h"
#include "platform/errortrap.h"

namespace modCommun {
namespace {

int tableIndex(protocol::Byte command) { return command - protocol::kHello; }

// A memory read of area 0x85 as script text: request with its frame sum, then the reply
// pattern, the echoed request data and `keep` bytes to keep.
QString extRamRead(const QString& address, const QString& length, int keep) {
  const QString data = ByteToHex(protocol::kAreaExtRam) + address + length;
  QString request = gstrComTx.at(tableIndex(protocol::kMemoryRead)) + data;
  CalcComSum(request);
  request += ByteToHex(gbytComSumH) + ByteToHex(gbytComSumL);
  return request + gstrComRx.at(tableIndex(protocol::kMemoryRead)) + data +
         QStringLiteral("VA").repeated(keep);
}

}  // namespace

QString ByteToHex(std::uint8_t value) {
  return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

QString ModeProgramCode() { return HexText(protocol::kModeProgram); }
QString ModeFlashReadCode() { return HexText(protocol::kModeFlashRead); }

void CalcComSum(const QString& frame) {
  std::uint32_t s = protocol::kSumSeed;
  for (qsizetype i = 0; i + 1 < frame.size(); i += 2) {
    const QString token = frame.mid(i, 2);
    if (token == u"TX") continue;
    bool ok = false;
    const uint value = token.toUInt(&ok, 16);
    if (!ok) throw platform::RuntimeError(QStringLiteral("not a byte in a frame: \"%1\"").arg(token));
    s += value;
  }
  const std::uint32_t r = s % 65536;
  gbytComSumH = static_cast<std::uint8_t>(r / 256);
  gbytComSumL = static_cast<std::uint8_t>(r % 256);
}

void InitComCode() {
  for (const protocol::Command& c : protocol::kCommands) {
    gstrComTx.at(tableIndex(c.code)) = QStringLiteral("TX") + HexText(c.head);
    gstrComRx.at(tableIndex(c.code)) = QStringLiteral("RX") + HexText(c.reply);
  }
  gstrComPara.at(0) = HexText(protocol::kEndOfWriteA);
  gstrComPara.at(1) = HexText(protocol::kEndOfWriteB);
  gstrComPara.at(2) = HexText(protocol::kParam2);
  gstrComPara.at(5) = HexText(protocol::kParam5);

  const QString hello = gstrComTx.at(0) + gstrComRx.at(0);
  const QString programMode =
      gstrComTx.at(tableIndex(protocol::kModeEntry)) + ModeProgramCode() +
      gstrComRx.at(tableIndex(protocol::kModeEntry));
  // Identification: hello, program mode, the ten identification bytes (and the two bytes
  // that follow them in the reply), the six-byte model signature.
  gstrComScript.at(0) = hello + programMode + extRamRead(QStringLiteral("02F6"), QStringLiteral("000A"), 12) +
                        extRamRead(QStringLiteral("0388"), QStringLiteral("0006"), 6) + QStringLiteral("EN");
  // The release group (callers append their "EN").
  const int control = tableIndex(protocol::kControl);
  gstrComScript.at(1) = gstrComTx.at(control) + gstrComPara.at(2) + HexText(protocol::kReleaseTail) +
                        HexText(protocol::kReleaseSum) + gstrComRx.at(control);
}

}  // namespace modCommun
