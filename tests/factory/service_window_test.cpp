// The service window as the radio link's host, run for real on the offscreen platform against
// a simulated radio.
#include "core/image.h"
#include "core/modMain.h"
#include "core/program.h"
#include "factory/frmMain.h"
#include "link/frmToolCom.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "shell/modSoftFace.h"
#include "support/testing.h"

#include "simulated_radio.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ServiceWindow : public ::testing::Test {
 protected:
  testing_support::ProgramFolder folder;
  radio::SimulatedRadio radio;

  void SetUp() override {
    gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
    point(1, radio.devicePath());
    for (int n = 2; n <= 16; ++n) point(n, QString());
    gintLanguage = 3;
    modSoftFace::InitSoftFaceStr();
  }
  void TearDown() override { frmMain::unload(); }

  void point(int n, const QString& device) {
    modMain::WriteIniDat(QStringLiteral("Config"), QStringLiteral("Device%1").arg(n),
                         device.isEmpty() ? folder.path(QStringLiteral("none-%1").arg(n)) : device, gstrDefFile);
  }
};

TEST_F(ServiceWindow, LoadTakesTheConfiguredPortAtNineThousandSixHundredBaud) {
  modMain::WriteIniDat(QStringLiteral("Config"), QStringLiteral("COM"), QStringLiteral("1"), gstrDefFile);
  frmMain& w = frmMain::get();
  EXPECT_EQ(gintComPort, 1);
  EXPECT_EQ(gintComPortState.at(1), 1);
  EXPECT_EQ(w.cmdPort->text(), QStringLiteral("端口 1"));
  EXPECT_EQ(w.cboComBps->currentText(), QStringLiteral("9600"));
  EXPECT_EQ(w.comCommun.Settings(), QStringLiteral("9600,n,8,2"));
  EXPECT_EQ(gintOpenComErr, -1);
  EXPECT_FALSE(w.chkStopCom->isVisible());
  EXPECT_EQ(gstrComTx.at(0), QStringLiteral("TX5A31974C54EE"));  // the link's tables are filled

  w.cboComBps->setCurrentIndex(8);  // choosing 19200
  EXPECT_EQ(w.comCommun.Settings(), QStringLiteral("19200,n,8,2"));
}

TEST_F(ServiceWindow, AFailingConfiguredPortGivesWayToTheFirstThatOpens) {
  modMain::WriteIniDat(QStringLiteral("Config"), QStringLiteral("COM"), QStringLiteral("3"), gstrDefFile);
  point(1, QString());
  point(5, radio.devicePath());
  frmMain& w = frmMain::get();
  EXPECT_EQ(gintComPort, 5);
  EXPECT_EQ(modMain::ReadIniText(QStringLiteral("Config"), QStringLiteral("COM"), QString(), 9, gstrDefFile),
            QStringLiteral("5"));
  EXPECT_EQ(w.cmdPort->text(), QStringLiteral("端口 5"));
}

TEST_F(ServiceWindow, AnExchangeShowsItsStatusAndSettings) {
  frmMain& w = frmMain::get();
  w.show();
  modCommun::ComProcSeq(gstrComTx.at(0) + gstrComRx.at(0) + QStringLiteral("EN"));
  EXPECT_EQ(gintComErr, 0);
  EXPECT_EQ(w.lblComStatus->text(), QStringLiteral("Communication success"));
  EXPECT_EQ(w.lblBpsDat->text(), QStringLiteral("9600,n,8,2"));
  EXPECT_TRUE(w.cmdWriteFlash->isEnabled());
  EXPECT_FALSE(w.chkStopCom->isVisible());
  EXPECT_FALSE(w.comCommun.PortOpen());
  EXPECT_EQ(radio.frameCount(0x31), 1);
}

TEST_F(ServiceWindow, RefusesToCloseWhileATransferRuns) {
  frmMain& w = frmMain::get();
  w.show();
  gintComBusy = -1;
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isVisible());
  gintComBusy = 0;
  EXPECT_TRUE(w.close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmMain::loaded());  // closing unloads it
}

TEST_F(ServiceWindow, ThePortButtonOpensThePortDialog) {
  frmMain& w = frmMain::get();
  w.show();
  point(4, radio.devicePath());
  QTimer::singleShot(0, [] {
    frmToolCom* dialog = frmToolCom::ifLoaded();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isModal());
    dialog->tickPort(4);
    dialog->cmdOk->click();
  });
  w.cmdPort->click();
  EXPECT_EQ(gintComPort, 4);
  EXPECT_EQ(w.cmdPort->text(), QStringLiteral("端口 4"));
  EXPECT_FALSE(frmToolCom::loaded());
}

