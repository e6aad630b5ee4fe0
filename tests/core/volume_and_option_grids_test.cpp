/*
 * Tests the volume step table and the option grids. InitVolumeSeqTbl fills gbytVolumeSeqTbl, which
 * VolumeDatToSeqNo maps back. The grid setup functions build headings, widths, rows and drop-down
 * lists in the fake window by language, and ShowRadioCh fills the FM grid from the stored
 * channels.
 */
#include "chmem_fake.h"

#include "core/optiongrids.h"
#include "core/volume.h"
#include "platform/units.h"

namespace {

TEST(VolumeSteps, BothDirections) {
  modChMem::InitVolumeSeqTbl();
  EXPECT_EQ(gbytVolumeSeqTbl[10], 16);
  EXPECT_EQ(gbytVolumeSeqTbl[11], 10);
  EXPECT_EQ(gvarVolumeSeqB[0], QStringLiteral("210"));
  const struct { int value, step; } reverse[] = {
      {16, 10}, {10, 11}, {208, 117}, {209, 115}, {0, 0}, {255, 255}, {300, 0}, {-1, 0}};
  for (const auto& r : reverse)
    EXPECT_EQ(modChMem::VolumeDatToSeqNo(static_cast<std::int16_t>(r.value)), r.step) << r.value;
  // Marking each value as seen proves that the 256 steps hold 256 different values, and that each
  // value maps back to its own step.
  std::array<bool, 256> seen{};
  for (int step = 0; step < 256; ++step) {
    const int v = gbytVolumeSeqTbl[static_cast<std::size_t>(step)];
    EXPECT_FALSE(seen[static_cast<std::size_t>(v)]) << v;
    seen[static_cast<std::size_t>(v)] = true;
    EXPECT_EQ(modChMem::VolumeDatToSeqNo(static_cast<std::int16_t>(v)), step);
  }
}

TEST(OptionGrids, HeadingsWidthsAndListsByLanguage) {
  // Language 7 gets the same headings and width as language 1, while languages 2 and 3 use a name
  // width of 1200 twips.
  const struct { int language; const char* twoTone; const char* radio; const char* phone; int nameWidth; } cases[] = {
      {1, "序号|A音频率|A音时间|B音频率|B音时间|间隔时间", "序号|频率(MHz)", "序号|CALL ID|名称", 1250},
      {2, "序號|A音頻率|A音時間|B音頻率|B音時間|間隔時間", "序號|頻率(MHz)", "序號|CALL ID|名稱", 1200},
      {3, "No.|A Fre|A Time|B Fre|B Time|Interval", "No.|Freq.(MHz)", "No.|CALL ID|Name", 1200},
      {7, "序号|A音频率|A音时间|B音频率|B音时间|间隔时间", "序号|频率(MHz)", "序号|CALL ID|名称", 1250},
  };
  for (const auto& c : cases) {
    gintLanguage = static_cast<std::int16_t>(c.language);
    FakeChMem window;
    modTwoTone::InitTwoToneGrid();
    modRadioCh::InitRadioChGrid();
    modPhoneBook::InitPhoneBookGrid();
    auto heading = [](const platform::FlexGrid& g) {
      QStringList t;
      for (int col = 0; col < g.Cols(); ++col) t << g.TextMatrix(0, col);
      return t.join(u'|');
    };
    EXPECT_EQ(heading(window.twoTone), QString::fromUtf8(c.twoTone));
    EXPECT_EQ(heading(window.radio), QString::fromUtf8(c.radio));
    EXPECT_EQ(heading(window.phoneBook), QString::fromUtf8(c.phone));
    EXPECT_EQ(window.phoneBook.columnWidth(1), platform::twipsToPixels(c.nameWidth));
    EXPECT_EQ(gintLanguage, c.language);  // these grids leave the language alone
    EXPECT_EQ(window.twoTone.Rows(), 33);
    EXPECT_EQ(window.radio.Rows(), 26);
    EXPECT_EQ(window.phoneBook.Rows(), 26);
    EXPECT_EQ(window.phoneBook.TextMatrix(25, 0), QStringLiteral("25"));
  }
  FakeChMem window;
  modTwoTone::InitTwoToneGrid();
  modRadioCh::InitRadioChGrid();
  const QStringList times = window.twoTone.ColComboList(2).split(u'|');
  // There are 96 entries from 0.3 to 10.0, and the fourth column shares this list.
  ASSERT_EQ(times.size(), 96);
  EXPECT_EQ(times.first(), QStringLiteral("0.3"));
  EXPECT_EQ(times[94], QStringLiteral("9.7"));
  EXPECT_EQ(times.last(), QStringLiteral("10.0"));
  EXPECT_EQ(window.twoTone.ColComboList(4), window.twoTone.ColComboList(2));
  const QStringList interval = window.twoTone.ColComboList(5).split(u'|');
  ASSERT_EQ(interval.size(), 21);
  EXPECT_EQ(interval[19], QStringLiteral("1.9"));
  EXPECT_EQ(interval.last(), QStringLiteral("2.0"));
  const QStringList fm = window.radio.ColComboList(1).split(u'|');
  // A blank entry comes first, then 211 values from 87.0 to 108.0, which matches (108.0 - 87.0) /
  // 0.1 + 1 = 211 at a 0.1 MHz step.
  ASSERT_EQ(fm.size(), 212);
  EXPECT_EQ(fm[0], QStringLiteral(" "));
  EXPECT_EQ(fm[1], QStringLiteral("87.0"));
  EXPECT_EQ(fm.last(), QStringLiteral("108.0"));
  window.twoTone.setTextMatrix(1, 1, QStringLiteral("1500"));
  // Column 1 shows a typed 1500 with one decimal.
  EXPECT_EQ(window.twoTone.displayText(1, 1), QStringLiteral("1500.0"));
}

TEST(OptionGrids, FmChannelsShowWhole100KilohertzStepsInTheBroadcastBand) {
  gintLanguage = 3;
  FakeChMem window;
  modRadioCh::InitRadioChGrid();
  gbytIicDat.fill(0xFF);
  // Stored bytes run least significant first: 0x08 0x70 read backwards shows 87.0. Erased bytes
  // and a non-decimal nibble such as 0x1A show blank.
  const struct { std::array<std::uint8_t, 4> stored; const char* shown; } cases[] = {
      {{0x00, 0x00, 0x70, 0x08}, "87.0"},  {{0x00, 0x00, 0x80, 0x10}, "108.0"},
      {{0x00, 0x50, 0x75, 0x08}, "87.5"},  {{0x00, 0x00, 0x69, 0x08}, " "},
      {{0x00, 0x10, 0x80, 0x10}, "108.0"}, {{0xFF, 0xFF, 0xFF, 0xFF}, " "},
      {{0x00, 0x1A, 0x90, 0x09}, " "},     {{0x00, 0x00, 0x10, 0x11}, " "},
  };
  // Channel n is stored at kRadioChAddress + 4 × (n - 1) and shown in row n. After the loop n is
  // 9, so rows 1 to 8 are checked.
  int n = 1;
  for (const auto& c : cases) {
    std::copy(c.stored.begin(), c.stored.end(), gbytIicDat.begin() + kRadioChAddress + 4 * (n - 1));
    ++n;
  }
  modRadioCh::ShowRadioCh();
  for (int i = 0; i < n - 1; ++i)
    EXPECT_EQ(window.radio.TextMatrix(i + 1, 1), QLatin1String(cases[i].shown)) << i;
  // Row 25 holds erased bytes from the fill, so it shows blank.
  EXPECT_EQ(window.radio.TextMatrix(25, 1), QStringLiteral(" "));
}

}  // namespace
