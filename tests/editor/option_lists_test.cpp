// The lists of the channel window's option pages: the FM-radio and two-tone grids, the key
// lists and the serial-number import, each against the image bytes it edits.
#include "chmem_window.h"

#include "core/chdisplay.h"
#include "core/serialno.h"
#include "support/channel_grid_user.h"
#include "support/dialogs.h"
#include "support/refused_files.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>

#include <optional>

namespace {

// A user's edit of a list grid cell: a click selects the cell, the next click on it opens its
// editor.
void typeInto(platform::FlexGrid& grid, int row, int col, const QString& text) {
  testing_support::clickCell(grid, row, col);
  testing_support::typeIntoGrid(grid, row, col, text);
}
void pickIn(platform::FlexGrid& grid, int row, int col, const QString& entry) {
  testing_support::clickCell(grid, row, col);
  testing_support::pickInGrid(grid, row, col, entry);
}

class OptionLists : public ChannelWindowTest {
 protected:
  frmChMem* w = nullptr;
  void SetUp() override {
    ChannelWindowTest::SetUp();
    w = &startUp();
  }
  void showPage(int page) {
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->sstabSetMode->setCurrentIndex(page);
    testing_support::settle();
  }
  static void putBytes(int address, std::vector<int> bytes) {
    for (int b : bytes) gbytIicDat[static_cast<std::size_t>(address++)] = static_cast<std::uint8_t>(b);
  }
  static std::vector<int> record(int n) { return imageBytes(0xE400 + 8 * (n - 1), 8); }
};

// ---- FM radio -------------------------------------------------------------------------------

TEST_F(OptionLists, FmChannelsShowTheImageAndStoreOnlyTheEditedRow) {
  platform::FlexGrid& g = *w->vsfgGridRadio;
  putBcd(0xE650, 8755000);                    // 87.55 MHz
  putBytes(0xE654, {0x12, 0xAB, 0x34, 0x56});  // no BCD
  putBcd(0xE658, 10800000);
  putBcd(0xE65C, 8690000);                    // below the band
  w->InitOpt();
  EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("87.5"));
  EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral(" "));
  EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("108.0"));
  EXPECT_EQ(g.TextMatrix(4, 1), QStringLiteral(" "));

  const struct { const char* entry; std::vector<int> stored; } picks[] = {
      {"87.0", {0x00, 0x00, 0x70, 0x08}},
      {"99.9", {0x00, 0x00, 0x99, 0x09}},
      {"108.0", {0x00, 0x00, 0x80, 0x10}},
      {" ", {0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const auto& p : picks) {
    ASSERT_TRUE(g.userEdit(6, 1, QLatin1String(p.entry)));
    EXPECT_EQ(imageBytes(0xE664, 4), p.stored) << p.entry;
  }
  // the other channels keep their bytes, also those the grid cannot show
  EXPECT_EQ(imageBytes(0xE650, 16),
            (std::vector<int>{0x00, 0x50, 0x75, 0x08, 0x12, 0xAB, 0x34, 0x56, 0x00, 0x00, 0x80, 0x10,
                              0x00, 0x00, 0x69, 0x08}));
  // an entry is rewritten as shown once its own row is edited
  ASSERT_TRUE(g.userEdit(1, 1, QStringLiteral("87.5")));
  EXPECT_EQ(imageBytes(0xE650, 4), (std::vector<int>{0x00, 0x00, 0x75, 0x08}));

  // picked from the cell's list as a user does
  showPage(2);
  pickIn(g, 7, 1, QStringLiteral("100.1"));
  EXPECT_EQ(imageBytes(0xE668, 4), (std::vector<int>{0x00, 0x00, 0x01, 0x10}));
  pickIn(g, 7, 1, QStringLiteral(" "));
  EXPECT_EQ(imageBytes(0xE668, 4), std::vector<int>(4, 0xFF));
}

// ---- two-tone list --------------------------------------------------------------------------

TEST_F(OptionLists, TwoToneLoadShowsValidTonesAndRepairsTheirTimes) {
  platform::FlexGrid& g = *w->vsfgGridTwoTone[0];
  putBytes(0xE400, {0xB8, 0x0B, 150, 0xB8, 0x0B, 5, 25, 0x5A});   // 300.0 Hz twice, 15 s, 2.5 s
  putBytes(0xE408, {0xB8, 0x0B, 30, 0xB8, 0x0B, 30, 10, 0x00});    // not in use
  putBytes(0xE410, {0x44, 0x0B, 150, 0x54, 0x79, 100, 25, 0x5A});  // 288.4 Hz (not shown), 3106.0 Hz
  w->InitOpt();
  const struct { int row; std::vector<const char*> cells; std::vector<int> stored; } rows[] = {
      {1, {"300.0", "1.0", "300.0", "0.5", "0.5"}, {0xB8, 0x0B, 10, 0xB8, 0x0B, 5, 5, 0x5A}},
      {2, {"", "", "", "", ""}, {0xB8, 0x0B, 30, 0xB8, 0x0B, 30, 10, 0x00}},
      {3, {"", "", "3106.0", "10.0", ""}, {0x44, 0x0B, 150, 0x54, 0x79, 100, 25, 0x5A}},
  };
  for (const auto& r : rows) {
    for (int c = 1; c <= 5; ++c)
      EXPECT_EQ(g.TextMatrix(r.row, c), QLatin1String(r.cells[static_cast<std::size_t>(c - 1)])) << r.row << "," << c;
    EXPECT_EQ(record(r.row), r.stored) << r.row;
  }
  // a second load changes nothing more
  const IicImage loaded = gbytIicDat;
  w->InitOpt();
  EXPECT_TRUE(gbytIicDat == loaded);
}

TEST_F(OptionLists, TwoToneTonesTakeTheirDefaultsAndLimits) {
  platform::FlexGrid& g = *w->vsfgGridTwoTone[0];
  const struct { int col; const char* typed; const char* cell; std::vector<int> stored; } cases[] = {
      {1, "abc", "1500.0", {0x98, 0x3A, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0x5A}},
      {1, "100", "350", {0xAC, 0x0D, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0x5A}},
      {1, "4000", "3000", {0x30, 0x75, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0x5A}},
      {1, "300000000", "1500.0", {0x98, 0x3A, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0x5A}},  // tenfold: no 32 bits
      {1, "1000.05", "1000.05", {0x10, 0x27, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0x5A}},   // 10000.5 -> 10000
      {3, "697", "697", {0xFF, 0xFF, 0xFF, 0x3A, 0x1B, 0x03, 0xFF, 0x5A}},
  };
  int row = 1;
  for (const auto& c : cases) {
    ASSERT_TRUE(g.userEdit(row, c.col, QLatin1String(c.typed)));
    EXPECT_EQ(g.TextMatrix(row, c.col), QLatin1String(c.cell)) << c.typed;
    EXPECT_EQ(g.TextMatrix(row, c.col + 1), QStringLiteral("0.3")) << c.typed;
    EXPECT_EQ(record(row), c.stored) << c.typed;
    ++row;
  }
  EXPECT_EQ(g.displayText(2, 1), QStringLiteral("350.0"));
}

TEST_F(OptionLists, TwoToneRowKeepsTimesAndIntervalWithItsTones) {
  platform::FlexGrid& g = *w->vsfgGridTwoTone[0];
  // record 1 holds 300.0 Hz, which loading shows; editing another record leaves it so
  putBytes(0xE400, {0xB8, 0x0B, 0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0x5A});
  // record 3 has tone A and a tone B the grid does not show, and an interval of 0.7 s
  putBytes(0xE410, {0x10, 0x27, 0x04, 0x10, 0x00, 0x04, 0x07, 0x5A});
  w->InitOpt();
  showPage(4);
  typeInto(g, 2, 1, QStringLiteral("1000"));
  EXPECT_EQ(record(2), (std::vector<int>{0x10, 0x27, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0x5A}));
  typeInto(g, 2, 3, QStringLiteral("1500"));
  EXPECT_EQ(g.TextMatrix(2, 5), QStringLiteral("0.3"));
  EXPECT_EQ(record(2), (std::vector<int>{0x10, 0x27, 0x03, 0x98, 0x3A, 0x03, 0x03, 0x5A}));
  pickIn(g, 2, 2, QStringLiteral("10.0"));
  pickIn(g, 2, 5, QStringLiteral("2.0"));
  EXPECT_EQ(record(2), (std::vector<int>{0x10, 0x27, 100, 0x98, 0x3A, 0x03, 20, 0x5A}));
  // without tone A, its time and the interval go
  typeInto(g, 2, 1, QString());
  EXPECT_EQ(g.TextMatrix(2, 2), QString());
  EXPECT_EQ(g.TextMatrix(2, 5), QString());
  EXPECT_EQ(record(2), (std::vector<int>{0xFF, 0xFF, 0xFF, 0x98, 0x3A, 0x03, 0xFF, 0x5A}));
  EXPECT_EQ(record(1), (std::vector<int>{0xB8, 0x0B, 0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0x5A}));

  // without any tone the record is no longer in use, and its interval byte stays
  EXPECT_EQ(g.TextMatrix(3, 3), QString());
  ASSERT_TRUE(g.userEdit(3, 1, QString()));
  EXPECT_EQ(record(3), (std::vector<int>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0xFF}));
  // the shown 300.0 Hz is stored at its limit once its own row is edited
  ASSERT_TRUE(g.userEdit(1, 2, QStringLiteral("0.5")));
  EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("350"));
  EXPECT_EQ(record(1), (std::vector<int>{0xAC, 0x0D, 0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0x5A}));
}

