// The second half of the start-up, run for real from the start-up window's timer.
#include "charset/chartexts.h"
#include "core/chdisplay.h"
#include "core/image.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "editor/frmChMem.h"
#include "factory/frmMain.h"
#include "link/dialogs/frmCommun.h"
#include "link/dialogs/frmToolCom.h"
#include "link/linkevents.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "platform/color.h"
#include "platform/units.h"
#include "shell/modShellText.h"
#include "shell/shellvalues.h"
#include "simulated_radio.h"
#include "start_fixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QCheckBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

// See FailedStepRemovesTheSplashAndIsShown.
QAction* gLockItemKeptForTheRun = nullptr;

namespace {

class StartUp : public StartTest, public ::testing::WithParamInterface<int> {};

TEST_P(StartUp, ShowsTheMainWindowWithTheTemplateInBandPreset12) {
  const int language = GetParam();
  prepare(language);
  mdifrmMain& w = start();

  EXPECT_EQ(gintLanguage, language);
  EXPECT_EQ(w.size(), platform::twipsSize(13215, 9590));
  EXPECT_EQ(w.windowTitle(), softFace(16));
  EXPECT_EQ(w.PanelText(1), softFace(94));
  EXPECT_EQ(w.PanelText(2), "COM1") << "no port opens: the configured number stays";
  EXPECT_EQ(gstrDatFile, folder.path("Data/Untitled.Kmr4"));
  EXPECT_EQ(w.PanelText(3), softFace(85) + gstrDatFile);
  EXPECT_TRUE(QFileInfo(folder.path("Data")).isDir());

  // the channel window, maximised inside the main window, with band preset 12 and the template
  frmChMem& channels = frmChMem::get();
  ASSERT_EQ(w.mdiArea->subWindowList().size(), 1);
  EXPECT_EQ(w.mdiArea->subWindowList().first()->widget(), &channels);
  EXPECT_TRUE(w.mdiArea->subWindowList().first()->isMaximized());
  EXPECT_TRUE(channels.isVisible());
  EXPECT_EQ(channels.cboFrequency->ListIndex(), 12);
  const QByteArray band(reinterpret_cast<const char*>(gbytIicDat.data()) + 0xE708, 8);
  EXPECT_EQ(band.toHex(' '), "00 00 00 40 00 00 00 52") << "400..520 MHz";

  // colours from the band boxes, the date rule, no new password
  EXPECT_EQ(gstrFreBandColor0, "16711680");
  EXPECT_EQ(gstrFreBandColor1, "16576");
  EXPECT_EQ(setting("Soft", "Update"), "0") << "every start since 1 October 2013, 9 h";
  // the read/write dialog, loaded hidden, has read it and follows the link from now on
  ASSERT_TRUE(frmCommun::loaded());
  EXPECT_FALSE(frmCommun::get().isVisible());
  EXPECT_FALSE(frmCommun::get().chkAutoUpdate->isChecked());
  // the service window is loaded when first needed: the link's first status text loads it,
  // hidden, belonging to the main window
  EXPECT_FALSE(frmMain::loaded());
  emit linkEvents().comStatus(softFace(77));
  EXPECT_EQ(frmCommun::get().lblComStatus->text(), softFace(77));
  ASSERT_TRUE(frmMain::loaded());
  EXPECT_FALSE(frmMain::get().isVisible());
  EXPECT_EQ(frmMain::get().parentWidget(), &w);
  EXPECT_EQ(frmMain::get().lblComStatus->text(), softFace(77));
  EXPECT_EQ(frmMain::get().cboComBps->currentText(), QStringLiteral("9600"));
  for (std::uint8_t b : gbytNewRdWrCode) EXPECT_EQ(b, 0xFF);
  testing_support::screenshot(w, QStringLiteral("started_%1").arg(language));
}

INSTANTIATE_TEST_SUITE_P(Languages, StartUp, ::testing::Values(1, 2, 3));

TEST_F(StartTest, PortTestTakesTheFirstPortThatOpens) {
  prepare(3);
  radio::SimulatedRadio radio;
  set("Config", "COM", "3");
  set("Config", "Device5", radio.devicePath());
  set("Config", "Device7", radio.devicePath());
  mdifrmMain& w = start();
  EXPECT_EQ(gintComPort, 5);
  EXPECT_EQ(setting("Config", "COM"), "5");
  EXPECT_EQ(w.PanelText(2), "COM5");
  EXPECT_EQ(gintComPortState[3], -1);
}

TEST_F(StartTest, SettingPortIsOnlyTestedAgain) {
  prepare(3);
  radio::SimulatedRadio radio;
  set("Config", "COM", "2");
  set("Config", "Device2", radio.devicePath());
  set("Setting", "COM", "4");
  mdifrmMain& w = start();
  EXPECT_EQ(gintComPort, 2);
  EXPECT_EQ(gintComPortState[4], -1);
  EXPECT_EQ(setting("Config", "COM"), "2");
  EXPECT_EQ(w.PanelText(2), "COM2");
}

TEST_F(StartTest, ChannelLockIsRestored) {
  prepare(3);
  set("Setting", "ChannelLock", "ShowLock");
  mdifrmMain& w = start();
  EXPECT_TRUE(w.mnuLockFace->isChecked());
  EXPECT_TRUE(w.mnuChLock->isChecked());
  EXPECT_EQ(w.PanelText(1), "Interface Locked");
  EXPECT_TRUE(w.tmrChLockBlink->isActive());
  frmChMem& channels = frmChMem::get();
  for (QWidget* frame : channels.fraSysSet) EXPECT_FALSE(frame->isEnabled());
  EXPECT_EQ(channels.vsfgGridCh->BackColorSel(), platform::vbColor(glngChGridBackColor));
  testing_support::screenshot(w, "started_locked");

  // unlocking gives the grid back the selection colour it had at set-up
  w.mnuLockFace->trigger();
  EXPECT_EQ(channels.vsfgGridCh->BackColorSel(), platform::vbColor(glngChGridSelColor));
  for (QWidget* frame : channels.fraSysSet) EXPECT_TRUE(frame->isEnabled());
  EXPECT_NE(glngChGridBackColor, glngChGridSelColor);
}

TEST_F(StartTest, OtherLockTextsStartUnlocked) {
  prepare(3);
  set("Setting", "ChannelLock", "NoMenu");
  set("Setting", "VolumeMode", "abc");
  mdifrmMain& w = start();
  EXPECT_FALSE(w.mnuLockFace->isChecked());
  EXPECT_FALSE(w.mnuChLock->isChecked());
  EXPECT_EQ(gstrChannelLock, "ShowNo");
  EXPECT_EQ(w.PanelText(1), "Ready");
  EXPECT_EQ(gintVolumeMode, 0);
}

TEST_F(StartTest, VolumeModeIsRead) {
  prepare(3);
  set("Setting", "VolumeMode", "1");
  start();
  EXPECT_EQ(gintVolumeMode, 1);
}

TEST_F(StartTest, FailedStepRemovesTheSplashAndIsShown) {
  prepare(3);
  set("Setting", "ChannelLock", "ShowLock");
  // restoring the channel lock fails inside the start-up
  QObject::connect(mdifrmMain::get().mnuChLock, &QAction::toggled,
                   [](bool) { throw platform::RuntimeError("the lock item broke"); });
  testing_support::answerMessageBox(QMessageBox::Ok);
  mdifrmMain& w = start();
  EXPECT_TRUE(testing_support::waitUntil([] { return !testing_support::answeredMessages().isEmpty(); }, 3000));
  EXPECT_EQ(testing_support::answeredMessages(),
            QStringList{modShellText::StartFailed("the lock item broke")});
  EXPECT_FALSE(frmSplash::loaded());
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(modShowErr::Notices().contains("mdifrmMain->SoftInit"));
  // The failure passed through Qt's QAction::setChecked, which cannot release its own guard of
  // the action on the way out: the action is kept for the rest of the run, so that guard never
  // outlives it (the main window goes at the end of the test).
  w.mnuChLock->setParent(nullptr);
  gLockItemKeptForTheRun = w.mnuChLock;
}

}  // namespace

