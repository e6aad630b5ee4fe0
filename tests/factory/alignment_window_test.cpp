// The alignment window's whole-radio read and write as factory transfers, with the real service
// window showing them, against the simulated radio.
#include "core/image.h"
#include "core/modMain.h"
#include "core/program.h"
#include "factory/frmAdjMode.h"
#include "factory/frmMain.h"
#include "firmware/frmFlashSoft.h"
#include "firmware/modFlashSoft.h"
#include "link/linkvalues.h"
#include "link/protocol.h"
#include "link/transfer.h"
#include "link/wholeradio.h"
#include "shell/modSoftFace.h"
#include "support/firmware_hex.h"
#include "support/link_values.h"
#include "support/testing.h"

#include "simulated_radio.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

QByteArray randomBytes(int n) {
  QByteArray bytes(n, 0);
  for (char& b : bytes) b = static_cast<char>(QRandomGenerator::global()->bounded(256));
  return bytes;
}

QByteArray imagePage(int p) {
  return QByteArray(reinterpret_cast<const char*>(gbytIicDat.data() + pageAddress(p)), kPageSize);
}

class AlignmentWindow : public ::testing::Test {
 protected:
  testing_support::ProgramFolder folder;
  radio::SimulatedRadio radio;

  void SetUp() override {
    testing_support::resetLinkValues();
    gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
    for (int n = 1; n <= 16; ++n)
      modMain::WriteIniDat(QStringLiteral("Config"), QStringLiteral("Device%1").arg(n),
                           n == 1 ? radio.devicePath() : folder.path(QStringLiteral("none-%1").arg(n)), gstrDefFile);
    gintLanguage = 3;
    modSoftFace::InitSoftFaceStr();
    gvarSoftVerList.clear();
    gstrSoftSpecial.clear();
    // as the start-up leaves them: the service window, the firmware table and page
    frmMain::get();
    modFlashSoft::InitSoftVerList();
    modFlashSoft::OfferFirmwareChoice();
    radio.setFlash(0, randomBytes(kImageSize));
    const QByteArray image = randomBytes(kImageSize);
    std::copy(image.begin(), image.end(), gbytIicDat.begin());
  }
  void TearDown() override {
    frmFlashSoft::unload();
    frmAdjMode::unload();
    frmMain::unload();
    modWholeRadio::SetFirmwareChoice(nullptr);
    testing_support::resetLinkValues();
  }

  static QList<int> tickedBoxes() {
    QList<int> pages;
    for (int p = 0; p < kPageCount; ++p)
      if (frmMain::get().chkFlashPage[static_cast<std::size_t>(p)]->isChecked()) pages << p;
    return pages;
  }
};

TEST_F(AlignmentWindow, AFactoryReadTicksElevenPagesOnTheServiceWindow) {
  frmMain::get().chkFlashPage[3]->setChecked(true);  // whatever was ticked before goes
  frmAdjMode::get().cmdRead_Click();
  ASSERT_EQ(gintComErr, 0);
  const QList<int> pages{50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 62};
  EXPECT_EQ(tickedBoxes(), pages);
  EXPECT_EQ(radio.pages(protocol::kDataPageRead), pages);
  for (int p : pages) EXPECT_EQ(imagePage(p), radio.page(p)) << p;
  EXPECT_EQ(radio.controls().last().kind, radio::Control::Release);
  EXPECT_EQ(frmMain::get().lblComStatus->text(), QStringLiteral("Communication success"));
}

TEST_F(AlignmentWindow, TheWriteButtonSendsPageSixtyTwoTooAndNothingWhileATransferRuns) {
  frmAdjMode& w = frmAdjMode::get();
  EXPECT_FALSE(w.cmdWrite->isEnabled());  // until the window's verify box enables it
  w.cmdWrite->setEnabled(true);
  gintComBusy = -1;
  w.cmdWrite->click();
  gintComBusy = 0;
  // Nor while another transfer runs (between its link steps); the service window's auto-write
  // tick waits as well.
  EXPECT_TRUE(modCommun::RunTransfer([&w] {
    w.cmdWrite->click();
    frmMain::get().tmrAutoWr_Timer();
  }));
  EXPECT_TRUE(radio.frames().isEmpty());

  const QByteArray radio58 = radio.page(58);
  w.cmdWrite->click();
  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(radio.pages(protocol::kDataPageRead), QList{58});
  EXPECT_EQ(radio.pages(protocol::kDataPageWrite), (QList{50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 62}));
  EXPECT_EQ(radio.page(62), imagePage(62));
  EXPECT_EQ(radio.page(58).left(0x300), radio58.left(0x300));
  EXPECT_EQ(frmMain::get().txtWrRightCnt->text(), QStringLiteral("1"));
}

TEST_F(AlignmentWindow, AFirmwareLoadWithoutAlignmentDataSendsTheLoadedPageSixtyTwo) {
  // The image brings its own alignment byte (below 0x21) and power table bytes; the restore
  // rule keys on that byte as the load leaves it, so page 62 goes out as loaded.
  testing_support::SyntheticFirmware firmware;
  firmware.salt = 220;
  firmware.ranges.push_back({0xE900, 0xE910});
  firmware.ranges.push_back({0xF800, 0xF810});
  ASSERT_LT(firmware.byteAt(0xE907), 0x21);
  firmware.install(118, 10);
  radio.setStamp(QByteArray::fromHex("1039076876"));  // older than the table's version
  gintAutoUpdate = -1;
  const QByteArray before62 = imagePage(62);

  frmAdjMode::get().cmdWrite_Click();
  ASSERT_EQ(gintComErr, 0);
  QList<int> pages;
  for (int p = 7; p <= 49; ++p) pages << p;
  for (const radio::Frame& f : radio.frames(protocol::kProgramPageWrite)) pages.removeOne(f.bytes[6]);
  EXPECT_TRUE(pages.isEmpty());  // the firmware went out
  const QByteArray sent62 = radio.page(62);
  for (int i = 0; i < kPageSize; ++i) {
    const int a = 0xF800 + i;
    EXPECT_EQ(static_cast<std::uint8_t>(sent62[i]),
              firmware.has(a) ? firmware.byteAt(a) : static_cast<std::uint8_t>(before62[i]))
        << std::hex << a;
  }
}

}  // namespace
