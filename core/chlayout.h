#pragma once
// The channel grid's layout, read from section ChInfo of the settings file, one set of keys
// per language from the base B = 1000 (simplified Chinese), 3000 (traditional Chinese) or
// 5000 (English):
//   B       row count (channels shown)           B+1  row height (twips)
//   B+2     data-column count                    B+3  headings, separated by "|"
//   B+100+i width of grid column i (twips), i = 0 .. column count
//   B+200+50*(c-1)+j  entry j of data column c's list, ended by gstrEndOfItem:
//           0 keyword ("RxFre", "TxFre", "CtcssDcsDec", "CtcssDcsEnc", "CHNAME", "OFFSET")
//             or, for an option column, the drop-down list ("a|b|c");
//           1 number of option values; 2 default value; 3.. the text of value j-3.
// The codec's columns are fixed: 1 RX, 2 TX, 3 and 4 tones, 11 name, options 5..10, 12..18.
#include <QString>

#include <array>
#include <cstdint>

inline constexpr int kMaxChColumns = 20;
inline constexpr int kChColItems = 50;

extern std::int16_t gintChCnt;        // grid rows = channels handled, 1..256
extern std::int16_t gintChRowHeight;  // twips
extern std::int16_t gintChColCnt;     // data columns, 1..20
extern QString gstrChGridFormat;
extern std::array<std::int16_t, 51> gintChColWidth;
extern std::array<std::array<QString, kChColItems>, 201> gstrChColItem;

namespace modChMem {

void ChInfoInitFace();  // window caption and grid colour
void ReadChInfo();      // reads the layout of the current language
void SetChGrid();       // builds the empty channel grid from the layout

// The default value of data column c (entry 2); a text that is no number gives 0.
std::int32_t ChColDefault(int col);

}  // namespace modChMem
