/*
 * Checks the character code table that InitGbkHanZi fills, 21902 entries with codes 0..21901. It
 * checks the entries' contents and counts, and that GbkHanZiCode agrees with a plain first-match
 * search and with a closed form over every UTF-16 unit. It also checks that decoding then
 * searching gives the code back, and that codes past the table decode to empty text. The fixture
 * fills the table before each TEST_F; the plain TEST expects a table not yet filled in this
 * process.
 */
#include "charset/modGbkHanZi.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The search as the encoders define it: the first entry equal to the character.
std::uint16_t linearSearch(QChar ch) {
  // Entries are compared as strings, so the empty entries 128..999 never match a character. The
  // result is kGbkHanZiNoChar when nothing matches, which the cases below expect to be 21902.
  const QString wanted(ch);
  for (int code = 0; code < kGbkHanZiCount; ++code) {
    if (gstrGbkHanZi[static_cast<std::size_t>(code)] == wanted) {
      return static_cast<std::uint16_t>(code);
    }
  }
  return kGbkHanZiNoChar;
}

// The code of a character in closed form.
std::uint16_t closedForm(char16_t ch) {
  // The space maps to 0, the first of its several entries.
  if (ch == u' ') return 0;
  if (ch >= 0x21 && ch <= 0x7E && ch != u'"') return ch;
  // For example, 0x8817 gives 1000 + 0x3A17 = 1000 + 14871 = 15871, as the entry cases list.
  if (ch >= 0x4E00 && ch <= 0x9FA5) return static_cast<std::uint16_t>(1000 + (ch - 0x4E00));
  return 21902;
}

class CodeTable : public ::testing::Test {
 protected:
  void SetUp() override { modGbkHanZi::InitGbkHanZi(); }
};

}  // namespace

// While every entry is still empty, even the space and 'A' fall through to 21902.
TEST(CodeTableBeforeTheFill, HoldsNothingAndFindsNothing) {
  EXPECT_TRUE(gstrGbkHanZi[0].isEmpty());
  EXPECT_TRUE(gstrGbkHanZi[21901].isEmpty());
  EXPECT_EQ(modGbkHanZi::GbkHanZiCode(QChar(u' ')), 21902);
  EXPECT_EQ(modGbkHanZi::GbkHanZiCode(QChar(u'A')), 21902);
}

TEST_F(CodeTable, EntriesHoldTheCharactersOfTheirCodes) {
  const struct {
    int entry;
    QString text;
  } cases[] = {
      {0, QStringLiteral(" ")},        {31, QStringLiteral(" ")},
      {32, QStringLiteral(" ")},       {33, QStringLiteral("!")},
      {34, QStringLiteral(" ")},       {35, QStringLiteral("#")},
      {65, QStringLiteral("A")},       {97, QStringLiteral("a")},
      {126, QStringLiteral("~")},      {127, QStringLiteral(" ")},
      {128, QString()},                {500, QString()},
      {999, QString()},                {1000, QString(QChar(0x4E00))},
      {3371, QString(QChar(0x5743))},  {3372, QString(QChar(0x5744))},
      {15871, QString(QChar(0x8817))}, {15872, QString(QChar(0x8818))},
      {18371, QString(QChar(0x91DB))}, {18372, QString(QChar(0x91DC))},
      {20871, QString(QChar(0x9B9F))}, {20872, QString(QChar(0x9BA0))},
      {21901, QString(QChar(0x9FA5))},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gstrGbkHanZi[static_cast<std::size_t>(c.entry)], c.text) << "entry " << c.entry;
  }
  EXPECT_EQ(gstrGbkHanZi.size(), 21902u);  // no entry 21902
}