TEST_F(ServiceWindow, PageButtonsMoveTheTickedPages) {
  frmMain& w = frmMain::get();
  w.show();
  for (int i = 0; i < kPageSize; ++i) gbytIicDat.at(static_cast<std::size_t>(pageAddress(52) + i)) = static_cast<std::uint8_t>(i * 7);
  w.chkFlashPage[52]->setChecked(true);
  w.cmdWriteFlash->click();
  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(radio.page(52), QByteArray(reinterpret_cast<const char*>(gbytIicDat.data() + pageAddress(52)), kPageSize));
  EXPECT_EQ(w.txtWrRightCnt->text(), QStringLiteral("1"));
  EXPECT_EQ(w.lblComStatus->text(), QStringLiteral("Write Successful"));
  EXPECT_EQ(w.chkFlashPage[52]->palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_EQ(w.chkFlashPage[53]->palette().color(QPalette::Window), QColor(0, 0, 255));
  EXPECT_TRUE(w.chkFlashPage[0]->isEnabled());
  EXPECT_EQ(w.cboComBps->currentIndex(), 6);

  std::fill(gbytIicDat.begin(), gbytIicDat.end(), 0);
  w.cmdReadFlash->click();
  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(gbytIicDat.at(pageAddress(52) + 1), 7);
  EXPECT_EQ(w.chkFlashPage[52]->palette().color(QPalette::Window), QColor(255, 0, 255));
  EXPECT_EQ(w.chkFlashPage[0]->palette().color(QPalette::Window), QColor(255, 255, 0));
  testing_support::screenshot(w, QStringLiteral("service-window-after-read"));

  // While a transfer runs the buttons start nothing.
  radio.clearLog();
  gintComBusy = -1;
  w.cmdWriteFlash->click();
  w.cmdReadFlash->click();
  gintComBusy = 0;
  EXPECT_TRUE(radio.frames().isEmpty());
  w.cmdZero->click();
  EXPECT_EQ(w.txtWrRightCnt->text(), QStringLiteral("0"));
}

TEST_F(ServiceWindow, AutoWriteWritesAtOnceAndThenEveryInterval) {
  frmMain& w = frmMain::get();
  w.show();
  w.txtWrInterval->setText(QStringLiteral("40"));
  w.chkFlashPage[50]->setChecked(true);
  w.chkAutoWr->setChecked(true);
  EXPECT_EQ(w.txtWrRightCnt->text(), QStringLiteral("1"));  // at once
  EXPECT_TRUE(w.tmrAutoWr->isActive());
  EXPECT_EQ(w.tmrAutoWr->interval(), 40);
  for (int i = 0; i < 300 && w.txtWrRightCnt->text().toInt() < 3; ++i) modCommun::DelayNms(10);
  EXPECT_GE(w.txtWrRightCnt->text().toInt(), 3);
  w.chkAutoWr->setChecked(false);
  EXPECT_FALSE(w.tmrAutoWr->isActive());
}

TEST_F(ServiceWindow, RamListsOfferTheAddressesAndKeepFirstBeforeLast) {
  frmMain& w = frmMain::get();
  EXPECT_EQ(w.cboWrInRamFir->count(), 0);  // empty until asked for
  w.chkInitInExtRamAddr[0]->setChecked(true);
  EXPECT_EQ(w.cboWrInRamFir->count(), 208);
  EXPECT_EQ(w.cboRdInRamFir->currentText(), QStringLiteral("48 0x30"));
  EXPECT_EQ(w.cboRdInRamLast->currentText(), QStringLiteral("255 0xFF"));
  EXPECT_EQ(w.cboWrExtRamFir->currentText(), QStringLiteral("0 0x0"));
  EXPECT_EQ(w.cboWrExtRamLast->currentText(), QStringLiteral("255 0xFF"));
  EXPECT_EQ(w.cboRdExtRamLast->itemText(2815), QStringLiteral("2815 0xAFF"));
  w.cboWrInRamLast->setCurrentIndex(0x40 - 0x30);
  w.cboWrInRamFir->setCurrentIndex(0x80 - 0x30);
  EXPECT_EQ(w.cboWrInRamFir->currentText(), QStringLiteral("64 0x40"));
  w.cboRdExtRamLast->setCurrentIndex(0x200);
  w.cboRdExtRamFir->setCurrentIndex(0x100);
  w.cboRdExtRamLast->setCurrentIndex(0x20);
  EXPECT_EQ(w.cboRdExtRamLast->currentIndex(), 0x100);

  radio.setInRam(0x30, QByteArray(208, char(0x5C)));
  w.cmdRdInRam->click();
  EXPECT_EQ(gintComErr, 0);
  EXPECT_EQ(gbytInRamDat.at(0xFF), 0x5C);
  EXPECT_EQ(w.lblComStatus->text(), QStringLiteral("Read Successful"));
}

TEST_F(ServiceWindow, LooksRight) {
  frmMain& w = frmMain::get();
  w.show();
  for (int tab = 0; tab < w.sstabCtl->count(); ++tab) {
    w.sstabCtl->setCurrentIndex(tab);
    testing_support::screenshot(w, QStringLiteral("service-window-tab%1").arg(tab));
  }
}

}  // namespace
