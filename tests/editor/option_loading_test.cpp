// Loading the whole channel window from the image, and keeping it in a data file: loading is
// repeatable, writes only the bytes its rules correct, and a saved and opened file gives back
// the same image and the same window.
#include "chmem_window.h"

#include "core/chdisplay.h"
#include "core/modAdjMode.h"
#include "core/modShowErr.h"
#include "editor/optiontable.h"
#include "support/image_bytes.h"

#include <QCheckBox>
#include <QListWidget>

#include <functional>
#include <set>

namespace {

using testing_support::changedAddresses;
using testing_support::dataRegions;

// Every byte the load table says a load may write.
std::set<int> loadWritable() {
  std::set<int> at;
  for (const options::ControlRef& c : options::LoadOrder())
    if (const options::Row* row = options::FindRow(c.kind, c.index))
      for (int a : options::LoadWrites(*row)) at.insert(a);
  return at;
}

// What the window shows, control by control.
QStringList shown(frmChMem& w) {
  QStringList s;
  for (std::size_t i = 0; i < w.cboPc.size(); ++i)
    s << QStringLiteral("cbo%1 %2 %3").arg(i).arg(w.cboPc[i]->currentIndex()).arg(w.cboPc[i]->isEnabled());
  for (std::size_t i = 0; i < w.chkPc.size(); ++i) s << QStringLiteral("chk%1 %2").arg(i).arg(w.chkPc[i]->isChecked());
  for (std::size_t i = 0; i < w.txtPc.size(); ++i) s << QStringLiteral("txt%1 ").arg(i) + w.txtPc[i]->text();
  for (std::size_t i = 0; i < w.txtAutoMem.size(); ++i) s << QStringLiteral("mem%1 ").arg(i) + w.txtAutoMem[i]->text();
  for (int k = 1; k <= 10; ++k) s << QStringLiteral("vox%1 %2").arg(k).arg(w.cboVoxCmpDat[static_cast<std::size_t>(k)]->currentIndex());
  for (std::size_t i = 0; i < w.listSkKey.size(); ++i) {
    QString ticks;
    for (int j = 0; j < w.listSkKey[i]->count(); ++j) ticks += w.listSkKey[i]->item(j)->checkState() == Qt::Checked ? u'x' : u'.';
    s << QStringLiteral("key%1 %2 ").arg(i).arg(w.listSkKey[i]->currentRow()) + ticks;
  }
  for (platform::FlexGrid* g : {w.vsfgGridRadio, w.vsfgGridPhoneBook, w.vsfgGridTwoTone[0], w.vsfgGridCh})
    for (int r = 1; r < g->Rows(); ++r)
      for (int c = 1; c < g->Cols(); ++c) s << g->TextMatrix(r, c);
  s << w.txtRdWrCode->text();
  return s;
}

// The entries in which two views of the window differ, for a failure's message.
std::string differences(const QStringList& a, const QStringList& b) {
  std::string out;
  for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) out += "[" + std::to_string(i) + "] " + a[i].toStdString() + " / " + b[i].toStdString() + "; ";
  return out;
}

