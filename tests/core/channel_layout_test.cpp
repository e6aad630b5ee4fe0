/*
 * Checks how ReadChInfo turns the [ChInfo] section of the settings file into the channel layout,
 * and how SetChGrid and IicDatToChInfo use it. Each language reads its own key block: 1000 for
 * language 1, 3000 for language 2 and 5000 for language 3. Within a block, +0 is the row count, +2
 * the column count and +3 the header format, and column c's list starts at +200 + 50 × (c − 1), so
 * column 11 starts at 5700. A list holds the choices text, their count, the default and one entry
 * per value, and it ends at *EndOfThisItem* or after fifty entries.
 */
#include "chmem_fake.h"

#include "core/chdisplay.h"
#include "core/modShowErr.h"
#include "platform/ini.h"
#include "platform/units.h"

#include <map>

namespace {

using testing_support::writeFile;

// The layout lists as a fresh start leaves them (a read keeps what its lists do not reach).
void clearLayout() {
  for (auto& items : gstrChColItem) items.fill(QString());
}

class Layout : public ::testing::Test {
 protected:
  testing_support::ProgramFolder folder;
  FakeChMem window;
  void SetUp() override {
    gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
    clearLayout();
  }
  // The cached ini copy is dropped after the write, so the next ReadChInfo sees this text and not
  // a file read earlier.
  void settings(const QByteArray& text) {
    ASSERT_TRUE(writeFile(gstrDefFile, text));
    platform::ini::forgetCachedFiles();
  }
};

TEST_F(Layout, EachLanguageReadsItsOwnKeys) {
  settings("[ChInfo]\n1000=5\n3000=7\n5000=9\n3002=3\n3003=A|B|C|D\n"
           "3300=CtcssDcsDec\n3301=*EndOfThisItem*\n"
           "3250=TxFre\n3251=*EndOfThisItem*\n3200=RxFre\n3201=*EndOfThisItem*\n");
  // Language 2 reads the 3000 keys. 3002=3 gives three columns, and column 3's list comes from
  // 3300 while columns 1 and 2 come from 3200 and 3250.
  gintLanguage = 2;
  modChMem::ReadChInfo();
  EXPECT_EQ(gintChColCnt, 3);
  EXPECT_EQ(gstrChColItem[3][0], QStringLiteral("CtcssDcsDec"));
  EXPECT_EQ(gstrChColItem[3][1], QString());  // the list ended at the marker
  // Rows come from each block's +0 key, 1000, 3000 or 5000. Language 4 falls back to the 5000
  // block.
  const struct { int language; int rows; } cases[] = {{1, 5}, {2, 7}, {3, 9}, {4, 9}};
  for (const auto& c : cases) {
    gintLanguage = static_cast<std::int16_t>(c.language);
    modChMem::ReadChInfo();
    EXPECT_EQ(gintChCnt, c.rows) << c.language;
  }
  EXPECT_EQ(gintLanguage, 3);  // a language other than 1, 2 or 3 became 3
}

TEST_F(Layout, WithoutSettingsTheGridHasTheDefaultShape) {
  gintLanguage = 3;
  modChMem::ReadChInfo();
  modChMem::SetChGrid();
  platform::FlexGrid& g = window.grid;
  // With no file the defaults are 16 rows and 9 data columns, and the grid adds one row and one
  // column for the header and the row numbers.
  EXPECT_EQ(g.Rows(), 17);
  EXPECT_EQ(g.Cols(), 10);
  EXPECT_EQ(gintChRowHeight, 240);
  for (int c = 0; c < 10; ++c) {
    EXPECT_EQ(g.TextMatrix(0, c), QStringLiteral("0"));
    EXPECT_EQ(gintChColWidth[static_cast<std::size_t>(c)], 1000);
  }
  EXPECT_EQ(g.columnWidth(0), platform::twipsToPixels(1000));  // data column 1
  for (int r = 1; r <= 16; ++r) {
    EXPECT_EQ(g.TextMatrix(r, 0), QString::number(r));
    EXPECT_EQ(g.CellForeColor(r, 0), QColor(0, 0, 255));
  }
  EXPECT_EQ(g.font().pointSizeF(), 10.0);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 1);
  // Column 1 read fifty "0" entries and no marker; the next column was still read.
  EXPECT_EQ(gstrChColItem[1][49], QStringLiteral("0"));
  EXPECT_EQ(gstrChColItem[2][0], QStringLiteral("0"));
}

TEST_F(Layout, CountsOutsideTheLimitsAreBroughtInside) {
  // Rows are held to 1..256 and columns to 1..20. Text that is no number counts as missing and
  // gives the defaults 16 and 9, while "0" is a number and is raised to 1.
  const struct { const char* rows; const char* cols; int gotRows; int gotCols; } cases[] = {
      {"300", "25", 256, 20}, {"0", "0", 1, 1}, {"-4", "-1", 1, 1}, {"abc", "x", 16, 9}};
  gintLanguage = 3;
  for (const auto& c : cases) {
    // Only the counts are written, so each case reads a file with no column lists.
    settings(QByteArray("[ChInfo]\n5000=") + c.rows + "\n5002=" + c.cols + "\n");
    modChMem::ReadChInfo();
    EXPECT_EQ(gintChCnt, c.gotRows) << c.rows;
    EXPECT_EQ(gintChColCnt, c.gotCols) << c.cols;
  }
}

