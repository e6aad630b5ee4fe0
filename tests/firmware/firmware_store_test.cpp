// The firmware the program can install: the model/version table, the stamp rules, the line
// store read from version files, and the firmware page loading a version into the image.
#include "core/hexload.h"
#include "core/image.h"
#include "core/modMain.h"
#include "core/program.h"
#include "firmware/frmFlashSoft.h"
#include "firmware/modFlashSoft.h"
#include "platform/errortrap.h"
#include "platform/widgets/combobox.h"
#include "shell/modSoftFace.h"
#include "support/refused_files.h"
#include "support/firmware_hex.h"
#include "support/testing.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using testing_support::SyntheticFirmware;

// Each test starts with the built-in version table rebuilt from empty, a settings file inside a
// fresh program folder, and an image filled with 0x11. TearDown unloads the firmware page after
// each test.
class FirmwareStore : public ::testing::Test {
 protected:
  testing_support::ProgramFolder folder;
  // A synthetic HEX image. Tests install it as version files and compare image bytes against its
  // has() and byteAt().
  SyntheticFirmware firmware;

  void SetUp() override {
    // ModelSelect, written by the page, lands in this folder's settings file, where ReadIniText
    // reads it back.
    gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
    // Clearing both tables before InitSoftVerList drops rows that an earlier test edited, such as
    // rows 3 and 4 of model 118.
    gvarSoftVerList.clear();
    gstrSoftSpecial.clear();
    modFlashSoft::InitSoftVerList();
    // 0x11 marks every byte no load touched; the checks for 0x11 and 0xA5 rest on it.
    gbytIicDat.fill(0x11);
  }
  void TearDown() override { frmFlashSoft::unload(); }

  static int imageByte(int a) { return gbytIicDat[static_cast<std::size_t>(a)]; }
  // True when every entry of gstrHexLine is empty, meaning the last LoadFlashSoft left no lines
  // loaded.
  static bool hexLinesEmpty() {
    for (const QString& line : gstrHexLine)
      if (!line.isEmpty()) return false;
    return true;
  }
};

// Row 0 holds the model name, row 1 its code, and rows from 2 on its versions, with each version's
// stamp in the same row of gstrSoftSpecial. For model 118 row 3 is empty, so NewestSoftRow gives
// 2. Model 117 lists no version and gets row 1, whose stamp is empty. Index 126 lies outside the
// table and throws.
TEST_F(FirmwareStore, TheBuiltInTableListsOneVersionOfModel118) {
  EXPECT_EQ(gvarSoftVerList(118, 0), QStringLiteral("Q64"));
  EXPECT_EQ(gvarSoftVerList(118, 1), QStringLiteral("118"));
  EXPECT_EQ(gvarSoftVerList(118, 2), QStringLiteral("10"));
  EXPECT_EQ(gstrSoftSpecial(118, 2), QStringLiteral("103A076876"));
  EXPECT_TRUE(gvarSoftVerList(118, 3).isEmpty());
  EXPECT_EQ(modFlashSoft::NewestSoftRow(118), 2);
  EXPECT_EQ(modFlashSoft::NewestSoftRow(117), 1);  // no version
  EXPECT_TRUE(gstrSoftSpecial(117, modFlashSoft::NewestSoftRow(117)).isEmpty());
  EXPECT_THROW(gvarSoftVerList(126, 0), platform::RuntimeError);

  // The newest version is the last listed one, whatever its number.
  for (auto [a, b, c, newest] : {std::tuple{"10", "11", "12", 4}, std::tuple{"12", "11", "10", 4}}) {
    // Rows 2 to 4 get 10, 11, 12 and then 12, 11, 10. Row 4 is newest both times, and version 11
    // is found at row 3 by its value.
    gvarSoftVerList(118, 2) = QString::fromLatin1(a);
    gvarSoftVerList(118, 3) = QString::fromLatin1(b);
    gvarSoftVerList(118, 4) = QString::fromLatin1(c);
    EXPECT_EQ(modFlashSoft::NewestSoftRow(118), newest);
    EXPECT_EQ(modFlashSoft::SoftRowOfVersion(118, 11), 3);
  }
}

