// Double clicks on the channel grid as a person makes them (the first click opens what a click
// opens, the double click lands on it): TX copied from RX, one tone onto the other, a default
// name, the next option value; every change in the channel's record at once.
#include "chmem_window.h"

#include "core/modGridFlash.h"
#include "support/channel_grid_user.h"

#include <QHeaderView>

namespace {

using testing_support::clickCell;
using testing_support::doubleClickCell;
using testing_support::typeIntoGrid;

TEST_F(ChannelGridTest, ADoubleClickChangesItsCellAndTheRecordAtOnce) {
  // rows of the sample: 1 (88.5 both ways, OFFICE), 4 (D023N / D023I, RPT 1), 7 (no TX, D023N),
  // 10 (tone 254.1, no TX tone, no name)
  const struct {
    int row, col;
    int shownCol;
    const char* shown;
    int byte;  // of the record; -1: the name slot is checked instead
    std::vector<int> bytes;
  } cases[] = {
      // TX of a channel without TX: RX and its tone copied, the TX cell current
      {7, 2, 2, "462.5625", 4, {0x50, 0x62, 0x25, 0x46, 0x13, 0x28, 0x13, 0x28}},
      {4, 3, 3, "D023I", 8, {0x13, 0xA8, 0x13, 0xA8}},  // RX tone from TX tone
      {10, 4, 4, "254.1", 8, {0xED, 0x09, 0xED, 0x09}},  // TX tone from RX tone
      {10, 11, 11, "CH010", -1, {12, 17, 0, 1, 0}},      // an unnamed channel's default name
      // Busy Lock (3 values) steps 0, 1, 2, 0 in bits 1..0 of byte 12
      {1, 8, 8, "Carrier", 12, {0x01}},
      {1, 8, 8, "CTC/DCS", 12, {0x02}},
      {1, 8, 8, "Off", 12, {0x00}},
  };
  for (const auto& c : cases) {
    doubleClickCell(grid(), c.row, c.col);
    EXPECT_EQ(grid().TextMatrix(c.row, c.shownCol), QLatin1String(c.shown)) << c.row << "," << c.col;
    const auto bytes = c.byte < 0 ? imageBytes(chNameAddress(c.row), 5)
                                  : imageBytes(chRecordAddress(c.row) + c.byte, static_cast<int>(c.bytes.size()));
    EXPECT_EQ(bytes, c.bytes) << c.row << "," << c.col;
    EXPECT_EQ(glngChTbl[static_cast<std::size_t>(c.row)][0], 1);
  }
  EXPECT_EQ(gstrChCtdcs[7][1], QStringLiteral("D023N"));
  EXPECT_EQ(gstrChCtdcs[4][0], QStringLiteral("D023I"));
  EXPECT_EQ(gstrChCtdcs[10][1], QStringLiteral("254.1"));
  EXPECT_EQ(glngChTbl[7][2], 46256250);
  EXPECT_EQ(gbytChName[10][4], 0);
}

TEST_F(ChannelGridTest, ADoubleClickedToneIsNotUndoneByTheToneComboOfItsFirstClick) {
  std::vector<std::pair<int, int>> refreshed;
  modGridFlash::SetIicDatToFlashGridHandler([&](std::int32_t first, std::int32_t last) {
    refreshed.emplace_back(first, last);
    return 0;
  });
  doubleClickCell(grid(), 4, 4);
  EXPECT_FALSE(w->cboGridChCtdcs->isVisible());
  // the next click, Save and Write commit a pending entry: none is left to undo the copy
  clickCell(grid(), 1, 7);
  w->cboGridChCtdcs_LostFocus();
  EXPECT_EQ(gstrChCtdcs[4][1], QStringLiteral("D023N"));
  EXPECT_EQ(grid().TextMatrix(4, 4), QStringLiteral("D023N"));
  EXPECT_EQ(imageBytes(chRecordAddress(4) + 8, 4), (std::vector<int>{0x13, 0x28, 0x13, 0x28}));
  // the service window's Flash grid was told about the record
  EXPECT_NE(std::find(refreshed.begin(), refreshed.end(), std::make_pair(chRecordAddress(4), chRecordAddress(4) + 15)),
            refreshed.end());
  modGridFlash::SetIicDatToFlashGridHandler({});
}

TEST_F(ChannelGridTest, Row100StepsItsCompanderLikeEveryOtherRow) {
  typeIntoGrid(grid(), 100, 1, QStringLiteral("450"));
  ASSERT_EQ(grid().TextMatrix(100, 10), QStringLiteral("Off"));
  doubleClickCell(grid(), 100, 10);
  EXPECT_EQ(glngChTbl[100][10], 1);
  EXPECT_EQ(grid().TextMatrix(100, 10), QStringLiteral("On"));
  EXPECT_EQ(imageBytes(chRecordAddress(100) + 13, 1)[0] & 0x20, 0x20);
  doubleClickCell(grid(), 100, 10);
  EXPECT_EQ(glngChTbl[100][10], 0);
}

TEST_F(ChannelGridTest, DoubleClicksThatHaveNothingToChangeLeaveTheChannels) {
  // (the image as the table encodes it, row 8 as an emptied row: a cell editor a double click
  // leaves open encodes the table when it closes)
  typeIntoGrid(grid(), 8, 1, QString());
  const auto image = gbytIicDat;
  doubleClickCell(grid(), 4, 2);   // TX of a channel that has one
  doubleClickCell(grid(), 7, 3);   // RX tone of a channel without TX
  doubleClickCell(grid(), 1, 11);  // a named channel
  doubleClickCell(grid(), 1, 1);   // RX
  doubleClickCell(grid(), 8, 5);   // an empty row
  EXPECT_EQ(gbytIicDat, image);
  EXPECT_EQ(grid().TextMatrix(1, 11), QStringLiteral("OFFIC"));
  EXPECT_EQ(grid().TextMatrix(8, 5), QString());
  EXPECT_EQ(grid().TextMatrix(8, 2), QString());
  // the row numbers and the headings are no cells to change
  const auto table = glngChTbl;
  QHeaderView* numbers = grid().verticalHeader();
  QTest::mouseDClick(numbers->viewport(), Qt::LeftButton, Qt::NoModifier,
                     QPoint(numbers->width() / 2, numbers->sectionViewportPosition(6) + numbers->sectionSize(6) / 2));
  QHeaderView* headings = grid().horizontalHeader();
  QTest::mouseDClick(headings->viewport(), Qt::LeftButton, Qt::NoModifier,
                     QPoint(headings->sectionViewportPosition(7) + headings->sectionSize(7) / 2, headings->height() / 2));
  testing_support::settle();
  EXPECT_EQ(glngChTbl, table);
  EXPECT_EQ(gbytIicDat, image);
}

TEST_F(ChannelGridTest, ALockedGridIgnoresDoubleClicks) {
  gstrChannelLock = QStringLiteral("ShowLock");
  const auto image = gbytIicDat;
  const auto table = glngChTbl;
  doubleClickCell(grid(), 7, 2);
  doubleClickCell(grid(), 1, 8);
  grid().select(10, 11);
  w->vsfgGridCh_DblClick();
  EXPECT_EQ(gbytIicDat, image);
  EXPECT_EQ(glngChTbl, table);
  EXPECT_EQ(grid().TextMatrix(10, 11), QString());
}

TEST_F(ChannelGridTest, ADoubleClickInsideAnOpenEditorEditsItsText) {
  // the name cell was opened by an earlier click; a double click into its text is the
  // editor's own (a word chosen), not the grid's
  clickCell(grid(), 10, 11);
  QLineEdit* editor = testing_support::openCellEditor<QLineEdit>(grid());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, QStringLiteral("AB"));
  QTest::mouseClick(editor, Qt::LeftButton);
  QTest::mouseDClick(editor, Qt::LeftButton);
  testing_support::settle();
  EXPECT_TRUE(grid().isEditing());
  EXPECT_EQ(editor->text(), QStringLiteral("AB"));
  QTest::keyClick(editor, Qt::Key_Return);
  testing_support::settle();
  EXPECT_EQ(imageBytes(chNameAddress(10), 5), (std::vector<int>{10, 11, 36, 36, 36}));
}

}  // namespace
