// The RF-chip parameter page: each store rule checked on the whole image (only the named bits
// change), the load over images in range, at the limits and outside, the lists the page is
// made with, the three access-code buttons, the menu grid with and without an item list, and
// screenshots of the tabs.
#include "core/image.h"
#include "core/modGridFlash.h"
#include "core/modMain.h"
#include "core/program.h"
#include "factory/frmAdjMore.h"
#include "factory/frmInputCode.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/textbox.h"
#include "platform/timer.h"
#include "support/dialogs.h"
#include "support/testing.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

using Bytes = std::map<int, int>;  // address -> byte

// A fixed image in which neighbouring bytes differ, so a write that spills shows.
void fillPattern() {
  // Byte a holds (a * 37 + 11) mod 256, so neighbouring addresses always differ by 37 mod 256 and
  // never hold equal bytes. For example, address 0 holds 0x0B and address 1 holds 0x30. The image
  // is the same in every test that starts from it.
  for (int a = 0; a < kImageSize; ++a) gbytIicDat[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>((a * 37 + 11) & 0xFF);
}

// Writes each listed address on top of the current image and keeps only the low byte of each
// value; addresses not listed keep what they held.
void put(const Bytes& bytes) {
  for (const auto& [a, v] : bytes) gbytIicDat[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(v);
}

// The bytes of the image that differ from before, with their new values.
Bytes changes(const IicImage& before) {
  // Only addresses whose byte now differs from the snapshot are listed, so a store that writes
  // back the value already there does not show as a change.
  Bytes out;
  for (int a = 0; a < kImageSize; ++a)
    if (before[static_cast<std::size_t>(a)] != gbytIicDat[static_cast<std::size_t>(a)]) out[a] = gbytIicDat[static_cast<std::size_t>(a)];
  return out;
}

std::string show(const Bytes& bytes) {
  std::string s;
  // Each entry prints as "addr=vv ": the address is padded to four hex digits and the value to two
  // zero-padded digits. For example, {0xE81B: 0x85} prints "e81b=85 ". An empty map prints
  // "(none)", so a failed comparison of two maps reads as two lines of text.
  for (const auto& [a, v] : bytes) s += QStringLiteral("%1=%2 ").arg(a, 4, 16).arg(v, 2, 16, QLatin1Char('0')).toStdString();
  return s.empty() ? "(none)" : s;
}

// Every test gets a definition file holding the access codes, an image filled with the pattern,
// and a log of the grid notices.
class RfChipPage : public ::testing::Test {
 protected:
  testing_support::ProgramFolder folder;
  // Holds every (first, last) range passed to the handler installed in SetUp, in call order. Tests
  // clear it before a store and then compare it with the range they expect.
  std::vector<std::pair<int, int>> gridNotices;

  void SetUp() override {
    // gstrDefFile is set before the codes are written, because WriteIniDat writes into that path.
    gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
    // The gate tests type these codes: Base for OpenBehindGate, SquelchParameter for cmdSqlPara
    // and ResponseDeviation for cmdRespDevSql. The menu test types Base followed by the menu word
    // in lower case.
    const char* const codes[][2] = {{"Base", "12345678"},
                                    {"MenuWord", "MENU"},
                                    {"SquelchParameter", "987654321"},
                                    {"ResponseDeviation", "87654321"}};
    for (const auto& [key, value] : codes)
      modMain::WriteIniDat(QStringLiteral("AccessCode"), QLatin1String(key), QLatin1String(value), gstrDefFile);
    fillPattern();
    // The handler only records the range and returns 0, so a store's grid refresh can be checked
    // without a grid showing the image.
    modGridFlash::SetIicDatToFlashGridHandler([this](std::int32_t first, std::int32_t last) {
      gridNotices.emplace_back(first, last);
      return 0;
    });
  }
  void TearDown() override {
    // Unloading here means the next test builds the page anew, and the handler and globals reset
    // below do not carry over into it.
    frmAdjMore::unload();
    modGridFlash::SetIicDatToFlashGridHandler({});
    gstrMenuItem = {};
    gintMenuItemCnt = 0;
    gintAdjMoreLoading = 0;
    testing_support::clearAnswers();
  }

  // Every access goes through frmAdjMore::get(). A test that has unloaded or closed the page
  // therefore gets a newly made page on its next call.
  static frmAdjMore& page() { return frmAdjMore::get(); }
  static platform::ComboBox* combo(const QString& name) {
    auto* c = page().find<platform::ComboBox>(name);
    // EXPECT rather than ASSERT: a missing name records a failure that names the control, and the
    // helper still returns.
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
  }
  template <class W>
  static W* control(const QString& name) {
    auto* w = page().find<W>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  // isHidden reads the widget's own hidden state, so a frame counts as shown even while the page
  // itself has not been shown.
  static bool shown(const char* frame) { return !page().find(QLatin1String(frame))->isHidden(); }

  // Sets a value control as the user would leave it: a list position, a tick (1) or none (0),
  // or a scroll value. A box already in the state asked for is first flipped.
  static void set(const QString& name, int value) {
    QWidget* w = page().find(name);
    ASSERT_NE(w, nullptr) << name.toStdString();
    if (auto* c = qobject_cast<platform::ComboBox*>(w)) {
      // Setting the index fires the change handler as a user's choice would.
      c->setCurrentIndex(value);
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
      // A click always toggles the box and fires its handler. If the box already matches the
      // target, one click moves it away first, so the final click lands on the target and stores
      // it. Ticked with target 1 gives two clicks: unticked, then ticked.
      if (box->isChecked() == (value != 0)) box->click();
      box->click();
    } else if (auto* bar = qobject_cast<QScrollBar*>(w)) {
      // QScrollBar::setValue emits valueChanged only when the value differs, so setting the bar's
      // current value stores nothing.
      bar->setValue(value);
    }
  }

  // Runs a gate button; typed goes into the prompt, which then closes by itself.
  void pressGate(const char* button, const QString& typed) {
    // The manual clock lets the callback advance time itself, so the prompt's own timer closes it
    // without any real wait.
    platform::ManualClock clock;
    testing_support::whenModal([&](QWidget* w) {
      auto* prompt = qobject_cast<frmInputCode*>(w);
      ASSERT_NE(prompt, nullptr);
      EXPECT_EQ(prompt->parentWidget(), &page());
      QTest::keyClicks(prompt->txtInputCode, typed);
      // Advancing by kOpenInterval lets the prompt's timer fire, which closes the prompt with the
      // typed code.
      clock.advance(frmInputCode::kOpenInterval);
    });
    // The click opens the prompt modally, and the whenModal callback runs while it is up. The
    // check below then confirms the prompt has been unloaded once the click returns.
    control<QPushButton>(QLatin1String(button))->click();
    EXPECT_FALSE(frmInputCode::loaded());
  }
};

// ---- store rules

TEST_F(RfChipPage, EachByteWideControlStoresItsValueInItsOwnByteOnly) {
  // Describes one control, or a row of controls, that each own a whole byte. Index i of a row sits
  // at address + i.
  struct Family {
    const char* name;  // with %1 for the index when there are several
    int count;
    int address;       // of index 0
    int values;        // positions offered
  };
  const Family families[] = {
      {"cboSqlWide(%1)", 31, 0xF840, 256},          {"cboSqlNarrow(%1)", 31, 0xF860, 256},
      {"cboBatVoltPara(%1)", 17, 0xE907, 256},      {"cboTimeTone(%1)", 4, 0xE92B, 256},
      {"cboRda1846SPwrOutput(%1)", 3, 0xE900, 8},   {"cboRxResp42L", 1, 0xE817, 256},
      {"cboRxResp42H", 1, 0xE818, 256},             {"cboRxResp43L", 1, 0xE819, 256},
      {"cboRxResp43H", 1, 0xE81A, 256},             {"hscWideDev134174(0)", 1, 0xE800, 256},
      {"hscNarrowDev134174(0)", 1, 0xE802, 256},    {"hscWideDev200260(0)", 1, 0xE804, 256},
      {"hscNarrowDev200260(0)", 1, 0xE806, 256},    {"hscWideDev400520(0)", 1, 0xE808, 256},
      {"hscNarrowDev400520(0)", 1, 0xE80A, 256},
  };
  for (const Family& f : families) {
    for (int i = 0; i < f.count; ++i) {
      // A family of one already carries its own index, or none, in its name, so it gets no arg.
      const QString name = f.count == 1 ? QString::fromLatin1(f.name) : QString::fromLatin1(f.name).arg(i);
      const int address = f.address + i;
      // The chosen position is the stored byte plus 1 + i, so for the 256-position families it
      // never equals the byte already there. For cboSqlWide(0) at 0xF840 the pattern byte is 75,
      // so 76 is chosen.
      const int value = (gbytIicDat[static_cast<std::size_t>(address)] + 1 + i) % f.values;
      const IicImage before = gbytIicDat;
      gridNotices.clear();
      set(name, value);
      // Exactly one byte may change, and the grid must be told about that one address only.
      EXPECT_EQ(changes(before), (Bytes{{address, value}})) << name.toStdString();
      EXPECT_EQ(gridNotices, (std::vector<std::pair<int, int>>{{address, address}})) << name.toStdString();
    }
  }
  // the scroll bar's text box follows it
  EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtNarrowDev400520(0)"))->text(),
            QString::number(control<QScrollBar>(QStringLiteral("hscNarrowDev400520(0)"))->value()));
}

TEST_F(RfChipPage, EachFieldControlChangesOnlyItsOwnBits) {
  struct Case {
    const char* control;
    Bytes start;
    int value;
    Bytes expected;  // the bytes that change
  };
  // Each case starts from the pattern plus its start bytes; a bit not named in expected must keep
  // its start value. cboPgaGain0AH puts value bit 4 in bit 7 of 0xE81B and bits 3..0 in the high
  // nibble of 0xE81C. Thus 17 turns 0x05 / 0x0C into 0x85 / 0x1C. cboSqlThreshold(k) uses the word
  // at 0xE820 + (k rounded down to even): even k fills bits 6..0, and odd k fills bits 13..7, so 3
  // << 7 = 0x0180 gives 0x80 / 0x01.
  const Case cases[] = {
      {"cboVoiceGainTx41H", {{0xE81B, 0x80}}, 5, {{0xE81B, 0x85}}},
      {"cboGainTx44H", {{0xE81C, 0xA3}}, 15, {{0xE81C, 0xAF}}},
      {"cboPgaGain0AH", {{0xE81B, 0x05}, {0xE81C, 0x0C}}, 17, {{0xE81B, 0x85}, {0xE81C, 0x1C}}},
      {"cboPgaGain0AH", {{0xE81B, 0xFF}, {0xE81C, 0x03}}, 15, {{0xE81B, 0x7F}, {0xE81C, 0xF3}}},
      {"cboVoiceGainRx41H", {{0xE84B, 0x05}}, 16, {{0xE84B, 0x90}}},
      // thresholds: the high one spans both bytes of its word and clears bits 15..14
      {"cboSqlThreshold(0)", {{0xE820, 0xFF}, {0xE821, 0x12}}, 0, {{0xE820, 0x80}}},
      {"cboSqlThreshold(1)", {{0xE820, 0x05}, {0xE821, 0xC0}}, 1, {{0xE820, 0x85}, {0xE821, 0x00}}},
      {"cboSqlThreshold(17)", {{0xE830, 0x7F}, {0xE831, 0x00}}, 127, {{0xE830, 0xFF}, {0xE831, 0x3F}}},
      {"cboSqlThreshold(6)", {{0xE826, 0x80}}, 0x55, {{0xE826, 0xD5}}},
      {"cboSqlThreshold(13)", {{0xE82C, 0x00}, {0xE82D, 0x00}}, 3, {{0xE82C, 0x80}, {0xE82D, 0x01}}},
      // deviation: CD/VOI keeps the difference bits and the other way round
      {"hscWideDev134174(1)", {{0xE801, 0x40}}, 31, {{0xE801, 0x5F}}},
      {"hscNarrowDev400520(1)", {{0xE80B, 0xE0}}, 1, {{0xE80B, 0xE1}}},
      {"cboCdVoiSub(3)", {{0xE807, 0x1F}}, 7, {{0xE807, 0xFF}}},
      {"cboCdVoiSub(0)", {{0xE801, 0xFF}}, 0, {{0xE801, 0x1F}}},
      // each enable box changes only its own bit, whatever the other boxes show
      {"chkEnableSqlCacl(5)", {{0xE81E, 0x81}}, 1, {{0xE81E, 0xA1}}},
      {"chkEnableSqlCacl(0)", {{0xE81E, 0xFF}}, 0, {{0xE81E, 0xFE}}},
      {"chkSoftMute", {{0xE840, 0x00}}, 1, {{0xE840, 0x08}}},
      {"cboMuteTime", {{0xE840, 0x0F}}, 10, {{0xE840, 0xAF}}},
      {"cboSoftMuteGain", {{0xE840, 0xFF}}, 2, {{0xE840, 0xFA}}},
      {"chkReg34_Interval_Dr", {{0xE842, 0x00}}, 1, {{0xE842, 0x80}}},
      {"chkReg34_Tone_Step_Dr", {{0xE842, 0x00}}, 1, {{0xE842, 0x40}}},
      {"chkReg34_Limit_Sel", {{0xE842, 0xFF}}, 0, {{0xE842, 0xDF}}},
      {"cboReg34_Over_Th_Sel", {{0xE842, 0xE3}}, 7, {{0xE842, 0xFF}}},
      {"cboReg34_Dig_Gain", {{0xE841, 0x06}, {0xE842, 0x28}}, 31, {{0xE841, 0xE6}, {0xE842, 0x2B}}},
      {"cboReg34_Agc_Thd", {{0xE841, 0xE0}}, 6, {{0xE841, 0xE6}}},
      {"cboReg65H_Weak_Wide", {{0xE848, 0x8F}}, 5, {{0xE848, 0xDF}}},
      {"cboReg65H_Strong_Wide", {{0xE848, 0xF1}}, 3, {{0xE848, 0xF7}}},
      {"cboReg65H_Weak_Narr", {{0xE84A, 0x00}}, 7, {{0xE84A, 0x70}}},
      {"cboReg65H_Strong_Narr", {{0xE84A, 0xFF}}, 0, {{0xE84A, 0xF1}}},
      {"chkOffMindBaseCry", {{0xE843, 0x28}, {0xE844, 0x2A}}, 1, {{0xE843, 0x00}, {0xE844, 0x00}}},
      {"chkOffMindBaseCry", {{0xE843, 0x00}, {0xE844, 0x00}}, 0, {{0xE843, 0x28}, {0xE844, 0x2A}}},
      {"chkOffAfcFunc", {{0xE845, 0x11}, {0xE846, 0x53}}, 1, {{0xE845, 0x20}, {0xE846, 0x73}}},
      {"chkOffAfcFunc", {{0xE845, 0x20}, {0xE846, 0x73}}, 0, {{0xE846, 0x53}}},
  };
  for (const Case& c : cases) {
    // The image is reset for each case, so one case's stores cannot leak into the next case's
    // comparison.
    fillPattern();
    put(c.start);
    frmAdjMore::unload();  // every box starts unticked, every list without an entry
    const IicImage before = gbytIicDat;
    set(QLatin1String(c.control), c.value);
    EXPECT_EQ(show(changes(before)), show(c.expected)) << c.control << " := " << c.value;
  }
}

// Position 0 of the low list reads "-12.5dBm" and of the high list "1", yet both store 0.
// Likewise, "8" at position 7 stores 7.
TEST_F(RfChipPage, ThePowerListsStoreTheirPositionNotTheirText) {
  platform::ComboBox* low = combo(QStringLiteral("cboRda1846SPwrOutput(0)"));
  platform::ComboBox* high = combo(QStringLiteral("cboRda1846SPwrOutput(2)"));
  put({{0xE900, 5}, {0xE902, 5}});
  low->setCurrentIndex(low->findText(QStringLiteral("-12.5dBm")));
  high->setCurrentIndex(high->findText(QStringLiteral("1")));
  EXPECT_EQ(gbytIicDat[0xE900], 0);
  EXPECT_EQ(gbytIicDat[0xE902], 0);
  high->setCurrentIndex(high->findText(QStringLiteral("8")));
  EXPECT_EQ(gbytIicDat[0xE902], 7);
}

TEST_F(RfChipPage, TheFiveRegister5ACountsAreStoredTogetherOnceEachHasAnEntry) {
  put({{0xE832, 0x12}, {0xE833, 0xF4}});
  const IicImage before = gbytIicDat;
  // cboReg5A(0) gets an entry and (1) to (3) get position 0, which leaves (4) without an entry, so
  // nothing may be stored yet.
  for (int i : {0, 1, 2, 3}) set(QStringLiteral("cboReg5A(%1)").arg(i), i == 0 ? 7 : 0);
  EXPECT_EQ(changes(before), Bytes{});
  set(QStringLiteral("cboReg5A(4)"), 7);
  // Worked number: count 0 fills bits 2..0 and count 4 fills bits 14..12, so 7 + 7 * 4096 =
  // 0x7007. The start word 0xF412 had bit 15 set, and that bit is cleared.
  EXPECT_EQ(changes(before), (Bytes{{0xE832, 0x07}, {0xE833, 0x70}}));  // 7 + 4096 * 7; bit 15 cleared
  set(QStringLiteral("cboReg5A(2)"), 5);
  // Count 2 fills bits 8..6: 5 * 64 = 0x140, and 0x7007 + 0x140 = 0x7147.
  EXPECT_EQ(changes(before), (Bytes{{0xE832, 0x47}, {0xE833, 0x71}}));
}

TEST_F(RfChipPage, TheDefaultButtonsWriteTheRegisterDefaultsAndLeaveTheControlsAsTheyWere) {
  put({{0xE841, 0x1F}, {0xE842, 0x00}});
  // 0x1F in bits 4..0 of 0xE841 shows as position 31 in the Agc_Thd list.
  page().LoadFromImage();
  EXPECT_EQ(combo(QStringLiteral("cboReg34_Agc_Thd"))->ListIndex(), 31);
  IicImage before = gbytIicDat;
  control<QPushButton>(QStringLiteral("cmdReg34H_Def"))->click();
  EXPECT_EQ(changes(before), (Bytes{{0xE841, 0x86}, {0xE842, 0x29}}));
  // The button writes only the image; the lists keep showing the old values until the next load.
  EXPECT_EQ(combo(QStringLiteral("cboReg34_Agc_Thd"))->ListIndex(), 31);
  page().LoadFromImage();
  EXPECT_EQ(combo(QStringLiteral("cboReg34_Agc_Thd"))->ListIndex(), 6);
  // Traced from the defaults: the word 0x2986 shifted right by 5 and masked with 31 gives 12. Bits
  // 4..2 of 0x29 give 2, and bit 5 of 0x29 ticks the Limit_Sel box.
  EXPECT_EQ(combo(QStringLiteral("cboReg34_Dig_Gain"))->ListIndex(), 12);
  EXPECT_EQ(combo(QStringLiteral("cboReg34_Over_Th_Sel"))->ListIndex(), 2);
  EXPECT_TRUE(control<QCheckBox>(QStringLiteral("chkReg34_Limit_Sel"))->isChecked());

  before = gbytIicDat;
  gridNotices.clear();
  control<QPushButton>(QStringLiteral("cmdReg65H_Def"))->click();
  EXPECT_EQ(show(changes(before)), show({{0xE847, 0x8A}, {0xE848, 0x24}, {0xE849, 0x94}, {0xE84A, 0x24}}));
  // The four default bytes are reported to the grid as one range rather than one notice per byte.
  EXPECT_EQ(gridNotices, (std::vector<std::pair<int, int>>{{0xE847, 0xE84A}}));
}

TEST_F(RfChipPage, WhileThePageIsLoadingItsHandlersWriteNothing) {
  page();
  // Any non-zero value of the loading flag counts as loading here; the page is built before the
  // flag is raised.
  gintAdjMoreLoading = -1;
  const IicImage before = gbytIicDat;
  set(QStringLiteral("cboSqlWide(3)"), 9);
  set(QStringLiteral("chkEnableSqlCacl(2)"), 1);
  set(QStringLiteral("hscWideDev134174(0)"), 200);
  for (int i = 0; i < 5; ++i) set(QStringLiteral("cboReg5A(%1)").arg(i), 1);
  EXPECT_EQ(changes(before), Bytes{});
  // While loading, the text box still follows its scroll bar even though nothing is stored.
  EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtWideDev134174(0)"))->text(), QStringLiteral("200"));
  gintAdjMoreLoading = 0;
  set(QStringLiteral("hscWideDev134174(0)"), 201);
  EXPECT_EQ(changes(before), (Bytes{{0xE800, 201}}));
}

TEST_F(RfChipPage, TheKeyboardAloneChangesAValue) {
  page().show();
  page().activateWindow();
  // Key events reach a widget only in the active window, so the test waits for activation before
  // typing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page()));
  put({{0xF841, 40}});
  page().LoadFromImage();
  platform::ComboBox* c = combo(QStringLiteral("cboSqlWide(1)"));
  c->setFocus();
  QTest::keyClick(c, Qt::Key_Down);
  QTest::keyClick(c, Qt::Key_Down);
  // Two Down presses move the list from the loaded 40 to 42, and each move is stored like a chosen
  // entry.
  EXPECT_EQ(gbytIicDat[0xF841], 42);
  auto* bar = control<QScrollBar>(QStringLiteral("hscWideDev200260(1)"));
  bar->setFocus();
  const int was = bar->value();
  QTest::keyClick(bar, Qt::Key_Right);
  // One Right press moves the bar by one step. Only the low five bits of 0xE805 belong to this
  // bar, so the other bits are masked off before comparing.
  EXPECT_EQ(gbytIicDat[0xE805] & 0x1F, was + 1);
}

// ---- the page as made, and the load

TEST_F(RfChipPage, ThePageIsMadeWithItsListsAndNothingChosen) {
  struct ListCase {
    const char* control;
    int count;
    const char* first;
    const char* last;
  };
  // The first and last entries show whether each list already spans its full range when made, and
  // whether it starts at 0 or at a text label.
  const ListCase lists[] = {
      {"cboSqlWide(30)", 256, "0", "255"},          {"cboBatVoltPara(16)", 256, "0", "255"},
      {"cboVoiceGainTx41H", 128, "0", "127"},       {"cboReg34_Dig_Gain", 32, "0", "31"},
      {"cboMuteTime", 16, "0", "15"},               {"cboReg65H_Strong_Narr", 8, "0", "7"},
      {"cboCdVoiSub(5)", 8, "0", "7"},              {"cboRda1846SPwrOutput(2)", 8, "1", "8"},
      {"cboRda1846SPwrOutput(0)", 8, "-12.5dBm", "8"},
      // the real ranges from the start, so an entry stores what it says
      {"cboSqlThreshold(0)", 128, "0", "127"},      {"cboSqlThreshold(17)", 128, "0", "127"},
      {"cboReg5A(4)", 8, "0", "7"},                 {"cboPgaGain0AH", 32, "0", "31"},
      {"cboGainTx44H", 16, "0", "15"},
  };
  for (const ListCase& l : lists) {
    platform::ComboBox* c = combo(QLatin1String(l.control));
    EXPECT_EQ(c->ListCount(), l.count) << l.control;
    EXPECT_EQ(c->List(0), QLatin1String(l.first)) << l.control;
    EXPECT_EQ(c->List(c->ListCount() - 1), QLatin1String(l.last)) << l.control;
  }
  EXPECT_EQ(combo(QStringLiteral("cboRda1846SPwrOutput(0)"))->List(1), QStringLiteral("-11.9dBm"));
  EXPECT_EQ(combo(QStringLiteral("cboSqlThreshold(5)"))->toolTip(), QStringLiteral("RSSI3阈值_宽带_高阈值"));
  EXPECT_EQ(combo(QStringLiteral("cboSqlThreshold(16)"))->toolTip(), QStringLiteral("NOISE2阈值_低阈值"));
  EXPECT_EQ(combo(QStringLiteral("cboBatVoltPara(7)"))->toolTip(), QStringLiteral("电压1: 空壳(L)   (低电)"));
  EXPECT_EQ(control<QCheckBox>(QStringLiteral("chkEnableSqlCacl(6)"))->text(), QStringLiteral("窄带:启动PkDet计算40H_5"));
  // Index 1 of the power row is not shown to the user, though the load still sets it.
  EXPECT_TRUE(combo(QStringLiteral("cboRda1846SPwrOutput(1)"))->isHidden());

  // A newly made page shows no choice, tick or bar value, so no store can happen before a load or
  // a user action.
  for (platform::ComboBox* c : page().findChildren<platform::ComboBox*>())
    EXPECT_EQ(c->ListIndex(), -1) << c->objectName().toStdString();
  for (QCheckBox* b : page().findChildren<QCheckBox*>()) EXPECT_FALSE(b->isChecked());
  for (QScrollBar* s : page().findChildren<QScrollBar*>()) {
    if (!s->objectName().startsWith(u"hsc")) continue;  // not the grid's own
    EXPECT_EQ(s->value(), 0);
    // Each hsc bar has a text box named "txt" plus the rest of its name; it stays empty until the
    // bar is set.
    EXPECT_TRUE(page().find<QLineEdit>(QStringLiteral("txt") + s->objectName().mid(3))->text().isEmpty());
  }
  QStringList names;  // each designed name once: a control is found by its name
  for (const QWidget* w : page().findChildren<QWidget*>())
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_")) names << w->objectName();
  // find() looks controls up by name, so a repeated designed name would make one of the two
  // unreachable; Qt's internal qt_ names are left out.
  EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size());
  EXPECT_EQ(page().windowTitle(), QStringLiteral("参数调节"));
  // The four gated frames start hidden, and only the access-code buttons reveal them.
  for (const char* f : {"fraSqlPara", "fraRxRespDev", "fraReg34H", "fraReg65H"}) EXPECT_FALSE(shown(f)) << f;
  for (const char* f : {"fraAdjPwr400520", "Frame4", "Frame3", "fra134174", "fraBatPara(3)", "fraAdjMenu"})
    EXPECT_TRUE(shown(f)) << f;
}

TEST_F(RfChipPage, TheLoadShowsTheImageAndRepairsOnlyWhatTheDisplayRepairs) {
  struct LoadCase {
    const char* what;
    int fill;            // every byte of the image, -1 for the pattern
    Bytes start;
    Bytes repaired;      // the bytes the load changes
    std::vector<std::pair<const char*, int>> shows;  // control, list position / tick / value
  };
  const LoadCase cases[] = {
      {"erased", 0xFF, {}, {{0xE900, 15}, {0xE901, 15}, {0xE902, 15}},
       {{"cboSqlWide(0)", 255}, {"cboSqlNarrow(30)", 255}, {"cboSqlThreshold(0)", 127}, {"cboSqlThreshold(1)", 127},
        {"cboReg5A(4)", 7}, {"cboVoiceGainRx41H", 127}, {"cboPgaGain0AH", 31}, {"cboGainTx44H", 15},
        {"cboRda1846SPwrOutput(2)", 15}, {"cboRda1846SPwrOutput(0)", 15}, {"chkEnableSqlCacl(7)", 1},
        {"chkOffMindBaseCry", 0}, {"chkOffAfcFunc", 0}, {"hscWideDev134174(0)", 255}, {"hscWideDev134174(1)", 31},
        {"cboCdVoiSub(0)", 7}, {"cboBatVoltPara(16)", 255}, {"cboTimeTone(3)", 255}}},
      {"zero", 0x00, {}, {{0xE84B, 0x8E}},
       {{"cboSqlWide(0)", 0}, {"cboVoiceGainRx41H", 14}, {"cboRda1846SPwrOutput(0)", 0}, {"chkOffMindBaseCry", 1},
        {"chkOffAfcFunc", 0}, {"chkSoftMute", 0}, {"cboSqlThreshold(17)", 0}, {"hscNarrowDev200260(0)", 0}}},
      {"in range",
       -1,
       {{0xE820, 0x85}, {0xE821, 0x00}, {0xE832, 0x07}, {0xE833, 0x70}, {0xE84B, 0x90}, {0xE845, 0x20}, {0xE846, 0x73},
        {0xE900, 7}, {0xE902, 0}, {0xE901, 0x20}, {0xE840, 0x9D}, {0xE841, 0x86}, {0xE842, 0x29}, {0xE848, 0x24},
        {0xE81E, 0x21}, {0xE801, 0xFF}, {0xE80A, 0xC8}},
       {{0xE901, 15}},
       {{"cboSqlThreshold(0)", 5}, {"cboSqlThreshold(1)", 1}, {"cboReg5A(0)", 7}, {"cboReg5A(1)", 0},
        {"cboReg5A(3)", 0}, {"cboReg5A(4)", 7}, {"cboVoiceGainRx41H", 16}, {"chkOffAfcFunc", 1},
        {"cboRda1846SPwrOutput(0)", 7}, {"cboRda1846SPwrOutput(2)", 0}, {"cboRda1846SPwrOutput(1)", 15},
        {"cboMuteTime", 9}, {"chkSoftMute", 1}, {"cboSoftMuteGain", 5}, {"cboReg34_Agc_Thd", 6},
        {"cboReg34_Dig_Gain", 12}, {"cboReg34_Over_Th_Sel", 2}, {"chkReg34_Limit_Sel", 1},
        {"chkReg34_Interval_Dr", 0}, {"cboReg65H_Weak_Wide", 2}, {"cboReg65H_Strong_Wide", 2},
        {"chkEnableSqlCacl(0)", 1}, {"chkEnableSqlCacl(5)", 1}, {"chkEnableSqlCacl(1)", 0},
        {"hscWideDev134174(1)", 31}, {"cboCdVoiSub(0)", 7}, {"hscNarrowDev400520(0)", 200}}},
  };
  // Each case builds its image, then unloads the page so the load runs on a newly made page and
  // every list starts without an entry.
  for (const LoadCase& c : cases) {
    if (c.fill < 0)
      fillPattern();
    else
      gbytIicDat.fill(static_cast<std::uint8_t>(c.fill));
    put(c.start);
    frmAdjMore::unload();
    const IicImage before = gbytIicDat;
    page().LoadFromImage();
    // Only the listed bytes may change. With an erased image, 0xE900 to 0xE902 are rewritten from
    // 0xFF to 15. With an all-zero image, only 0xE84B is rewritten, to 0x8E, which shows as 14.
    EXPECT_EQ(show(changes(before)), show(c.repaired)) << c.what;
    // The load must lower the loading flag again when it finishes, or every later user change
    // would be dropped.
    EXPECT_EQ(gintAdjMoreLoading, 0);
    for (const auto& [name, value] : c.shows) {
      QWidget* w = page().find(QLatin1String(name));
      ASSERT_NE(w, nullptr) << name;
      if (auto* cb = qobject_cast<platform::ComboBox*>(w)) {
        EXPECT_EQ(cb->ListIndex(), value) << c.what << " " << name;
      }
      if (auto* box = qobject_cast<QCheckBox*>(w)) {
        EXPECT_EQ(box->isChecked(), value != 0) << c.what << " " << name;
      }
      if (auto* bar = qobject_cast<QScrollBar*>(w)) {
        EXPECT_EQ(bar->value(), value) << c.what << " " << name;
        // A bar and its text box are checked together, so the box must show the bar's value as
        // text.
        EXPECT_EQ(page().find<QLineEdit>(QStringLiteral("txt") + QLatin1String(name).mid(3))->text(), QString::number(value));
      }
    }
  }
}

TEST_F(RfChipPage, APowerStepBeyondItsEightEntriesShowsInEntriesAddedForIt) {
  put({{0xE902, 12}, {0xE900, 9}});
  page().LoadFromImage();
  platform::ComboBox* high = combo(QStringLiteral("cboRda1846SPwrOutput(2)"));
  platform::ComboBox* low = combo(QStringLiteral("cboRda1846SPwrOutput(0)"));
  // Stored step 12 lies past the eight design entries, so the list is extended to 13 entries and
  // shows "13", the step plus one. The low list grows to 10 entries for step 9 and keeps its
  // "-12.5dBm" first entry.
  EXPECT_EQ(high->ListCount(), 13);
  EXPECT_EQ(high->Text(), QStringLiteral("13"));
  EXPECT_EQ(low->ListCount(), 10);
  EXPECT_EQ(low->Text(), QStringLiteral("10"));
  EXPECT_EQ(low->List(0), QStringLiteral("-12.5dBm"));
  high->setCurrentIndex(10);  // and such an entry stores its position
  EXPECT_EQ(gbytIicDat[0xE902], 10);
  put({{0xE902, 3}});
  page().LoadFromImage();  // back in the design range: the design list again
  EXPECT_EQ(high->ListCount(), 8);
  EXPECT_EQ(high->Text(), QStringLiteral("4"));
}

TEST_F(RfChipPage, AfterALoadTheUsersChangesAreStoredAgain) {
  page().LoadFromImage();
  const IicImage before = gbytIicDat;
  set(QStringLiteral("cboSqlNarrow(0)"), (gbytIicDat[0xF860] + 1) % 256);
  // A normal choice stores exactly one byte once a load has run.
  EXPECT_EQ(changes(before).size(), 1u);
  // after a load every REG5AH combo has an entry, so one choice stores all five
  set(QStringLiteral("cboReg5A(1)"), 3);
  // Reading back through adjmore shows the single choice reached count 1 in the stored word.
  EXPECT_EQ(adjmore::Read(gbytIicDat, adjmore::Reg5ACount(1)), 3);
}

// ---- the access-code buttons

TEST_F(RfChipPage, EachButtonShowsItsFramesOnItsCodeAndHidesThemOnAnyOther) {
  page().show();
  // Only the SquelchParameter code from SetUp reveals this frame. Typing it with one digit missing
  // hides the frame again.
  pressGate("cmdSqlPara", QStringLiteral("987654321"));
  EXPECT_TRUE(shown("fraSqlPara"));
  pressGate("cmdSqlPara", QStringLiteral("98765432"));
  EXPECT_FALSE(shown("fraSqlPara"));

  const char* const respDev[] = {"fraRxRespDev", "fraReg34H", "fraReg65H", "fraAdjMenu"};
  // The response-deviation code reveals all four frames in its list at once and leaves the squelch
  // frame hidden.
  pressGate("cmdRespDevSql", QStringLiteral("87654321"));
  for (const char* f : respDev) EXPECT_TRUE(shown(f)) << f;
  EXPECT_FALSE(shown("fraSqlPara"));
  // a wrong menu code hides the menu frame only
  pressGate("cmdMenuAdjust", QStringLiteral("12345678"));
  EXPECT_FALSE(shown("fraAdjMenu"));
  for (const char* f : {"fraRxRespDev", "fraReg34H", "fraReg65H"}) EXPECT_TRUE(shown(f)) << f;
  pressGate("cmdMenuAdjust", QStringLiteral("12345678menu"));
  EXPECT_TRUE(shown("fraAdjMenu"));
  // a wrong code after the right one hides all four again
  pressGate("cmdRespDevSql", QString());
  for (const char* f : respDev) EXPECT_FALSE(shown(f)) << f;
}

TEST_F(RfChipPage, ClosingUnloadsThePageAndItComesBackAsDesigned) {
  page().show();
  pressGate("cmdSqlPara", QStringLiteral("987654321"));
  page().LoadFromImage();
  ASSERT_TRUE(shown("fraSqlPara"));
  page().close();
  // close() only schedules deletion, so deferred deletes are run before checking that the page has
  // been unloaded.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmAdjMore::loaded());
  // shown() calls page() again, which makes a new page: its frames are hidden and nothing is
  // chosen, as if the earlier gate and load had never run.
  EXPECT_FALSE(shown("fraSqlPara"));
  EXPECT_EQ(combo(QStringLiteral("cboSqlWide(0)"))->ListIndex(), -1);
}

TEST_F(RfChipPage, TheAlignmentWindowsEntryOpensThePageOnlyOnTheBaseCode) {
  QWidget owner;
  owner.show();
  // "1234567" is the base code missing its last digit, so the page must stay closed. The full code
  // must open it.
  for (const auto& [typed, opens] : {std::pair{"1234567", false}, std::pair{"12345678", true}}) {
    platform::ManualClock clock;
    testing_support::whenModal([&](QWidget* w) {
      auto* prompt = qobject_cast<frmInputCode*>(w);
      ASSERT_NE(prompt, nullptr);
      // Here the prompt belongs to the calling window, not to the page.
      EXPECT_EQ(prompt->parentWidget(), &owner);
      QTest::keyClicks(prompt->txtInputCode, QLatin1String(typed));
      clock.advance(frmInputCode::kChangeInterval);
    });
    EXPECT_EQ(frmAdjMore::OpenBehindGate(&owner), opens) << typed;
    // On a wrong code the page is either never loaded or is left hidden; both count as not opened.
    EXPECT_EQ(frmAdjMore::loaded() && frmAdjMore::get().isVisible(), opens) << typed;
  }
}

// The owner (the alignment window) at the top of the screen, as on a laptop's 1366 x 768, and over
// the other edges: the page opens with its title bar and as much of itself as the screen holds.
TEST_F(RfChipPage, ThePageOpensOnTheScreenWhereverItsOwnerStands) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget owner;
  owner.resize(620, 460);
  owner.show();
  const QPoint ownerCentres[] = {{area.center().x(), area.top() + 200}, area.topLeft(), area.bottomRight(),
                                 {area.left(), area.bottom()}};
  for (const QPoint& centre : ownerCentres) {
    // This moves the owner's frame centre onto the target point. For a frame at (0,0) with centre
    // (310,230) and a target of (683,200), the new top-left is (373,-30).
    owner.move(centre - owner.frameGeometry().center() + owner.frameGeometry().topLeft());
    platform::ManualClock clock;
    testing_support::whenModal([&](QWidget* w) {
      QTest::keyClicks(qobject_cast<frmInputCode*>(w)->txtInputCode, QStringLiteral("12345678"));
      clock.advance(frmInputCode::kChangeInterval);
    });
    ASSERT_TRUE(frmAdjMore::OpenBehindGate(&owner));
    EXPECT_TRUE(testing_support::shownAsMuchAsFits(page().frameGeometry(), area)) << centre.x() << "," << centre.y();
    // Unloading makes each owner position open a newly made page rather than reuse the earlier
    // placement.
    frmAdjMore::unload();
  }
}