TEST_F(OptionLists, ListGridsStoreNothingWhileTheOptionsLoad) {
  const IicImage before = gbytIicDat;
  gintOptLoading = -1;
  w->vsfgGridRadio->userEdit(1, 1, QStringLiteral("88.0"));
  w->vsfgGridTwoTone[0]->userEdit(1, 1, QStringLiteral("1000"));
  gintOptLoading = 0;
  EXPECT_TRUE(gbytIicDat == before);
}

// ---- key lists ------------------------------------------------------------------------------

std::vector<int> ticked(const QListWidget& list) {
  std::vector<int> rows;
  for (int j = 0; j < list.count(); ++j)
    if (list.item(j)->checkState() == Qt::Checked) rows.push_back(j);
  return rows;
}

TEST_F(OptionLists, KeyListsLoadTheirFunctionAndRepairOneOutOfRange) {
  const struct { int list; int address; int stored; int shown; int count; } cases[] = {
      {0, 0xEC24, 16, 16, 17}, {1, 0xEC25, 20, 0, 17}, {2, 0xEC26, 15, 0, 15},
      {3, 0xEC27, 14, 14, 15}, {4, 0xEC36, 0xFF, 0, 15},
  };
  for (const auto& c : cases) gbytIicDat[static_cast<std::size_t>(c.address)] = static_cast<std::uint8_t>(c.stored);
  w->InitOpt();
  for (const auto& c : cases) {
    const QListWidget& list = *w->listSkKey[static_cast<std::size_t>(c.list)];
    EXPECT_EQ(list.count(), c.count) << c.list;
    EXPECT_EQ(list.currentRow(), c.shown) << c.list;
    EXPECT_EQ(ticked(list), std::vector<int>{c.shown}) << c.list;
    EXPECT_EQ(gbytIicDat[static_cast<std::size_t>(c.address)], c.shown) << c.list;
  }
  EXPECT_EQ(w->listSkKey[0]->item(0)->text(), QStringLiteral("1--Off"));
  EXPECT_EQ(w->listSkKey[0]->item(16)->text(), QStringLiteral("17--1750Hz"));
  EXPECT_EQ(w->listSkKey[4]->item(14)->text(), QStringLiteral("15--LED Switch"));
}

