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

// The two-tone decode list: 32 records of 8 bytes from 0xE400: tone A (0.1 Hz, low byte first),
// time A (0.1 s), tone B, time B, the interval between the tones (0.1 s), and 0x5A while the
// record is in use; 0xFF in every unused place.
inline constexpr int kTwoToneRecords = 32;
inline constexpr int kTwoToneAddress = 0xE400;

namespace modTwoTone {
void InitTwoToneTbl();
void InitTwoToneGrid();
// Shows the records of the image in grid 0: a tone in 288.5 .. 3106.0 Hz, its time beside it,
// the interval when both tones show. A time above 10.0 s is first set to 1.0 s in the image, an
// interval above 2.0 s to 0.5 s.
void ShowTwoTone();
// Stores row (1..32) of grid 0 into its record, correcting its cells on the way: a tone that
// is no number becomes 1500.0 Hz, one outside 350 .. 3000 Hz its limit; a tone without a time
// gets 0.3 s, two tones without an interval 0.3 s; a row without tones is no longer in use.
void TwoToneRowToSave(int row);
}  // namespace modTwoTone

namespace modRadioCh {
void InitRadioChTbl();
void InitRadioChGrid();
// Shows the 25 FM channels of the image in column 1: "87.0" .. "108.0", or a single space.
void ShowRadioCh();
// Stores row (1..25) of the grid into its channel: a blank cell as FF FF FF FF, a frequency in
// MHz as 8 BCD digits of 10 Hz units. A cell that holds no such frequency stores nothing.
void RadioChToSave(int row);
}  // namespace modRadioCh

namespace modPhoneBook {
void InitPhoneBookTbl();
void InitPhoneBookGrid();
}  // namespace modPhoneBook