TEST_F(CodeTable, EveryEntryFollowsTheRuleWithItsCounts) {
  int assigned = 0, spaces = 0;
  for (int entry = 0; entry < kGbkHanZiCount; ++entry) {
    const QString& text = gstrGbkHanZi[static_cast<std::size_t>(entry)];
    if (entry >= 128 && entry <= 999) {
      EXPECT_TRUE(text.isEmpty()) << entry;
      continue;
    }
    // ASSERT ends the test at the first entry that is not one character, so text.at(0) below is
    // only reached on one-character entries.
    ASSERT_EQ(text.size(), 1) << entry;
    ++assigned;
    if (text == QStringLiteral(" ")) ++spaces;
    if (entry >= 1000) {
      EXPECT_EQ(text.at(0).unicode(), 0x4E00 + (entry - 1000)) << entry;
    }
  }
  // The 128 entries 0..127 plus the 20902 entries 1000..21901 give 21030.
  EXPECT_EQ(assigned, 21030);
  // The spaces are entries 0..32 (33 of them), 34 and 127, giving 35.
  EXPECT_EQ(spaces, 35);
}

TEST_F(CodeTable, SearchGivesTheFirstEqualEntryOr21902) {
  const struct {
    char16_t ch;
    std::uint16_t code;
  } cases[] = {
      {u' ', 0},        // the first of the 35 spaces
      {u'!', 33},       {u'A', 65},     {u'a', 97},  // no case folding
      {u'~', 126},      {0x4E00, 1000}, {0x8817, 15871},
      {0x8818, 15872},  {0x9FA5, 21901},
      {0x9FA6, 21902},  // beyond the block the table holds
      {0x4DFF, 21902},  {u'"', 21902},  {u'\t', 21902}, {0x0000, 21902},
      {0x007F, 21902},  {0x0080, 21902}, {0x3000, 21902},  // ideographic space
      {0xFF21, 21902},                                    // full-width A
      {0xD800, 21902},  // half of a surrogate pair
  };
  for (const auto& c : cases) {
    EXPECT_EQ(modGbkHanZi::GbkHanZiCode(QChar(c.ch)), c.code) << "U+" << std::hex << int(c.ch);
    EXPECT_EQ(linearSearch(QChar(c.ch)), c.code) << "U+" << std::hex << int(c.ch);
  }
}

TEST_F(CodeTable, IndexedSearchAgreesWithTheClosedFormForEveryCharacter) {
  // This covers all 65536 code units, surrogate halves included. ASSERT stops at the first
  // mismatch rather than reporting thousands.
  for (int u = 0; u <= 0xFFFF; ++u) {
    const auto ch = static_cast<char16_t>(u);
    ASSERT_EQ(modGbkHanZi::GbkHanZiCode(QChar(ch)), closedForm(ch)) << "U+" << std::hex << u;
  }
}

TEST_F(CodeTable, DecodingThenSearchingGivesTheCodeBackExceptForTheSpaces) {
  for (int code = 0; code < kGbkHanZiCount; ++code) {
    const QString text = modGbkHanZi::GbkHanZiText(static_cast<std::uint32_t>(code));
    if (code >= 128 && code <= 999) {
      EXPECT_TRUE(text.isEmpty()) << code;
      continue;
    }
    // These codes all decode to a space, whose search gives the first space entry, code 0.
    const bool space = code <= 32 || code == 34 || code == 127;
    ASSERT_EQ(modGbkHanZi::GbkHanZiCode(text.at(0)), space ? 0 : code) << code;
  }
}

TEST_F(CodeTable, CodesBeyondTheTableDecodeToNothing) {
  EXPECT_EQ(modGbkHanZi::GbkHanZiText(21901), QString(QChar(0x9FA5)));
  EXPECT_TRUE(modGbkHanZi::GbkHanZiText(21902).isEmpty());
  EXPECT_TRUE(modGbkHanZi::GbkHanZiText(65535).isEmpty());
  // The largest unsigned argument still decodes to empty text, with no wrap into the table.
  EXPECT_TRUE(modGbkHanZi::GbkHanZiText(0xFFFFFFFFu).isEmpty());
}

TEST_F(CodeTable, ASecondFillChangesNothing) {
  modGbkHanZi::InitGbkHanZi();
  EXPECT_EQ(gstrGbkHanZi[34], QStringLiteral(" "));
  EXPECT_EQ(gstrGbkHanZi[21901], QString(QChar(0x9FA5)));
  EXPECT_EQ(modGbkHanZi::GbkHanZiCode(QChar(u' ')), 0);
  EXPECT_EQ(modGbkHanZi::GbkHanZiCode(QChar(0x9FA5)), 21901);
}
