#pragma once
// The channel records of the memory image and the channel table the channel window edits.
//
// Record of channel n (1..256): 16 bytes at 0xC800 + 16*(n-1):
//   0..3 RX and 4..7 TX frequency, 8 BCD digits of 10 Hz, least significant pair first;
//   8..9 RX and 10..11 TX tone word, low byte first; 12..15 option bits (see chtable.cpp).
// Name of channel n: 8-byte slot at 0xD800 + 8*(n-1); bytes 0..4 are display-set codes.
// Channels 1..128 form group A, 129..256 group B.
//
// glngChTbl(channel 1..260, column 0..20): 0 edit mark; 1 RX and 2 TX frequency in 10 Hz
// units (-1: empty row / no TX); 3, 4 the tone columns (tones live in gstrChCtdcs); 5..10 and
// 12..18 option values; 11 the name column (codes in gbytChName). Rows 257..260 are unused.
#include <QString>

#include <array>
#include <optional>
#include <cstdint>

inline constexpr int kChannelCount = 256;
inline constexpr int kChTblRows = 261;  // channels 1..260
inline constexpr int kChTblCols = 21;   // columns 0..20
inline constexpr int kChRecordBase = 0xC800;
inline constexpr int kChRecordSize = 16;
inline constexpr int kChNameBase = 0xD800;
inline constexpr int kChNameSlot = 8;
inline constexpr int kChNameColumn = 11;

extern std::array<std::array<std::int32_t, kChTblCols>, kChTblRows> glngChTbl;
extern std::array<std::array<QString, 2>, kChTblRows> gstrChCtdcs;    // RX, TX tone texts
extern std::array<std::array<std::uint8_t, 9>, kChTblRows> gbytChName; // name codes 0..4
// Shared output of the BCD split (four bytes, most significant first) and of the tone-text
// encoder (0: low byte, 1: high byte of the tone word).
extern std::array<std::uint8_t, 4> gbytFreBcd;
extern std::int32_t glngFreStep;   // the channel raster, 250 units (2.5 kHz)
extern double gdblFreStepMHz;      // the same in MHz

constexpr int chRecordAddress(int channel) {
  return kChRecordBase + kChRecordSize * (channel - 1);
}
constexpr int chNameAddress(int channel) { return kChNameBase + kChNameSlot * (channel - 1); }

namespace modChMem {

// Decodes the records of channels 1..gintChCnt into the table.
void IicDatToChInfo();
void IcChParaSol(int channel);
void IcRxFreSol(int channel);
void IcTxFreSol(int channel);
void IcCtdcsDecSol(int channel);
void IcCtdcsEncSol(int channel);

// Encodes rows 1..gintChCnt of the table into their records and name slots.
void ChInfoToIicDat();
void CiChParaSol(int channel);
void CiRxFreSol(int channel);
void CiTxFreSol(int channel);
void CiCtdcsDecSol(int channel);
void CiCtdcsEncSol(int channel);

// Reads the text two characters at a time as hexadecimal bytes into gbytFreBcd (the eight
// digits of 40012500 give 0x40, 0x01, 0x25, 0x00).
void SeparateFreChar(const QString& text);

// A frequency (text of 10 Hz units) rounded to the 2.5 kHz raster, halves to the even step.
std::int32_t ModifyTxRxFre(const QString& text);

// Empties one channel in the table, the image and the grid; empties channel groups (flagA -1:
// channels 1..128, flagB -1: 129..256). The grid's rows of the channels emptied lose their
// texts and take the colour of emptied cells (gstrDefColor), and the current cell moves once,
// to the last cell of the last of them.
void DelOneChannel(int channel);
void InitChTable(std::int16_t flagA, std::int16_t flagB);

// The value of four BCD bytes at address (least significant pair first); none when a digit
// is not decimal.
std::optional<std::int32_t> BcdValue(int address);

}  // namespace modChMem
