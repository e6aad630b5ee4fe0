/*
 * Fills the three 256-byte flash-code tables, for decoding, encoding and the key sequence, by
 * parsing a fixed list of space-separated hex texts for each. The tables hold zeros until
 * InitFlashCodeTbl has run, so it has to come before any use of them. Element i of each table is
 * entry i of its list.
 */
#include "link/modEncode.h"

#include <QString>
#include <QStringList>

// Zero-initialized at program start; only InitFlashCodeTbl gives them their contents.
std::array<std::uint8_t, 256> gbytFlashCodeDec{};
std::array<std::uint8_t, 256> gbytFlashCodeEnc{};
std::array<std::uint8_t, 256> gbytFlashCodeKey{};

namespace modEncode {
namespace {

// The three tables as lists of 256 two-digit hex texts, element 0 first: the decode table,
// the encode table (a permutation; the decode table is its inverse) and the key sequence
// (each byte value once). The radio holds the same tables.
constexpr const char* kDecodeList =
    "8E 47 E8 B3 D0 25 B5 4A 88 2F 03 D1 F3 0D 1F 59 "
    "D8 27 AC 7B AB C9 65 61 A1 7C 04 64 31 D9 4C 93 "
    "40 BC 9A B4 1D CD C6 F8 02 58 E6 F6 33 F0 4F 05 "
    "12 B7 C0 32 E0 1E 06 F1 FC 7E 95 92 57 35 9C AF "
    "66 44 9E 8F 1A 83 A3 3E 6A 3B FF C8 E7 52 07 FA "
    "3D 5B 42 82 45 49 19 6E F9 5F DD EC 74 54 81 E3 "
    "AA 34 D6 89 D5 F5 BE C3 0B 91 DB CE 09 22 68 41 "
    "E1 70 28 2E 98 14 67 51 F7 50 E5 C4 90 B2 77 A6 "
    "1B B9 21 0A DC D3 5C 26 A8 0C AE 43 72 FB A7 B8 "
    "E9 A2 7F 6D 8C EF 13 0F 2A B6 94 BF 20 7D 84 CF "
    "B1 37 73 CA A5 EE 01 C7 15 C5 CC 6B 2D 69 C2 08 "
    "1C E2 A0 CB FD 4E 85 FE BB 29 53 D4 F4 9D 4B DF "
    "EA D2 00 56 39 18 96 17 62 C1 F2 BD 63 23 DA 6C "
    "5D 38 24 60 80 7A 55 6F 16 8A 9F DE 2C D7 4D 11 "
    "5E 30 46 A4 2B 78 E4 71 B0 10 0E 76 79 BA 8B 3F "
    "36 9B 75 99 AD 5A ED 87 86 A9 97 3A 48 3C 8D EB";

constexpr const char* kEncodeList =
    "C2 A6 28 0A 1A 2F 36 4E AF 6C 83 68 89 0D EA 97 "
    "E9 DF 30 96 75 A8 D8 C7 C5 56 44 80 B0 24 35 0E "
    "9C 82 6D CD D2 05 87 11 72 B9 98 E4 DC AC 73 09 "
    "E1 1C 33 2C 61 3D F0 A1 D1 C4 FB 49 FD 50 47 EF "
    "20 6F 52 8B 41 54 E2 01 FC 55 07 BE 1E DE B5 2E "
    "79 77 4D BA 5D D6 C3 3C 29 0F F5 51 86 D0 E0 59 "
    "D3 17 C8 CC 1B 16 40 76 6E AD 48 AB CF 93 57 D7 "
    "71 E7 8C A2 5C F2 EB 7E E5 EC D5 13 19 9D 39 92 "
    "D4 5E 53 45 9E B6 F8 F7 08 63 D9 EE 94 FE 00 43 "
    "7C 69 3B 1F 9A 3A C6 FA 74 F3 22 F1 3E BD 42 DA "
    "B2 18 91 46 E3 A4 7F 8E 88 F9 60 14 12 F4 8A 3F "
    "E8 A0 7D 03 23 06 99 31 8F 81 ED B8 21 CB 66 9B "
    "32 C9 AE 67 7B A9 26 A7 4B 15 A3 B3 AA 25 6B 9F "
    "04 0B C1 85 BB 64 62 DD 10 1D CE 6A 84 5A DB BF "
    "34 70 B1 5F E6 7A 2A 4C 02 90 C0 FF 5B F6 A5 95 "
    "2D 37 CA 0C BC 65 2B 78 27 58 4F 8D 38 B4 B7 4A";

// Each list must hold at least 256 entries, because fill reads entries 0..255 by position; entries
// after the 256th are never read.
constexpr const char* kKeyList =
    "82 8A 39 8D 53 FB 70 C6 A3 29 2F 75 81 FF B0 F4 "
    "C2 E7 4F AF 23 66 41 A5 1E CF BF 34 F8 E4 1B 7A "
    "76 DE DF CC 9C 8F EC AB 0C 08 D0 F2 1A 8E 57 CB "
    "03 00 13 98 0F 99 45 19 D9 63 0A 14 0B 9E 5F 6F "
    "11 86 85 7E 6A 02 E1 79 EF E5 05 F5 AD 2E 72 56 "
    "67 65 21 B9 6D 30 77 BD BC 7C 9D 01 FE 94 A1 4E "
    "D5 3F DD 3D D4 F3 E9 55 68 8B ED 6E 96 3C 3E 25 "
    "35 BB 27 93 A0 37 12 2B C9 78 0E 2C F6 73 BE 44 "
    "AA 09 51 CA BA 1C F1 80 3B DC 48 FD B2 D7 60 9A "
    "A8 4A F0 83 97 AE 4D EA 5E 95 B7 62 C5 8C 7F 4B "
    "4C 3A 7B 58 20 EB 74 24 A7 04 DA 89 33 5B EE B8 "
    "FA 42 AC 88 40 90 47 1D 16 C1 B4 22 64 17 49 31 "
    "28 0D D6 C7 6B 5D 84 50 D2 2D 87 B3 F7 A4 69 B6 "
    "52 D8 9B 32 36 38 E6 A6 10 D3 26 46 E8 FC C4 E3 "
    "91 C8 5C 5A 06 D1 6C 2A 07 C3 71 61 18 B1 54 A9 "
    "B5 1F DB 92 C0 E2 F9 A2 15 9F CD 43 E0 7D CE 59";

// SkipEmptyParts drops empty pieces, so extra spaces between or around entries do not shift the
// positions.
void fill(std::array<std::uint8_t, 256>& table, const char* list) {
  const QStringList texts = QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts);
  for (int i = 0; i < 256; ++i)
    table.at(static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(texts.at(i).toUInt(nullptr, 16));
}

}  // namespace

// The three fills are independent, and calling this again refills the tables with the same values.
void InitFlashCodeTbl() {
  fill(gbytFlashCodeDec, kDecodeList);
  fill(gbytFlashCodeEnc, kEncodeList);
  fill(gbytFlashCodeKey, kKeyList);
}

}  // namespace modEncode
