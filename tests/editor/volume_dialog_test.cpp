// The volume level dialog: the ten levels in both display modes, the Default tables, the
// marker byte and the mode setting.
#include "chmem_window.h"

#include "core/modMain.h"
#include "editor/frmSetVolume.h"
#include "platform/ini.h"
#include "shell/shellvalues.h"
#include "support/dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Each test starts from the same pseudo-random image, so the bytes the dialog writes can be told
// apart from what was there before.
class VolumeDialog : public ChannelWindowTest {
 protected:
  void SetUp() override {
    ChannelWindowTest::SetUp();
    std::uint32_t x = 7;
    // The fixed seed 7 and the multiply-and-add step give the same byte sequence on every run. The
    // shift keeps the top byte of each 32-bit state.
    for (std::uint8_t& b : gbytIicDat) b = static_cast<std::uint8_t>((x = x * 1103515245u + 12345u) >> 24);
  }
  void TearDown() override {
    frmSetVolume::unload();
    ChannelWindowTest::TearDown();
  }
  // The mode is set before get(), because the dialog reads gintVolumeMode when it is loaded.
  frmSetVolume& open(int mode) {
    gintVolumeMode = static_cast<std::int16_t>(mode);
    return frmSetVolume::get();
  }
  // Collects the items of level boxes 1 to 10; box 0 is never read here.
  static std::vector<int> shown(frmSetVolume& d) {
    std::vector<int> items;
    for (int n = 1; n <= 10; ++n) items.push_back(d.cboVolumeDat[static_cast<std::size_t>(n)]->currentIndex());
    return items;
  }
  QString volumeModeSetting() {
    platform::ini::forgetCachedFiles();
    return modMain::ReadIniText(QStringLiteral("Setting"), QStringLiteral("VolumeMode"), QStringLiteral("<none>"), 9, gstrDefFile);
  }
};

TEST_F(VolumeDialog, DefaultWritesTheTableOfTheModeAndTheMarker) {
  const struct {
    int mode;
    std::vector<int> bytes;  // levels 0..10
    std::vector<int> shown;  // levels 1..10
  } cases[] = {
      {0, {0x00, 0x45, 0x94, 0x78, 0xE3, 0x4F, 0xB9, 0x9C, 0xAD, 0xAF, 0xFD}, {63, 111, 143, 159, 175, 191, 207, 223, 239, 252}},
      {1, {0x6C, 0x44, 0x3C, 0x36, 0x30, 0x28, 0x20, 0x18, 0x10, 0x08, 0x00}, {68, 60, 54, 48, 40, 32, 24, 16, 8, 0}},
  };
  // The marker is set to 0x33 first, so writing 0x5A can be seen. The expected image is the
  // starting image with levels 0..10 at 0xE730..0xE73A replaced by the table and the marker at
  // 0xE73B. Comparing the whole image proves no other byte moved.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    gbytIicDat[0xE73B] = 0x33;
    frmSetVolume& d = open(c.mode);
    IicImage expect = gbytIicDat;
    std::copy(c.bytes.begin(), c.bytes.end(), expect.begin() + 0xE730);
    expect[0xE73B] = 0x5A;
    d.cmdDefault->click();
    EXPECT_TRUE(gbytIicDat == expect);
    // Level 0 is written but not shown. In mode 1 the item is the byte itself (0x44 shows 68). In
    // mode 0 it is the byte's place in gbytVolumeSeqTbl (0x45 shows 63).
    EXPECT_EQ(shown(d), c.shown);
    EXPECT_TRUE(d.chkVolumeIic->isChecked());
    frmSetVolume::unload();
  }
}

TEST_F(VolumeDialog, AChosenLevelIsStoredAsStepOrAsByte) {
  const struct {
    int mode;
    int stored;
  } cases[] = {{0, 0x45}, {1, 0x3F}};
  // Item 63 on level 1 stores gbytVolumeSeqTbl[63] = 0x45 in mode 0, and 63 = 0x3F itself in mode
  // 1. Only 0xE731 changes.
  for (const auto& c : cases) {
    frmSetVolume& d = open(c.mode);
    IicImage expect = gbytIicDat;
    expect[0xE731] = static_cast<std::uint8_t>(c.stored);
    d.cboVolumeDat[1]->setCurrentIndex(63);
    EXPECT_TRUE(gbytIicDat == expect) << c.mode;
    frmSetVolume::unload();
  }
}

