// The channel grid with the keyboard alone: typing or F2 starts an edit of the current cell
// (the tone combo on a tone cell), Enter takes it, Tab takes it and edits the next cell,
// Escape drops it; an option cell's list is searched by typing and walked with the arrows;
// every step checked in the channel's record.
#include "chmem_window.h"

#include "core/modAdjMode.h"
#include "core/modGridFlash.h"
#include "support/channel_grid_user.h"

#include <QComboBox>
#include <QPointer>
#include <QWheelEvent>

namespace {

using testing_support::pressKey;
using testing_support::typeKeys;

// Keys pressed one after the other: characters are typed, a name in angle brackets is a key
// (<Enter>, <Esc>, <Tab>, <Up>, <Down>, <End>, <BS>, <F4>, <Alt+Down>).
void pressKeys(const QString& keys) {
  for (qsizetype i = 0; i < keys.size(); ++i) {
    if (keys[i] != u'<') {
      typeKeys(keys.mid(i, 1));
      continue;
    }
    const qsizetype end = keys.indexOf(u'>', i);
    ASSERT_GT(end, i) << keys.toStdString();
    const QString name = keys.mid(i + 1, end - i - 1);
    i = end;
    const struct { const char* name; Qt::Key key; Qt::KeyboardModifiers modifiers; } named[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier}, {"Esc", Qt::Key_Escape, Qt::NoModifier},
        {"Tab", Qt::Key_Tab, Qt::NoModifier},      {"Up", Qt::Key_Up, Qt::NoModifier},
        {"Down", Qt::Key_Down, Qt::NoModifier},    {"End", Qt::Key_End, Qt::NoModifier},
        {"BS", Qt::Key_Backspace, Qt::NoModifier}, {"F4", Qt::Key_F4, Qt::NoModifier},
        {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
    };
    const auto* key = std::find_if(std::begin(named), std::end(named),
                                   [&](const auto& k) { return name == QLatin1String(k.name); });
    ASSERT_NE(key, std::end(named)) << name.toStdString();
    pressKey(key->key, key->modifiers);
  }
}

// The notices of changed image bytes that begin at one address, counted while it lives.
class NoticeCounter {
 public:
  explicit NoticeCounter(int first) {
    modGridFlash::SetIicDatToFlashGridHandler([this, first](std::int32_t from, std::int32_t) {
      if (from == first) ++count;
      return 0;
    });
  }
  ~NoticeCounter() { modGridFlash::SetIicDatToFlashGridHandler({}); }
  int count = 0;
};

class GridKeys : public ChannelGridTest {
 protected:
  void SetUp() override {
    ChannelGridTest::SetUp();
    if (HasFatalFailure()) return;
    grid().setFocus(Qt::OtherFocusReason);
    testing_support::settle();
  }
  // The keyboard's place: the grid itself on (row, col), no editor open.
  void expectOnGrid(int row, int col) {
    EXPECT_EQ(QApplication::focusWidget(), &grid());
    EXPECT_FALSE(grid().isEditing());
    EXPECT_FALSE(w->cboGridChCtdcs->isVisible());
    EXPECT_EQ(grid().Row(), row);
    EXPECT_EQ(grid().Col(), col);
  }
  QLineEdit* cellEditor() { return testing_support::openCellEditor<QLineEdit>(grid()); }
  bool toneComboHasKeys() {
    return w->cboGridChCtdcs->isVisible() && w->cboGridChCtdcs->hasFocus();
  }
};

TEST_F(GridKeys, TypingOrF2EditsTheCurrentCellWhicheverColumnTheKeysCameFrom) {
  grid().select(4, 3);
  // typing on a tone cell opens the tone combo with what was typed; Escape drops it
  const auto before = record(4);
  typeKeys(QStringLiteral("D754"));
  ASSERT_TRUE(toneComboHasKeys());
  EXPECT_EQ(w->cboGridChCtdcs->geometry().topLeft(), grid().CellRect(4, 3).topLeft());
  EXPECT_EQ(w->cboGridChCtdcs->currentText(), QStringLiteral("D754"));
  pressKey(Qt::Key_Escape);
  expectOnGrid(4, 3);
  EXPECT_EQ(grid().TextMatrix(4, 3), QStringLiteral("D023N"));
  w->cboGridChCtdcs_LostFocus();  // nothing is left pending
  EXPECT_EQ(record(4), before);

  // the arrows back to the RX cell: typing there starts its edit
  pressKey(Qt::Key_Left);
  pressKey(Qt::Key_Left);
  typeKeys(QStringLiteral("436"));
  ASSERT_NE(cellEditor(), nullptr);
  EXPECT_EQ(cellEditor()->text(), QStringLiteral("436"));
  pressKey(Qt::Key_Return);
  expectOnGrid(4, 2);  // the RX entry leaves the cursor on the TX cell
  EXPECT_EQ(modChMem::BcdValue(chRecordAddress(4)), 43600000);

  // F2 opens the cell with its text chosen; Escape leaves it as it was
  pressKey(Qt::Key_F2);
  ASSERT_NE(cellEditor(), nullptr);
  EXPECT_EQ(cellEditor()->selectedText(), QStringLiteral("440.025"));
  typeKeys(QStringLiteral("441"));
  pressKey(Qt::Key_Escape);
  expectOnGrid(4, 2);
  EXPECT_EQ(grid().TextMatrix(4, 2), QStringLiteral("440.025"));
  EXPECT_EQ(modChMem::BcdValue(chRecordAddress(4) + 4), 44002500);
  pressKey(Qt::Key_F2);
  typeKeys(QStringLiteral("441"));
  pressKey(Qt::Key_Return);
  expectOnGrid(4, 3);
  EXPECT_EQ(modChMem::BcdValue(chRecordAddress(4) + 4), 44100000);

  // F2 on a tone cell: the combo with the channel's tone, which what is typed replaces; Enter
  // takes it (a new RX tone is the TX tone too)
  pressKey(Qt::Key_F2);
  ASSERT_TRUE(toneComboHasKeys());
  EXPECT_EQ(w->cboGridChCtdcs->lineEdit()->selectedText(), QStringLiteral("D023N"));
  typeKeys(QStringLiteral("67"));
  pressKey(Qt::Key_Return);
  expectOnGrid(4, 3);
  EXPECT_EQ(grid().TextMatrix(4, 3), QStringLiteral("67.0"));
  EXPECT_EQ(imageBytes(chRecordAddress(4) + 8, 4), (std::vector<int>{0x9E, 0x02, 0x9E, 0x02}));

  // F2 on an option cell opens its list; Up and Enter take the entry above
  pressKey(Qt::Key_Right);
  pressKey(Qt::Key_Right);
  pressKey(Qt::Key_F2);
  auto* list = testing_support::openCellEditor<QComboBox>(grid());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->currentText(), QStringLiteral("Low"));
  pressKey(Qt::Key_Up);
  pressKey(Qt::Key_Return);
  expectOnGrid(4, 5);
  EXPECT_EQ(grid().TextMatrix(4, 5), QStringLiteral("High"));
  EXPECT_EQ(record(4)[12], before[12] & ~0x10);
}

