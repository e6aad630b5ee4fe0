// The service window as the radio link's host, run for real on the offscreen platform against
// a simulated radio.
#include "core/image.h"
#include "core/modMain.h"
#include "core/program.h"
#include "factory/frmMain.h"
#include "link/frmToolCom.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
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
    gstrSoftFace.at(77) = QStringLiteral("Communication success");
    gstrSoftFace.at(78) = QStringLiteral("Communication failed");
    for (int i = 60; i <= 64; ++i) gstrSoftFace.at(i) = QStringLiteral("Text %1").arg(i);
    gstrSoftFace.at(125) = QStringLiteral("Writing...");
    gstrSoftFace.at(168) = QStringLiteral("Try To Write...");
    gstrSoftFace.at(169) = QStringLiteral("Write Successful");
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

TEST_F(ServiceWindow, LooksRight) {
  frmMain& w = frmMain::get();
  w.show();
  for (int tab = 0; tab < w.sstabCtl->count(); ++tab) {
    w.sstabCtl->setCurrentIndex(tab);
    testing_support::screenshot(w, QStringLiteral("service-window-tab%1").arg(tab));
  }
}

}  // namespace
