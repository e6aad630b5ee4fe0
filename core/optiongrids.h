#pragma once
// The three small grids of the channel window beside the channel grid: the two-tone decode
// list (32 rows), the FM broadcast channels (25) and the phone book (25). Their headings and
// column widths come from tables with one block per language (base 0 simplified Chinese,
// 20 traditional Chinese, 40 English; entry base is the heading, base+1.. the widths).
#include <QString>

#include <array>

extern std::array<QString, 60> gstrTwoToneGridTbl;
extern std::array<QString, 60> gstrRadioChGridTbl;
extern std::array<QString, 60> gstrPhoneBookGridTbl;

inline constexpr int kRadioChannels = 25;
inline constexpr int kRadioChAddress = 0xE650;  // 4 BCD bytes per channel, 10 Hz units

namespace modTwoTone {
void InitTwoToneTbl();
void InitTwoToneGrid();
}  // namespace modTwoTone

namespace modRadioCh {
void InitRadioChTbl();
void InitRadioChGrid();
// Shows the 25 FM channels of the image in column 1: "87.0" .. "108.0", or a single space.
void ShowRadioCh();
}  // namespace modRadioCh

namespace modPhoneBook {
void InitPhoneBookTbl();
void InitPhoneBookGrid();
}  // namespace modPhoneBook
