/*
 * Converts between text and the codes of the radio's character table, and shows the two embedded
 * message lines and both passwords in their boxes. Each Show function reads low byte, high byte
 * pairs through CharTableText; the two password shows run inside the error trap.
 */
#include "charset/chartexts.h"

#include "charset/modGbkHanZi.h"
#include "core/chmemview.h"
#include "core/image.h"
#include "core/modShowErr.h"

// All 0xFF, so a blank new password reads as six codes of 65535, each skipped, and shows as empty
// text.
std::array<std::uint8_t, 16> gbytNewRdWrCode = [] {
  std::array<std::uint8_t, 16> a;
  a.fill(0xFF);
  return a;
}();

namespace modChMem {

std::vector<std::uint16_t> CharTableCodes(const QString& text, int count) {
  // The padding lets count exceed the text: "AB" with count 6 gives the codes of A and B, then
  // four space codes.
  const QString padded = text + QString(40, u' ');
  std::vector<std::uint16_t> codes;
  for (int i = 0; i < count; ++i) codes.push_back(modGbkHanZi::GbkHanZiCode(padded[i]));
  return codes;
}

QString CharTableText(const std::uint8_t* bytes, int count) {
  QString text;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t code = bytes[2 * i] + 256u * bytes[2 * i + 1];
    if (code <= 21901) text += gstrGbkHanZi[code];
  }
  while (text.endsWith(u' ')) text.chop(1);
  return text;
}

void ShowEmbedInfo() {
  ChMemView& view = chmem::view();
  for (int line = 0; line < 2; ++line)
    view.Pc(2 + line).setText(
        CharTableText(&gbytIicDat.at(static_cast<std::size_t>(kEmbedInfoAddress + 32 * line)), 16));
}

void ShowRdWrCode() {
  modShowErr::Trap(QStringLiteral("modChMem->ShowRdWrCode"), [] {
    chmem::view().RdWrCode().setText(CharTableText(&gbytIicDat.at(kRdWrCodeAddress), 6));
  });
}

void ShowNewRdWrCode() {
  modShowErr::Trap(QStringLiteral("modChMem->ShowNewRdWrCode"), [] {
    chmem::view().NewRdWrCode().setText(CharTableText(gbytNewRdWrCode.data(), 6));
  });
}

}  // namespace modChMem
