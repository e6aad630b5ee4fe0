// The whole-radio read and write against the simulated radio: which pages cross the line in
// which order, what the image and the radio hold afterwards, refusals and failures, and the
// firmware pages of an upgrade.
#include "link_bench.h"

#include "core/image.h"
#include "firmware/frmFlashSoft.h"
#include "firmware/modFlashSoft.h"
#include "link/modCommun.h"
#include "link/protocol.h"
#include "link/wholeradio.h"
#include "platform/widgets/combobox.h"
#include "support/firmware_hex.h"

#include <QCheckBox>
#include <QRandomGenerator>

namespace {

using protocol::kControl;
using protocol::kDataPageRead;
using protocol::kDataPageWrite;
using protocol::kProgramPageWrite;
using testing_support::SyntheticFirmware;

QByteArray randomBytes(int n) {
  QByteArray bytes(n, 0);
  for (char& b : bytes) b = static_cast<char>(QRandomGenerator::global()->bounded(256));
  return bytes;
}

QByteArray imageBytes(int first, int count) {
  return QByteArray(reinterpret_cast<const char*>(gbytIicDat.data() + first), count);
}

void setImage(int first, const QByteArray& bytes) {
  std::copy(bytes.begin(), bytes.end(), gbytIicDat.begin() + first);
}

class WholeRadio : public RadioBench {
 protected:
  void SetUp() override {
    RadioBench::SetUp();
    gvarSoftVerList.clear();
    gstrSoftSpecial.clear();
    modFlashSoft::InitSoftVerList();
    modFlashSoft::OfferFirmwareChoice();  // as the start-up does
    gintAutoUpdate = 0;
    gintUserCom = -1;
    // The radio holds data in every page, the image something else.
    radio.setFlash(0, randomBytes(kImageSize));
    setImage(0, randomBytes(kImageSize));
  }
  void TearDown() override {
    frmFlashSoft::unload();
    modWholeRadio::SetFirmwareChoice(nullptr);
    RadioBench::TearDown();
  }