namespace {

TEST_F(StartTest, ProgramEndsWhenTheMainWindowClosesWithHiddenWindowsLoaded) {
  prepare(3);
  mdifrmMain& w = start();
  emit linkEvents().comStatus(softFace(77));  // (loads the service window, hidden)
  ASSERT_TRUE(frmMain::loaded());
  ASSERT_TRUE(frmCommun::loaded());
  testing_support::answerMessageBox(QMessageBox::Yes);
  QTimer::singleShot(50, &w, [&w] { w.close(); });
  // a guard against a program that never ends; it goes with the test, so it cannot end a
  // later test's dialog
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
  guard.start(10000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_EQ(gintSoftExit, 1);
}

TEST_F(StartTest, ExitIsRefusedWhileATransferRuns) {
  prepare(3);
  mdifrmMain& w = start();
  emit linkEvents().comStatus(softFace(77));  // (loads the service window, hidden)
  gintComBusy = -1;
  testing_support::answerMessageBox(QMessageBox::Ok);
  w.close();
  EXPECT_EQ(testing_support::answeredMessages(), QStringList{modShellText::ExitWhileBusy()});
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(gintSoftExit, 0);
  EXPECT_TRUE(frmMain::loaded());
  gintComBusy = 0;
}

}  // namespace

namespace {

TEST_F(StartTest, ReadAndWriteKeysOpenTheReadWriteDialogFromTheChannelWindow) {
  prepare(3);
  mdifrmMain& w = start();
  QStringList opened;
  auto seeDialog = [&](QWidget* modal) {
    auto* dialog = qobject_cast<frmCommun*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), &w);
    opened << (dialog->cmdWrite->isVisible() ? "write" : "") +
                  QString(dialog->cmdRead->isVisible() ? "read" : "") +
                  QString(dialog->chkAutoUpdate->isVisible() ? "+update" : "");
    dialog->close();
  };
  QWidget* grid = frmChMem::get().vsfgGridCh;
  for (Qt::Key key : {Qt::Key_W, Qt::Key_R}) {
    w.activateWindow();
    grid->setFocus();
    testing_support::wait(20);
    testing_support::whenModal(seeDialog);
    QTest::keyClick(grid, key, Qt::ControlModifier);
  }
  EXPECT_EQ(opened, QStringList({"write+update", "read"}));
}

TEST_F(StartTest, APortThatDoesNotOpenAsksForAnotherInThePortDialog) {
  prepare(3);
  mdifrmMain& w = start();
  w.activateWindow();
  testing_support::wait(20);
  QWidget* owner = nullptr;
  testing_support::whenModal([&owner](QWidget* modal) {
    auto* dialog = qobject_cast<frmToolCom*>(modal);
    ASSERT_NE(dialog, nullptr);
    owner = dialog->parentWidget();
    dialog->cmdCancel_Click();
  });
  modCommun::ComProcSeq(gstrComTx.at(0) + gstrComRx.at(0) + QStringLiteral("EN"));
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(gintPortDialogCancel, -1);
  // the service window is hidden: the dialog belongs to the window the user works in
  EXPECT_EQ(owner, &w);
}

TEST_F(StartTest, PortCommandRewritesThePortPanelAlsoWhenCancelled) {
  prepare(3);
  mdifrmMain& w = start();
  w.SetPanelText(2, "stale");
  testing_support::cancelDialog();
  w.tlbMdiFrmMain_ButtonClick("Com");
  EXPECT_EQ(w.PanelText(2), "COM1");
  EXPECT_EQ(gintComPort, 1);
}

}  // namespace