class OptionLoading : public ChannelWindowTest {
 protected:
  frmChMem* w = nullptr;
  void SetUp() override {
    ChannelWindowTest::SetUp();
    w = &startUp();  // the template in the image and on the pages
  }
  // A radio as it comes back from a read: the template with channels, lists and texts filled.
  static void radioLike() {
    sampleChannels();
    putBcd(0xE650, 8750000);
    putBcd(0xE654, 10800000);
    for (int i = 0; i < 6; ++i) gbytIicDat[0xE150 + i] = static_cast<std::uint8_t>("12*#AB"[i]);
    for (int i = 0; i < 5; ++i) gbytIicDat[0xE2F0 + i] = static_cast<std::uint8_t>(10 + i);
    const std::uint8_t twoTone[8] = {0x10, 0x27, 10, 0x98, 0x3A, 15, 5, 0x5A};
    std::copy(twoTone, twoTone + 8, gbytIicDat.begin() + 0xE400);
    for (int i = 0; i < 4; ++i) gbytIicDat[0xE130 + i] = static_cast<std::uint8_t>("1234"[i]);
    for (int i = 0; i < 3; ++i) gbytIicDat[0xE000 + i] = static_cast<std::uint8_t>("911"[i]);
    putWord(0xE610, 'H');
    putWord(0xE612, 'i');
    const std::uint8_t msg[5] = {29, 10, 21, 31, 14};
    std::copy(msg, msg + 5, gbytIicDat.begin() + 0xE6D7);
    const std::uint8_t code[5] = {1, 2, 3, 4, 0xFF};
    std::copy(code, code + 5, gbytIicDat.begin() + 0xE6E0);
    gbytIicDat[0xEC24] = 3;
    gbytIicDat[0xEC0C] = 4;
    gbytIicDat[0xEC9A] = 0x5A;
  }
};

TEST_F(OptionLoading, LoadingIsRepeatableAndWritesOnlyWhatTheLoadTableNames) {
  const IicImage templ = gbytIicDat;
  const std::set<int> writable = loadWritable();
  const struct {
    const char* name;
    std::function<void()> make;
    bool validBands;  // the band limits of 0xE700..0xE70F are frequencies
  } images[] = {
      {"erased", [] { gbytIicDat.fill(0xFF); }, false},
      {"zeros", [] { gbytIicDat.fill(0x00); }, false},
      {"template", [&] { gbytIicDat = templ; }, true},
      {"radio-like", [&] { gbytIicDat = templ; radioLike(); }, true},
      {"random 1", [] { testing_support::scramble(gbytIicDat, 1); }, false},
      {"random 2", [] { testing_support::scramble(gbytIicDat, 0xC0FFEE); }, false},
      {"random 3", [] { testing_support::scramble(gbytIicDat, 0xDEADBEEF); }, false},
  };
  for (const auto& image : images) {
    SCOPED_TRACE(image.name);
    image.make();
    const qsizetype reports = modShowErr::Notices().size();
    const IicImage before = gbytIicDat;
    w->InitOpt();
    EXPECT_EQ(gintOptLoading, 0);
    for (int a : changedAddresses(before, gbytIicDat))
      EXPECT_TRUE(writable.count(a)) << "the load wrote 0x" << std::hex << a;
    const IicImage once = gbytIicDat;
    const QStringList window = shown(*w);
    w->InitOpt();
    EXPECT_TRUE(gbytIicDat == once) << "a second load changed the image";
    EXPECT_EQ(shown(*w), window);
    EXPECT_EQ(modShowErr::Notices().size(), reports) << modShowErr::Notices().join(", ").toStdString();
    if (!image.validBands) continue;
    // the whole page refresh too: after one refresh a second changes nothing
    modChMem::SoftDisplay();
    const IicImage refreshed = gbytIicDat;
    modChMem::SoftDisplay();
    EXPECT_TRUE(gbytIicDat == refreshed) << ::testing::PrintToString(changedAddresses(refreshed, gbytIicDat));
    EXPECT_EQ(modShowErr::Notices().size(), reports) << modShowErr::Notices().join(", ").toStdString();
  }
  // the template is loaded as it stands
  gbytIicDat = templ;
  w->InitOpt();
  EXPECT_TRUE(gbytIicDat == templ) << ::testing::PrintToString(changedAddresses(templ, gbytIicDat));
}

