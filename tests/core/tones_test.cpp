/*
 * Tests the two-byte tone words. QtDqtIicToChar(high, low) turns a word into its text, and
 * QtDqtCharToIic writes a text's word into gbytFreBcd[0] and [1], low byte first. GenCtdcsList
 * fills the fake window's list of 261 tones and sets the no-tone text by language; each test sets
 * the language and creates the window before calling it.
 */
#include "chmem_fake.h"

#include "core/tones.h"

namespace {

TEST(ToneWords, DecodeToTexts) {
  gintLanguage = 3;
  FakeChMem window;
  modCtdcs::GenCtdcsList();
  // A plain number is the tone in tenths: 0x0258 = 600 gives "60.0" and 0x0A5A = 2650 gives
  // "265.0", while 599 and 2651 give "None". High bytes 0x28 and 0x29 give N, and 0xA8 and 0xA9
  // give I.
  const struct { int word; const char* text; } cases[] = {
      {885, "88.5"},    {1000, "100.0"},  {0x2813, "D023N"}, {0xA813, "D023I"},
      {0x0258, "60.0"}, {0x0A5A, "265.0"}, {0x2800, "D000N"}, {0xA9FF, "D777I"},
      {0x0257, "None"}, {0x0A5B, "None"}, {0xFFFF, "None"},  {0x0000, "None"},
      {0x29FF, "D777N"}, {0x2A00, "None"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(modChMem::QtDqtIicToChar(c.word >> 8, c.word & 0xFF), QString::fromUtf8(c.text))
        << std::hex << c.word;
}

TEST(ToneWords, EncodeTextsIntoTheSharedBuffer) {
  gintLanguage = 3;
  FakeChMem window;
  modCtdcs::GenCtdcsList();
  const struct { const char* text; int low, high; } cases[] = {
      {"88.5", 0x75, 0x03}, {"D023N", 0x13, 0x28}, {"D754I", 0xEC, 0xA9},
      {"254.1", 0xED, 0x09}, {"D645N", 0xA5, 0x29}, {"D645I", 0xA5, 0xA9},
      {"X645I", 0xA5, 0xA9},  // the first character is not looked at
      {"", 0xFF, 0xFF}, {"None", 0xFF, 0xFF},
      // texts that are no tone never leave a mix of new and old bytes: they are no tone
      {"-5", 0xFF, 0xFF}, {"6553.6", 0xFF, 0xFF}, {"DX23N", 0xFF, 0xFF},
      {"D0234N", 0xFF, 0xFF}, {"abc", 0xFF, 0xFF},
  };
  for (const auto& c : cases) {
    // The preset means a text that writes only one byte, or none, would leave old bytes in view.
    // "88.5" is 885 = 0x0375, so the bytes are 0x75 then 0x03.
    gbytFreBcd = {0x12, 0x34, 0x56, 0x78};
    modChMem::QtDqtCharToIic(QString::fromUtf8(c.text));
    EXPECT_EQ(gbytFreBcd[0], c.low) << c.text;
    EXPECT_EQ(gbytFreBcd[1], c.high) << c.text;
  }
}

TEST(ToneWords, EveryListedToneSurvivesEncodeAndDecode) {
  gintLanguage = 1;
  FakeChMem window;
  modCtdcs::GenCtdcsList();
  ASSERT_EQ(window.tones.ListCount(), 261);
  for (const QString& text : window.tones.items) {
    modChMem::QtDqtCharToIic(text);
    EXPECT_EQ(modChMem::QtDqtIicToChar(gbytFreBcd[1], gbytFreBcd[0]), text);
  }
}

TEST(ToneLists, PickListFollowsTheToneIndexAndTheLanguage) {
  const struct { int language; const char* none; int after; } cases[] = {
      {1, "无", 1}, {2, "無", 2}, {3, "None", 3}, {5, "None", 3}};
  for (const auto& c : cases) {
    gintLanguage = static_cast<std::int16_t>(c.language);
    FakeChMem window;
    modCtdcs::GenCtdcsList();
    EXPECT_EQ(gstrCtdcsNone, QString::fromUtf8(c.none));
    EXPECT_EQ(gintLanguage, c.after);
    ASSERT_EQ(window.tones.ListCount(), 261);
    EXPECT_EQ(window.tones.List(0), QString::fromUtf8(c.none));
    EXPECT_EQ(window.tones.List(1), QStringLiteral("67.0"));
    EXPECT_EQ(window.tones.List(50), QStringLiteral("254.1"));
    EXPECT_EQ(window.tones.List(51), QStringLiteral("D023N"));
    EXPECT_EQ(window.tones.List(155), QStringLiteral("D754N"));
    EXPECT_EQ(window.tones.List(156), QStringLiteral("D023I"));
    EXPECT_EQ(window.tones.List(260), QStringLiteral("D754I"));
  }
  EXPECT_FALSE(gvarQtArray.empty());
  EXPECT_EQ(std::count(gvarQtArray.begin(), gvarQtArray.end(), QStringLiteral("150.0")), 0);
}

}  // namespace
