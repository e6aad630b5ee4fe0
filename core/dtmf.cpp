/*
 * Converts DTMF strings between typed text, the shared 16-code array gintDtmfCode and the shown
 * text gstrDtmfText. TextToAscii fills the array from text, and AsciiToTxt reads only that array.
 * AsciiToTxt must therefore follow whatever filled gintDtmfCode.
 */
#include "core/dtmf.h"

#include "core/modShowErr.h"

std::array<std::int16_t, 16> gintDtmfCode{};
QString gstrDtmfText;

namespace {

// The key a typed character stands for in mode 0, or 0 when none.
QChar dtmfKey(QChar c) {
  if ((c >= u'0' && c <= u'9') || c == u' ') return c;
  switch (c.unicode()) {
    case u'A': case u'a': return u'A';
    case u'B': case u'b': return u'B';
    case u'C': case u'c': return u'C';
    case u'D': case u'd': return u'D';
    // '*' and 'E' share a key, so text shown as E turns back into code 42.
    case u'*': case u'E': case u'e': return u'E';
    case u'#': case u'F': case u'f': return u'F';
    default: return QChar();
  }
}

}  // namespace

namespace modChMem {

QString DelInvalidChar(const QString& text, int mode) {
  QString out;
  modShowErr::Trap(QStringLiteral("modChMem->DelInvalidChar"), [&] {
    for (const QChar c : text) {
      if (c >= u'0' && c <= u'9') {
        // Digits pass only in modes 0..2. For any other mode nothing passes, so the result is
        // empty.
        if (mode >= 0 && mode <= 2) out += c;
        continue;
      }
      if (mode == 0) {
        if (const QChar k = dtmfKey(c); !k.isNull()) out += k;
      } else if (mode == 1) {
        if (c == u'A' || c == u'a') out += u'A';
        else if (c == u'B' || c == u'b') out += u'B';
        else if (c == u'C' || c == u'c') out += u'C';
      }
    }
  });
  return out;
}

void TextToAscii(const QString& text) {
  modShowErr::Trap(QStringLiteral("modChMem->TextToAscii"), [&] {
    // Every position starts as 255, so a short text leaves the rest empty; characters past the
    // 16th are dropped.
    gintDtmfCode.fill(255);
    for (int i = 0; i < 16 && i < text.size(); ++i) {
      const QChar c = text[i];
      std::int16_t code = 255;
      if ((c >= u'0' && c <= u'9') || c == u' ')
        code = static_cast<std::int16_t>(c.unicode());
      else if (const QChar k = dtmfKey(c); !k.isNull())
        code = k == u'E' ? 42 : k == u'F' ? 35 : static_cast<std::int16_t>(k.unicode());
      gintDtmfCode[static_cast<std::size_t>(i)] = code;
    }
  });
}

void AsciiToTxt() {
  modShowErr::Trap(QStringLiteral("modChMem->AsciiToTxt"), [] {
    QString text;
    for (const std::int16_t code : gintDtmfCode) {
      // 69 and 70 also show as E and F. A 255 adds nothing, so "1" followed by 15 empty positions
      // gives "1".
      if (code >= 48 && code <= 57) text += QChar(code);
      else if (code >= 65 && code <= 68) text += QChar(code);
      else if (code == 42 || code == 69) text += u'E';
      else if (code == 35 || code == 70) text += u'F';
      else if (code == 32) text += u' ';
    }
    gstrDtmfText = text;
  });
}

}  // namespace modChMem
