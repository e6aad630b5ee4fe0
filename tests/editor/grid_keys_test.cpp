// The channel grid with the keyboard alone: typing or F2 starts an edit of the current cell
// (the tone combo on a tone cell), Enter takes it, Tab takes it and edits the next cell,
// Escape drops it; every step checked in the channel's record.
#include "chmem_window.h"

#include "support/channel_grid_user.h"

#include <QComboBox>

namespace {

using testing_support::pressKey;
using testing_support::typeKeys;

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

}  // namespace