// Only the first six digits are compared: a stamp differing in its last four is not due. An
// all-zero radio stamp is due whenever the model lists a newest version.
TEST_F(FirmwareStore, StampRules) {
  struct Case {
    const char* radio;
    const char* newest;
    bool due;
  } cases[] = {
      {"103A076876", "103A076876", false},  // the same firmware
      {"103A070000", "103A076876", false},  // differs only in the last four digits
      {"103A066876", "103A076876", true},   // an earlier day
      {"1039076876", "103A076876", true},   // an earlier month
      {"113A076876", "103A076876", false},  // newer
      {"0000000000", "103A076876", true},   // an untrusted stamp
      {"0000000000", "", false},            // a model without versions is never due
  };
  for (const Case& c : cases)
    EXPECT_EQ(modFlashSoft::FirmwareDue(QLatin1String(c.radio), QLatin1String(c.newest)), c.due) << c.radio;

  // RadioStampText prints the five bytes as ten hex digits, or all zeros when a byte is out of
  // range. The month is the low digit of byte 1 and must be 1 to 12 (0x3C passes, 0x3D and 0x30
  // fail). Byte 2 is the day and must be 1 to 31 (0x1F passes, 0x20 and 0x00 fail).
  struct Radio {
    std::array<std::uint8_t, 5> bytes;
    const char* text;
  } radios[] = {
      {{0x10, 0x3A, 0x07, 0x68, 0x76}, "103A076876"},
      {{0x64, 0x3A, 0x07, 0x68, 0x76}, "0000000000"},  // version byte too large
      {{0x10, 0x24, 0x07, 0x68, 0x76}, "0000000000"},  // second byte below 0x25
      {{0x10, 0x3D, 0x07, 0x68, 0x76}, "0000000000"},  // month 13
      {{0x10, 0x30, 0x07, 0x68, 0x76}, "0000000000"},  // month 0
      {{0x10, 0x3C, 0x1F, 0x68, 0x76}, "103C1F6876"},  // month 12, day 31
      {{0x10, 0x3A, 0x20, 0x68, 0x76}, "0000000000"},  // day 32
      {{0x10, 0x3A, 0x00, 0x68, 0x76}, "0000000000"},  // day 0
  };
  for (const Radio& r : radios) EXPECT_EQ(modFlashSoft::RadioStampText(r.bytes), QLatin1String(r.text)) << r.text;
}

// LoadFlashSoft copies the version file's records into gstrHexLine in order, up to and including
// the end-of-file record. The entry right after it and entry 4000 stay empty.
TEST_F(FirmwareStore, AVersionFileFillsTheLinesUpToItsEnd) {
  firmware.install(118, 10);
  modFlashSoft::LoadFlashSoft(118, 10);
  // SkipEmptyParts drops the empty piece after the final CRLF, so expected.size() equals the
  // number of records.
  const QStringList expected = firmware.text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  for (int n = 0; n < expected.size(); ++n) EXPECT_EQ(gstrHexLine[static_cast<std::size_t>(n)], expected[n]);
  EXPECT_EQ(gstrHexLine[static_cast<std::size_t>(expected.size() - 1)], QStringLiteral(":00000001FF"));
  EXPECT_TRUE(gstrHexLine[static_cast<std::size_t>(expected.size())].isEmpty());
  EXPECT_TRUE(gstrHexLine[4000].isEmpty());

  // A listed model without a file, and a version the table does not list: nothing.
  modFlashSoft::LoadFlashSoft(118, 11);
  EXPECT_TRUE(hexLinesEmpty());
}

// Every damaged file is installed as version 10. ReadFirmwareHex must return no lines and give a
// reason, and LoadFlashSoft must then leave every line empty.
TEST_F(FirmwareStore, AVersionThatIsNotSoundIsNotAvailable) {
  const QString good = firmware.text();
  QString badSum = good;
  // The record header ":10600000" is 9 characters and is followed by 32 data digits, so offset 40
  // falls on a data digit. Replacing it with '0' breaks the checksum. ASSERT_NE guards the case
  // where the digit already was '0'.
  badSum.replace(good.indexOf(QStringLiteral(":10600000")) + 40, 1, QStringLiteral("0"));  // a data digit
  ASSERT_NE(badSum, good);
  SyntheticFirmware otherStamp = firmware;
  otherStamp.stamp = QByteArray::fromHex("113A076876");
  SyntheticFirmware noStamp = firmware;
  // The only range is 0x0000 to 0x0100, so no record reaches the stamp at 0x1C20.
  noStamp.ranges = {{0x0000, 0x0100}};
  QString noEnd = good;
  noEnd.remove(QStringLiteral(":00000001FF\r\n"));
  // A type 04 record with 0001 moves every later data record to 0x10000 and up.
  QString farAway = SyntheticFirmware::record(0, 0x04, QByteArray::fromHex("0001")) + QStringLiteral("\r\n") + good;

  const struct {
    const char* name;
    QString text;
  } cases[] = {
      {"a wrong record checksum", badSum},
      {"the stamp of another version", otherStamp.text()},
      {"no stamp record", noStamp.text()},
      {"no end-of-file record", noEnd},
      {"data beyond the first 64 KB", farAway},
      {"no records at all", QStringLiteral("firmware\r\n")},
  };
  for (const auto& c : cases) {
    firmware.install(118, 10, c.text);
    QString why;
    EXPECT_TRUE(modFlashSoft::ReadFirmwareHex(modFlashSoft::FirmwareFile(118, 10), QStringLiteral("103A076876"), &why)
                    .isEmpty())
        << c.name;
    EXPECT_FALSE(why.isEmpty()) << c.name;
    modFlashSoft::LoadFlashSoft(118, 10);
    EXPECT_TRUE(hexLinesEmpty()) << c.name;
  }
}

