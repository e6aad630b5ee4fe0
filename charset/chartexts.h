#pragma once
// Radio texts stored as 16-bit codes of the character code table (low byte first):
//   embedded message line 1  0xE610..0xE62F  16 codes   option box 2
//   embedded message line 2  0xE630..0xE64F  16 codes   option box 3
//   read/write password      0xE780..0xE78B   6 codes   txtRdWrCode (0xE780..0xE78D all 0xFF:
//                                                       no password)
//   new read/write password  gbytNewRdWrCode(0..11)     txtNewRdWrCode
// A code above 21901 (0xFFFF in erased memory) stands for no character.
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kEmbedInfoAddress = 0xE610;  // line n at 0xE610 + 32*(n-1)
inline constexpr int kRdWrCodeAddress = 0xE780;

// The new password being entered: six codes in bytes 0..11, all 16 bytes 0xFF when blank.
extern std::array<std::uint8_t, 16> gbytNewRdWrCode;

namespace modChMem {

// Shows line 1 in option box 2, then line 2 in option box 3.
void ShowEmbedInfo();
// Shows the read/write password, and the new-password buffer, in their boxes.
void ShowRdWrCode();
void ShowNewRdWrCode();

// The codes of the first count characters of text, spaces appended: each the first equal
// entry of the character code table, 21902 when there is none.
std::vector<std::uint16_t> CharTableCodes(const QString& text, int count);
// The text of codes read as low byte, high byte pairs from bytes, trailing spaces removed.
QString CharTableText(const std::uint8_t* bytes, int count);

}  // namespace modChMem