  // The kinds of control frames the radio carried out.
  QList<radio::Control::Kind> controlKinds() const {
    QList<radio::Control::Kind> kinds;
    for (const radio::Control& c : radio.controls()) kinds << c.kind;
    return kinds;
  }
  // The pages the service window's boxes show: those of the last choice.
  QList<int> tickedPages() const { return seen.lastPagesChosen(); }
  // The user ticks the read/write dialog's stop box as soon as it shows.
  void stopWhenTheStopBoxShows() {
    QObject::connect(&linkEvents(), &LinkEvents::dialogStopBoxShown, &listener, [] { gintStopCom = -1; });
  }
  static QList<int> range(int first, int last) {
    QList<int> pages;
    for (int p = first; p <= last; ++p) pages << p;
    return pages;
  }
};

TEST_F(WholeRadio, UserReadFillsTheDataPagesAndReleasesTheRadio) {
  const QByteArray before = imageBytes(0, kImageSize);
  modWholeRadio::Read();
  ASSERT_EQ(gintComErr, 0);
  const QList<int> pages{50, 51, 52, 53, 54, 55, 56, 57, 59};
  EXPECT_EQ(radio.pages(kDataPageRead), pages);
  for (int p : pages) EXPECT_EQ(imageBytes(pageAddress(p), kPageSize), radio.page(p)) << p;
  // Page 58 and every other page stay as they were.
  for (int p : {0, 7, 49, 58, 60, 62, 63})
    EXPECT_EQ(imageBytes(pageAddress(p), kPageSize), before.mid(pageAddress(p), kPageSize)) << p;
  EXPECT_EQ(controlKinds(), QList{radio::Control::Release});
  EXPECT_EQ(radio.frames().last().command, kControl);
  EXPECT_EQ(tickedPages(), pages);  // the boxes keep the list
  EXPECT_FALSE(frmFlashSoft::loaded());
  EXPECT_EQ(seen.statuses.last(), QStringLiteral("Communication success"));
  EXPECT_TRUE(seen.statuses.contains(QStringLiteral("Read Successful")));
}

TEST_F(WholeRadio, FactoryReadFillsPagesFiftyToFiftyNineAndSixtyTwo) {
  gintUserCom = 0;
  modWholeRadio::Read();
  ASSERT_EQ(gintComErr, 0);
  QList<int> pages = range(50, 59);
  pages << 62;
  EXPECT_EQ(radio.pages(kDataPageRead), pages);
  for (int p : pages) EXPECT_EQ(imageBytes(pageAddress(p), kPageSize), radio.page(p)) << p;
}

TEST_F(WholeRadio, UserWriteReadsPageFiftyEightBackAndChangesOnlyItsBackupBlock) {
  const QByteArray radio58 = radio.page(58);
  EXPECT_FALSE(modWholeRadio::Write().firmwareNotUpdated);  // none was due
  ASSERT_EQ(gintComErr, 0);
  // Page 58 comes back first, then the data pages go out in ascending order.
  EXPECT_EQ(radio.pages(kDataPageRead), QList{58});
  EXPECT_EQ(radio.pages(kDataPageWrite), range(50, 59));
  EXPECT_LT(radio.frames(kDataPageRead).last().atMs, radio.frames(kDataPageWrite).first().atMs);
  EXPECT_EQ(radio.frameCount(kProgramPageWrite), 0);
  EXPECT_EQ(controlKinds(), QList{radio::Control::EndOfWriteB});
  for (int p : {50, 55, 57, 59}) EXPECT_EQ(radio.page(p), imageBytes(pageAddress(p), kPageSize)) << p;
  EXPECT_EQ(radio.page(62), QByteArray(radio.flash().mid(0xF800, kPageSize)));  // never written by the user

  // The radio's page 58 differs from before only in the backup block of the option block.
  const QByteArray now58 = radio.page(58);
  EXPECT_EQ(now58.left(0x300), radio58.left(0x300));
  EXPECT_EQ(now58.mid(0x300, 255), imageBytes(0xEC00, 255));
  int check = 0x69;
  for (char b : imageBytes(0xEC00, 255)) check += static_cast<std::uint8_t>(b);
  EXPECT_EQ(static_cast<std::uint8_t>(now58[0x3FF]), check % 256);
  // So the band-limit copy into 0xE960..0xE96F never reaches the radio (it is kept as the
  // sequence always made it).
  EXPECT_EQ(now58.mid(0x160, 16), radio58.mid(0x160, 16));
  EXPECT_EQ(tickedPages(), range(50, 59));
}

TEST_F(WholeRadio, TheBackupBlockCheckByte) {
  const struct {
    char fill;
    std::uint8_t check;
  } cases[] = {{0x00, 0x69}, {char(0xFF), 0x6A}, {0x01, 0x68}};
  for (const auto& c : cases) {
    setImage(0xEC00, QByteArray(kPageSize, c.fill));
    gbytIicDat[0xECFF] = 0x37;  // the 256th byte takes no part
    modWholeRadio::MakeOptionBackup();
    EXPECT_EQ(imageBytes(0xEB00, 255), QByteArray(255, c.fill));
    EXPECT_EQ(gbytIicDat[0xEBFF], c.check) << int(c.fill);
  }
}

TEST_F(WholeRadio, ARadioOfAnotherModelIsRefusedWithAMessageBox) {
  radio.setSignature(QByteArray::fromHex("5B323E3E3E00"));
  const QByteArray before = imageBytes(0, kImageSize);
  for (bool write : {false, true}) {
    seen.messages.clear();
    if (write) {
      EXPECT_FALSE(modWholeRadio::Write().firmwareNotUpdated);  // a failed write tells no firmware
    } else {
      modWholeRadio::Read();
    }
    EXPECT_EQ(gintComErr, -1);
    ASSERT_EQ(seen.messages.size(), 1);
    EXPECT_EQ(seen.messages[0].first, softFace(69));
    EXPECT_EQ(seen.messages[0].second, QStringLiteral("Notice"));
    EXPECT_TRUE(seen.dialogStatuses.contains(softFace(69)));
  }
  EXPECT_EQ(radio.frameCount(kDataPageRead) + radio.frameCount(kDataPageWrite), 0);
  // Only the write's band-limit copy changed the image.
  QByteArray expected = before;
  expected.replace(0xE960, 16, before.mid(0xE700, 16));
  EXPECT_EQ(imageBytes(0, kImageSize), expected);
}

TEST_F(WholeRadio, AReadThatFailsHalfWayLeavesTheImageAsItWas) {
  const QByteArray before = imageBytes(0, kImageSize);
  // From the fourth page on, every page comes with a wrong sum.
  radio.changeReplyByte(kDataPageRead, -1, 1, 1000, 3);
  modWholeRadio::Read();
  EXPECT_EQ(gintComErr, -1);
  EXPECT_GT(radio.frameCount(kDataPageRead), 4);  // pages 50..52 did come in
  EXPECT_EQ(imageBytes(0, kImageSize), before);
  EXPECT_TRUE(controlKinds().isEmpty());  // no release
  EXPECT_EQ(seen.statuses.last(), QStringLiteral("Read Failed"));
  EXPECT_EQ(seen.restored.size(), 9);  // every page of the list put back, for the grid to follow
}

TEST_F(WholeRadio, AWriteWhoseIdentificationFailsOnlyCopiesTheBandLimits) {
  radio.ignoreHellos(100000);
  stopWhenTheStopBoxShows();
  const QByteArray before = imageBytes(0, kImageSize);
  EXPECT_FALSE(modWholeRadio::Write().firmwareNotUpdated);
  EXPECT_EQ(gintComErr, -1);
  QByteArray expected = before;
  expected.replace(0xE960, 16, before.mid(0xE700, 16));
  EXPECT_EQ(imageBytes(0, kImageSize), expected);
  EXPECT_EQ(radio.frameCount(kDataPageWrite), 0);
}

TEST_F(WholeRadio, AFailedReadBackOfPageFiftyEightSendsNothing) {
  radio.changeReplyByte(kDataPageRead, -1, 1, 1000);
  EXPECT_FALSE(modWholeRadio::Write().firmwareNotUpdated);
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(radio.frameCount(kDataPageWrite), 0);
  EXPECT_EQ(seen.statuses.last(), QStringLiteral("Read Failed"));
  EXPECT_TRUE(seen.statusesStartingWith(QStringLiteral("Reading...")).isEmpty());  // no percent texts
  EXPECT_EQ(gintNoShowPercent, 0);
}

// ---------------------------------------------------------------- firmware

struct UpgradeCase {
  const char* name;
  const char* radioStamp;
  std::uint8_t specialFlag;
  bool autoUpdate;
  enum Image { Sound, Missing, BadChecksum, OtherStamp } image;
  bool writeChosenVersion;
  std::uint8_t modelCode;
  bool firmwareSent;
};

void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << c.name; }