// A version file that is not read is named with why in the UI language: the write's notice of a
// firmware update not made shows this text.
TEST_F(FirmwareStore, AVersionFileNotReadIsToldInTheUiLanguage) {
  const QString path = firmware.install(118, 10);
  // One byte over the HEX size limit; this is the size given to the TooLarge refusal.
  const qint64 size = modGridFlash::kHexFileMaxBytes + 1;
  // With no kinds excluded, every refusal kind is tried in every language. The UI strings are
  // rebuilt first so the reason comes out in that language.
  testing_support::forEachRefusal({}, [&](testing_support::FileRefusal kind, int language) {
    gintLanguage = static_cast<std::int16_t>(language);
    modSoftFace::InitSoftFaceStr();
    testing_support::RefusedFile refused(kind, path, firmware.text().toLatin1(), size);
    ASSERT_TRUE(refused.made());
    QString why;
    QStringList lines{QStringLiteral("not read")};
    // lines starts non-empty, so an empty result proves ReadFirmwareHex ran and refused the file.
    refused.read([&] { lines = modFlashSoft::ReadFirmwareHex(path, QStringLiteral("103A076876"), &why); });
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(why, path + u'\n' + testing_support::reasonText(kind, language, size, modGridFlash::kHexFileMaxBytes));
  });
}

// Choosing model 118 stores ModelSelect, lists its single version with its stamp, and loads
// version 10 into 0x0000 to 0xC7FF. There, file bytes are written and gaps get 0xA5, while bytes
// from 0xC800 up keep 0x11.
TEST_F(FirmwareStore, ChoosingAModelLoadsItsNewestVersionIntoTheProgramArea) {
  firmware.install(118, 10);
  // 0x30 is at least 0x21, which by the last test keeps the alignment pages.
  gbytIicDat[0xE907] = 0x30;  // alignment data present
  frmFlashSoft& page = frmFlashSoft::get();
  // First opening with the default settings: nothing chosen, nothing loaded.
  EXPECT_EQ(page.cboModelSelect->count(), 126);
  EXPECT_EQ(page.cboModelSelect->currentIndex(), 0);
  EXPECT_EQ(page.cboModelSelect->itemText(0), QStringLiteral("0--未分配"));
  EXPECT_EQ(page.cboModelSelect->itemText(118), QStringLiteral("Q64"));
  EXPECT_TRUE(page.cboModelSelect->itemText(117).isEmpty());
  EXPECT_EQ(imageByte(0x1C20), 0x11);

  page.cboModelSelect->setListIndex(118);
  EXPECT_EQ(modMain::ReadIniText(QStringLiteral("Soft"), QStringLiteral("ModelSelect"), QString(), 10, gstrDefFile),
            QStringLiteral("118"));
  EXPECT_EQ(page.cboSoftVer->count(), 1);
  EXPECT_EQ(page.cboSoftVer->currentText(), QStringLiteral("10"));
  EXPECT_EQ(page.txtSoftSpecial->text(), QStringLiteral("103A076876"));
  page.show();
  testing_support::screenshot(page, QStringLiteral("firmware_page"));
  for (int a : {0x0000, 0x00FF, 0x0100, 0x1C20, 0x1C24, 0x6000, 0x7000, 0xC7FF})
    EXPECT_EQ(imageByte(a), firmware.has(a) ? firmware.byteAt(a) : 0xA5) << std::hex << a;
  for (int a : {0xC800, 0xE7FF, 0xE800, 0xEC00, 0xF000, 0xF800, 0xFFFF}) EXPECT_EQ(imageByte(a), 0x11) << std::hex << a;

  // A placeholder or an empty model code changes nothing.
  gbytIicDat.fill(0x22);
  page.cboModelSelect->setListIndex(5);
  page.cboModelSelect->setListIndex(117);
  EXPECT_EQ(page.cboSoftVer->currentText(), QStringLiteral("10"));
  EXPECT_EQ(imageByte(0x1C20), 0x22);
  EXPECT_EQ(modMain::ReadIniText(QStringLiteral("Soft"), QStringLiteral("ModelSelect"), QString(), 10, gstrDefFile),
            QStringLiteral("118"));
}

