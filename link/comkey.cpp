// Key events: the radio acts as if one of its keys had been pressed.
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/protocol.h"

namespace modCommun {
namespace {

QString keyEventScript(KeyGroup group, std::uint8_t code) {
  const int control = protocol::kControl - protocol::kHello;
  const QString key = ByteToHex(code);
  QString request = gstrComTx.at(control);
  if (group == KeyGroup::Function)
    request += gstrComPara.at(2) + HexText(protocol::kSideKeyBlock) + key;
  else
    request += gstrComPara.at(5) + key + key + key;
  CalcComSum(request);
  request += ByteToHex(gbytComSumH) + ByteToHex(gbytComSumL);
  return gstrComTx.at(0) + gstrComRx.at(0) + request + gstrComRx.at(control) + gstrComScript.at(1) +
         QStringLiteral("EN");
}

}  // namespace

void ComSendKey(KeyGroup group, std::uint8_t code) { ComProcSeq(keyEventScript(group, code)); }

}  // namespace modCommun