TEST_F(OptionLists, AKeyListKeepsOneTickOnTheChosenFunction) {
  QListWidget& list = *w->listSkKey[0];
  list.setCurrentRow(15);  // "16--Squelch Off Momentary"
  EXPECT_EQ(gbytIicDat[0xEC24], 15);
  EXPECT_EQ(ticked(list), std::vector<int>{15});

  // as a user does: a click on a function, its tick cleared again, the arrow keys
  showPage(2);
  list.scrollToItem(list.item(3));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(3)).center());
  EXPECT_EQ(gbytIicDat[0xEC24], 3);
  EXPECT_EQ(ticked(list), std::vector<int>{3});
  QTest::keyClick(list.viewport(), Qt::Key_Space);
  EXPECT_EQ(ticked(list), std::vector<int>{3});
  QTest::keyClick(list.viewport(), Qt::Key_Down);
  EXPECT_EQ(gbytIicDat[0xEC24], 4);
  EXPECT_EQ(ticked(list), std::vector<int>{4});
  list.item(9)->setCheckState(Qt::Checked);  // a second tick goes back to the chosen one
  EXPECT_EQ(ticked(list), std::vector<int>{4});

  // a list without a current item leaves its byte alone
  list.setCurrentRow(-1);
  list.item(7)->setCheckState(Qt::Checked);
  EXPECT_EQ(gbytIicDat[0xEC24], 4);
}

