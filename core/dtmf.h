#pragma once
// DTMF strings: one byte per key, the ASCII code of the key ("0".."9" 48..57, "A".."D"
// 65..68, "*" 42 shown as "E", "#" 35 shown as "F", space 32), 0xFF for an empty position.
// Fields: auto-dial memories 0xE000 + 16*i (16 bytes), PTT-ID begin 0xE100 and end 0xE110
// (16), ID code 0xE120 and stun code 0xE130 (10), phone-book call IDs 0xE150 + 16*(e-1) (16).
#include <QString>

#include <array>
#include <cstdint>

extern std::array<std::int16_t, 16> gintDtmfCode;  // one string as codes
extern QString gstrDtmfText;                        // the text made from gintDtmfCode

namespace modChMem {

// Keeps what a field can hold: mode 0 the DTMF keys (digits, space, A..D, E for "*" or "e",
// F for "#" or "f"), mode 1 digits and A..C, mode 2 digits only; any other mode keeps nothing.
QString DelInvalidChar(const QString& text, int mode);
// The first 16 characters into gintDtmfCode (255 for a character that is no key).
void TextToAscii(const QString& text);
// gintDtmfCode into gstrDtmfText; codes that are no key show nothing.
void AsciiToTxt();

}  // namespace modChMem
