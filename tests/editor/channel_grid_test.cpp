// Changing channels in the channel grid as a person does: typed frequencies, new channels,
// clearing, options, names; every edit checked in the channel's record and name slot.
#include "chmem_window.h"

#include "core/bands.h"
#include "core/chlayout.h"
#include "core/program.h"
#include "support/channel_grid_user.h"

namespace {

using testing_support::clickCell;
using testing_support::pickInGrid;
using testing_support::typeIntoGrid;

const QColor kBand1Color(192, 64, 0);

TEST_F(ChannelGridTest, TypedFrequenciesGoOnTheRasterAndIntoTheBand) {
  // band 1 is 400..520 MHz, band 0 the placeholder near 4.6 MHz
  const struct { const char* typed; std::int32_t units; const char* shown; } cases[] = {
      {"446.00625", 44600500, "446.00500"},  // halfway: the even step
      {"400.00125", 40000000, "400.00000"},  // a halfway value goes to the even step
      {"400.00375", 40000500, "400.00500"},
      {"400.0013", 40000250, "400.00250"},
      {" 446.1 ", 44610000, "446.10000"},
      {"50", 40000000, "400.00000"},     // raised to 100 MHz, then into band 1
      {"-446", 40000000, "400.00000"},
      {"1500", 51999750, "519.99750"},   // lowered to 999 MHz, then band 1's highest channel
      {"21474.8", 51999750, "519.99750"},
      {"21474.8364", 40000000, "400.00000"},  // its raster value leaves the unit count
      {"30000", 40000000, "400.00000"},       // too large for the unit count: taken as 1200
      {"99999999999999999999999", 40000000, "400.00000"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(grid().userEdit(1, 1, QLatin1String(c.typed))) << c.typed;
    EXPECT_EQ(glngChTbl[1][1], c.units) << c.typed;
    EXPECT_EQ(modChMem::BcdValue(chRecordAddress(1)), c.units) << c.typed;
    EXPECT_EQ(grid().displayText(1, 1), QLatin1String(c.shown)) << c.typed;
    EXPECT_EQ(grid().CellForeColor(1, 1), kBand1Color) << c.typed;
    EXPECT_EQ(glngChTbl[1][0], 1);
  }
  EXPECT_EQ(grid().TextMatrix(1, 1), QStringLiteral("400"));
  // the TX frequency follows the same rules and leaves RX as it is
  ASSERT_TRUE(grid().userEdit(1, 2, QStringLiteral("430.0037")));
  EXPECT_EQ(modChMem::BcdValue(chRecordAddress(1) + 4), 43000250);
  EXPECT_EQ(modChMem::BcdValue(chRecordAddress(1)), 40000000);
}

TEST_F(ChannelGridTest, ANumberTypedIntoAnEmptyRowMakesANewChannelWithDefaults) {
  for (int i = 0; i < 16; ++i) gbytIicDat[chRecordAddress(8) + i] = 0xFF;
  for (int i = 0; i < 8; ++i) gbytIicDat[chNameAddress(8) + i] = i < 5 ? 0xFF : 0x11;
  // a click anywhere in the empty row starts the RX entry
  typeIntoGrid(grid(), 8, 6, QStringLiteral("446.0075"));
  EXPECT_EQ(grid().displayText(8, 1), QStringLiteral("446.00750"));
  EXPECT_EQ(grid().displayText(8, 2), QStringLiteral("446.00750"));
  EXPECT_EQ(grid().CellForeColor(8, 2), kBand1Color);
  EXPECT_EQ(grid().TextMatrix(8, 3), QStringLiteral("None"));
  EXPECT_EQ(grid().TextMatrix(8, 4), QStringLiteral("None"));
  EXPECT_EQ(gstrChCtdcs[8][1], QStringLiteral("None"));
  EXPECT_EQ(grid().TextMatrix(8, 5), QStringLiteral("High"));
  EXPECT_EQ(grid().TextMatrix(8, 7), QStringLiteral("Yes"));
  EXPECT_EQ(grid().TextMatrix(8, 18), QStringLiteral("Off"));
  EXPECT_EQ(grid().TextMatrix(8, 11), QStringLiteral("CH008"));
  EXPECT_EQ(glngChTbl[8][2], 44600750);
  EXPECT_EQ(glngChTbl[8][7], 1);
  // the cursor waits on the TX cell
  EXPECT_EQ(grid().Row(), 8);
  EXPECT_EQ(grid().Col(), 2);
  EXPECT_EQ(record(8), (std::vector<int>{0x50, 0x07, 0x60, 0x44, 0x50, 0x07, 0x60, 0x44, 0xFF, 0xFF,
                                         0xFF, 0xFF, 0x04, 0x10, 0x20, 0x20}));
  EXPECT_EQ(nameSlot(8), (std::vector<int>{12, 17, 0, 0, 8, 0x11, 0x11, 0x11}));
  // a click on the cell the cursor waits on opens it for the TX frequency
  typeIntoGrid(grid(), 8, 2, QStringLiteral("446.5"));
  EXPECT_EQ(modChMem::BcdValue(chRecordAddress(8) + 4), 44650000);
  EXPECT_EQ(grid().Col(), 3);
}

TEST_F(ChannelGridTest, ANewReceiveFrequencyChangesNothingElseOfTheChannel) {
  const auto before = record(4);
  const auto name = nameSlot(4);
  typeIntoGrid(grid(), 4, 1, QStringLiteral("436"));
  auto expected = before;
  expected[0] = 0x00;
  expected[1] = 0x00;
  expected[2] = 0x60;
  expected[3] = 0x43;
  EXPECT_EQ(record(4), expected);
  EXPECT_EQ(nameSlot(4), name);
  EXPECT_EQ(grid().TextMatrix(4, 11), QStringLiteral("RPT 1"));
  EXPECT_EQ(grid().Col(), 2);
}

TEST_F(ChannelGridTest, ATransmitFrequencyTakesTheReceiveToneOnlyWhereThereWasNoTransmit) {
  // channel 7 had no TX: its TX tone becomes the RX tone
  typeIntoGrid(grid(), 7, 2, QStringLiteral("462.5"));
  EXPECT_EQ(grid().TextMatrix(7, 4), QStringLiteral("D023N"));
  EXPECT_EQ(gstrChCtdcs[7][1], QStringLiteral("D023N"));
  const auto seven = record(7);
  EXPECT_EQ(std::vector<int>(seven.begin() + 4, seven.begin() + 12),
            (std::vector<int>{0x00, 0x00, 0x25, 0x46, 0x13, 0x28, 0x13, 0x28}));
  EXPECT_EQ(grid().Row(), 7);
  EXPECT_EQ(grid().Col(), 3);
  // channel 4 keeps its own TX tone
  typeIntoGrid(grid(), 4, 2, QStringLiteral("441"));
  EXPECT_EQ(gstrChCtdcs[4][1], QStringLiteral("D023I"));
  const auto four = record(4);
  EXPECT_EQ(std::vector<int>(four.begin() + 4, four.begin() + 12),
            (std::vector<int>{0x00, 0x00, 0x10, 0x44, 0x13, 0x28, 0x13, 0xA8}));
}

TEST_F(ChannelGridTest, ClearingTheReceiveFrequencyDeletesTheChannelClearingTransmitRemovesIt) {
  const auto name = nameSlot(4);
  typeIntoGrid(grid(), 4, 1, QString());
  for (int c = 1; c <= 18; ++c) {
    EXPECT_EQ(grid().TextMatrix(4, c), QString()) << c;
    EXPECT_EQ(glngChTbl[4][static_cast<std::size_t>(c)], -1) << c;
  }
  EXPECT_EQ(grid().CellForeColor(4, 1), grid().ForeColor());
  const auto emptied = record(4);
  EXPECT_EQ(std::vector<int>(emptied.begin(), emptied.begin() + 12), std::vector<int>(12, 0xFF));
  EXPECT_EQ(nameSlot(4), name);  // until a new channel on the row names itself
  EXPECT_EQ(grid().Col(), 1);
  // a cell left with blanks alone is emptied as well
  ASSERT_TRUE(grid().userEdit(1, 1, QStringLiteral("   ")));
  EXPECT_EQ(modChMem::BcdValue(chRecordAddress(1)), std::nullopt);
  EXPECT_EQ(grid().TextMatrix(1, 11), QString());

  // channel 10 loses its TX and keeps the rest
  const auto ten = record(10);
  typeIntoGrid(grid(), 10, 2, QString());
  EXPECT_EQ(grid().TextMatrix(10, 2), QString());
  EXPECT_EQ(grid().TextMatrix(10, 4), QString());
  EXPECT_EQ(gstrChCtdcs[10][1], QString());
  EXPECT_EQ(glngChTbl[10][2], -1);
  auto expected = ten;
  for (int i : {4, 5, 6, 7, 10, 11}) expected[static_cast<std::size_t>(i)] = 0xFF;
  EXPECT_EQ(record(10), expected);
  EXPECT_EQ(grid().TextMatrix(10, 3), QStringLiteral("254.1"));
  EXPECT_EQ(grid().Col(), 4);

  // a new channel on the emptied row writes its default name
  typeIntoGrid(grid(), 4, 1, QStringLiteral("450"));
  EXPECT_EQ(nameSlot(4), (std::vector<int>{12, 17, 0, 0, 4, name[5], name[6], name[7]}));
}

TEST_F(ChannelGridTest, AFrequencyTypoIsRefusedAndTheCellShowsItsTextAgain) {
  // channel 4 has RX and TX, channel 7 no TX, row 8 no channel
  const struct { int row, col; const char* typed; } cases[] = {
      {4, 1, "44o.1"}, {4, 2, "abc"}, {7, 1, "462.5.1"}, {7, 2, "x"}, {8, 1, "44o.1"}, {1, 1, "400,125"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto image = gbytIicDat;
    const auto table = glngChTbl;
    const auto tones = gstrChCtdcs;
    const auto names = gbytChName;
    QStringList texts;
    for (int col = 1; col <= 18; ++col) texts << grid().TextMatrix(c.row, col);
    const QColor color = grid().CellForeColor(c.row, c.col);
    typeIntoGrid(grid(), c.row, c.col, QLatin1String(c.typed));
    EXPECT_EQ(gbytIicDat, image);
    EXPECT_EQ(glngChTbl, table);
    EXPECT_EQ(gstrChCtdcs, tones);
    EXPECT_EQ(gbytChName, names);
    for (int col = 1; col <= 18; ++col) EXPECT_EQ(grid().TextMatrix(c.row, col), texts[col - 1]) << col;
    EXPECT_EQ(grid().CellForeColor(c.row, c.col), color);
    EXPECT_EQ(grid().Row(), c.row);
    EXPECT_EQ(grid().Col(), c.col);
    EXPECT_FALSE(grid().isEditing());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  EXPECT_FALSE(grid().userEdit(4, 1, QStringLiteral("4 46")));
  EXPECT_EQ(grid().TextMatrix(4, 1), QStringLiteral("435.025"));
}

TEST_F(ChannelGridTest, EditsTheRowCannotTakeAreRefused) {
  const auto image = gbytIicDat;
  EXPECT_FALSE(grid().userEdit(8, 2, QStringLiteral("450")));  // an empty row takes only RX
  EXPECT_FALSE(grid().userEdit(8, 11, QStringLiteral("ABC")));
  EXPECT_FALSE(grid().userEdit(7, 4, QStringLiteral("88.5")));  // no TX, no TX tone
  EXPECT_FALSE(grid().userEdit(1, 3, QStringLiteral("88.5")));  // tones only through the combo
  EXPECT_EQ(grid().TextMatrix(8, 2), QString());
  EXPECT_EQ(grid().TextMatrix(1, 3), QStringLiteral("88.5"));
  EXPECT_EQ(gbytIicDat, image);
  // a click on the TX tone of a channel without TX moves to its TX cell and opens nothing
  clickCell(grid(), 7, 4);
  EXPECT_EQ(grid().Row(), 7);
  EXPECT_EQ(grid().Col(), 2);
  EXPECT_FALSE(grid().isEditing());
  EXPECT_FALSE(w->cboGridChCtdcs->isVisible());
}

TEST_F(ChannelGridTest, OptionCellsTakeTheEntryPickedFromTheirList) {
  pickInGrid(grid(), 1, 5, QStringLiteral("Low"));
  EXPECT_EQ(glngChTbl[1][5], 1);
  EXPECT_EQ(grid().TextMatrix(1, 5), QStringLiteral("Low"));
  EXPECT_EQ(record(1)[12], 0x10);
  pickInGrid(grid(), 1, 8, QStringLiteral("CTC/DCS"));
  EXPECT_EQ(record(1)[12], 0x12);
  pickInGrid(grid(), 1, 17, QStringLiteral("180°"));
  EXPECT_EQ(record(1)[13] & 0xC0, 0x80);
  EXPECT_FALSE(grid().isEditing());
  // an edit that ends without an entry of the list keeps the option
  grid().select(1, 5);
  ASSERT_TRUE(grid().userEdit(1, 5, QStringLiteral("Medium")));
  EXPECT_EQ(glngChTbl[1][5], 1);
  EXPECT_EQ(grid().TextMatrix(1, 5), QStringLiteral("Low"));
  EXPECT_EQ(record(1)[12], 0x12);
}

TEST_F(ChannelGridTest, NamesAreStoredInTheDisplaySet) {
  gbytIicDat[chNameAddress(1) + 5] = 0x22;
  typeIntoGrid(grid(), 1, 11, QStringLiteral("ab?cd"));
  EXPECT_EQ(nameSlot(1), (std::vector<int>{10, 11, 12, 13, 0xFF, 0x22, 0xFF, 0xFF}));
  EXPECT_EQ(grid().TextMatrix(1, 11), QStringLiteral("ABCD "));
  EXPECT_EQ(gbytChName[1][4], 0xFF);
  ASSERT_TRUE(grid().userEdit(1, 11, QStringLiteral("ab")));
  EXPECT_EQ(nameSlot(1), (std::vector<int>{10, 11, 36, 36, 36, 0x22, 0xFF, 0xFF}));
  EXPECT_EQ(grid().TextMatrix(1, 11), QStringLiteral("AB   "));
  ASSERT_TRUE(grid().userEdit(1, 11, QString()));
  EXPECT_EQ(nameSlot(1), (std::vector<int>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x22, 0xFF, 0xFF}));
  EXPECT_EQ(grid().TextMatrix(1, 11), QString());
}

TEST_F(ChannelGridTest, ALockedPageChangesNothing) {
  gstrChannelLock = QStringLiteral("ShowLock");
  const auto image = gbytIicDat;
  const auto table = glngChTbl;
  EXPECT_FALSE(grid().userEdit(1, 1, QStringLiteral("450")));
  grid().setTextMatrix(1, 1, QStringLiteral("450"));
  w->vsfgGridCh_AfterEdit(1, 1);
  clickCell(grid(), 1, 3);
  EXPECT_FALSE(w->cboGridChCtdcs->isVisible());
  EXPECT_EQ(gintCtdcsEditCol, 0);
  w->cboGridChCtdcs_LostFocus();
  EXPECT_EQ(gbytIicDat, image);
  EXPECT_EQ(glngChTbl, table);
}

}  // namespace