// Where a list draws the tick box of an item, as its delegate finds it for a click.
QRect tickBox(QListWidget& list, int row) {
  struct Delegate : QStyledItemDelegate {
    QStyleOptionViewItem option(QListWidget& list, int row) const {
      QStyleOptionViewItem o;
      o.initFrom(list.viewport());
      o.widget = &list;
      o.font = list.font();
      o.rect = list.visualItemRect(list.item(row));
      initStyleOption(&o, list.model()->index(row, 0));
      return o;
    }
  };
  const QStyleOptionViewItem o = Delegate().option(list, row);
  return list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, &list);
}

TEST_F(OptionLists, AClickOnAnItemsTickBoxChoosesIt) {
  const struct { int list; int address; } lists[] = {
      {0, 0xEC24}, {1, 0xEC25}, {2, 0xEC26}, {3, 0xEC27}, {4, 0xEC36},
  };
  showPage(2);
  // the lists the radio does not offer, shown here at the size they ask for, to be clicked as
  // the visible ones
  w->SSTab1->show();
  w->SSTab1->resize(w->SSTab1->sizeHint());
  w->SSTab1->raise();
  testing_support::settle();
  for (const auto& l : lists) {
    QListWidget& list = *w->listSkKey[static_cast<std::size_t>(l.list)];
    ASSERT_TRUE(list.isVisible()) << l.list;
    const auto byte = [&] { return static_cast<int>(gbytIicDat[static_cast<std::size_t>(l.address)]); };
    const int last = list.count() - 1;  // "17--1750Hz" or "15--LED Switch"
    for (int item : {last, 2, 2}) {     // the last a click on the item already ticked
      list.scrollToItem(list.item(item));
      const QRect box = tickBox(list, item);
      ASSERT_TRUE(box.isValid() && list.viewport()->rect().contains(box)) << l.list << " " << item;
      ASSERT_LT(box.right(), list.visualItemRect(list.item(item)).center().x()) << "the box before the text";
      QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
      testing_support::settle();
      EXPECT_EQ(byte(), item) << l.list;
      EXPECT_EQ(list.currentRow(), item) << l.list;
      EXPECT_EQ(ticked(list), std::vector<int>{item}) << l.list;
    }
  }
}