class Upgrade : public WholeRadio, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(Upgrade, FirmwarePagesGoOutOnlyWhenDueAndTheImageHoldsTheChosenVersion) {
  const UpgradeCase& c = GetParam();
  SyntheticFirmware firmware;
  switch (c.image) {
    case UpgradeCase::Sound: firmware.install(118, 10); break;
    case UpgradeCase::Missing: break;
    case UpgradeCase::BadChecksum: {
      QString text = firmware.text();
      const qsizetype digit = text.indexOf(QStringLiteral(":1060")) + 12;  // a data digit
      text[digit] = text[digit] == u'0' ? u'1' : u'0';
      firmware.install(118, 10, text);
      break;
    }
    case UpgradeCase::OtherStamp: {
      SyntheticFirmware other = firmware;
      other.stamp = QByteArray::fromHex("103A096876");
      other.install(118, 10);
      break;
    }
  }
  radio.setStamp(QByteArray::fromHex(c.radioStamp));
  radio.setSpecialFlag(c.specialFlag);
  radio.setModelCode(c.modelCode);
  gintAutoUpdate = c.autoUpdate ? -1 : 0;
  if (c.writeChosenVersion) frmFlashSoft::get().chkWrSelectSoftVer->setChecked(true);
  gbytIicDat[0xE907] = 0x30;  // alignment data present
  const QByteArray before = imageBytes(0, kImageSize);
  const QByteArray radioBefore = radio.flash();

