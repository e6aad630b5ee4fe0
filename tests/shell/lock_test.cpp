// The interface lock: its state in the menus, the status bar, the settings file and the timers.
#include "core/program.h"
#include "shell/mdifrmMain.h"
#include "shell/modSoftFace.h"
#include "shell/shellvalues.h"
#include "shell_fixture.h"
#include "start_fixture.h"
#include "core/chdisplay.h"
#include "core/image.h"
#include "editor/frmChMem.h"

#include <QImage>

namespace {

// Only the texts are started, with language 3. The lock menus, panel and timers belong to the main
// window fetched here.
class Lock : public ShellTest {
 protected:
  void SetUp() override {
    startTexts(3);
  }
  mdifrmMain& w = mdifrmMain::get();
};

TEST_F(Lock, ToggleLocksAndUnlocksAndStoresTheState) {
  // The 30 s check runs from the start. The 2 s blink timer runs only while the interface is
  // locked.
  EXPECT_TRUE(w.tmrChLock->isActive());
  EXPECT_EQ(w.tmrChLock->interval(), 30000);
  EXPECT_EQ(w.tmrChLockBlink->interval(), 2000);
  EXPECT_FALSE(w.tmrChLockBlink->isActive());

  // Locking checks both menu items, sets gstrChannelLock, shows the locked text, starts the blink
  // and stores the state in the settings. Unlocking undoes each of these.
  w.mnuLockFace->trigger();
  EXPECT_TRUE(w.mnuLockFace->isChecked());
  EXPECT_TRUE(w.mnuChLock->isChecked());
  EXPECT_EQ(gstrChannelLock, "ShowLock");
  EXPECT_EQ(w.PanelText(1), "Interface Locked");
  EXPECT_TRUE(w.tmrChLockBlink->isActive());
  EXPECT_EQ(setting("Setting", "ChannelLock"), "ShowLock");

  w.mnuLockFace->trigger();
  EXPECT_FALSE(w.mnuLockFace->isChecked());
  EXPECT_FALSE(w.mnuChLock->isChecked());
  EXPECT_EQ(gstrChannelLock, "ShowNo");
  EXPECT_EQ(w.PanelText(1), "Ready");
  EXPECT_FALSE(w.tmrChLockBlink->isActive());
  EXPECT_EQ(setting("Setting", "ChannelLock"), "ShowNo");
}

TEST_F(Lock, StatusWordBlinksEveryTwoSecondsWhileLocked) {
  w.mnuLockFace->trigger();  // blink phase 0
  QStringList seen;
  // Five ticks from phase 0: the first tick keeps "Interface Locked", so it shows for two periods
  // before alternating with "Ready".
  for (int tick = 0; tick < 5; ++tick) {
    w.tmrChLockBlink_Timer();
    seen << w.PanelText(1);
  }
  // 116 for the first 4 s, then 94 and 116 every 2 s
  EXPECT_EQ(seen, QStringList({"Interface Locked", "Ready", "Interface Locked", "Ready",
                               "Interface Locked"}));
}

TEST_F(Lock, LockingInPhaseOneShowsReadyAfterTwoSeconds) {
  w.mnuLockFace->trigger();
  w.tmrChLockBlink_Timer();  // phase 1
  // Unlocking does not reset the blink phase. Locking again in phase 1 shows the locked text at
  // once and "Ready" on the next tick.
  w.mnuLockFace->trigger();  // unlock: the phase stays
  w.mnuLockFace->trigger();  // lock again in phase 1
  EXPECT_EQ(w.BlinkPhase(), 1);
  EXPECT_EQ(w.PanelText(1), "Interface Locked");
  w.tmrChLockBlink_Timer();
  EXPECT_EQ(w.PanelText(1), "Ready");
}

TEST_F(Lock, ThirtySecondCheckTurnsReadyIntoLockedEarly) {
  w.mnuLockFace->trigger();
  w.tmrChLockBlink_Timer();
  w.tmrChLockBlink_Timer();
  ASSERT_EQ(w.PanelText(1), "Ready");
  // While the blink shows "Ready", the 30 s check puts the locked text back early and leaves the
  // blink running.
  w.tmrChLock_Timer();
  EXPECT_EQ(w.PanelText(1), "Interface Locked");
  EXPECT_TRUE(w.tmrChLockBlink->isActive());
}

TEST_F(Lock, TimersLeaveForeignTextsAndTheUnlockedStateAlone) {
  w.tmrChLock_Timer();
  w.tmrChLockBlink_Timer();
  EXPECT_EQ(w.PanelText(1), "Ready") << "nothing happens while unlocked";
  EXPECT_EQ(w.BlinkPhase(), 0);

  w.mnuLockFace->trigger();
  // A text the timers did not write is left alone by both of them. An empty panel, though, is
  // taken over by the next tick.
  w.SetPanelText(1, "Busy elsewhere");
  w.tmrChLockBlink_Timer();
  w.tmrChLock_Timer();
  EXPECT_EQ(w.PanelText(1), "Busy elsewhere");
  w.SetPanelText(1, "");
  w.tmrChLockBlink_Timer();
  EXPECT_FALSE(w.PanelText(1).isEmpty()) << "an empty panel takes the blink";
}

// A cell of the channel grid as drawn (its frame left out).
QImage cellPicture(platform::FlexGrid& grid, int row, int col) {
  // Grabs the grid as drawn and cuts out the cell, 3 pixels in from each side so the frame and
  // grid lines are dropped.
  return grid.viewport()->grab().toImage().copy(grid.CellRect(row, col).adjusted(3, 3, -3, -3));
}

int darkest(const QImage& picture) {
  // Starts at white (255), so an empty picture gives 255. Any pixel darker than 128 counts as
  // visible text.
  int value = 255;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) value = std::min(value, qGray(picture.pixel(x, y)));
  return value;
}

TEST_F(StartTest, TheSelectedCellStaysReadableWhileLocked) {
  prepare(3);
  mdifrmMain& w = start();
  // The same eight bytes for channel 1. The test asserts that columns 1 and 2 then show the same
  // text, so their pictures can be compared.
  for (int i = 0; i < 8; ++i) gbytIicDat[0xC800 + i] = static_cast<std::uint8_t>(QByteArray::fromHex("2506604425066044")[i]);
  modChMem::SoftDisplay();
  platform::FlexGrid& grid = *frmChMem::get().vsfgGridCh;
  grid.select(1, 1);
  grid.setFocus();
  // Lets the grid repaint before it is grabbed.
  testing_support::wait(20);
  ASSERT_EQ(grid.displayText(1, 1), grid.displayText(1, 2));
  ASSERT_LT(darkest(cellPicture(grid, 1, 2)), 128);

  w.mnuLockFace->trigger();
  testing_support::wait(20);
  // While locked, the selected cell must draw exactly like its neighbour and still show dark text.
  EXPECT_EQ(grid.BackColorSel(), grid.BackColor()) << "the selection does not stand out";
  // the selected cell looks like its neighbour with the same text: readable
  EXPECT_EQ(cellPicture(grid, 1, 1), cellPicture(grid, 1, 2));
  EXPECT_LT(darkest(cellPicture(grid, 1, 1)), 128);
  testing_support::screenshot(*frmChMem::get().window(), QStringLiteral("channels-locked"));

  w.mnuLockFace->trigger();
  testing_support::wait(20);
  // After unlocking, the selection colour returns and the two cells differ again.
  EXPECT_NE(grid.BackColorSel(), grid.BackColor());
  EXPECT_NE(cellPicture(grid, 1, 1), cellPicture(grid, 1, 2)) << "unlocked, the selection stands out again";
}

}  // namespace
