// The firmware page with several versions of a model: the boot-loader check, the stamp box,
// and the conversion frame's path settings.
#include "core/image.h"
#include "core/modMain.h"
#include "core/program.h"
#include "firmware/frmFlashSoft.h"
#include "firmware/modFlashSoft.h"
#include "platform/paths.h"
#include "platform/widgets/combobox.h"
#include "support/firmware_hex.h"
#include "support/testing.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <map>

namespace {

using testing_support::SyntheticFirmware;

// Versions 10, 11, 12 of model 118 in the table; which of them have a sound file is up to the
// test.
class FirmwarePage : public ::testing::Test {
 protected:
  testing_support::ProgramFolder folder;
  std::map<int, SyntheticFirmware> versions;

  void SetUp() override {
    gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
    gvarSoftVerList.clear();
    gstrSoftSpecial.clear();
    modFlashSoft::InitSoftVerList();
    QDir(platform::inProgramFolder(QStringLiteral("firmware"))).removeRecursively();
    versions.clear();
    for (int v : {10, 11, 12}) {
      const int row = v - 8;
      gvarSoftVerList(118, row) = QString::number(v);
      SyntheticFirmware& f = versions[v];
      f.stamp = QByteArray::fromHex(QByteArray::number(v) + "3A076876");
      gstrSoftSpecial(118, row) = QString::fromLatin1(f.stamp.toHex().toUpper());
    }
    gbytIicDat.fill(0x11);
  }
  void TearDown() override { frmFlashSoft::unload(); }

  void install(int version) { versions[version].install(118, version); }
  static QString setting(const char* key) {
    return modMain::ReadIniText(QStringLiteral("Soft"), QLatin1String(key), QString(), 200, gstrDefFile);
  }
};

TEST_F(FirmwarePage, BootLoaderCheckComparesNeighbouringVersions) {
  struct Case {
    const char* name;
    QList<int> listed;           // versions left in the table
    QList<int> files;            // versions with a sound file
    int differentFrom = 0;       // this version and the later ones get an extra record at 0x0100
    QString caption;
  } cases[] = {
      {"one version", {10}, {10}, 0, QStringLiteral("版本唯一,无法校验")},
      {"equal boot loaders", {10, 11, 12}, {10, 11, 12}, 0, QStringLiteral("校验成功")},
      {"differing at 0x0100", {10, 11, 12}, {10, 11, 12}, 12, QStringLiteral("校验失败 位置:256  版本11 12")},
      {"first pair differs", {10, 11}, {10, 11}, 11, QStringLiteral("校验失败 位置:256  版本10 11")},
      {"a version without its file", {10, 11, 12}, {10, 12}, 0, QStringLiteral("无法校验:版本11未能载入")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (int v : {10, 11, 12})
      if (!c.listed.contains(v)) gvarSoftVerList(118, v - 8).clear();
    for (int v : c.files) {
      if (c.differentFrom && v >= c.differentFrom) versions[v].ranges.push_back({0x0100, 0x0110});
      install(v);
    }
    frmFlashSoft& page = frmFlashSoft::get();
    page.cboModelSelect->setListIndex(118);
    // The user went back to the first version, then the service window wrote over the image:
    // the check loads every version itself.
    page.cboSoftVer->setListIndex(0);
    std::fill(gbytIicDat.begin(), gbytIicDat.begin() + 0x1800, 0x22);
    const auto before = gbytIicDat;

    page.cmdChkLeadSoftVer->click();
    EXPECT_EQ(page.cmdChkLeadSoftVer->text(), c.caption);
    if (c.listed.size() == 1) {
      EXPECT_EQ(gbytIicDat, before);  // nothing loaded
    } else {
      // Afterwards the last version is chosen, shown and in the image.
      const int last = c.listed.last();
      EXPECT_EQ(page.cboSoftVer->currentText(), QString::number(last));
      EXPECT_EQ(page.txtSoftSpecial->text(), gstrSoftSpecial(118, last - 8));
      EXPECT_EQ(modFlashSoft::ImageStampText(), gstrSoftSpecial(118, last - 8));
      EXPECT_EQ(gbytIicDat[0x0100], versions[last].has(0x0100) ? versions[last].byteAt(0x0100) : 0xA5);
    }
    frmFlashSoft::unload();
  }
}

TEST_F(FirmwarePage, TheStampBoxShowsOnlyTheStampOfALoadedVersion) {
  install(10);
  install(12);
  gvarSoftVerList(117, 0) = QStringLiteral("Q63");  // a model with a name and no versions
  frmFlashSoft& page = frmFlashSoft::get();
  page.cboModelSelect->setListIndex(118);
  EXPECT_EQ(page.txtSoftSpecial->text(), QStringLiteral("123A076876"));
  page.cboSoftVer->setListIndex(1);  // 11 has no file: nothing loaded, no stamp
  EXPECT_TRUE(page.txtSoftSpecial->text().isEmpty());
  EXPECT_EQ(modFlashSoft::ImageStampText(), QStringLiteral("123A076876"));
  page.cboSoftVer->setListIndex(0);
  EXPECT_EQ(page.txtSoftSpecial->text(), QStringLiteral("103A076876"));
  page.cboModelSelect->setListIndex(117);
  EXPECT_EQ(page.cboSoftVer->count(), 0);
  EXPECT_TRUE(page.txtSoftSpecial->text().isEmpty());
  EXPECT_EQ(modFlashSoft::ImageStampText(), QStringLiteral("103A076876"));
}

TEST_F(FirmwarePage, TheConversionPathsComeFromTheSettings) {
  // Defaults: five HEX files and the output under the user's data folder.
  {
    frmFlashSoft& page = frmFlashSoft::get();
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_EQ(page.cboSoftFileAddr->count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(page.cboSoftFileAddr->itemText(i).startsWith(base + u'/'));
    EXPECT_TRUE(page.cboSaveAddr->currentText().startsWith(base + u'/'));
    EXPECT_EQ(page.cboSoftFileAddr->currentIndex(), 0);
    EXPECT_EQ(setting("SoftFileAddr"), QStringLiteral("0"));  // the load writes the index back
    frmFlashSoft::unload();
  }
  const QString hex = folder.path(QStringLiteral("builds/k29.hex"));
  const QString out = folder.path(QStringLiteral("out/source.txt"));
  modMain::WriteIniDat(QStringLiteral("Soft"), QStringLiteral("SoftConvertHex4"), hex, gstrDefFile);
  modMain::WriteIniDat(QStringLiteral("Soft"), QStringLiteral("SoftConvertSave"), out, gstrDefFile);
  modMain::WriteIniDat(QStringLiteral("Soft"), QStringLiteral("SoftFileAddr"), QStringLiteral("3"), gstrDefFile);
  {
    frmFlashSoft& page = frmFlashSoft::get();
    EXPECT_EQ(page.cboSoftFileAddr->currentText(), hex);
    EXPECT_EQ(page.cboSaveAddr->currentText(), out);
    page.cboSoftFileAddr->setListIndex(1);
    EXPECT_EQ(setting("SoftFileAddr"), QStringLiteral("1"));
    frmFlashSoft::unload();
  }
  // An index beyond the list: no entry chosen, and the setting stays.
  modMain::WriteIniDat(QStringLiteral("Soft"), QStringLiteral("SoftFileAddr"), QStringLiteral("7"), gstrDefFile);
  EXPECT_EQ(frmFlashSoft::get().cboSoftFileAddr->currentIndex(), -1);
  EXPECT_EQ(setting("SoftFileAddr"), QStringLiteral("7"));
}

}  // namespace