TEST_F(OptionLoading, TheLoadTableNamesTheCorrectingRulesOfEachFamily) {
  const std::set<int> writable = loadWritable();
  // range rules, codes, rewritten on/off bytes, the companion byte, key lists, two-tone times
  for (int a : {0xEC0C, 0xEC21, 0xE146, 0xE149, 0xEC5D, 0xEC1B, 0xEC29, 0xE72B, 0xEC24, 0xEC36, 0xE402, 0xE405,
                0xE406, 0xE4FE})
    EXPECT_TRUE(writable.count(a)) << std::hex << a;
  // shown only: lists covering every byte, bit fields, kept on/off bytes, texts, the VOX levels,
  // the volume look-ups, the pair's own byte, the password
  for (int a : {0xE712, 0xEC14, 0xEC48, 0xEC92, 0xEC9A, 0xEC60, 0xEC2C, 0xE72C, 0xE721, 0xEC98, 0xE602, 0xE100,
                0xE610, 0xE6D7, 0xE6E0, 0xE717, 0xE650, 0xE150, 0xE400, 0xE407, 0xE780})
    EXPECT_FALSE(writable.count(a)) << std::hex << a;
  EXPECT_EQ(options::FamilyOf(*options::FindRow(options::Kind::Check, 37)), options::Family::CompanionByte);
  EXPECT_EQ(options::FamilyOf(*options::FindRow(options::Kind::Combo, 52)), options::Family::Code);
  EXPECT_EQ(options::FamilyOf(*options::FindRow(options::Kind::Combo, 33)), options::Family::OnOffByte);
}

TEST_F(OptionLoading, ASavedFileOpensToTheSameImageAndWindowAfterAnyEdit) {
  radioLike();
  modChMem::SoftDisplay();
  const QString file = folder.path(QStringLiteral("radio.Kmr4"));
  const struct {
    const char* name;
    std::function<void()> edit;
  } edits[] = {
      {"combo", [&] { w->cboPc[4]->setCurrentIndex(7); }},
      {"check box", [&] { w->chkPc[3]->click(); }},
      {"bit box", [&] { w->chkPc[11]->click(); }},
      {"pair box", [&] { w->chkPc[37]->click(); }},
      {"message", [&] { w->txtPc[2]->setText(QStringLiteral("HELLO 1")); }},
      {"power-on message", [&] { w->txtPc[9]->setText(QStringLiteral("AB")); }},
      {"password", [&] { w->txtPc[11]->setText(QStringLiteral("42")); }},
      {"stun code", [&] { w->txtPc[7]->setText(QStringLiteral("12345")); }},
      {"auto-dial", [&] { w->txtAutoMem[5]->setText(QStringLiteral("5551234")); }},
      {"key", [&] { w->listSkKey[1]->setCurrentRow(6); }},
      {"FM row", [&] { w->vsfgGridRadio->userEdit(3, 1, QStringLiteral("99.5")); }},
      {"two-tone row", [&] { w->vsfgGridTwoTone[0]->userEdit(2, 1, QStringLiteral("1200.0")); }},
      {"phone book row", [&] { w->vsfgGridPhoneBook->userEdit(4, 2, QStringLiteral("DESK")); }},
      {"VOX level", [&] { w->cboVoxCmpDat[4]->setCurrentIndex(99); }},
      {"channel", [&] { typeIntoCell(*w->vsfgGridCh, 9, 1, QStringLiteral("446.1")); }},
  };
  for (const auto& e : edits) {
    SCOPED_TRACE(e.name);
    const QByteArray before = dataRegions();
    e.edit();
    ASSERT_NE(dataRegions(), before) << "the edit reached the image";
    modChMem::ChInfoToIicDat();
    const QByteArray saved = dataRegions();
    const QStringList window = shown(*w);
    modAdjMode::WriteDatFile(file);
    gbytIicDat.fill(0x5A);
    modChMem::SoftDisplay();
    ASSERT_NE(shown(*w), window);
    modAdjMode::ReadDatFile(file);
    modChMem::SoftDisplay();
    EXPECT_EQ(dataRegions(), saved);
    EXPECT_TRUE(shown(*w) == window) << differences(shown(*w), window);
  }
}

}  // namespace