TEST_F(Layout, KeywordsGiveTheColumnFormats) {
  // Column 1 uses the RxFre keyword and column 2 uses OFFSET, and both show five decimals. Column
  // 11 uses the name keyword. The header format splits into the header row, starting at column 0.
  settings("[ChInfo]\n5000=2\n5002=11\n5003=No|RX|Offset|T|T|O|O|O|O|O|O|Name\n"
           "5200=RxFre\n5201=*EndOfThisItem*\n5250=OFFSET\n5251=*EndOfThisItem*\n"
           "5700=CHNAME\n5701=0\n5702=0\n5703=*EndOfThisItem*\n");
  gintLanguage = 3;
  modChMem::ReadChInfo();
  modChMem::SetChGrid();
  platform::FlexGrid& g = window.grid;
  g.setTextMatrix(1, 1, QStringLiteral("400.125"));
  g.setTextMatrix(1, 2, QStringLiteral("5"));
  g.setTextMatrix(1, 11, QStringLiteral("12   "));
  EXPECT_EQ(g.displayText(1, 1), QStringLiteral("400.12500"));
  EXPECT_EQ(g.displayText(1, 2), QStringLiteral("5.00000"));
  EXPECT_EQ(g.displayText(1, 11), QStringLiteral("12   "));  // names show as they are
  EXPECT_EQ(g.TextMatrix(0, 2), QStringLiteral("Offset"));
  EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("No"));
}

TEST_F(Layout, AMissingSectionStillDecodesEveryRow) {
  gintLanguage = 3;
  // column 5 has a default that is no number, column 6 no list at all
  settings("[ChInfo]\n5000=20\n5002=12\n5400=High|Low\n5401=2\n5402=abc\n"
           "5403=*EndOfThisItem*\n5450=*EndOfThisItem*\n");
  // With the image erased, every frequency decodes to -1 and every option to 0. This holds even
  // where the default "abc" is no number and where column 6's list ends at once. The 9s and 123s
  // written first show that all 20 rows are overwritten.
  modChMem::ReadChInfo();
  gbytIicDat.fill(0xFF);
  for (int n = 1; n <= 20; ++n) {
    glngChTbl[static_cast<std::size_t>(n)][1] = 123;
    glngChTbl[static_cast<std::size_t>(n)][5] = 9;
    glngChTbl[static_cast<std::size_t>(n)][6] = 9;
  }
  modChMem::IicDatToChInfo();
  for (int n = 1; n <= 20; ++n) {
    EXPECT_EQ(glngChTbl[static_cast<std::size_t>(n)][1], -1) << n;
    EXPECT_EQ(glngChTbl[static_cast<std::size_t>(n)][5], 0) << n;
    EXPECT_EQ(glngChTbl[static_cast<std::size_t>(n)][6], 0) << n;
  }
}

TEST(ShippedLayout, EveryLanguageMatchesTheRecordFormat) {
  testing_support::ProgramFolder folder;
  ASSERT_TRUE(folder.ship(QStringLiteral("dravenk.def")));
  gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
  clearLayout();
  // option column -> number of values its bit field holds
  const std::map<int, int> fields = {{5, 2},  {6, 2},  {7, 2},  {8, 3},  {9, 2},  {10, 2}, {12, 4},
                                     {13, 4}, {14, 16}, {15, 32}, {16, 32}, {17, 4}, {18, 2}};
  // The shipped file must give each language 256 rows and 18 columns, with 19 header parts
  // covering the number column and the 18 data columns.
  for (int language : {1, 2, 3}) {
    gintLanguage = static_cast<std::int16_t>(language);
    modChMem::ReadChInfo();
    EXPECT_EQ(gintChCnt, 256);
    EXPECT_EQ(gintChColCnt, 18);
    EXPECT_EQ(gstrChGridFormat.split(u'|').size(), 19);
    EXPECT_EQ(gstrChColItem[1][0], QStringLiteral("RxFre"));
    EXPECT_EQ(gstrChColItem[2][0], QStringLiteral("TxFre"));
    EXPECT_EQ(gstrChColItem[3][0], QStringLiteral("CtcssDcsDec"));
    EXPECT_EQ(gstrChColItem[4][0], QStringLiteral("CtcssDcsEnc"));
    EXPECT_EQ(gstrChColItem[11][0], QStringLiteral("CHNAME"));
    // For each option column, the list split at '|' must hold as many choices as the field has
    // values, and the count entry must say the same. The default must be one of those values,
    // entries 3 onward must repeat the choices in order, and the entry after them must be empty.
    for (const auto& [col, count] : fields) {
      const auto& items = gstrChColItem[static_cast<std::size_t>(col)];
      const QStringList list = items[0].split(u'|');
      ASSERT_EQ(list.size(), count) << "language " << language << " column " << col;
      EXPECT_EQ(items[1].toInt(), count);
      const int def = items[2].toInt();
      EXPECT_TRUE(def >= 0 && def < count);
      for (int k = 0; k < count; ++k)
        EXPECT_EQ(items[static_cast<std::size_t>(3 + k)], list[k]) << col << " " << k;
      EXPECT_TRUE(items[static_cast<std::size_t>(3 + count)].isEmpty());
    }
  }
}

}  // namespace
