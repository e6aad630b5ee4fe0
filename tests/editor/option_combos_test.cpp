// The option combos of the channel window against the radio's image map: what each entry
// stores, what each stored value shows, what loading repairs, and what a choice does to
// other controls. Every check compares the whole image, so a stray write fails it.
#include "chmem_window.h"

#include "core/chdisplay.h"
#include "editor/optiontable.h"
#include "support/image_bytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <tuple>

namespace {

// The image map of the combos, written down from the radio's documentation: address, the bits
// of the field, the number of entries, the value of each entry (none: the entry's index; a
// volume combo stores the volume table's byte), and the load rule: the highest value shown as
// it is, the entry shown for any other value (-1: none) and whether loading writes that
// entry's value back.
struct Mapped {
  int combo;
  int address;
  std::uint8_t mask;
  int count;
  std::vector<int> codes;
  bool volume;
  int last;
  int fallback;
  bool writes;
};

Mapped byte(int combo, int address, int count, int fallback) {
  return {combo, address, 0xFF, count, {}, false, count - 1, fallback, true};
}
Mapped everyValue(int combo, int address) { return {combo, address, 0xFF, 256, {}, false, 255, -1, false}; }

const std::vector<Mapped>& imageMap() {
  static const std::vector<Mapped> map = {
      {52, 0xE146, 0xFF, 7, {0x00, 0x41, 0x42, 0x43, 0x44, 0x2A, 0x23}, false, 0, 0, true},
      {53, 0xE149, 0xFF, 2, {0x00, 0x01}, false, 0, 0, true},
      {57, 0xE602, 0xFF, 256, {}, true, 255, -1, false},
      {38, 0xE711, 0x04, 2, {}, false, 1, -1, false},
      everyValue(34, 0xE712), everyValue(35, 0xE713), everyValue(36, 0xE714), everyValue(37, 0xE715),
      byte(71, 0xEC01, 5, 4), byte(15, 0xEC03, 10, 4), byte(8, 0xEC05, 10, 5), byte(41, 0xEC07, 8, 4),
      byte(42, 0xEC08, 4, 1), byte(43, 0xEC09, 4, 0), byte(44, 0xEC0A, 4, 0), byte(4, 0xEC0C, 21, 2),
      byte(23, 0xEC13, 11, 0), {20, 0xEC14, 0xFF, 3, {}, false, 2, -1, false}, byte(9, 0xEC15, 9, 0),
      byte(6, 0xEC16, 3, 0), byte(32, 0xEC17, 3, 0), byte(22, 0xEC1D, 26, 3), byte(72, 0xEC21, 10, 7),
      byte(14, 0xEC23, 25, 0), byte(45, 0xEC2D, 251, 40), byte(46, 0xEC2E, 243, 242),
      byte(47, 0xEC2F, 243, 242), byte(68, 0xEC31, 251, 10), byte(70, 0xEC32, 129, 0),
      byte(69, 0xEC33, 200, 0), byte(66, 0xEC34, 129, 0), byte(65, 0xEC35, 200, 0),
      byte(49, 0xEC37, 251, 250), byte(50, 0xEC38, 7, 0), byte(51, 0xEC39, 251, 0),
      byte(54, 0xEC3E, 251, 250), byte(13, 0xEC41, 8, 4), byte(7, 0xEC42, 6, 0), byte(5, 0xEC43, 11, 0),
      byte(29, 0xEC44, 32, 17), byte(30, 0xEC45, 16, 15), byte(16, 0xEC46, 6, 2),
      {24, 0xEC48, 0xFF, 3, {}, false, 2, -1, false}, byte(25, 0xEC49, 251, 30),
      byte(61, 0xEC4C, 129, 0), byte(62, 0xEC4D, 129, 0), byte(21, 0xEC4E, 26, 3),
      byte(73, 0xEC55, 2, 0), byte(74, 0xEC56, 251, 30), byte(10, 0xEC58, 31, 10),
      byte(56, 0xEC5A, 200, 0), byte(40, 0xEC5C, 129, 0),
      {33, 0xEC5D, 0xFF, 2, {0, 1}, false, 0, 1, true},
      {39, 0xEC5E, 0xFF, 2, {0, 1}, false, 0, 1, true},
      byte(55, 0xEC5F, 251, 250),
      {11, 0xEC92, 0x03, 3, {2, 1, 0}, false, 0, 1, false},
      {12, 0xEC92, 0x0C, 3, {2, 1, 0}, false, 0, 1, false},
      byte(31, 0xEC93, 25, 0),
      {75, 0xEC98, 0xFF, 256, {}, true, 255, -1, false},
      {28, 0xEC9A, 0x08, 2, {}, false, 1, -1, false},
      byte(26, 0xEC9B, 151, 150), byte(27, 0xEC9C, 151, 150), byte(59, 0xEC9F, 11, 10),
      {76, 0xECA5, 0xFF, 3, {1, 0, 2}, false, 0, 1, false},
  };
  return map;
}

int shiftOf(const Mapped& m) { return std::countr_zero(static_cast<unsigned>(m.mask)); }

// The byte at the row's address once entry e is chosen, from the byte before.
std::uint8_t stored(const Mapped& m, int e, std::uint8_t before) {
  if (m.volume) return gbytVolumeSeqTbl[static_cast<std::size_t>(e)];
  const int value = m.codes.empty() ? e : m.codes[static_cast<std::size_t>(e)];
  return static_cast<std::uint8_t>((before & ~m.mask) | ((value << shiftOf(m)) & m.mask));
}

// Picks entry e as a user does: the list reports the pick also when e was chosen already.
void pick(QComboBox* box, int e) {
  QCoreApplication::processEvents();  // as between a user's clicks
  if (box->currentIndex() == e)
    emit box->activated(e);
  else
    box->setCurrentIndex(e);
}

using testing_support::scramble;  // a byte pattern that differs from address to address

class OptionCombos : public ChannelWindowTest {
 protected:
  frmChMem* w = nullptr;
  void SetUp() override {
    ChannelWindowTest::SetUp();
    w = &startUp();  // the template in the image and on the pages
  }
  QComboBox* combo(int i) { return w->cboPc.at(static_cast<std::size_t>(i)); }
};

TEST_F(OptionCombos, EachEntryStoresExactlyTheBitsOfItsCombo) {
  std::map<int, const Mapped*> mapped;
  for (const Mapped& m : imageMap()) mapped[m.combo] = &m;
  scramble(gbytIicDat);
  for (int i = 0; i < 77; ++i) {
    SCOPED_TRACE(i);
    QComboBox* box = combo(i);
    if (!mapped.count(i)) {
      EXPECT_EQ(box->count(), 0) << "a combo with entries has its place in the image";
      continue;
    }
    const Mapped& m = *mapped.at(i);
    ASSERT_EQ(box->count(), m.count);
    for (int e = 0; e < m.count; ++e) {
      IicImage expect = gbytIicDat;
      expect[static_cast<std::size_t>(m.address)] = stored(m, e, expect[static_cast<std::size_t>(m.address)]);
      if (i == 46) expect[0xEC2F] = static_cast<std::uint8_t>(e);  // combo 47 follows
      pick(box, e);
      ASSERT_TRUE(gbytIicDat == expect) << "entry " << e;
    }
  }
}

TEST_F(OptionCombos, LoadingShowsTheStoredEntryAndRepairsWhatNoEntryShows) {
  const IicImage base = gbytIicDat;
  modChMem::SoftDisplay();
  ASSERT_TRUE(gbytIicDat == base) << "the template loads as it is";
  struct Case {
    int value;  // of the field
    int shown;
    int after;  // the field after the load
  };
  for (const Mapped& m : imageMap()) {
    SCOPED_TRACE(m.combo);
    std::vector<Case> cases;
    const int top = m.mask >> shiftOf(m);
    if (m.volume) {
      cases = {{0, 0, 0}, {253, 252, 253}, {255, 255, 255}, {69, 63, 69}};
    } else if (!m.codes.empty()) {
      for (int e = 0; e < m.count; ++e) cases.push_back({m.codes[static_cast<std::size_t>(e)], e, m.codes[static_cast<std::size_t>(e)]});
      const std::vector<int> others = top <= 3 ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{2, 7, 0x40, 0x45, 0x80, 0xFF};
      for (int v : others)
        if (std::find(m.codes.begin(), m.codes.end(), v) == m.codes.end())
          cases.push_back({v, m.fallback, m.writes ? m.codes[static_cast<std::size_t>(m.fallback)] : v});
    } else {
      cases = {{0, 0, 0}, {m.last, m.last, m.last}};
      for (int v : {m.last + 1, top})
        if (v > m.last && v <= top && cases.back().value != v) cases.push_back({v, m.fallback, m.writes ? m.fallback : v});
    }
    for (const Case& c : cases) {
      gbytIicDat = base;
      std::uint8_t& b = gbytIicDat[static_cast<std::size_t>(m.address)];
      b = static_cast<std::uint8_t>((b & ~m.mask) | (c.value << shiftOf(m)));
      IicImage expect = gbytIicDat;
      std::uint8_t& e = expect[static_cast<std::size_t>(m.address)];
      e = static_cast<std::uint8_t>((e & ~m.mask) | (c.after << shiftOf(m)));
      w->InitOpt();
      EXPECT_EQ(combo(m.combo)->currentIndex(), c.shown) << "value " << c.value;
      EXPECT_TRUE(gbytIicDat == expect) << "value " << c.value;
    }
  }
}

TEST_F(OptionCombos, SharedBytesAndCombosThatDriveOthers) {
  // two fields of one byte: bit 0 wins in the low field; a pick keeps the other bits
  gbytIicDat[0xEC92] = 0x03;
  w->InitOpt();
  EXPECT_EQ(combo(11)->currentIndex(), 1);
  EXPECT_EQ(combo(12)->currentIndex(), 2);
  EXPECT_EQ(gbytIicDat[0xEC92], 0x03);
  pick(combo(12), 0);
  EXPECT_EQ(gbytIicDat[0xEC92], 0x0B);

  // the digit last time takes the digit interval time with it
  pick(combo(46), 12);
  EXPECT_EQ(gbytIicDat[0xEC2E], 12);
  EXPECT_EQ(gbytIicDat[0xEC2F], 12);
  EXPECT_EQ(combo(47)->currentIndex(), 12);

  // the Rx time distance alarm takes input only while the Tx one is not "Continue"
  pick(combo(35), 0);
  EXPECT_FALSE(combo(36)->isEnabled());
  pick(combo(35), 7);
  EXPECT_TRUE(combo(36)->isEnabled());
  gbytIicDat[0xE713] = 0;
  w->InitOpt();
  EXPECT_FALSE(combo(36)->isEnabled());

  // the stun type takes input only while the stun code has more than 2 characters
  for (const auto& [code, enabled] : std::vector<std::pair<const char*, bool>>{{"12", false}, {"123", true}, {"", false}}) {
    for (int i = 0; i < 10; ++i) gbytIicDat[0xE130 + i] = i < static_cast<int>(qstrlen(code)) ? code[i] : 0xFF;
    w->InitOpt();
    EXPECT_EQ(combo(53)->isEnabled(), enabled) << code;
  }
  for (const auto& [typed, enabled] : std::vector<std::pair<const char*, bool>>{{"12", false}, {"123", true}, {"12", false}}) {
    w->txtPc[7]->setText(QLatin1String(typed));
    EXPECT_EQ(combo(53)->isEnabled(), enabled) << typed;
  }
}

TEST_F(OptionCombos, NothingIsStoredWithoutAChoiceOrWhileLoading) {
  const IicImage before = gbytIicDat;
  // combos without entries
  for (int i : {0, 1, 2, 3, 17, 18, 19, 48, 58, 60, 63, 64, 67}) w->cboPc_Click(i);
  // a list with no entry chosen: a scan mode the list lacks shows none and stays
  gbytIicDat[0xEC14] = 3;
  gbytIicDat[0xEC48] = 200;
  w->InitOpt();
  EXPECT_EQ(combo(20)->currentIndex(), -1);
  EXPECT_EQ(combo(24)->currentIndex(), -1);
  w->cboPc_Click(20);
  w->cboPc_Click(24);
  EXPECT_EQ(gbytIicDat[0xEC14], 3);
  EXPECT_EQ(gbytIicDat[0xEC48], 200);
  gbytIicDat[0xEC14] = before[0xEC14];
  gbytIicDat[0xEC48] = before[0xEC48];
  w->InitOpt();
  // a pick while the options load
  gintOptLoading = -1;
  pick(combo(4), 5);
  pick(w->cboVoxCmpDat[3], 7);
  gintOptLoading = 0;
  EXPECT_TRUE(gbytIicDat == before);
}

TEST_F(OptionCombos, BuildingTheListsRepairsTheDtmfTimesOfTheImageAsItIs) {
  frmChMem::unload();
  gbytIicDat.fill(0xFF);
  gbytIicDat[0xEC2F] = 242;
  frmChMem::get();  // its load builds the lists
  EXPECT_EQ(imageBytes(0xEC2D, 3), (std::vector<int>{40, 242, 242}));
  EXPECT_EQ(gbytIicDat[0xEC38], 0);
  EXPECT_EQ(gbytIicDat[0xEC0C], 0xFF) << "other ranges wait for the loading";
}

TEST_F(OptionCombos, ListsAreMadeOfTheUiTextsAndNumbers) {
  const struct {
    int combo;
    int entry;
    const char* text;
  } cases[] = {
      {4, 1, "30s"},         {4, 20, "600s"},          {5, 10, "10s"},        {7, 5, "Tone-5"},
      {8, 0, "0"},           {9, 0, "Manual"},         {9, 1, "Auto 5"},      {9, 8, "Auto+Save 30"},
      {13, 0, "1--Off"},     {14, 24, "24Hour"},       {15, 0, "1"},          {16, 5, "3.0s"},
      {23, 1, "1 - 1"},      {25, 250, "250s"},        {26, 1, "0.05s"},      {26, 150, "7.50s"},
      {29, 31, "32"},        {34, 0, "Continue"},      {36, 255, "255s"},     {37, 255, "255"},
      {40, 1, "A Grp  1"},   {40, 128, "A Grp  128"},  {41, 2, "Auto 2"},     {41, 7, "Auto 25"},
      {42, 0, "Off"},        {42, 3, "Color3"},        {45, 250, "5000"},     {46, 0, "80"},
      {46, 242, "2500"},     {51, 1, "Continuous"},    {51, 2, "Glint20s"},   {51, 250, "Glint2500s"},
      {52, 6, "F"},          {54, 0, "0s"},            {55, 1, "20"},         {56, 199, "199"},
      {59, 10, "10"},        {61, 1, "A  1"},          {62, 128, "B  128"},   {71, 4, "Auto Select"},
      {72, 9, "100.0K"},     {75, 255, "255"},         {76, 0, "Simple"},
  };
  for (const auto& c : cases) EXPECT_EQ(combo(c.combo)->itemText(c.entry), QString::fromUtf8(c.text)) << c.combo;
}

// The VOX compare levels 1..10: every byte shows as it is; 0 at level 1 or 255 at level 10 is
// no level and brings back the defaults; each stored level tells its voltage.
TEST_F(OptionCombos, VoxLevelsStoreTheirByteAndFallBackToTheDefaults) {
  auto level = [&](int k) { return w->cboVoxCmpDat.at(static_cast<std::size_t>(k)); };
  const std::vector<int> defaults = {170, 160, 150, 140, 130, 120, 110, 100, 90, 80};

  for (int v : {0, 1, 128, 255}) {
    for (int k = 1; k <= 10; ++k) gbytIicDat[static_cast<std::size_t>(0xE720 + k)] = static_cast<std::uint8_t>(v);
    const IicImage before = gbytIicDat;
    w->InitOpt();
    EXPECT_TRUE(gbytIicDat == before) << v;
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(level(k)->currentIndex(), v);
  }

  scramble(gbytIicDat);
  for (int k = 1; k <= 10; ++k) gbytIicDat[static_cast<std::size_t>(0xE720 + k)] = 50;
  w->InitOpt();
  IicImage expect = gbytIicDat;
  pick(level(2), 0);
  expect[0xE722] = 0;
  EXPECT_TRUE(gbytIicDat == expect) << "0 is a level below level 1";
  EXPECT_EQ(level(2)->toolTip(), "0mv");
  pick(level(3), 255);
  expect[0xE723] = 255;
  EXPECT_TRUE(gbytIicDat == expect);
  EXPECT_EQ(level(3)->toolTip(), "3300mv");
  pick(level(4), 1);
  EXPECT_EQ(level(4)->toolTip(), "13mv") << "3300 / 255 = 12.9";

  const struct {
    int level;
    int entry;
  } resets[] = {{1, 0}, {10, 255}};
  for (const auto& r : resets) {
    SCOPED_TRACE(r.level);
    for (int k = 1; k <= 10; ++k) pick(level(k), 60 + k);
    expect = gbytIicDat;
    std::copy(defaults.begin(), defaults.end(), expect.begin() + 0xE721);
    pick(level(r.level), r.entry);
    EXPECT_TRUE(gbytIicDat == expect);
    for (int k = 1; k <= 10; ++k) {
      EXPECT_EQ(level(k)->currentIndex(), defaults[static_cast<std::size_t>(k - 1)]);
      EXPECT_EQ(level(k)->toolTip(),
                QString::number((defaults[static_cast<std::size_t>(k - 1)] * 3300 * 2 + 255) / 510) + "mv");
    }
    EXPECT_EQ(level(1)->toolTip(), "2200mv");
  }

  // the frame's Default button
  for (int k = 1; k <= 10; ++k) pick(level(k), 5 + k);
  w->cmdPc[2]->click();
  EXPECT_EQ(imageBytes(0xE721, 10), defaults);
}

// Captions of the option pages, and which controls the user never sees.
class OptionCaptions : public ChannelWindowTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    language = GetParam();
    ChannelWindowTest::SetUp();
  }
};