TEST_F(VolumeDialog, OpeningShowsTheImageAndChangesNothing) {
  // Only the marker 0x5A checks the box; 0x00 and 0xFF both leave it clear. Opening never writes.
  for (int marker : {0x00, 0x5A, 0xFF}) {
    gbytIicDat[0xE73B] = static_cast<std::uint8_t>(marker);
    for (int mode : {0, 1}) {
      const IicImage before = gbytIicDat;
      frmSetVolume& d = open(mode);
      EXPECT_TRUE(gbytIicDat == before) << marker << " " << mode;
      EXPECT_EQ(d.chkVolumeIic->isChecked(), marker == 0x5A);
      EXPECT_EQ(d.chkVolMode->isChecked(), mode == 1);
      for (int n = 1; n <= 10; ++n) {
        const int item = d.cboVolumeDat[static_cast<std::size_t>(n)]->currentIndex();
        // The same item-to-byte rule as the Default table, checked for any byte the image holds.
        EXPECT_EQ(mode == 1 ? item : gbytVolumeSeqTbl[static_cast<std::size_t>(item)], gbytIicDat[static_cast<std::size_t>(0xE730 + n)]);
      }
      frmSetVolume::unload();
    }
  }
  // Toggling the box writes the marker at once: 0x5A when checked, 0xFF when cleared.
  frmSetVolume& d = open(0);
  d.chkVolumeIic->setChecked(true);
  EXPECT_EQ(gbytIicDat[0xE73B], 0x5A);
  d.chkVolumeIic->setChecked(false);
  EXPECT_EQ(gbytIicDat[0xE73B], 0xFF);
}

// The mode change reaches gintVolumeMode and the VolumeMode setting. The boxes are redrawn from
// the unchanged image: raw bytes in mode 1, table places in mode 0.
TEST_F(VolumeDialog, SwitchingTheModeKeepsItAndShowsTheLevelsInIt) {
  frmSetVolume& d = open(0);
  d.cmdDefault->click();
  const IicImage before = gbytIicDat;
  d.chkVolMode->setChecked(true);
  EXPECT_EQ(gintVolumeMode, 1);
  EXPECT_EQ(volumeModeSetting(), "1");
  EXPECT_EQ(shown(d), (std::vector<int>{0x45, 0x94, 0x78, 0xE3, 0x4F, 0xB9, 0x9C, 0xAD, 0xAF, 0xFD}));
  EXPECT_TRUE(gbytIicDat == before);
  d.chkVolMode->setChecked(false);
  EXPECT_EQ(volumeModeSetting(), "0");
  EXPECT_EQ(shown(d), (std::vector<int>{63, 111, 143, 159, 175, 191, 207, 223, 239, 252}));
  EXPECT_TRUE(gbytIicDat == before);
}

// Opening resets an out-of-range mode to 0 in the global itself, not just in the box.
TEST_F(VolumeDialog, AModeOutsideZeroAndOneShowsModeZero) {
  for (int mode : {-1, 2, 30}) {
    frmSetVolume& d = open(mode);
    EXPECT_EQ(gintVolumeMode, 0) << mode;
    EXPECT_FALSE(d.chkVolMode->isChecked());
    frmSetVolume::unload();
  }
}

TEST_F(VolumeDialog, OpensFromTheHiddenButtonWithItsTexts) {
  frmChMem& w = startUp();
  gintVolumeMode = 0;
  bool seen = false;
  // The handler runs on the modal dialog that cmdPc_Click(3) opens. OK closes it, so the click
  // returns.
  testing_support::whenModal([&](QWidget* dialog) {
    auto* d = qobject_cast<frmSetVolume*>(dialog);
    ASSERT_NE(d, nullptr);
    seen = true;
    EXPECT_EQ(d->windowTitle(), "Set Volume");
    // The level number is padded to two places, hence the double blank before 1.
    EXPECT_EQ(d->lblVolumeLevel[1]->text(), "Volume  1 Level");
    EXPECT_EQ(d->lblVolumeLevel[10]->text(), "Volume 10 Level");
    EXPECT_EQ(d->chkVolumeIic->text(), "Use This Set");
    testing_support::screenshot(*d, QStringLiteral("volume_dialog"));
    d->cmdOk->click();
  });
  w.cmdPc_Click(3);
  EXPECT_TRUE(seen);
  EXPECT_FALSE(frmSetVolume::loaded()) << "each opening loads it afresh";
}

TEST_F(VolumeDialog, TheLookUpOfTheMicVolumeLeavesTheDialogAlone) {
  // 253 maps to 252, the item level 10 shows for byte 0xFD in the mode 0 Default. The static
  // look-up must not load the dialog.
  EXPECT_EQ(frmSetVolume::VolumeDatToSeq(253), 252);
  EXPECT_EQ(frmSetVolume::VolumeDatToSeq(0), 0);
  EXPECT_FALSE(frmSetVolume::loaded());
}

}  // namespace
