// The interface lock: its state in the menus, the status bar, the settings file and the timers.
#include "core/program.h"
#include "shell/mdifrmMain.h"
#include "shell/modSoftFace.h"
#include "shell/shellvalues.h"
#include "shell_fixture.h"

namespace {

class Lock : public ShellTest {
 protected:
  void SetUp() override {
    startTexts(3);
  }
  mdifrmMain& w = mdifrmMain::get();
};

TEST_F(Lock, ToggleLocksAndUnlocksAndStoresTheState) {
  EXPECT_TRUE(w.tmrChLock->isActive());
  EXPECT_EQ(w.tmrChLock->interval(), 30000);
  EXPECT_EQ(w.tmrChLockBlink->interval(), 2000);
  EXPECT_FALSE(w.tmrChLockBlink->isActive());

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
  w.SetPanelText(1, "Busy elsewhere");
  w.tmrChLockBlink_Timer();
  w.tmrChLock_Timer();
  EXPECT_EQ(w.PanelText(1), "Busy elsewhere");
  w.SetPanelText(1, "");
  w.tmrChLockBlink_Timer();
  EXPECT_FALSE(w.PanelText(1).isEmpty()) << "an empty panel takes the blink";
}

}  // namespace