// ---- the menu grid

TEST_F(RfChipPage, WithoutAnItemListTheMenuRowsShowTheStoredIndexAndCannotBeEdited) {
  put({{0xEA80, 3}, {0xEA81, 255}, {0xEA82, 0}, {0xEA83, 40}, {0xE901, 1}, {0xE902, 2}});  // nothing to repair
  const IicImage before = gbytIicDat;
  page().LoadFromImage();
  platform::FlexGrid* grid = page().vsfgGridMenu;
  // The grid has one header row above the four menu bytes, 0xEA80 to 0xEA83.
  EXPECT_EQ(grid->Rows(), 5);
  EXPECT_EQ(grid->Cols(), 10);
  const char* const texts[] = {"3", "255", "0", "40"};
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(grid->TextMatrix(r, 1), QLatin1String(texts[r - 1]));
  // With no item list, the menu columns refuse edits, and the stored indexes cannot change through
  // the grid.
  for (int col : {1, 2, 9}) EXPECT_FALSE(grid->userEdit(3, col, QString())) << col;
  EXPECT_EQ(changes(before), Bytes{});  // the radio's menu is kept
}

TEST_F(RfChipPage, WithAnItemListTheMenuRowsOfferItAndStoreTheItemIndex) {
  // The count is 3, but four names are set: gstrMenuItem[0] is shown for 255 and for any index
  // outside the items.
  gintMenuItemCnt = 3;
  gstrMenuItem[0] = QStringLiteral("无");
  gstrMenuItem[1] = QStringLiteral("静噪");
  gstrMenuItem[2] = QStringLiteral("步进");
  gstrMenuItem[3] = QStringLiteral("功率");
  put({{0xEA80, 2}, {0xEA81, 255}, {0xEA82, 0}, {0xEA83, 3}, {0xE901, 1}, {0xE902, 2}});
  IicImage before = gbytIicDat;
  page().LoadFromImage();
  platform::FlexGrid* grid = page().vsfgGridMenu;
  const char* const texts[] = {"功率", "无", "静噪", "无"};
  // Stored index i shows gstrMenuItem[i + 1], so 2 shows gstrMenuItem[3]. Both 255 and the
  // out-of-range 3 show gstrMenuItem[0].
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(grid->TextMatrix(r, 1), QString::fromUtf8(texts[r - 1])) << r;
  EXPECT_EQ(changes(before), (Bytes{{0xEA83, 255}}));  // index 3 is no item of three

  before = gbytIicDat;
  // The edit stores the chosen name's index: gstrMenuItem[2] stores 1 in 0xEA81. The first name
  // and any name not in the list store 255.
  EXPECT_TRUE(grid->userEdit(2, 1, QStringLiteral("步进")));
  EXPECT_EQ(grid->ColComboList(1), QStringLiteral("无|静噪|步进|功率"));
  EXPECT_TRUE(grid->userEdit(1, 1, QStringLiteral("无")));
  EXPECT_TRUE(grid->userEdit(3, 1, QStringLiteral("not listed")));
  // Only column 1 takes an edit, even with an item list.
  EXPECT_FALSE(grid->userEdit(3, 2, QStringLiteral("步进")));
  EXPECT_EQ(changes(before), (Bytes{{0xEA80, 255}, {0xEA81, 1}, {0xEA82, 255}}));
}

