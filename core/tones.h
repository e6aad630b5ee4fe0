#pragma once
// CTCSS/DCS tone words and their texts, and the tone lists of the channel grid's pick list.
//
// Tone word w (16 bits, low byte first in the image):
//   600..2650          CTCSS tone of w/10 Hz                  "88.5"
//   0x2800..0x29FF     DCS code w-0x2800, sent normal         "D023N" (three octal digits)
//   0xA800..0xA9FF     DCS code w-0xA800, sent inverted       "D023I"
//   anything else      no tone                                gstrCtdcsNone
// Tone index 0..260 (the pick list's item index): 0 no tone, 1..50 CTCSS, 51..155 DCS normal,
// 156..260 DCS inverted.
#include <QString>

#include <array>

extern QString gstrCtdcsNone;                  // "无", "無" or "None" by language
extern std::array<QString, 50> gvarQtArray;     // "67.0" .. "254.1"
extern std::array<QString, 105> gvarDqtNArray;  // "D023N" .. "D754N"
extern std::array<QString, 105> gvarDqtIArray;  // "D023I" .. "D754I"

namespace modChMem {

// The text of the tone word high*256 + low.
QString QtDqtIicToChar(int high, int low);

// The tone word of a text into gbytFreBcd(0) (low byte) and (1) (high byte). The empty text,
// the no-tone word and any text that is no tone give 0xFF 0xFF.
void QtDqtCharToIic(const QString& text);

}  // namespace modChMem

namespace modCtdcs {

// Sets the no-tone word, builds the lists and fills the channel window's tone pick list.
void GenCtdcsList();
void GetCtdcsArray();

}  // namespace modCtdcs