// ---- program password -----------------------------------------------------------------------

TEST_F(OptionLists, LoadingShowsThePasswordAndLeavesItsBytes) {
  // "Q", a code that shows as a space, "R", codes the table does not hold, and the two bytes
  // after the six codes
  const std::vector<int> stored = {'Q', 0, 1, 0, 'R', 0, 0xF4, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x12, 0x34};
  for (const char* before : {"XYZ", "Q R", ""}) {
    w->txtRdWrCode->setText(QLatin1String(before));
    putBytes(0xE780, stored);
    w->InitOpt();
    EXPECT_EQ(w->txtRdWrCode->text(), QStringLiteral("Q R")) << before;
    EXPECT_EQ(imageBytes(0xE780, 14), stored) << before;
  }
  // an edit stores what the box holds
  w->txtRdWrCode->setText(QStringLiteral("AB"));
  EXPECT_EQ(imageBytes(0xE780, 14),
            (std::vector<int>{'A', 0, 'B', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x12, 0x34}));
}

// ---- serial-number import -------------------------------------------------------------------

class SerialImport : public OptionLists {
 protected:
  QString file(const QByteArray& content, const char* name = "sn.ini") {
    const QString path = folder.path(QLatin1String(name));
    EXPECT_TRUE(testing_support::writeFile(path, content));
    return path;
  }
  void import(const QString& path) {
    testing_support::answerFileDialog(path);
    w->cmdImportSeq->click();
    testing_support::settle();
  }
  QString messageLine1() const { return w->txtPc[2]->text(); }
  bool stepping() const {
    return !w->cmdSeqSwitch[0]->isHidden() && !w->cmdSeqSwitch[1]->isHidden() && !w->chkAutoNextSn->isHidden();
  }
};

TEST_F(SerialImport, ListsTheNumbersAndCopiesTheChosenOneIntoTheMessage) {
  EXPECT_FALSE(w->txtSeqExample->isHidden());
  EXPECT_FALSE(stepping());
  import(file("[SerialNo]\n1=TV-2024-000123456789\n2=TV-2\n3=TV-3\n5=TV-5\n"));
  ASSERT_EQ(w->cboImportSeq->ListCount(), 3);
  EXPECT_EQ(w->cboImportSeq->List(1), QStringLiteral("0002 -- TV-2"));
  EXPECT_EQ(w->cboImportSeq->ListIndex(), 0);
  EXPECT_EQ(messageLine1(), QStringLiteral("TV-2024-00012345"));  // its first 16 characters
  EXPECT_EQ(imageBytes(0xE610, 4), (std::vector<int>{'T', 0, 'V', 0}));
  EXPECT_TRUE(stepping());
  EXPECT_TRUE(w->txtSeqExample->isHidden());

  const struct { int button; int chosen; const char* line1; } steps[] = {
      {0, 0, "TV-2024-00012345"},  // "<<" on the first does nothing
      {1, 1, "TV-2"}, {1, 2, "TV-3"},
      {1, 2, "TV-3"},  // ">>" on the last does nothing
      {0, 1, "TV-2"},
  };
  for (const auto& s : steps) {
    w->cmdSeqSwitch[static_cast<std::size_t>(s.button)]->click();
    EXPECT_EQ(w->cboImportSeq->ListIndex(), s.chosen);
    EXPECT_EQ(messageLine1(), QLatin1String(s.line1));
  }
  EXPECT_EQ(imageBytes(0xE610, 10), (std::vector<int>{'T', 0, 'V', 0, '-', 0, '2', 0, 0, 0}));
}

