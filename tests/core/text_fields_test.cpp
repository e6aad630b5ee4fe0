/*
 * Tests the conversion of names, power-on texts, passwords and DTMF strings between text and
 * stored codes. The encoders write into shared buffers such as gintChNameCode, gintDtmfCode and
 * the global image, and the show functions read them back into the window from chmem_fake.h.
 * Buffers are first filled with a marker so that writes past the expected range show up.
 */
#include "chmem_fake.h"

#include "core/dtmf.h"
#include "core/textfields.h"

namespace {

// Copies the first n entries of a 31-entry code buffer, so n must not exceed 31.
std::vector<int> codes(const std::array<std::int16_t, 31>& buffer, int n) {
  return std::vector<int>(buffer.begin(), buffer.begin() + n);
}

std::vector<int> bytes(int address, int n) {
  return std::vector<int>(gbytIicDat.begin() + address, gbytIicDat.begin() + address + n);
}

TEST(DisplaySet, NamesEncodeTheFirstCharactersOnly) {
  // The table must be built first, and the cases rely on its entries 36 and 44 being the space and
  // the underscore.
  modChMem::GetValidCharTbl();
  ASSERT_EQ(gvarValidCharTbl[36], QStringLiteral(" "));
  ASSERT_EQ(gvarValidCharTbl[44], QStringLiteral("_"));
  const struct { const char* text; int n; std::vector<int> expect; } cases[] = {
      {"AB", 5, {10, 11, 36, 36, 36}},
      {"ab", 5, {36, 36, 36, 255, 255}},        // no case change: both letters dropped
      {"A?BCDEF", 5, {10, 11, 12, 13, 255}},    // E is never looked at
      {"???", 5, {36, 36, 255, 255, 255}},
      {"", 5, {255, 255, 255, 255, 255}},
      {"+=%/[]-_", 8, {37, 38, 39, 40, 41, 42, 43, 44}},
      {"Z9", 17, {35, 9, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 255, 255}},
  };
  for (const auto& c : cases) {
    // 99 is no code, so the fill lets the following check prove that no entry past n was written.
    gintChNameCode.fill(99);
    modChMem::ChNameCharSol(QLatin1String(c.text), c.n);
    EXPECT_EQ(codes(gintChNameCode, c.n), c.expect) << c.text;
    EXPECT_EQ(gintChNameCode[static_cast<std::size_t>(c.n)], 99) << c.text;  // nothing beyond n
  }
  // The phone book encoder writes its own buffer and turns lower case into capitals. So "ab.c"
  // gives the codes of A, B and C, then a space and 255.
  modChMem::PhoneBookCharToSave(QStringLiteral("ab.c"), 5);
  EXPECT_EQ(codes(gintPhoneBookNameCode, 5), (std::vector<int>{10, 11, 12, 36, 255}));
  // a count beyond the buffer is refused
  gintChNameCode.fill(99);
  // 32 asks for more than the 31 entries, so nothing is written.
  modChMem::ChNameCharSol(QStringLiteral("AB"), 32);
  EXPECT_EQ(gintChNameCode[0], 99);
}

// ChNameCharShow(3) reads gbytChName[3] and writes row 3, column 11. A 255 inside a name and the
// code 45 both show as a space.
TEST_F(ChannelPage, NamesShowFiveCharactersOrNothing) {
  const struct { std::array<std::uint8_t, 5> stored; const char* shown; } cases[] = {
      {{10, 11, 36, 36, 36}, "AB   "},
      {{255, 255, 255, 255, 255}, ""},
      {{10, 255, 11, 255, 255}, "A B  "},
      {{45, 45, 45, 45, 44}, "    _"},
  };
  for (const auto& c : cases) {
    std::copy(c.stored.begin(), c.stored.end(), gbytChName[3].begin());
    modChMem::ChNameCharShow(3);
    EXPECT_EQ(window.grid.TextMatrix(3, 11), QLatin1String(c.shown));
  }
}

TEST_F(ChannelPage, PowerOnMessagesAndPasswords) {
  window.pc[8].text = QStringLiteral("hi");
  window.pc[9].text = QStringLiteral("ab!c");
  // Both messages are saved five bytes each, at 0xE6D0 and 0xE6D7. "ab!c" loses its "!", and
  // reading back shows capitals with the padding trimmed.
  modChMem::PowerOnMsgToSave();
  EXPECT_EQ(bytes(0xE6D0, 5), (std::vector<int>{17, 18, 36, 36, 36}));
  EXPECT_EQ(bytes(0xE6D7, 5), (std::vector<int>{10, 11, 12, 36, 255}));
  modChMem::ShowPowerOnMsg();
  EXPECT_EQ(window.pc[8].text, QStringLiteral("HI"));
  EXPECT_EQ(window.pc[9].text, QStringLiteral("ABC"));

  window.pc[10].text = QStringLiteral("12a3");
  // Only digits are kept: "12a3" stores 1, 2, 3 and then two 255 bytes.
  modChMem::PowerOnCodeToSave();
  EXPECT_EQ(bytes(0xE6E0, 5), (std::vector<int>{1, 2, 3, 255, 255}));
  modChMem::ShowPowerOnCode();
  EXPECT_EQ(window.pc[10].text, QStringLiteral("123"));
  window.pc[11].text.clear();
  modChMem::FullResetCodeToSave();
  EXPECT_EQ(bytes(0xE717, 5), (std::vector<int>{255, 255, 255, 255, 255}));

  // gaps: the power-on password skips them, the full-reset password stops at the first
  const std::uint8_t gappy[5] = {1, 255, 2, 255, 255};
  std::copy(gappy, gappy + 5, gbytIicDat.begin() + 0xE6E0);
  std::copy(gappy, gappy + 5, gbytIicDat.begin() + 0xE717);
  modChMem::ShowPowerOnCode();
  modChMem::ShowFullResetCode();
  EXPECT_EQ(window.pc[10].text, QStringLiteral("12"));
  EXPECT_EQ(window.pc[11].text, QStringLiteral("1"));
}

// The cases show that mode 0 keeps A to F in capitals and keeps spaces, turning * into E and #
// into F. Mode 1 keeps A to C, mode 2 keeps only digits, and mode 3 keeps nothing.
TEST(Dtmf, CleaningKeepsWhatEachModeHolds) {
  const struct { const char* text; int mode; const char* clean; } cases[] = {
      {"12*#xe", 0, "12EFE"}, {"a b c d", 0, "A B C D"}, {"f#F*Ee", 0, "FFFEEE"},
      {"abcd", 1, "ABC"},     {"abcd", 2, ""},           {"12ab34", 2, "1234"},
      {"12", 3, ""},          {"", 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(modChMem::DelInvalidChar(QLatin1String(c.text), c.mode), QLatin1String(c.clean))
        << c.text << " mode " << c.mode;
}

TEST(Dtmf, TextsAndCodesBothWays) {
  // TextToAscii fills 16 codes with each character's ASCII value, storing E as '*' (42) and F as
  // '#' (35), and sets unused entries to 255.
  modChMem::TextToAscii(QStringLiteral("12EFE"));
  std::vector<int> expect = {49, 50, 42, 35, 42};
  expect.resize(16, 255);
  EXPECT_EQ(std::vector<int>(gintDtmfCode.begin(), gintDtmfCode.end()), expect);
  modChMem::AsciiToTxt();
  EXPECT_EQ(gstrDtmfText, QStringLiteral("12EFE"));

  // Only the first 16 characters are kept, so entry 15 holds the 16th character, '6'.
  modChMem::TextToAscii(QStringLiteral("12345678901234567890"));
  EXPECT_EQ(gintDtmfCode[15], '6');
  modChMem::TextToAscii(QStringLiteral("1x 2"));  // an unknown character keeps its place
  EXPECT_EQ(std::vector<int>(gintDtmfCode.begin(), gintDtmfCode.begin() + 5),
            (std::vector<int>{49, 255, 32, 50, 255}));
  modChMem::AsciiToTxt();
  EXPECT_EQ(gstrDtmfText, QStringLiteral("1 2"));

  gintDtmfCode.fill(255);
  gintDtmfCode[0] = 49;
  gintDtmfCode[2] = 50;
  gintDtmfCode[3] = 69;  // E and F also show from their own letters
  gintDtmfCode[4] = 70;
  gintDtmfCode[5] = 32;
  modChMem::AsciiToTxt();
  EXPECT_EQ(gstrDtmfText, QStringLiteral("12EF "));  // not trimmed
  modChMem::TextToAscii(QString());
  EXPECT_EQ(std::count(gintDtmfCode.begin(), gintDtmfCode.end(), 255), 16);
}

}  // namespace