  const modWholeRadio::WriteResult result = modWholeRadio::Write();
  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(radio.pages(kDataPageWrite), range(50, 59));
  // An upgrade that was due but had no sound image is reported with the version chosen.
  if (c.image != UpgradeCase::Sound && c.autoUpdate) {
    ASSERT_TRUE(result.firmwareNotUpdated.has_value());
    EXPECT_EQ(result.firmwareNotUpdated->model, 118);
    EXPECT_EQ(result.firmwareNotUpdated->modelName, QStringLiteral("Q64"));
    EXPECT_EQ(result.firmwareNotUpdated->version, QStringLiteral("10"));
    EXPECT_TRUE(result.firmwareNotUpdated->why.startsWith(modFlashSoft::FirmwareFile(118, 10)))
        << result.firmwareNotUpdated->why.toStdString();
  } else {
    EXPECT_FALSE(result.firmwareNotUpdated.has_value());
  }
  if (c.firmwareSent) {
    EXPECT_EQ(radio.pages(kProgramPageWrite), range(7, 49));
    EXPECT_EQ(controlKinds(), QList{radio::Control::EndOfWriteA});
    const QByteArray flash = radio.flash();
    for (int a : {0x1C00, 0x1C20, 0x1C24, 0x6000, 0x6100, 0x8000, 0xC7FF})
      EXPECT_EQ(static_cast<std::uint8_t>(flash[a]), firmware.has(a) ? firmware.byteAt(a) : 0xA5) << std::hex << a;
    EXPECT_EQ(radio.flash().left(pageAddress(7)), radioBefore.left(pageAddress(7)));  // never pages 0..6
  } else {
    EXPECT_EQ(radio.frameCount(kProgramPageWrite), 0);
    EXPECT_EQ(controlKinds(), QList{radio::Control::EndOfWriteB});
  }
  // The data pages went out as the image held them before any firmware load.
  for (int p : {50, 57, 59}) EXPECT_EQ(radio.page(p), before.mid(pageAddress(p), kPageSize)) << p;
  // A firmware image that is not sound never reaches the image.
  if (c.image != UpgradeCase::Sound) {
    EXPECT_EQ(imageBytes(0, 0xC800), before.left(0xC800));
  }
  // The special flag is read for the firmware choice only with the automatic update on.
  int flagReads = 0;
  for (const radio::Frame& f : radio.frames(protocol::kMemoryRead)) flagReads += f.bytes.mid(6, 3) == QByteArray::fromHex("8500F1");
  EXPECT_EQ(flagReads, c.autoUpdate ? 1 : 0);
  if (!c.autoUpdate) {
    EXPECT_FALSE(frmFlashSoft::loaded());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stamps, Upgrade,
    ::testing::Values(
        UpgradeCase{"OlderRadio", "1039076876", 0, true, UpgradeCase::Sound, false, 118, true},
        UpgradeCase{"EarlierDay", "103A066876", 0, true, UpgradeCase::Sound, false, 118, true},
        UpgradeCase{"UpToDate", "103A076876", 0, true, UpgradeCase::Sound, false, 118, false},
        UpgradeCase{"DiffersInLastFourDigits", "103A070000", 0, true, UpgradeCase::Sound, false, 118, false},
        UpgradeCase{"MonthThirteenIsUntrusted", "103D076876", 0, true, UpgradeCase::Sound, false, 118, true},
        UpgradeCase{"SpecialFlagIsUntrusted", "103A076876", 0xFF, true, UpgradeCase::Sound, false, 118, true},
        UpgradeCase{"AutomaticUpdateOff", "1039076876", 0, false, UpgradeCase::Sound, false, 118, false},
        UpgradeCase{"ImageMissing", "1039076876", 0, true, UpgradeCase::Missing, false, 118, false},
        UpgradeCase{"ImageWithBadChecksum", "1039076876", 0, true, UpgradeCase::BadChecksum, false, 118, false},
        UpgradeCase{"ImageOfAnotherVersion", "1039076876", 0, true, UpgradeCase::OtherStamp, false, 118, false},
        UpgradeCase{"ChosenVersionForced", "103A076876", 0, true, UpgradeCase::Sound, true, 118, true},
        UpgradeCase{"ModelWithoutVersions", "1039076875", 0, true, UpgradeCase::Sound, true, 117, false},
        UpgradeCase{"ModelOutsideTheTable", "1039076880", 0, true, UpgradeCase::Sound, true, 128, false}),
    [](const ::testing::TestParamInfo<UpgradeCase>& info) { return std::string(info.param.name); });

TEST_F(WholeRadio, AFailedSpecialFlagReadEndsTheWriteBeforeAnythingIsSent) {
  gintAutoUpdate = -1;
  // The identification's three groups answer, then the radio falls silent.
  radio.silenceAfter(5);
  stopWhenTheStopBoxShows();
  EXPECT_FALSE(modWholeRadio::Write().firmwareNotUpdated);
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(radio.frameCount(kDataPageRead), 0);
  EXPECT_EQ(radio.frameCount(kDataPageWrite), 0);
}

}  // namespace