TEST_F(SerialImport, Key10000IsListedAndItsNumberCopiedWhole) {
  QByteArray content = "[SerialNo]\n";
  for (int k = 1; k <= 10000; ++k) content += QByteArray::number(k) + "=N" + QByteArray::number(k) + "\n";
  content += "10001=never read\n";
  import(file(content));
  ASSERT_EQ(w->cboImportSeq->ListCount(), 10000);
  w->cboImportSeq->setListIndex(9999);
  EXPECT_EQ(w->cboImportSeq->Text(), QStringLiteral("10000 -- N10000"));
  EXPECT_EQ(messageLine1(), QStringLiteral("N10000"));
  w->cmdSeqSwitch_Click(1);
  EXPECT_EQ(w->cboImportSeq->ListIndex(), 9999);
}

TEST_F(SerialImport, AnEmptyFileEmptiesTheListAndAWrongOneIsRefused) {
  import(file("[SerialNo]\n1=A1\n2=A2\n"));
  const QString gbk = file("[SerialNo]\n1=\xD6\xD0\xCE\xC4\n", "gbk.ini");
  testing_support::answerFileDialog(gbk);
  testing_support::answerMessageBox(QMessageBox::Ok);
  w->cmdImportSeq->click();
  ASSERT_EQ(testing_support::answeredMessages().size(), 1);
  EXPECT_TRUE(testing_support::answeredMessages().first().contains(gbk));
  EXPECT_EQ(w->cboImportSeq->ListCount(), 2);  // the list stays as it was
  EXPECT_EQ(messageLine1(), QStringLiteral("A1"));

  testing_support::cancelDialog();
  w->cmdImportSeq->click();
  EXPECT_EQ(w->cboImportSeq->ListCount(), 2);

  // an empty file empties the list; the example comes back only when nothing was chosen before
  import(file(""));
  EXPECT_EQ(w->cboImportSeq->ListCount(), 0);
  EXPECT_FALSE(stepping());
  EXPECT_TRUE(w->txtSeqExample->isHidden());
  import(file("[SerialNo]\n"));
  EXPECT_FALSE(w->txtSeqExample->isHidden());
  EXPECT_EQ(messageLine1(), QStringLiteral("A1"));
  w->cmdSeqSwitch_Click(1);  // nothing to step through
  EXPECT_EQ(messageLine1(), QStringLiteral("A1"));
  EXPECT_EQ(testing_support::pendingAnswers(), 0);
}

// A file that is not read (what is there is no regular file, may not be read, is gone by the
// time it is read, is far larger than a list can be, or fails otherwise) is named with why in
// the UI language, and the list keeps what it held.
TEST_F(SerialImport, AFileNotReadIsToldInTheUiLanguage) {
  import(file("[SerialNo]\n1=A1\n"));
  const QByteArray list = "[SerialNo]\n1=B1\n";
  const QString path = file(list, "refused.ini");
  const qint64 size = 300LL << 20;  // sparse
  const char* headings[] = {"无法读取序列号文件，没有导入：\n", "無法讀取序號檔案，沒有匯入：\n",
                            "The serial-number file could not be read and was not imported:\n"};
  testing_support::forEachRefusal({}, [&](testing_support::FileRefusal kind, int language) {
    gintLanguage = static_cast<std::int16_t>(language);
    modSoftFace::InitSoftFaceStr();
    ASSERT_TRUE(testing_support::writeFile(path, list));
    testing_support::clearAnswers();
    std::optional<testing_support::RefusedFile> refused;
    testing_support::answerFileDialogRefused(path, refused, kind, list, size);
    testing_support::answerMessageBox(QMessageBox::Ok);
    w->cmdImportSeq->click();
    ASSERT_TRUE(refused && refused->made());
    refused.reset();
    EXPECT_EQ(testing_support::answeredMessages(),
              QStringList{QString::fromUtf8(headings[language - 1]) + path + u'\n' +
                          testing_support::reasonText(kind, language, size, modSerialNo::kMaxFileBytes)});
    EXPECT_EQ(w->cboImportSeq->ListCount(), 1);
    EXPECT_EQ(messageLine1(), QStringLiteral("A1"));
  });
}

}  // namespace
