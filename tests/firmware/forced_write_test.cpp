// The version chosen on the firmware page and forced with "写入选择的软件版本", written to the
// simulated radio by the whole-radio write: its firmware pages go out only when its file is
// sound and the image holds its stamp and model.
#include "link_bench.h"

#include "core/hexload.h"
#include "core/image.h"
#include "firmware/frmFlashSoft.h"
#include "firmware/modFlashSoft.h"
#include "link/protocol.h"
#include "link/wholeradio.h"
#include "platform/paths.h"
#include "platform/widgets/combobox.h"
#include "support/firmware_hex.h"

#include <QCheckBox>

#include <map>

namespace {

using testing_support::SyntheticFirmware;

class ForcedVersion : public RadioBench {
 protected:
  std::map<int, SyntheticFirmware> versions;

  void SetUp() override {
    RadioBench::SetUp();
    gvarSoftVerList.clear();
    gstrSoftSpecial.clear();
    modFlashSoft::InitSoftVerList();
    modFlashSoft::OfferFirmwareChoice();
    // Versions 10, 11 and 12 of model 118, each image of its own.
    for (int v : {10, 11, 12}) {
      gvarSoftVerList(118, v - 8) = QString::number(v);
      SyntheticFirmware& f = versions[v];
      f.stamp = QByteArray::fromHex(QByteArray::number(v) + "3A076876");
      f.salt = static_cast<std::uint8_t>(v);
      gstrSoftSpecial(118, v - 8) = QString::fromLatin1(f.stamp.toHex().toUpper());
    }
    gintAutoUpdate = -1;
    gintUserCom = -1;
    gbytIicDat.fill(0x33);
    gbytIicDat[0xE907] = 0x30;  // alignment data present
    radio.setFlash(0, QByteArray(kImageSize, 0x44));
    radio.setStamp(versions[12].stamp);  // the radio runs the newest version: nothing is due
    radio.setModelCode(118);
  }
  void TearDown() override {
    frmFlashSoft::unload();
    modWholeRadio::SetFirmwareChoice(nullptr);
    RadioBench::TearDown();
  }
};

struct ForcedCase {
  const char* name;
  enum File { Sound, Missing, StampOfAnother, OverwrittenAfterTheChoice } file;
  bool sent;
};
void PrintTo(const ForcedCase& c, std::ostream* os) { *os << c.name; }

class Forced : public ForcedVersion, public ::testing::WithParamInterface<ForcedCase> {};

TEST_P(Forced, GoesOutOnlyWithItsSoundFileAndItsStampInTheImage) {
  const ForcedCase& c = GetParam();
  versions[10].install(118, 10);
  versions[12].install(118, 12);
  if (c.file == ForcedCase::Sound || c.file == ForcedCase::OverwrittenAfterTheChoice) versions[11].install(118, 11);
  if (c.file == ForcedCase::StampOfAnother) {
    SyntheticFirmware wrong = versions[11];
    wrong.stamp = versions[12].stamp;
    wrong.install(118, 11);
  }

  frmFlashSoft& page = frmFlashSoft::get();
  page.cboModelSelect->setListIndex(118);  // loads 12
  page.cboSoftVer->setListIndex(1);        // 11
  page.chkWrSelectSoftVer->setChecked(true);
  ASSERT_EQ(page.cboSoftVer->count(), 2);
  EXPECT_EQ(modFlashSoft::NewestSoftRow(118), 3);
  if (c.file == ForcedCase::OverwrittenAfterTheChoice) {
    // Another HEX load replaced the program area with version 12.
    modFlashSoft::LoadFlashSoft(118, 12);
    modGridFlash::HexLinesToIicDat(glngSoftLastAddr);
  }
  const QByteArray imageBefore(reinterpret_cast<const char*>(gbytIicDat.data()), kImageSize);

  const modWholeRadio::WriteResult result = modWholeRadio::Write();
  ASSERT_EQ(gintComErr, 0);
  const QByteArray flash = radio.flash();
  // What was not sent is reported: the forced version, and its file alone when that reads
  // well (the program area changed after the choice).
  EXPECT_EQ(result.firmwareNotUpdated.has_value(), !c.sent);
  if (result.firmwareNotUpdated) {
    EXPECT_EQ(result.firmwareNotUpdated->version, QStringLiteral("11"));
    EXPECT_EQ(result.firmwareNotUpdated->why == modFlashSoft::FirmwareFile(118, 11),
              c.file == ForcedCase::OverwrittenAfterTheChoice)
        << result.firmwareNotUpdated->why.toStdString();
  }
  if (c.sent) {
    QList<int> pages;
    for (int p = 7; p <= 49; ++p) pages << p;
    EXPECT_EQ(radio.pages(protocol::kProgramPageWrite), pages);
    for (int a : {0x1C20, 0x1C24, 0x6000, 0x63FF, 0x7000, 0xC7FF})
      EXPECT_EQ(static_cast<std::uint8_t>(flash[a]), versions[11].has(a) ? versions[11].byteAt(a) : 0xA5)
          << std::hex << a;
  } else {
    EXPECT_EQ(radio.frameCount(protocol::kProgramPageWrite), 0);
    EXPECT_EQ(flash.mid(0x1C00, 0xC800 - 0x1C00), QByteArray(0xC800 - 0x1C00, 0x44));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(gbytIicDat.data()), 0xC800), imageBefore.left(0xC800));
  }
  // The boot loader is never written.
  EXPECT_EQ(flash.left(7 * 0x400), QByteArray(7 * 0x400, 0x44));
}

INSTANTIATE_TEST_SUITE_P(
    Files, Forced,
    ::testing::Values(ForcedCase{"SoundFile", ForcedCase::Sound, true},
                      ForcedCase{"NoFile", ForcedCase::Missing, false},
                      ForcedCase{"FileWithTheStampOfVersion12", ForcedCase::StampOfAnother, false},
                      ForcedCase{"ImageChangedAfterTheChoice", ForcedCase::OverwrittenAfterTheChoice, false}),
    [](const ::testing::TestParamInfo<ForcedCase>& info) { return std::string(info.param.name); });

}  // namespace