// ---- what it looks like

TEST_F(RfChipPage, Screenshots) {
  // Values are set for threshold, REG5AH, the enable bits and the menu, so the screenshots show
  // filled controls rather than the pattern alone.
  put({{0xE820, 0x85}, {0xE832, 0x07}, {0xE833, 0x70}, {0xE81E, 0xA5}, {0xEA80, 1}, {0xEA81, 2}, {0xEA82, 255}, {0xEA83, 0}});
  page().LoadFromImage();
  page().show();
  pressGate("cmdRespDevSql", QStringLiteral("87654321"));
  // Both gates are opened so every gated frame appears in the tab screenshots.
  pressGate("cmdSqlPara", QStringLiteral("987654321"));
  auto* tabs = page().find<QTabWidget>(QStringLiteral("sstabAdjMore"));
  ASSERT_NE(tabs, nullptr);
  const QSize size = page().frameGeometry().size();
  EXPECT_LE(size.width(), 1366);
  // The page with all frames shown must fit a 1366-pixel-wide screen, within 740 pixels of height.
  EXPECT_LE(size.height(), 740);
  for (int t = 0; t < tabs->count(); ++t) {
    tabs->setCurrentIndex(t);
    testing_support::screenshot(page(), QStringLiteral("rf_chip_page_tab%1").arg(t));
  }
  frmAdjMore::unload();
  // After unloading, page() gives a newly made page: nothing is chosen and the gated frames are
  // hidden.
  page().show();  // as made, before any code
  testing_support::screenshot(page(), QStringLiteral("rf_chip_page_as_made"));
}

}  // namespace