// The stored model is chosen when the page loads. With no version file installed, version 10 is
// listed but the stamp box stays empty and the image is untouched.
TEST_F(FirmwareStore, AVersionWithoutItsImageLoadsNothing) {
  modMain::WriteIniDat(QStringLiteral("Soft"), QStringLiteral("ModelSelect"), QStringLiteral("118"), gstrDefFile);
  frmFlashSoft& page = frmFlashSoft::get();  // the load chooses the stored model
  EXPECT_EQ(page.cboSoftVer->currentText(), QStringLiteral("10"));
  EXPECT_TRUE(page.txtSoftSpecial->text().isEmpty());
  for (int a : {0x0000, 0x1C20, 0xC7FF}) EXPECT_EQ(imageByte(a), 0x11);
}

// With rows 3 and 4 added, version 12 is newest. Choosing row 1 (version 11) and ticking the write
// box drops the later rows, so the box holds two entries and NewestSoftRow becomes 3.
TEST_F(FirmwareStore, WritingTheChosenVersionTrimsTheLaterOnes) {
  gvarSoftVerList(118, 3) = QStringLiteral("11");
  gvarSoftVerList(118, 4) = QStringLiteral("12");
  frmFlashSoft& page = frmFlashSoft::get();
  page.cboModelSelect->setListIndex(118);
  EXPECT_EQ(page.cboSoftVer->currentText(), QStringLiteral("12"));
  page.cboSoftVer->setListIndex(1);
  page.chkWrSelectSoftVer->setChecked(true);
  EXPECT_EQ(page.cboSoftVer->count(), 2);
  EXPECT_EQ(page.cboSoftVer->currentText(), QStringLiteral("11"));
  EXPECT_EQ(modFlashSoft::NewestSoftRow(118), 3);
  // Unticked: the built-in rows come back (12 was not one of them).
  page.chkWrSelectSoftVer->setChecked(false);
  EXPECT_EQ(page.cboSoftVer->currentText(), QStringLiteral("11"));
  EXPECT_EQ(page.cboSoftVer->count(), 2);
}

// The area up to the given last address (0xC7FF) is filled with 0xA5 before records are written,
// so 0x0000 reads 0xA5. Records after the end-of-file line are ignored, so 0x0000 is not 0x77. A
// record running past 0xFFFF keeps only its first two bytes. Below 0x21 at 0xE907 the alignment
// pages take the file's bytes; at 0x21 they keep 0x11.
TEST_F(FirmwareStore, TheLoadKeepsTheAlignmentPagesOnlyWhenAlignmentDataIsPresent) {
  // A HEX file with bytes in pages 58 and 62; the alignment byte 0xE907 it leaves decides.
  for (int e907 : {0x10, 0x21}) {
    gbytIicDat.fill(0x11);
    gstrHexLine.fill(QString());
    gstrHexLine[0] = SyntheticFirmware::record(0xE900, 0, QByteArray(8, static_cast<char>(e907)));
    gstrHexLine[1] = SyntheticFirmware::record(0xF800, 0, QByteArray(4, 0x44));
    gstrHexLine[2] = SyntheticFirmware::record(0xC800, 0, QByteArray(4, 0x55));
    gstrHexLine[3] = SyntheticFirmware::record(0xFFFE, 0, QByteArray(4, 0x66));  // runs off the end
    gstrHexLine[4] = QStringLiteral(":00000001FF");
    gstrHexLine[5] = SyntheticFirmware::record(0x0000, 0, QByteArray(4, 0x77));  // after the end
    // The last address comes first; records at 0xC800 and above do not get the 0xA5 fill.
    modGridFlash::HexLinesToIicDat(0xC7FF);
    EXPECT_EQ(imageByte(0x0000), 0xA5);
    EXPECT_EQ(imageByte(0xC800), 0x11);  // data pages always kept
    EXPECT_EQ(imageByte(0xFFFE), 0x66);
    EXPECT_EQ(imageByte(0xFFFF), 0x66);
    // 0x21 is the first value of the alignment byte that keeps the pages; 0x10 lets the file
    // overwrite them.
    const bool kept = e907 >= 0x21;
    EXPECT_EQ(imageByte(0xE907), kept ? 0x11 : e907) << e907;
    EXPECT_EQ(imageByte(0xF800), kept ? 0x11 : 0x44) << e907;
  }
}

}  // namespace