TEST_F(GridKeys, TabTakesTheEntryAndEditsTheNextCell) {
  grid().select(4, 1);
  pressKey(Qt::Key_F2);
  typeKeys(QStringLiteral("436"));
  pressKey(Qt::Key_Tab);
  // the TX cell is open, its text chosen, so what is typed replaces it
  ASSERT_NE(cellEditor(), nullptr);
  EXPECT_EQ(grid().Col(), 2);
  EXPECT_EQ(cellEditor()->selectedText(), QStringLiteral("440.025"));
  typeKeys(QStringLiteral("441"));
  pressKey(Qt::Key_Tab);
  // then the tone combo over the RX tone, and over the TX tone
  ASSERT_TRUE(toneComboHasKeys());
  EXPECT_EQ(gintCtdcsEditCol, 3);
  typeKeys(QStringLiteral("100"));
  pressKey(Qt::Key_Tab);
  ASSERT_TRUE(toneComboHasKeys());
  EXPECT_EQ(gintCtdcsEditCol, 4);
  EXPECT_EQ(grid().TextMatrix(4, 3), QStringLiteral("100.0"));
  EXPECT_EQ(w->cboGridChCtdcs->currentText(), QStringLiteral("100.0"));
  typeKeys(QStringLiteral("D754I"));
  // Shift+Tab takes it and goes back
  pressKey(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_TRUE(toneComboHasKeys());
  EXPECT_EQ(gintCtdcsEditCol, 3);
  pressKey(Qt::Key_Escape);
  expectOnGrid(4, 3);
  EXPECT_EQ(imageBytes(chRecordAddress(4), 12),
            (std::vector<int>{0x00, 0x00, 0x60, 0x43, 0x00, 0x00, 0x10, 0x44, 0xE8, 0x03, 0xEC, 0xA9}));
  EXPECT_EQ(grid().TextMatrix(4, 4), QStringLiteral("D754I"));

  // a Tab after a typo goes nowhere: the cell shows its text again
  const auto image = gbytIicDat;
  grid().select(4, 2);
  pressKey(Qt::Key_F2);
  typeKeys(QStringLiteral("44o.1"));
  pressKey(Qt::Key_Tab);
  expectOnGrid(4, 2);
  EXPECT_EQ(grid().TextMatrix(4, 2), QStringLiteral("441"));
  EXPECT_EQ(gbytIicDat, image);
}

TEST_F(GridKeys, KeysStartNothingWhereAClickWouldEditNothing) {
  const auto image = gbytIicDat;
  // the tones of an empty row, the TX tone of a channel without TX, an option of an empty row
  for (auto [row, col] : {std::pair{8, 3}, {7, 4}, {8, 5}}) {
    grid().select(row, col);
    typeKeys(QStringLiteral("1"));
    pressKey(Qt::Key_F2);
    expectOnGrid(row, col);  // (typing searches no row either)
  }
  // a locked page
  gstrChannelLock = QStringLiteral("ShowLock");
  for (auto [row, col] : {std::pair{1, 1}, {1, 3}, {1, 11}}) {
    grid().select(row, col);
    typeKeys(QStringLiteral("4"));
    pressKey(Qt::Key_F2);
    expectOnGrid(row, col);
  }
  EXPECT_EQ(gbytIicDat, image);
}

// How an edit of an option cell begins (Typing: the keys go to the grid itself).
enum class Start { Click, F2, Typing };

TEST_F(GridKeys, AnOptionCellsListIsSearchedAndWalkedAndTakesItsEntryOnlyOnEnterOrTab) {
  // (option bytes 12..15: channel 1 holds 00 00 00 00, channel 4 holds 35 47 81 43)
  const std::vector<int> ch4{0x35, 0x47, 0x81, 0x43};
  const struct {
    const char* what;
    int row, col;
    Start start;
    const char* keys;
    const char* shown;  // the cell's text afterwards
    int endCol;         // the current cell's column afterwards
    std::vector<int> bytes;
  } cases[] = {
      {"typing searches with all that was typed", 1, 17, Start::Typing, "12<Enter>", "120°", 17, {0, 0x40, 0, 0}},
      {"a number of a 1..32 list", 1, 16, Start::Click, "15<Enter>", "15", 16, {0, 0, 0x0E, 0}},
      {"two-tone code 25", 1, 15, Start::F2, "25<Enter>", "25", 15, {0, 0, 0, 0x18}},
      {"an entry with signs", 1, 13, Start::Typing, "DTMF+<Enter>", "DTMF+2-Tone", 13, {0, 0, 0, 0xC0}},
      {"one letter", 1, 12, Start::Typing, "E<Enter>", "EOT", 12, {0, 0, 0x80, 0}},
      {"letter case aside", 1, 12, Start::Click, "both<Enter>", "Both", 12, {0, 0, 0xC0, 0}},
      {"Down twice stays in the list", 1, 12, Start::F2, "<Down><Down><Enter>", "EOT", 12, {0, 0, 0x80, 0}},
      {"End and Up", 1, 14, Start::Click, "<End><Up><Enter>", "15", 14, {0, 0x0E, 0, 0}},
      {"Backspace takes a character back", 1, 17, Start::Typing, "13<BS>8<Enter>", "180°", 17, {0, 0x80, 0, 0}},
      {"Tab takes it and opens the next cell", 1, 15, Start::Typing, "25<Tab>15<Enter>", "25", 16, {0, 0, 0x0E, 0x18}},
      {"Alt+Down opens the list; Enter there takes", 1, 17, Start::F2, "<Alt+Down><Down><Down><Enter>", "180°", 17, {0, 0x80, 0, 0}},
      {"F4 opens the list", 4, 17, Start::Click, "<F4><Up><Enter>", "Off", 17, {0x35, 0x07, 0x81, 0x43}},
      {"Alt+Down on the grid edits the cell with its list open", 1, 17, Start::Typing, "<Alt+Down><Down><Enter>", "120°", 17, {0, 0x40, 0, 0}},
      {"F4 on the grid too", 1, 12, Start::Typing, "<F4><Down><Down><Enter>", "EOT", 12, {0, 0, 0x80, 0}},
      {"a text that begins no entry", 4, 17, Start::Typing, "24x<Enter>", "120°", 17, ch4},
      {"a Tab after it goes nowhere", 4, 15, Start::Typing, "x<Tab>", "4", 15, ch4},
      {"Escape", 4, 13, Start::F2, "DTMF+<Esc>", "DTMF", 13, ch4},
  };
  modChMem::ChInfoToIicDat();
  const auto start = gbytIicDat;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gbytIicDat = start;
    modChMem::SoftDisplay();
    if (c.start == Start::Click) {
      testing_support::clickCell(grid(), c.row, c.col);
    } else {
      grid().select(c.row, c.col);
      grid().setFocus(Qt::OtherFocusReason);
      if (c.start == Start::F2) pressKey(Qt::Key_F2);
    }
    pressKeys(QString::fromUtf8(c.keys));
    expectOnGrid(c.row, c.endCol);
    EXPECT_EQ(grid().TextMatrix(c.row, c.col).toStdString(), c.shown);
    auto expected = start;
    std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + chRecordAddress(c.row) + 12);
    EXPECT_EQ(imageBytes(chRecordAddress(c.row) + 12, 4), c.bytes);
    EXPECT_TRUE(gbytIicDat == expected) << "bytes changed beside the option bytes";
  }

  // what the keys chose is what a saved data file holds
  gbytIicDat = start;
  modChMem::SoftDisplay();
  grid().select(1, 17);
  grid().setFocus(Qt::OtherFocusReason);
  pressKeys(QStringLiteral("12<Enter>"));
  const QString file = folder.path(QStringLiteral("keys.Kmr4"));
  modAdjMode::WriteDatFile(file);
  gbytIicDat.fill(0xFF);
  modAdjMode::ReadDatFile(file);
  EXPECT_EQ(imageBytes(chRecordAddress(1) + 12, 4), (std::vector<int>{0, 0x40, 0, 0}));
}

