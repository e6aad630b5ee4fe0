/*
 * Checks how the channel page turns raw image records into grid text on the ChannelPage fixture.
 * Records are written with putBcd and putWord, then ShowChTblGrid draws them, ChParaShow redraws
 * one row's options, and SoftDisplay runs the band, decode and option-loading steps together.
 * Expected texts come from the shipped English layout, where the option lists start at entry 3, so
 * a field value v shows gstrChColItem[col][v + 3].
 */
#include "chmem_fake.h"

#include "core/chdisplay.h"
#include "core/modShowErr.h"
#include "platform/units.h"

namespace {

using modChMem::ShowChTblGrid;

TEST_F(ChannelPage, RowsShowFrequenciesTonesOptionsAndNames) {
  const int a = chRecordAddress(2);
  putBcd(a, 40000000);
  putBcd(a + 4, 40012500);
  putWord(a + 8, 885);
  putWord(a + 10, 0x2813);
  gbytIicDat[a + 12] = 0x10;  // power low
  gbytIicDat[a + 14] = 0x80;  // PTT-ID value 2
  // Name bytes 10 to 14 are expected to read back as "ABCDE".
  for (int i = 0; i < 5; ++i) gbytIicDat[chNameAddress(2) + i] = static_cast<std::uint8_t>(10 + i);
  putBcd(chRecordAddress(3), 45000000);
  putWord(chRecordAddress(3) + 8, 0xA813);
  ShowChTblGrid();
  const platform::FlexGrid& g = window.grid;
  // The cell keeps the short text "400". The column format pads it to five decimals only when it
  // is drawn.
  EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("400"));
  EXPECT_EQ(g.displayText(2, 1), QStringLiteral("400.00000"));
  EXPECT_EQ(g.displayText(2, 2), QStringLiteral("400.12500"));
  EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("88.5"));
  EXPECT_EQ(g.TextMatrix(2, 4), QStringLiteral("D023N"));
  EXPECT_EQ(g.TextMatrix(2, 5), QStringLiteral("Low"));
  EXPECT_EQ(g.TextMatrix(2, 12), gstrChColItem[12][5]);  // value 2 shows entry 5
  EXPECT_EQ(g.TextMatrix(2, 12), QStringLiteral("EOT"));
  EXPECT_EQ(g.TextMatrix(2, 11), QStringLiteral("ABCDE"));
  // a channel without TX shows its RX tone only
  EXPECT_TRUE(g.TextMatrix(3, 2).isEmpty());
  EXPECT_TRUE(g.TextMatrix(3, 4).isEmpty());
  EXPECT_EQ(g.TextMatrix(3, 3), QStringLiteral("D023I"));
  EXPECT_TRUE(g.TextMatrix(3, 11).isEmpty());  // an erased name shows nothing
  // every real frequency is drawn in the second band colour
  EXPECT_EQ(g.CellForeColor(2, 1), QColor(192, 64, 0));
  EXPECT_EQ(g.CellForeColor(2, 2), QColor(192, 64, 0));
  // the selection ends on the TX cell of the last used row
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), 2);
}

TEST_F(ChannelPage, AnErasedImageClearsEveryRow) {
  putBcd(chRecordAddress(1), 45000000);
  ShowChTblGrid();
  ASSERT_FALSE(window.grid.TextMatrix(1, 5).isEmpty());
  // Erasing after a filled show checks that a redraw clears old text rather than skipping blank
  // records. Rows 1 and 2 and the last row, 256, are sampled.
  gbytIicDat.fill(0xFF);
  ShowChTblGrid();
  for (int n : {1, 2, 256})
    for (int c = 1; c <= 18; ++c) EXPECT_TRUE(window.grid.TextMatrix(n, c).isEmpty()) << n << "," << c;
}

TEST_F(ChannelPage, AnOptionWithoutTextEndsItsRow) {
  putBcd(chRecordAddress(1), 45000000);
  ShowChTblGrid();
  window.grid.setTextMatrix(1, 18, QStringLiteral("old"));
  window.grid.setTextMatrix(1, 12, QStringLiteral("old"));
  // ChParaShow stops at column 13. Column 12, before it, is redrawn; column 18, after it, keeps
  // "old"; and the failure is recorded as a notice that names the routine.
  glngChTbl[1][13] = 47;  // the layout has no text for this value
  modChMem::ChParaShow(1);
  EXPECT_EQ(window.grid.TextMatrix(1, 12), gstrChColItem[12][static_cast<std::size_t>(glngChTbl[1][12] + 3)]);
  EXPECT_EQ(window.grid.TextMatrix(1, 18), QStringLiteral("old"));
  EXPECT_EQ(modShowErr::Notices().last(), QStringLiteral("modChMem->ChParaShow"));
}

TEST_F(ChannelPage, ANarrowLayoutShowsOnlyItsColumns) {
  // Nine data columns plus the row-number column make 10 grid columns. The grid is rebuilt before
  // the show so that the narrower count applies.
  gintChColCnt = 9;
  modChMem::SetChGrid();
  putBcd(chRecordAddress(1), 45000000);
  // Byte 0x40 at offset 12 is expected as value 1 of column 9, which shows entry 4.
  gbytIicDat[chRecordAddress(1) + 12] = 0x40;  // column 9 on
  gbytIicDat[chNameAddress(1)] = 10;
  ShowChTblGrid();
  EXPECT_EQ(window.grid.Cols(), 10);
  EXPECT_EQ(window.grid.TextMatrix(1, 9), gstrChColItem[9][4]);
}

TEST_F(ChannelPage, RefreshRunsBandsDecodeAndOptionLoading) {
  // The top limit of 48000000 becomes a glngFreMax1 of 47999750. Record 1 at that value therefore
  // decodes, while record 2 at 48000000 decodes to -1. The caption comes from the same two limits.
  putBcd(0xE708, 40000000);
  putBcd(0xE70C, 48000000);
  putBcd(chRecordAddress(1), 47999750);
  putBcd(chRecordAddress(2), 48000000);
  modChMem::SoftDisplay();
  EXPECT_EQ(window.frequency.index, 8);
  EXPECT_EQ(glngFreMax1, 48000000 - 250);
  EXPECT_EQ(glngChTbl[1][1], 47999750);
  EXPECT_EQ(glngChTbl[2][1], -1);
  EXPECT_EQ(window.optLoads, 1);
  EXPECT_EQ(window.caption, QStringLiteral("400 - 480 MHz"));
}

}  // namespace