TEST_P(OptionCaptions, ControlsCarryTheirUiTexts) {
  frmChMem& w = startUp();
  const bool english = GetParam() == 3;
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(w.lblVoxCmpLevel[static_cast<std::size_t>(i)]->text(),
              QString::number(i + 1) + (english ? QStringLiteral("Level") : QStringLiteral("级")));
  for (QWidget* empty : std::initializer_list<QWidget*>{w.cmdPc[4], w.chkPc[41], w.lblPc[60], w.lblPc[63], w.lblPc[64], w.lblPc[67]})
    EXPECT_TRUE(empty->property("text").toString().isEmpty());
  if (!english) return;
  const std::vector<std::pair<QString, QString>> captions = {
      {w.sstabSetMode->tabText(1), "Function Para1"}, {w.fraPc[1]->title(), "Channel Inofrmation"},
      {w.fraPc[19]->title(), "Fir/Sec Channel"},       {w.lblPc[4]->text(), "Time-out Timer[s]"},
      {w.lblPc[56]->text(), "Vox Compare Voltage"},    {w.lblPc[58]->text(), "Alarm Channel"},
      {w.chkPc[37]->text(), "Support All CTCSS/DCS"},  {w.cmdPc[2]->text(), "Default"},
      {w.cmdPc[3]->text(), ">>"},                      {w.lblKeySk[1]->text(), "Top Key"},
      {w.lblPcTxt[9]->text(), "Power On Msg"},         {w.lblAutoMem[15]->text(), "16"},
  };
  for (const auto& [shown, expected] : captions) EXPECT_EQ(shown, expected);
}

