#pragma once
// The radio's display character set and the short text fields stored in it.
//
// gvarValidCharTbl, code = index: 0..9 "0".."9", 10..35 "A".."Z", 36 space, 37 "+", 38 "=",
// 39 "%", 40 "/", 41 "[", 42 "]", 43 "-", 44 "_". A stored code of 45 or more is no character.
// Fields: channel names (0xD800 + 8*(c-1), bytes 0..4), phone-book names (0xE2F0 + 8*(e-1),
// bytes 0..4), power-on messages A (0xE6D0) and B (0xE6D7), 5 codes each; the power-on
// (0xE6E0) and full-reset (0xE717) passwords, 5 digit values each; 0xFF marks an empty place.
#include <QString>

#include <array>
#include <cstdint>

extern std::array<QString, 45> gvarValidCharTbl;
extern std::array<std::int16_t, 31> gintChNameCode;
extern std::array<std::int16_t, 31> gintPhoneBookNameCode;

inline constexpr int kPhoneBookEntries = 25;
inline constexpr int kPhoneBookCallId = 0xE150;
inline constexpr int kPhoneBookName = 0xE2F0;
inline constexpr int kPowerOnMsgA = 0xE6D0;
inline constexpr int kPowerOnMsgB = 0xE6D7;
inline constexpr int kPowerOnCode = 0xE6E0;
inline constexpr int kFullResetCode = 0xE717;

namespace modChMem {

void GetValidCharTbl();

// Text to codes: the valid characters among the first n characters of the text (spaces
// appended), packed to the front; 255 after them. An empty text gives n times 255.
void ChNameCharSol(const QString& text, int n);         // as it stands
void PhoneBookCharToSave(const QString& text, int n);   // upper-cased first

// Shows a channel name in the channel grid (row channel, column 11).
void ChNameCharShow(int channel);
// Phone-book entry e (1..25) into the phone-book grid: call ID (column 1), name (column 2).
void PhoneBookCallIdShow(int entry);
void PhoneBookNameShow(int entry);

// The five bytes of a power-on message typed as text (upper-cased; the display set's characters
// among the first five, spaces appended, packed to the front, 255 after them; an empty text
// gives five 255), and of a password (its digits as values 0..9 the same way).
std::array<std::uint8_t, 5> PowerOnMsgCodes(const QString& text);
std::array<std::uint8_t, 5> PasswordDigits(const QString& text);
// The text of five stored bytes, as the boxes show it: a power-on message (codes 0..44 as their
// characters, other bytes as blanks, trailing blanks removed); the power-on password (every
// digit value, gaps skipped); the full-reset password (the digits up to the first gap).
QString PowerOnMsgText(const std::uint8_t* bytes);
QString PowerOnCodeText(const std::uint8_t* bytes);
QString FullResetCodeText(const std::uint8_t* bytes);

// The power-on messages (option boxes 8 and 9) and the two passwords (boxes 10 and 11).
void PowerOnMsgToSave();
void ShowPowerOnMsg();
void PowerOnCodeToSave();
void ShowPowerOnCode();
void FullResetCodeToSave();
void ShowFullResetCode();

}  // namespace modChMem
