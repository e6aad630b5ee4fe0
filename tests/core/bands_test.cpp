/*
 * Tests for the band-limit page, which keeps its limits in 0xE700..0xE70F, in four boxes, in
 * globals and in keys of the settings file. ShowFreRange reads the BCD limits into the boxes and
 * picks a preset index: 12 for 400..520 MHz, kCustomBandPreset when none matches. FreBandSol(k)
 * parses box k, puts it on the 250-unit raster and stores it in the image, the globals and the
 * file, then sets the caption. Values are in units of 10 Hz, so 40000000 shows as "400.00000" and
 * one step as 0.00250. The fixture builds on ChannelPage and adds helpers for the boxes and keys.
 */
#include "chmem_fake.h"

#include "core/bands.h"
#include "core/modMain.h"

namespace {

using modChMem::FreBandSol;
using modChMem::ShowFreRange;

class Bands : public ChannelPage {
 protected:
  // Sets the four box texts directly. Tests then call FreBandSol themselves to act on one box.
  void boxes(const char* b0, const char* b1, const char* b2, const char* b3) {
    window.bands[0].text = QLatin1String(b0);
    window.bands[1].text = QLatin1String(b1);
    window.bands[2].text = QLatin1String(b2);
    window.bands[3].text = QLatin1String(b3);
  }
  QString box(int k) const { return window.bands.at(static_cast<std::size_t>(k)).text; }
  // The settings-file key FreBandFre<k>, which FreBandSol(k) writes alongside the image.
  QString key(int k) const {
    return modMain::ReadIniText(QStringLiteral("Setting"), QStringLiteral("FreBandFre%1").arg(k),
                                QString(), 20, gstrDefFile);
  }
};

// With 400..520 MHz stored, preset 12 is chosen. A high limit of 450 matches no preset, so the
// page falls to custom. The busy flag reads 0 once each showing ends.
TEST_F(Bands, TheImageBandsAreShownAndMatchedToAPreset) {
  putBcd(0xE708, 40000000);
  putBcd(0xE70C, 52000000);
  window.frequency.index = 3;
  ShowFreRange();
  EXPECT_EQ(gbytIicDat[0xE702], 0x46);
  EXPECT_EQ(gbytIicDat[0xE706], 0x47);
  EXPECT_EQ(box(0), QStringLiteral("004.60000"));
  EXPECT_EQ(box(1), QStringLiteral("004.70000"));
  EXPECT_EQ(box(2), QStringLiteral("400.00000"));
  EXPECT_EQ(box(3), QStringLiteral("520.00000"));
  EXPECT_EQ(window.frequency.index, 12);
  EXPECT_EQ(gintFreRangeBusy, 0);

  putBcd(0xE70C, 45000000);
  ShowFreRange();
  EXPECT_EQ(window.frequency.index, kCustomBandPreset);
  FreBandSol(2);
  EXPECT_EQ(window.caption, QStringLiteral("Custom  400 - 450 MHz"));
  putBcd(0xE70C, 51999750);
  ShowFreRange();
  EXPECT_EQ(box(3), QStringLiteral("519.99750"));
}

// 470.00125 is 47000125 units, which snaps down to 47000000. It is stored low byte first as 00 00
// 00 47. The highest accepted frequency, glngFreMax1, sits one 250 step below the band's high
// edge.
TEST_F(Bands, ALimitIsPutOnTheRasterAndStoredEverywhere) {
  window.frequency.index = kCustomBandPreset;
  boxes("4.6", "4.7", "470.00125", "520");
  FreBandSol(2);
  EXPECT_EQ(box(2), QStringLiteral("470.00000"));
  EXPECT_EQ(box(0), QStringLiteral("004.60000"));
  const std::uint8_t stored[4] = {0x00, 0x00, 0x00, 0x47};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(gbytIicDat[0xE708 + i], stored[i]);
  EXPECT_EQ(glngFreMin1, 47000000);
  EXPECT_EQ(glngBandLow1, 47000000);
  EXPECT_EQ(glngFreMax1, 52000000 - 250);
  EXPECT_EQ(glngBandHigh1, 52000000);
  EXPECT_EQ(glngFreMax0, 470000 - 250);
  EXPECT_EQ(key(2), QStringLiteral("470.00000"));
  EXPECT_EQ(key(3), QStringLiteral("520.00000"));
  EXPECT_EQ(window.caption, QStringLiteral("Custom  470 - 520 MHz"));
  window.frequency.index = 5;
  FreBandSol(3);
  EXPECT_EQ(window.caption, QStringLiteral("245 - 246 MHz"));
}

// The changed box gives way. A high limit at or below the low one becomes low + 250, and a low
// limit at or above the high one becomes high - 250, so the band always keeps one step. For
// example, 400.001 rounds to 400.00000, equals the low limit, and is raised to 400.00250.
TEST_F(Bands, TheChangedLimitGivesWayAndTheBandKeepsOneStep) {
  const struct { int changed; const char* low; const char* high; const char* gotLow; const char* gotHigh; } cases[] = {
      {3, "400", "300", "400.00000", "400.00250"},
      {2, "400", "300", "299.99750", "300.00000"},
      {2, "400", "400", "399.99750", "400.00000"},
      {3, "400", "400.001", "400.00000", "400.00250"},
      {2, "136", "174", "136.00000", "174.00000"},
  };
  for (const auto& c : cases) {
    boxes("4.6", "4.7", c.low, c.high);
    FreBandSol(c.changed);
    EXPECT_EQ(box(2), QLatin1String(c.gotLow)) << c.changed << " " << c.low << " " << c.high;
    EXPECT_EQ(box(3), QLatin1String(c.gotHigh)) << c.changed << " " << c.low << " " << c.high;
    EXPECT_LE(glngFreMin1, glngFreMax1);
  }
  boxes("4.7", "4.6", "400", "520");
  FreBandSol(1);
  EXPECT_EQ(box(1), QStringLiteral("004.70250"));
}

// An erased image has no readable BCD, so the boxes show fallback texts. The preset index stays
// 12.
TEST_F(Bands, UnreadableLimitsFallBack) {
  // An erased band area shows the fallback texts; storing them gives 400..520 MHz.
  window.frequency.index = 12;
  ShowFreRange();
  EXPECT_EQ(box(0), QStringLiteral("55.00000"));
  EXPECT_EQ(box(3), QStringLiteral("520.00000"));
  EXPECT_EQ(window.frequency.index, 12);
  EXPECT_EQ(gintFreRangeBusy, 0);
  FreBandSol(2);
  FreBandSol(3);
  EXPECT_EQ(modChMem::BcdValue(0xE708), 40000000);
  EXPECT_EQ(modChMem::BcdValue(0xE70C), 52000000);
  EXPECT_EQ(modChMem::BcdValue(0xE700), 5500000);
  EXPECT_EQ(key(2), QStringLiteral("400.00000"));
  EXPECT_EQ(key(3), QStringLiteral("520.00000"));

  // A changed box without a number resets the boxes and stores nothing.
  const IicImage before = gbytIicDat;
  boxes("4.6", "4.7", "abc", "450");
  window.caption = QStringLiteral("kept");
  FreBandSol(2);
  EXPECT_EQ(box(2), QStringLiteral("400.00000"));
  EXPECT_EQ(box(1), QStringLiteral("55.10000"));
  EXPECT_EQ(gbytIicDat, before);
  EXPECT_EQ(window.caption, QStringLiteral("kept"));
  EXPECT_EQ(glngBandHigh1, 52000000);
}

}  // namespace