TEST_F(GridKeys, TheWheelOverAnOpenListWalksItWithoutTakingAnEntry) {
  testing_support::clickCell(grid(), 1, 17);
  const QPointer<QComboBox> list = testing_support::openCellEditor<QComboBox>(grid());
  ASSERT_NE(list, nullptr);
  const QPointF at = list->rect().center();
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(list) << "the editor closed";
    QWheelEvent down(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &down);
    testing_support::settle();
  }
  ASSERT_TRUE(grid().isEditing());
  EXPECT_EQ(list->currentText(), QStringLiteral("180°"));
  EXPECT_EQ(record(1)[13], 0x00);
  pressKey(Qt::Key_Return);
  EXPECT_EQ(record(1)[13], 0x80);
}

TEST_F(GridKeys, ATabCommitsTheToneOnceAndLeavesNothingPending) {
  NoticeCounter commits(chRecordAddress(4));
  grid().select(4, 3);
  pressKey(Qt::Key_F2);
  typeKeys(QStringLiteral("100"));
  pressKey(Qt::Key_Tab);
  ASSERT_TRUE(toneComboHasKeys());
  EXPECT_EQ(gintCtdcsEditCol, 4);
  EXPECT_EQ(commits.count, 1);
  EXPECT_EQ(imageBytes(chRecordAddress(4) + 8, 4), (std::vector<int>{0xE8, 0x03, 0xE8, 0x03}));
  typeKeys(QStringLiteral("D754I"));
  pressKey(Qt::Key_Return);
  EXPECT_EQ(commits.count, 2);
  EXPECT_EQ(gintCtdcsEditCol, 0);
  w->cboGridChCtdcs_LostFocus();  // as Save does: nothing is left to commit
  EXPECT_EQ(commits.count, 2);

  // a click elsewhere commits a typed tone once, also where the click itself opens nothing
  testing_support::typeTone(*w, 4, 3, QStringLiteral("67"));
  testing_support::clickCell(grid(), 7, 4);  // the TX tone of a channel without TX
  EXPECT_EQ(commits.count, 3);
  EXPECT_EQ(imageBytes(chRecordAddress(4) + 8, 4), (std::vector<int>{0x9E, 0x02, 0x9E, 0x02}));
  EXPECT_EQ(gintCtdcsEditCol, 0);
  expectOnGrid(7, 2);
}

}  // namespace
