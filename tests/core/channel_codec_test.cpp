#include "chmem_fake.h"

#include "core/chdisplay.h"
#include "core/chtable.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <random>
#include <vector>

namespace {

using modChMem::ChInfoToIicDat;
using modChMem::IicDatToChInfo;

TEST(ChannelFrequency, BcdSplitAndRasterRounding) {
  modChMem::SeparateFreChar(QStringLiteral("40012500"));
  EXPECT_EQ(gbytFreBcd, (std::array<std::uint8_t, 4>{0x40, 0x01, 0x25, 0x00}));
  const struct { const char* text; std::int32_t result; } cases[] = {
      {"40000124", 40000000}, {"40000126", 40000250}, {"40000125", 40000000},
      {"40000375", 40000500}, {"40000250", 40000250}, {"40000125.5", 40000250},
  };
  for (const auto& c : cases)
    EXPECT_EQ(modChMem::ModifyTxRxFre(QLatin1String(c.text)), c.result) << c.text;
}

TEST_F(ChannelPage, PresenceFollowsTheBcdRangeAndTheAcceptedBand) {
  // 400.12500 MHz is stored 00 25 01 40
  putBcd(chRecordAddress(1), 40012500);
  EXPECT_EQ(gbytIicDat[chRecordAddress(1)], 0x00);
  EXPECT_EQ(gbytIicDat[chRecordAddress(1) + 1], 0x25);
  EXPECT_EQ(gbytIicDat[chRecordAddress(1) + 3], 0x40);
  putBcd(chRecordAddress(2), 51999750);  // highest accepted frequency of 400..520 MHz
  putBcd(chRecordAddress(3), 52000000);  // the band's high edge lies outside
  putBcd(chRecordAddress(4), 40000000);
  gbytIicDat[chRecordAddress(4) + 2] = 0x0A;  // a digit that is no digit
  IicDatToChInfo();
  EXPECT_EQ(glngChTbl[1][1], 40012500);
  EXPECT_EQ(glngChTbl[2][1], 51999750);
  EXPECT_EQ(glngChTbl[3][1], -1);
  EXPECT_EQ(glngChTbl[4][1], -1);

  // the first test: byte 3 within 0x11 .. 0x99
  setBand1(10000000, 100000000);
  gbytIicDat.fill(0xFF);
  putBcd(chRecordAddress(1), 10999999);
  putBcd(chRecordAddress(2), 11000000);
  putBcd(chRecordAddress(3), 99999750);
  IicDatToChInfo();
  EXPECT_EQ(glngChTbl[1][1], -1);
  EXPECT_EQ(glngChTbl[2][1], 11000000);
  EXPECT_EQ(glngChTbl[3][1], 99999750);
}

TEST_F(ChannelPage, TransmitFrequencyExistsOnlyForByte7From01To99) {
  const struct { std::uint8_t byte7; bool tx; } cases[] = {
      {0x00, false}, {0x9A, false}, {0xFF, false}, {0x01, true}, {0x99, true}};
  int n = 1;
  for (const auto& c : cases) {
    putBcd(chRecordAddress(n), 45000000);
    putBcd(chRecordAddress(n) + 4, 45000000);
    gbytIicDat[chRecordAddress(n) + 7] = c.byte7;
    ++n;
  }
  IicDatToChInfo();
  for (int i = 0; i < n - 1; ++i)
    EXPECT_EQ(glngChTbl[i + 1][2] != -1, cases[i].tx) << std::hex << int(cases[i].byte7);
  EXPECT_EQ(glngChTbl[5][2], 99000000);
}

TEST_F(ChannelPage, OptionByte12IsDecodedAndCleanedInTheImage) {
  putBcd(chRecordAddress(1), 45000000);
  gbytIicDat[chRecordAddress(1) + 12] = 0x0B;
  putBcd(chRecordAddress(2), 45000000);
  gbytIicDat[chRecordAddress(2) + 12] = 0x92;
  IicDatToChInfo();
  for (int c : {5, 6, 7, 8, 9, 18}) EXPECT_EQ(glngChTbl[1][c], 0) << c;
  EXPECT_EQ(gbytIicDat[chRecordAddress(1) + 12], 0x00);
  EXPECT_EQ(glngChTbl[2][18], 1);
  EXPECT_EQ(glngChTbl[2][5], 1);
  EXPECT_EQ(glngChTbl[2][8], 2);
  EXPECT_EQ(gbytIicDat[chRecordAddress(2) + 12], 0x92);
}

TEST_F(ChannelPage, ErasedRecordsDecodeAsEmptyRowsWithTheLayoutDefaults) {
  glngChTbl[7][3] = 5;
  IicDatToChInfo();
  for (int n : {1, 7, 256}) {
    EXPECT_EQ(glngChTbl[n][1], -1);
    EXPECT_EQ(glngChTbl[n][2], -1);
    EXPECT_EQ(glngChTbl[n][3], 0);
    EXPECT_EQ(glngChTbl[n][4], 0);
    for (int c = 5; c <= 18; ++c)
      EXPECT_EQ(glngChTbl[n][c], modChMem::ChColDefault(c)) << "row " << n << " column " << c;
  }
  EXPECT_EQ(modChMem::ChColDefault(7), 1);  // "Scan Add" starts on
}

TEST_F(ChannelPage, EncodingClampsWideFieldsAndEmptyRowsLeaveTheirNameTail) {
  putBcd(chRecordAddress(3), 45000000);
  IicDatToChInfo();
  glngChTbl[3][14] = 20;
  glngChTbl[3][16] = 40;
  glngChTbl[3][15] = 31;
  gbytIicDat[chNameAddress(4) + 5] = 0x11;
  gbytIicDat[chNameAddress(4) + 7] = 0x22;
  glngChTbl[4][1] = -1;
  ChInfoToIicDat();
  EXPECT_EQ(gbytIicDat[chRecordAddress(3) + 13] & 0x0F, 15);
  EXPECT_EQ(glngChTbl[3][14], 15);
  EXPECT_EQ(gbytIicDat[chRecordAddress(3) + 14] & 0x1F, 31);
  EXPECT_EQ(glngChTbl[3][16], 31);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(gbytIicDat[chRecordAddress(4) + i], 0xFF) << i;
  EXPECT_EQ(gbytIicDat[chNameAddress(4) + 5], 0x11);
  EXPECT_EQ(gbytIicDat[chNameAddress(4) + 7], 0x22);
}

TEST_F(ChannelPage, ARowTheEditorEmptiedWritesByte12AndKeepsTheRest) {
  const int a = chRecordAddress(9);
  gbytIicDat[a + 12] = 0xF7;
  gbytIicDat[a + 13] = 0x5A;
  gbytIicDat[a + 14] = 0x6B;
  gbytIicDat[a + 15] = 0x7C;
  gbytIicDat[chNameAddress(9)] = 3;
  for (int c = 1; c <= 18; ++c) glngChTbl[9][c] = -1;
  gbytChName[9][0] = 7;
  ChInfoToIicDat();
  EXPECT_EQ(gbytIicDat[a + 12], 0x00);
  EXPECT_EQ(gbytIicDat[a + 13], 0x5A);
  EXPECT_EQ(gbytIicDat[a + 14], 0x6B);
  EXPECT_EQ(gbytIicDat[a + 15], 0x7C);
  EXPECT_EQ(gbytIicDat[chNameAddress(9)], 3);
}

TEST_F(ChannelPage, EmptyRecordsKeepTheirOwnTonesAndNamesAcrossImages) {
  // First image: channel 3 in use with tones and a name.
  putBcd(chRecordAddress(3), 45000000);
  putWord(chRecordAddress(3) + 8, 885);
  putWord(chRecordAddress(3) + 10, 0x2813);
  gbytIicDat[chNameAddress(3)] = 10;
  IicDatToChInfo();
  ASSERT_EQ(gstrChCtdcs[3][0], QStringLiteral("88.5"));
  // Second image: channel 3 erased. Decoding and encoding it brings nothing of the first.
  gbytIicDat.fill(0xFF);
  IicDatToChInfo();
  ChInfoToIicDat();
  for (int i = 0; i < 12; ++i) EXPECT_EQ(gbytIicDat[chRecordAddress(3) + i], 0xFF) << i;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(gbytIicDat[chNameAddress(3) + i], 0xFF) << i;
}

TEST_F(ChannelPage, DeletedChannelsStayDeletedAfterTheNextEncoding) {
  gstrDefColor = QStringLiteral("255");  // red
  putBcd(chRecordAddress(5), 45000000);
  putWord(chRecordAddress(5) + 8, 885);
  gbytIicDat[chNameAddress(5)] = 12;
  modChMem::ShowChTblGrid();
  ASSERT_FALSE(window.grid.TextMatrix(5, 1).isEmpty());
  modChMem::DelOneChannel(5);
  EXPECT_EQ(glngChTbl[5][0], 1);
  EXPECT_EQ(glngChTbl[5][1], -1);
  EXPECT_EQ(glngChTbl[5][2], -1);
  EXPECT_TRUE(window.tones.hidden);
  for (int c = 1; c <= 18; ++c) {
    EXPECT_TRUE(window.grid.TextMatrix(5, c).isEmpty()) << c;
    EXPECT_EQ(window.grid.CellForeColor(5, c), QColor(255, 0, 0)) << c;
  }
  ChInfoToIicDat();
  for (int a = 0xC840; a <= 0xC84B; ++a) EXPECT_EQ(gbytIicDat[a], 0xFF) << std::hex << a;
  for (int a = 0xD820; a <= 0xD827; ++a) EXPECT_EQ(gbytIicDat[a], 0xFF) << std::hex << a;

  // A DefColor that is no number gives the grid's normal text colour.
  gstrDefColor = QStringLiteral("宋体");
  modChMem::DelOneChannel(6);
  EXPECT_EQ(window.grid.CellForeColor(6, 1), window.grid.ForeColor());
}

TEST_F(ChannelPage, EmptyingGroupAOnly) {
  for (int n : {1, 128, 129, 256}) putBcd(chRecordAddress(n), 45000000);
  modChMem::InitChTable(-1, 0);
  EXPECT_EQ(gbytIicDat[chRecordAddress(1) + 3], 0xFF);
  EXPECT_EQ(gbytIicDat[chRecordAddress(128) + 3], 0xFF);
  EXPECT_EQ(gbytIicDat[chRecordAddress(129) + 3], 0x45);
  EXPECT_EQ(gbytIicDat[chRecordAddress(256) + 3], 0x45);
  modChMem::InitChTable(1, -1);  // only -1 counts
  EXPECT_EQ(gbytIicDat[chRecordAddress(129) + 3], 0xFF);
}

// What emptying channels leaves: each cell's text and colour, the current cell, the image.
struct Emptied {
  QStringList cells;
  int row = 0;
  int col = 0;
  IicImage image{};
};

Emptied emptied(const platform::FlexGrid& g) {
  Emptied e;
  for (int r = 1; r < g.Rows(); ++r)
    for (int c = 1; c < g.Cols(); ++c)
      e.cells << QStringLiteral("%1,%2 %3 %4").arg(r).arg(c).arg(g.TextMatrix(r, c), g.CellForeColor(r, c).name());
  e.row = g.Row();
  e.col = g.Col();
  e.image = gbytIicDat;
  return e;
}

TEST_F(ChannelPage, EmptyingAllChannelsAtOnceLeavesWhatEmptyingEachLeaves) {
  // channels in both groups with names, coloured cells and the current cell in the middle
  const auto fill = [this] {
    gstrDefColor = QStringLiteral("255");
    gbytIicDat.fill(0xFF);
    for (int n : {1, 7, 128, 129, 200}) {
      putBcd(chRecordAddress(n), 45000000 + 2500 * n);
      putWord(chRecordAddress(n) + 8, 885);
      gbytIicDat[chNameAddress(n)] = 12;
    }
    modChMem::ShowChTblGrid();
    window.grid.setRangeForeColor(3, 1, 5, 18, QColor(0, 128, 0));
    window.grid.select(9, 4);
  };
  fill();
  // emptying the channels one by one, as a user's deletes do
  for (int n = 1; n <= 256; ++n) modChMem::DelOneChannel(n);
  const Emptied oneByOne = emptied(window.grid);
  fill();
  QSignalSpy moves(&window.grid, &QTableWidget::currentCellChanged);
  modChMem::InitChTable(-1, -1);
  EXPECT_EQ(moves.count(), 1) << "the current cell moves once";
  const Emptied atOnce = emptied(window.grid);
  EXPECT_EQ(atOnce.cells, oneByOne.cells);
  EXPECT_EQ(atOnce.row, oneByOne.row);
  EXPECT_EQ(atOnce.col, oneByOne.col);
  EXPECT_TRUE(atOnce.image == oneByOne.image);
  EXPECT_EQ(window.grid.Row(), gintChCnt);
  EXPECT_EQ(window.grid.Col(), gintChColCnt);
}

// Emptying one channel, emptying all, showing all: every cell gets the text and colour its own
// rule gives it (an emptied cell no text and the colour of DefColor; a shown frequency its text
// and band colour; every other cell stays), and the current cell moves once, to the cell the
// operation ends on, where Row(), Col() and CellRect() find it as the grid's current index does.
TEST_F(ChannelPage, ChannelsEmptiedOrShownColourTheirCellsAndMoveTheCurrentCellOnce) {
  platform::FlexGrid& g = window.grid;
  g.resize(800, 400);
  const QColor green(0, 128, 0), emptiedColour(255, 0, 0);
  const QColor band1 = modChMem::FreColor(45000000, g);
  struct Cell {
    QString text;
    QColor colour;
    bool operator==(const Cell&) const = default;
  };
  const auto cells = [&g] {
    std::vector<Cell> all;
    for (int r = 1; r < g.Rows(); ++r)
      for (int c = 1; c < g.Cols(); ++c) all.push_back({g.TextMatrix(r, c), g.CellForeColor(r, c)});
    return all;
  };
  const auto at = [&g](std::vector<Cell>& all, int r, int c) -> Cell& {
    return all.at(static_cast<std::size_t>((r - 1) * (g.Cols() - 1) + c - 1));
  };
  // channels 7 and 200 with RX and TX, 129 with RX only; a green block over some of them; a
  // current cell elsewhere
  const auto start = [&] {
    gstrDefColor = QStringLiteral("255");
    gbytIicDat.fill(0xFF);
    for (int n : {7, 129, 200}) {
      putBcd(chRecordAddress(n), 45000000);
      if (n != 129) putBcd(chRecordAddress(n) + 4, 45012500);
    }
    for (int r = 1; r < g.Rows(); ++r)
      for (int c = 1; c < g.Cols(); ++c) g.setTextMatrix(r, c, QStringLiteral("x"));
    g.setRangeForeColor(5, 1, 130, 4, green);
    g.select(3, 3);
  };
  QSignalSpy moves(&g, &QTableWidget::currentCellChanged);
  // each cell as expected; the current cell moved once, to (row, col), where the grid's current
  // index has it
  const auto check = [&](const char* what, const std::vector<Cell>& shown, const std::vector<Cell>& expected,
                         int row, int col) {
    EXPECT_TRUE(shown == expected) << what;
    EXPECT_EQ(moves.count(), 1) << what;
    EXPECT_EQ(g.Row(), row) << what;
    EXPECT_EQ(g.Col(), col) << what;
    EXPECT_EQ(g.Row(), g.currentIndex().row() + 1) << what;
    EXPECT_EQ(g.Col(), g.currentIndex().column() + 1) << what;
    EXPECT_EQ(g.CellRect(), g.visualRect(g.currentIndex())) << what;
    moves.clear();
  };

  // one channel
  start();
  std::vector<Cell> expected = cells();
  for (int c = 1; c <= gintChColCnt; ++c) at(expected, 7, c) = {QString(), emptiedColour};
  moves.clear();
  modChMem::DelOneChannel(7);
  check("one channel", cells(), expected, 7, gintChColCnt);

  // all channels
  start();
  expected = cells();
  for (int r = 1; r <= 256; ++r)
    for (int c = 1; c <= gintChColCnt; ++c) at(expected, r, c) = {QString(), emptiedColour};
  moves.clear();
  modChMem::InitChTable(-1, -1);
  check("all channels", cells(), expected, 256, gintChColCnt);

  // showing all channels: the rows of empty channels lose their texts, the used ones show
  // their frequencies in the band's colour (a missing TX shows no text and keeps its colour)
  start();
  expected = cells();
  for (int r = 1; r <= 256; ++r)
    for (int c = 1; c <= gintChColCnt; ++c) at(expected, r, c).text.clear();
  for (int n : {7, 129, 200}) {
    at(expected, n, 1) = {QStringLiteral("450"), band1};
    if (n != 129) at(expected, n, 2) = {QStringLiteral("450.125"), band1};
  }
  moves.clear();
  modChMem::ShowChTblGrid();
  std::vector<Cell> shown = cells();
  // (the tone, option and name columns of used channels show their own texts)
  for (int n : {7, 129, 200})
    for (int c = 3; c <= gintChColCnt; ++c) at(shown, n, c).text.clear();
  check("showing all channels", shown, expected, 200, 2);
}

// A cell being edited closes before the channels are emptied: what was typed is taken, then
// emptied with its row.
TEST_F(ChannelPage, ACellBeingEditedClosesBeforeItsRowIsEmptied) {
  platform::FlexGrid& g = window.grid;
  g.setEditable(true);
  g.show();
  g.select(1, 1);
  g.EditCell();
  ASSERT_TRUE(g.isEditing());
  auto* editor = g.viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setText(QStringLiteral("450"));
  QSignalSpy edits(&g, &platform::FlexGrid::AfterEdit);
  modChMem::InitChTable(-1, -1);
  EXPECT_FALSE(g.isEditing());
  EXPECT_EQ(edits.count(), 1);
  EXPECT_TRUE(g.TextMatrix(1, 1).isEmpty());
  EXPECT_EQ(g.Row(), 256);
}

// The image a decode followed by an encode must give, worked out record by record from the
// rules of the record format.
IicImage expectedAfterRoundTrip(const IicImage& before) {
  IicImage img = before;
  auto bcd = [&](int a) -> std::optional<std::int32_t> {
    std::int32_t v = 0;
    for (int i = 3; i >= 0; --i) {
      const int b = before[a + i];
      if ((b >> 4) > 9 || (b & 15) > 9) return std::nullopt;
      v = v * 100 + (b >> 4) * 10 + (b & 15);
    }
    return v;
  };
  auto toneWord = [&](int a) {
    const int w = before[a] | before[a + 1] << 8;
    const bool tone = (w >= 600 && w <= 2650) || (w >= 0x2800 && w <= 0x29FF) ||
                      (w >= 0xA800 && w <= 0xA9FF);
    return tone ? w : 0xFFFF;
  };
  for (int n = 1; n <= 256; ++n) {
    const int a = chRecordAddress(n);
    const auto rx = bcd(a);
    const bool present = before[a + 3] >= 0x11 && before[a + 3] <= 0x99 && rx &&
                         *rx >= glngFreMin1 && *rx <= glngFreMax1;
    if (present) {
      const bool tx = before[a + 7] >= 0x01 && before[a + 7] <= 0x99 && bcd(a + 4);
      if (!tx)
        for (int i = 4; i < 8; ++i) img[a + i] = 0xFF;
      std::uint8_t b12 = before[a + 12] & 0xF7;
      if ((b12 & 3) == 3) b12 &= 0xFC;
      img[a + 12] = b12;
    } else {
      for (int i = 0; i < 8; ++i) img[a + i] = 0xFF;
      // option bytes from the layout's defaults; the unused bits stay
      auto d = [](int c) { return modChMem::ChColDefault(c); };
      img[a + 12] = static_cast<std::uint8_t>((d(18) == 1) << 7 | (d(9) == 1) << 6 |
                                              (d(6) == 1) << 5 | (d(5) == 1) << 4 |
                                              (d(7) == 1) << 2 | (d(8) == 1 ? 1 : d(8) == 2 ? 2 : 0));
      img[a + 13] = static_cast<std::uint8_t>((before[a + 13] & 0x10) | d(17) << 6 |
                                              (d(10) == 1) << 5 | d(14));
      img[a + 14] = static_cast<std::uint8_t>((before[a + 14] & 0x20) | d(12) << 6 | d(16));
      img[a + 15] = static_cast<std::uint8_t>((before[a + 15] & 0x20) | d(13) << 6 | d(15));
    }
    for (int t : {8, 10}) {
      const int w = toneWord(a + t);
      img[a + t] = static_cast<std::uint8_t>(w & 0xFF);
      img[a + t + 1] = static_cast<std::uint8_t>(w >> 8);
    }
  }
  return img;
}

TEST_F(ChannelPage, DecodeThenEncodeChangesOnlyTheBytesTheFormatNames) {
  std::mt19937 random(20240611);
  auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xFF); };
  for (int round = 0; round < 5; ++round) {
    for (auto& b : gbytIicDat) b = byte();
    for (int n = 1; n <= 256; ++n) {
      const int a = chRecordAddress(n);
      switch (random() % 4) {
        case 0: break;  // random bytes: mostly empty records
        case 1:         // a channel in the band, with random TX, tones and options
          putBcd(a, 40000000 + static_cast<std::int32_t>(random() % 48000) * 250);
          if (random() % 2) putBcd(a + 4, 40000000 + static_cast<std::int32_t>(random() % 48000) * 250);
          putWord(a + 8, random() % 2 ? 600 + static_cast<int>(random() % 2051)
                                      : 0x2800 + static_cast<int>(random() % 512) + (random() % 2) * 0x8000);
          break;
        case 2:  // erased
          for (int i = 0; i < 16; ++i) gbytIicDat[a + i] = 0xFF;
          break;
        case 3:  // BCD but outside the band
          putBcd(a, 14000000);
          break;
      }
    }
    const IicImage before = gbytIicDat;
    const IicImage expected = expectedAfterRoundTrip(before);
    IicDatToChInfo();
    ChInfoToIicDat();
    for (int addr = 0; addr < kImageSize; ++addr)
      ASSERT_EQ(gbytIicDat[addr], expected[addr]) << "round " << round << " address " << std::hex << addr;
    // a second pass changes nothing more
    IicDatToChInfo();
    ChInfoToIicDat();
    EXPECT_EQ(gbytIicDat, expected);
  }
}

}  // namespace