TEST_P(OptionCaptions, HiddenControlsStayOnThePanelNobodySees) {
  frmChMem& w = startUp();
  w.show();
  const std::set<int> hiddenCombos = {0,  1,  2,  3,  10, 11, 17, 18, 19, 26, 27, 38, 40, 42, 43, 44,
                                      48, 58, 59, 60, 61, 62, 63, 64, 66, 67, 70, 71, 73, 74, 76};
  const std::set<int> hiddenChecks = {0, 1, 8, 10, 14, 16, 19, 20, 23, 25, 32, 36, 38, 41};
  auto page = [&](QWidget* c) {
    for (int k = 0; k < 5; ++k)
      if (w.fraSysSet[static_cast<std::size_t>(k)]->isAncestorOf(c)) return k;
    return -1;
  };
  for (int i = 0; i < 77; ++i) {
    w.sstabSetMode->setCurrentIndex(std::max(page(w.cboPc[static_cast<std::size_t>(i)]), 0));
    EXPECT_EQ(w.cboPc[static_cast<std::size_t>(i)]->isVisible(), !hiddenCombos.count(i)) << i;
  }
  for (int i = 0; i < 43; ++i) {
    w.sstabSetMode->setCurrentIndex(std::max(page(w.chkPc[static_cast<std::size_t>(i)]), 0));
    EXPECT_EQ(w.chkPc[static_cast<std::size_t>(i)]->isVisible(), !hiddenChecks.count(i)) << i;
  }
  EXPECT_FALSE(w.cmdPc[3]->isVisibleTo(&w));
  EXPECT_FALSE(w.fraPc[11]->isVisibleTo(&w));
  // a few controls on the pages and frames the design puts them
  const std::vector<std::tuple<QWidget*, int, QWidget*>> places = {
      {w.cboPc[75], 1, w.fraPc[2]}, {w.cboVoxCmpDat[10], 1, w.fraPc[3]}, {w.chkPc[13], 1, w.fraPc[4]},
      {w.cboPc[14], 1, w.fraPc[5]}, {w.listSkKey[1], 2, w.fraPc[6]},     {w.cboPc[31], 2, w.fraPc[7]},
      {w.cboPc[56], 2, w.fraPc[10]}, {w.cboPc[65], 2, w.fraPc[19]},     {w.cboPc[32], 2, w.fraPc[9]},
      {w.cboPc[53], 3, w.fraPc[14]}, {w.fraPc[14], 3, w.fraPc[13]},     {w.txtAutoMem[15], 3, w.fraPc[15]},
      {w.cboPc[57], 4, nullptr},     {w.cmdPc[1], 0, w.fraPc[0]},
  };
  for (const auto& [control, tab, frame] : places) {
    EXPECT_EQ(page(control), tab);
    if (frame) {
      EXPECT_TRUE(frame->isAncestorOf(control));
    }
  }
  // the label beside the alarm channel is the alarm channel's own caption, in the same row
  w.sstabSetMode->setCurrentIndex(2);
  EXPECT_EQ(w.lblPc[58]->parentWidget(), w.cboPc[56]->parentWidget());
  EXPECT_LT(w.lblPc[58]->geometry().right(), w.cboPc[56]->geometry().left());
  EXPECT_EQ(w.lblPc[58]->geometry().center().y(), w.cboPc[56]->geometry().center().y());
}

INSTANTIATE_TEST_SUITE_P(Languages, OptionCaptions, ::testing::Values(1, 3));

}  // namespace
