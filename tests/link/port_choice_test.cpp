// Port probing, the automatic port choice and the port dialog, with radios on pseudo-terminals
// as the working ports and paths to nothing as the failing ones.
#include "link_bench.h"

#include "core/modMain.h"
#include "link/dialogs/frmToolCom.h"
#include "link/modCommun.h"
#include "link/modToolCom.h"
#include "platform/serialport.h"
#include "shell/modSoftFace.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

class PortChoice : public RadioBench {
 protected:
  radio::SimulatedRadio second;
  void SetUp() override {
    RadioBench::SetUp();
    // Ports 3 and 5 work, every other number leads nowhere; port 7 is configured.
    pointPort(folder, 1, QString());
    pointPort(folder, 3, radio.devicePath());
    pointPort(folder, 5, second.devicePath());
    gintComPort = 7;
  }
  // Reads the "COM" entry of the settings file. "none" comes back when nothing was stored.
  QString storedPort() const {
    return modMain::ReadIniText(QStringLiteral("Config"), QStringLiteral("COM"), QStringLiteral("none"), 9, gstrDefFile);
  }
  // Delivers pending deferred deletions at once, so a dialog scheduled for deletion is gone before
  // frmToolCom::loaded() is asked.
  static void settleDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(PortChoice, TheFirstWorkingPortIsChosenAndStored) {
  // Every port from 1 to 16 is probed, and the lowest working one, 3, wins over 5. The state array
  // marks working ports 1 and failing ones -1.
  modToolCom::AutoSelComPort();
  EXPECT_EQ(gintComPort, 3);
  EXPECT_EQ(storedPort(), QStringLiteral("3"));
  EXPECT_EQ(seen.portsChosen, QList<int>{3});  // the main window's panel shows COM3
  for (int p = 1; p <= 16; ++p)
    EXPECT_EQ(gintComPortState.at(static_cast<std::size_t>(p)), p == 3 || p == 5 ? 1 : -1) << p;
  EXPECT_FALSE(linkPort().PortOpen());  // a test leaves the port closed
  EXPECT_TRUE(modToolCom::ComPortFailure(7).contains(QStringLiteral("no such device")));
}

TEST_F(PortChoice, NothingChangesWhenNoPortWorks) {
  pointPort(folder, 3, QString());
  pointPort(folder, 5, QString());
  modToolCom::AutoSelComPort();
  // With no working port the configured 7 stays current, nothing is written and no choice is
  // reported.
  EXPECT_EQ(gintComPort, 7);
  EXPECT_EQ(storedPort(), QStringLiteral("none"));
  EXPECT_TRUE(seen.portsChosen.isEmpty());
  for (int p = 1; p <= 16; ++p) EXPECT_EQ(gintComPortState.at(static_cast<std::size_t>(p)), -1);
}

TEST_F(PortChoice, NumbersOutsideOneToSixteenAreNotTested) {
  modToolCom::TestComPort(0);
  modToolCom::TestComPort(17);
  // Out-of-range numbers leave every entry of the state array at 0 and map to no device.
  for (std::int16_t s : gintComPortState) EXPECT_EQ(s, 0);
  EXPECT_EQ(modToolCom::ComPortDevice(0), QString());
  EXPECT_EQ(modToolCom::ComPortDevice(3), radio.devicePath());
}

TEST_F(PortChoice, TheDialogShowsWhichPortsWorkAndStoresTheChoice) {
  frmToolCom& dialog = frmToolCom::get();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Communication Port"));
  EXPECT_EQ(dialog.cmdOk->text(), QStringLiteral("OK"));
  for (int p = 1; p <= 16; ++p) {
    // COM1 holds the sixteen options, with index p - 1 for port p. Only the working ports 3 and 5
    // are enabled.
    const QRadioButton* option = dialog.COM1[static_cast<std::size_t>(p - 1)];
    EXPECT_EQ(option->text(), QStringLiteral("COM%1").arg(p));
    EXPECT_EQ(option->isEnabled(), p == 3 || p == 5) << p;
  }
  EXPECT_EQ(dialog.lblDevice[2]->text(), radio.devicePath());
  // The current port is ticked even though it failed.
  EXPECT_EQ(dialog.tickedPort(), 7);
  EXPECT_FALSE(dialog.COM1[6]->isEnabled());
  // why the current port failed, naming its device
  EXPECT_FALSE(dialog.lblFailure->isHidden());
  EXPECT_TRUE(dialog.lblFailure->text().contains(folder.path(QStringLiteral("no-port-7"))));
  testing_support::screenshot(dialog, QStringLiteral("port-dialog"));

  // Port 12 leads nowhere and its option is disabled, yet tickPort and OK still make it the
  // current and stored port.
  dialog.tickPort(12);
  dialog.cmdOk_Click();
  EXPECT_EQ(gintComPort, 12);
  EXPECT_EQ(storedPort(), QStringLiteral("12"));
  EXPECT_EQ(seen.portsStored, QList<int>{12});  // the service window captions its port button
  settleDeletes();
  EXPECT_FALSE(frmToolCom::loaded());  // OK unloads it
}

TEST_F(PortChoice, TheDialogSpeaksEveryLanguage) {
  for (int language : {1, 2, 3}) {
    gintLanguage = static_cast<std::int16_t>(language);
    modSoftFace::InitSoftFaceStr();
    frmToolCom& dialog = frmToolCom::get();
    // Each language must give every caption some text. The wording itself is not checked here.
    for (const QString& caption : {dialog.windowTitle(), dialog.fraToolCom->title(), dialog.lblToolCom->text(),
                                   dialog.cmdOk->text(), dialog.cmdCancel->text()})
      EXPECT_FALSE(caption.isEmpty()) << language;
    testing_support::screenshot(dialog, QStringLiteral("port-dialog-%1").arg(language));
    frmToolCom::unload();
  }
}

TEST_F(PortChoice, WhyAPortFailedIsToldInTheUiLanguage) {
  // Port 1 leads nowhere, port 2 to a plain file, port 3 to a radio another program holds.
  const QString missing = folder.path(QStringLiteral("no-port-1"));
  const QString plain = folder.path(QStringLiteral("plain-file"));
  ASSERT_TRUE(testing_support::writeFile(plain, "not a port"));
  pointPort(folder, 2, plain);
  // holder opens the radio's device itself, since its resolver returns that path for any number,
  // so the link's probe of port 3 finds it in use. It is closed at the end.
  platform::SerialPort holder;
  holder.setResolver([this](int) { return radio.devicePath(); });
  holder.setPortOpen(true);
  const struct {
    int language;
    QStringList expected;  // ports 1, 2, 3
  } cases[] = {
      {1, {missing + "：设备不存在", plain + "：不是串口设备", radio.devicePath() + "：正被其他程序使用"}},
      {2, {missing + "：裝置不存在", plain + "：不是序列埠裝置", radio.devicePath() + "：正被其他程式使用"}},
      {3, {missing + ": no such device", plain + ": not a serial device", radio.devicePath() + ": in use by another program"}},
  };
  for (const auto& c : cases) {
    gintLanguage = static_cast<std::int16_t>(c.language);
    modSoftFace::InitSoftFaceStr();
    // The scan runs again for each language so the failure texts are rebuilt in that language.
    modToolCom::ScanComPort();
    for (int p = 1; p <= 3; ++p)
      EXPECT_EQ(modToolCom::ComPortFailure(p), c.expected[p - 1]) << c.language << " COM" << p;
    // the port dialog tells it for the current port
    gintComPort = 3;
    EXPECT_EQ(frmToolCom::get().lblFailure->text(), QStringLiteral("COM3: ") + c.expected[2]) << c.language;
    frmToolCom::unload();
  }
  holder.setPortOpen(false);
}

TEST_F(PortChoice, CancelKeepsThePortAndTheSettings) {
  gintComPort = 5;
  frmToolCom& dialog = frmToolCom::get();
  EXPECT_EQ(dialog.tickedPort(), 5);
  // Ticking port 2 and then cancelling leaves port 5 current, writes nothing and reports no stored
  // port.
  dialog.tickPort(2);
  dialog.cmdCancel_Click();
  EXPECT_EQ(gintComPort, 5);
  EXPECT_EQ(storedPort(), QStringLiteral("none"));
  EXPECT_TRUE(seen.portsStored.isEmpty());
  settleDeletes();
  EXPECT_FALSE(frmToolCom::loaded());
}

TEST_F(PortChoice, CancellingThePortDialogEndsTheWakeUp) {
  gintComPort = 2;
  seen.portDialogAnswer = false;
  // Port 2 does not open, so the dialog is asked once and cancelled, and the wake-up ends with
  // gintComErr -1 and gintComFast 0.
  modCommun::ComWakeRadio();
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(seen.portDialogs, 1);
  EXPECT_EQ(gintComFast, 0);
}

TEST_F(PortChoice, APortPickedInTheDialogServesTheNextWakeUpRun) {
  gintComPort = 2;
  seen.portDialogAnswer = true;
  // The dialog callback switches to port 3 and answers OK. The next run then reaches the radio
  // there, which receives a single 0x31 frame.
  seen.duringPortDialog = [] { gintComPort = 3; };
  modCommun::ComWakeRadio();
  EXPECT_EQ(gintComErr, 0);
  EXPECT_EQ(seen.portDialogs, 1);
  EXPECT_EQ(radio.frameCount(0x31), 1);
}

}  // namespace
