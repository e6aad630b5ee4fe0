#pragma once
// The radio's character code table. A few texts of the radio (the two embedded message lines,
// the read/write password) are stored as 16-bit codes, low byte first; code n stands for entry n
// of gstrGbkHanZi:
//   0..31, 34 (not the double quote) and 127   a space
//   32..126 except 34                         the ASCII character of that value
//   128..999                                  the empty text
//   1000..21901                               U+4E00 + (n - 1000), that is U+4E00..U+9FA5
// Code 21902, one past the last entry, is what the encoders write for a character the table
// does not hold; it and every code above it stand for no character.
//
// The table is filled once at start-up by InitGbkHanZi and only read afterwards.
#include <QChar>
#include <QString>

#include <array>
#include <cstdint>

inline constexpr int kGbkHanZiCount = 21902;             // entries 0..21901
inline constexpr std::uint16_t kGbkHanZiNoChar = 21902;  // the code of a character not held

// The table, read-only for its users; empty texts until InitGbkHanZi has run.
extern const std::array<QString, kGbkHanZiCount>& gstrGbkHanZi;

namespace modGbkHanZi {

// Fills the whole table by running FillGbkHanZi1..9 in that order, then builds the index that
// GbkHanZiCode answers from. Called once, by the start-up; a second call changes nothing.
void InitGbkHanZi();

// The fill steps, each assigning its own range of entries in ascending order:
// 1: 0..127 then 1000..3371; 2: 3372..5871; 3: 5872..8371; 4: 8372..10871; 5: 10872..13371;
// 6: 13372..15871; 7: 15872..18371; 8: 18372..20871; 9: 20872..21901.
void FillGbkHanZi1();
void FillGbkHanZi2();
void FillGbkHanZi3();
void FillGbkHanZi4();
void FillGbkHanZi5();
void FillGbkHanZi6();
void FillGbkHanZi7();
void FillGbkHanZi8();
void FillGbkHanZi9();

// Character to code: the number of the first entry equal to ch (so a space gives 0, never 32),
// or 21902 when no entry is. Callers split their text into single UTF-16 code units first.
std::uint16_t GbkHanZiCode(QChar ch);

// Code to character: the entry of code, or the empty text for a code above 21901.
QString GbkHanZiText(std::uint32_t code);

}  // namespace modGbkHanZi
