// The channel grid in the started program as a dealer uses it on a 1366 x 768 screen: a whole
// channel entered with the keyboard alone, and the cell editors in each language, each within
// its row and showing its whole text.
#include "core/chlayout.h"
#include "core/chtable.h"
#include "core/image.h"
#include "editor/frmChMem.h"
#include "start_fixture.h"
#include "support/channel_grid_user.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <utility>
#include <vector>

namespace {

using testing_support::pressKey;
using testing_support::typeKeys;

// The main window maximised on 1366 x 768 pixels, less a desktop panel and a title bar.
constexpr QSize kMaximised(1366, 768 - 32 - 38);

std::vector<int> imageBytes(int address, int n) {
  return std::vector<int>(gbytIicDat.begin() + address, gbytIicDat.begin() + address + n);
}

class GridKeyboard : public StartTest {
 protected:
  void TearDown() override {
    frmChMem::unload();
    mdifrmMain::unload();
    StartTest::TearDown();
  }
  platform::FlexGrid& startOnScreen(int language) {
    prepare(language);
    mdifrmMain& main = start();
    main.resize(kMaximised);
    main.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    testing_support::settle();
    return *frmChMem::get().vsfgGridCh;
  }
};

TEST_F(GridKeyboard, AWholeChannelIsEnteredWithTheKeyboardAlone) {
  platform::FlexGrid& grid = startOnScreen(3);
  frmChMem& w = frmChMem::get();
  // Tab leads from where the keyboard is at the start to the grid
  for (int i = 0; i < 20 && QApplication::focusWidget() != &grid; ++i) pressKey(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &grid);
  pressKey(Qt::Key_Home, Qt::ControlModifier);
  for (int i = 0; i < 7; ++i) pressKey(Qt::Key_Down);
  ASSERT_EQ(grid.Row(), 8);
  ASSERT_EQ(glngChTbl[8][1], -1);  // the template leaves the row empty

  typeKeys(QStringLiteral("446.00625"));
  pressKey(Qt::Key_Tab);
  typeKeys(QStringLiteral("446.5"));
  pressKey(Qt::Key_Tab);
  typeKeys(QStringLiteral("88.5"));  // into the tone combo over the RX tone
  pressKey(Qt::Key_Tab);
  typeKeys(QStringLiteral("023i"));
  pressKey(Qt::Key_Tab);
  pressKey(Qt::Key_Down);  // the power list: High to Low
  for (int col = 5; col < kChNameColumn; ++col) pressKey(Qt::Key_Tab);
  ASSERT_EQ(grid.Col(), kChNameColumn);
  typeKeys(QStringLiteral("base"));
  pressKey(Qt::Key_Return);

  EXPECT_EQ(QApplication::focusWidget(), &grid);
  EXPECT_FALSE(grid.isEditing());
  EXPECT_FALSE(w.cboGridChCtdcs->isVisible());
  EXPECT_EQ(grid.Row(), 8);
  EXPECT_EQ(grid.Col(), kChNameColumn);
  EXPECT_EQ(grid.displayText(8, 1), QStringLiteral("446.00500"));
  EXPECT_EQ(grid.displayText(8, 2), QStringLiteral("446.50000"));
  EXPECT_EQ(grid.TextMatrix(8, 3), QStringLiteral("88.5"));
  EXPECT_EQ(grid.TextMatrix(8, 4), QStringLiteral("D023I"));
  EXPECT_EQ(grid.TextMatrix(8, 5), QStringLiteral("Low"));
  EXPECT_EQ(grid.TextMatrix(8, 11), QStringLiteral("BASE "));
  EXPECT_EQ(imageBytes(chRecordAddress(8), 16),
            (std::vector<int>{0x00, 0x05, 0x60, 0x44, 0x00, 0x00, 0x65, 0x44, 0x75, 0x03, 0x13, 0xA8,
                              0x14, 0x10, 0x20, 0x20}));
  EXPECT_EQ(imageBytes(chNameAddress(8), 5), (std::vector<int>{11, 10, 28, 14, 36}));
}

class GridEditors : public GridKeyboard, public ::testing::WithParamInterface<int> {};

TEST_P(GridEditors, FitTheirRowAndShowTheirWholeText) {
  const int language = GetParam();
  platform::FlexGrid& grid = startOnScreen(language);
  frmChMem& w = frmChMem::get();
  mdifrmMain& main = mdifrmMain::get();
  ASSERT_TRUE(grid.userEdit(8, 1, QStringLiteral("446.1")));
  grid.setFocus(Qt::OtherFocusReason);
  const int rowHeight = grid.CellRect(8, 1).height();

  // the tone combo over the RX tone cell
  grid.select(8, 3);
  pressKey(Qt::Key_F2);
  QComboBox& combo = *w.cboGridChCtdcs;
  ASSERT_TRUE(combo.isVisible());
  EXPECT_EQ(combo.height(), rowHeight);
  EXPECT_EQ(combo.pos(), grid.CellRect(8, 3).topLeft());
  EXPECT_GE(combo.width(), combo.minimumSizeHint().width());
  testing_support::screenshot(main, QStringLiteral("grid_tone_combo_%1").arg(language));
  combo.showPopup();
  testing_support::settle();
  testing_support::screenshot(*combo.view()->window(), QStringLiteral("grid_tone_list_%1").arg(language));
  combo.hidePopup();
  pressKey(Qt::Key_Escape);

  // every option cell's list, its entry whole beside the arrow, reached with the arrow keys
  grid.select(8, 4);
  bool widenedShown = false;
  for (int col = 5; col <= gintChColCnt; ++col) {
    pressKey(Qt::Key_Right);
    if (col == kChNameColumn) continue;
    SCOPED_TRACE(col);
    ASSERT_EQ(grid.Col(), col);
    pressKey(Qt::Key_F2);
    auto* list = testing_support::openCellEditor<QComboBox>(grid);
    ASSERT_NE(list, nullptr);
    const QRect cell = grid.CellRect(8, col);
    EXPECT_EQ(list->height(), rowHeight);
    EXPECT_EQ(list->y(), cell.y());
    EXPECT_GE(list->width(), list->minimumSizeHint().width());
    // over its cell, and within the cells' area where it is wider
    EXPECT_LE(list->x(), cell.x());
    EXPECT_GE(list->geometry().right(), cell.right());
    EXPECT_GE(list->x(), 0);
    EXPECT_LT(list->geometry().right(), grid.viewport()->width());
    if (col == 5) testing_support::screenshot(main, QStringLiteral("grid_option_editor_%1").arg(language));
    if (list->width() > cell.width() && !std::exchange(widenedShown, true))
      testing_support::screenshot(main, QStringLiteral("grid_option_editor_wider_%1").arg(language));
    pressKey(Qt::Key_Escape);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, GridEditors, ::testing::Values(1, 2, 3));

}  // namespace
