/*
 * Tests several small helpers: colour numbers, the conversion from twips to pixels, font names
 * from the design, runTrapped, and the Form template that makes one window per class when it is
 * first used. Each test stands alone. Forms depends on frmProbe's load count, which starts at
 * zero.
 */
#include "platform/color.h"
#include "platform/errortrap.h"
#include "platform/form.h"
#include "platform/units.h"
#include "platform/widgets/fonts.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <array>

// Red sits in the low byte and blue in the high one: 16711680 is 0xFF0000 and gives blue 255. For
// 247 grey: 247 + 247×256 + 247×65536 = 16250871.
TEST(Colors, ColourNumbersAreBlueGreenRed) {
  EXPECT_EQ(platform::vbColor(16711680), QColor(0, 0, 255));
  EXPECT_EQ(platform::vbColor(255), QColor(255, 0, 0));
  EXPECT_EQ(platform::vbColor(platform::rgbNumber(192, 64, 0)), QColor(192, 64, 0));
  EXPECT_EQ(platform::vbColorNumber(QColor(247, 247, 247)), 16250871);
  // a system colour takes the palette's
  EXPECT_EQ(platform::vbColor(0x80000008LL), QApplication::palette().color(QPalette::Text));
}

// Divides by 15 and rounds to the nearest: 13215/15 = 881, 7/15 ≈ 0.47 gives 0, 8/15 ≈ 0.53 gives
// 1. The rectangle works the same way: 60→4, 150→10, 10785→719, 7275→485.
TEST(Units, TwipsArePixelsAtFifteen) {
  EXPECT_EQ(platform::twipsToPixels(15), 1);
  EXPECT_EQ(platform::twipsToPixels(13215), 881);
  EXPECT_EQ(platform::twipsToPixels(7), 0);
  EXPECT_EQ(platform::twipsToPixels(8), 1);
  EXPECT_EQ(platform::twipsRect(60, 150, 10785, 7275), QRect(4, 10, 719, 485));
}

// Both names of the same design font map to one family; a name that matches nothing gives the
// application font's family.
TEST(Fonts, DesignNamesMapToInstalledFamilies) {
  const QString fallback = QApplication::font().family();
  EXPECT_FALSE(platform::fontFamilyFor(QStringLiteral("宋体")).isEmpty());
  EXPECT_EQ(platform::fontFamilyFor(QStringLiteral("SimSun")),
            platform::fontFamilyFor(QStringLiteral("宋体")));
  EXPECT_EQ(platform::fontFamilyFor(QStringLiteral("No Such Font 123")), fallback);
  EXPECT_EQ(platform::designFont(QStringLiteral("MS Sans Serif"), 9).pointSizeF(), 9);
}

// at(5) on a three-element array throws std::out_of_range. Element 1 stays 0 because the body
// stops at the throw, and the handler receives a message.
TEST(ErrorTrap, AFailureStopsTheBodyKeepsItsEffectsAndIsReported) {
  std::array<int, 3> values{};
  QString reported;
  const bool finished = platform::runTrapped(
      [&] {
        values.at(0) = 1;
        values.at(5) = 2;  // out of range
        values.at(1) = 3;
      },
      [&](const QString& what) { reported = what; });
  EXPECT_FALSE(finished);
  EXPECT_EQ(values[0], 1);
  EXPECT_EQ(values[1], 0);
  EXPECT_FALSE(reported.isEmpty());
  // A body that finishes returns true, and the handler never runs, since FAIL would fail the test.
  EXPECT_TRUE(platform::runTrapped([] {}, [](const QString&) { FAIL(); }));
  EXPECT_FALSE(platform::runTrapped([] { throw platform::RuntimeError("refused"); },
                                    [&](const QString& what) { reported = what; }));
  EXPECT_EQ(reported, QStringLiteral("refused"));
}

namespace {
class frmProbe : public QWidget, public platform::Form<frmProbe> {
 public:
  static inline int loads = 0;
  void Form_Load() {
    ++loads;
    // code run by the load may use the window already
    get().setObjectName(QStringLiteral("probe"));
  }
};
}  // namespace

// get loads once and returns the same window after that; after unload, the next get runs Form_Load
// again. The final unload leaves no window loaded for later tests.
TEST(Forms, LoadedOnceAtFirstUseAndAfreshAfterUnload) {
  EXPECT_FALSE(frmProbe::loaded());
  frmProbe& a = frmProbe::get();
  EXPECT_EQ(&frmProbe::get(), &a);
  EXPECT_EQ(frmProbe::loads, 1);
  EXPECT_EQ(a.objectName(), QStringLiteral("probe"));
  frmProbe::unload();
  EXPECT_FALSE(frmProbe::loaded());
  frmProbe::get();
  EXPECT_EQ(frmProbe::loads, 2);
  frmProbe::unload();
}
