// The service window's memory grids and the range fill dialog, run for real on the offscreen
// platform: conversions, the address mapping, edits typed into the grids, cell tips, the change
// marking and the range fill.
#include "factory/memorygrid.h"
#include "service_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <limits>

namespace {

using memorygrid::View;

// The expected texts show H_To_B's rule: each hex digit becomes four binary digits and any other
// character is dropped, so "0x1F" gives 0000, then 0001 for 1, then 1111 for F.
TEST(GridConversions, GiveTheWorkedResults) {
  EXPECT_EQ(frmMain::H_To_B(QStringLiteral("1g")), QStringLiteral("0001"));
  EXPECT_EQ(frmMain::H_To_B(QStringLiteral("12")), QStringLiteral("00010010"));
  EXPECT_EQ(frmMain::H_To_B(QStringLiteral("0x1F")), QStringLiteral("000000011111"));  // the x is skipped
  EXPECT_EQ(frmMain::H_To_B(QString()), QString());
  // B_To_D adds the binary digits as powers of two, so "00010010" is 16 + 2 = 18.
  EXPECT_EQ(frmMain::B_To_D(QStringLiteral("00010010")), 18);
  EXPECT_EQ(frmMain::B_To_D(QStringLiteral("101")), 5);
  EXPECT_EQ(frmMain::B_To_D(QStringLiteral("1x1")), 5);  // a non-digit counts 0
  // A number past a Long stays at the largest one instead of wrapping round.
  EXPECT_EQ(frmMain::B_To_D(QString(40, u'1')), std::numeric_limits<std::int32_t>::max());
  // B_To_BitShow labels the bits from the highest down and puts three spaces between the two
  // groups of four, so a four-digit input starts with two spaces and then B3.
  EXPECT_EQ(frmMain::B_To_BitShow(QStringLiteral("00010010")), QStringLiteral("B7:0 B6:0 B5:0 B4:1   B3:0 B2:0 B1:1 B0:0 "));
  EXPECT_EQ(frmMain::B_To_BitShow(QStringLiteral("1010")), QStringLiteral("  B3:1 B2:0 B1:1 B0:0 "));
  EXPECT_EQ(frmMain::B_To_BitShow(QString()), QString());
}

// CellValue returns whether it stored a byte; a text above 0xFF, such as "100", is refused. " 1 2"
// reads as 0x12 because spaces are ignored, while "g1" stores 0.
TEST(GridConversions, CellTextsReadAsOneByte) {
  struct Case {
    const char16_t* text;
    bool stored;
    int value;
  };
  const Case cases[] = {{u"a", true, 0x0A}, {u"7", true, 0x07}, {u"", true, 0},      {u"1g", true, 0x01},
                        {u" 1 2", true, 0x12}, {u"g1", true, 0}, {u"ff", true, 0xFF}, {u"100", false, 0},
                        {u"FFFFFFFFFFFF", false, 0}};
  for (const Case& c : cases) {
    // 0x5A acts as a marker, so a refused text must leave it in place.
    std::uint8_t value = 0x5A;
    EXPECT_EQ(memorygrid::CellValue(QString::fromUtf16(c.text), &value), c.stored) << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(value, c.stored ? c.value : 0x5A) << QString::fromUtf16(c.text).toStdString();
  }
}

// Starts the service window and waits until it is exposed on screen, so the key and mouse events
// sent below reach its grids.
class Grids : public ServiceWindow {
 protected:
  frmMain* w = nullptr;
  void SetUp() override {
    ServiceWindow::SetUp();
    w = &startUp();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  }
  // The model has no heading row or address column, so address 0x23 is model index (2, 3), while
  // Row() and Col() for that cell report 3 and 4.
  static QColor ink(const View* grid, int address) {
    return grid->model()->index(address / 16, address % 16).data(Qt::ForegroundRole).value<QColor>();
  }
  // The open cell editor of a grid.
  static QWidget* editorOf(View* grid) {
    // Returns the visible line editor when a cell is being edited, or the grid itself otherwise,
    // so keys always go somewhere.
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) return e;
    return grid;
  }
  // Types text into a cell as a user does: the cell made current, the text typed, Enter.
  static void typeInto(View* grid, int address, const QString& text) {
    // Makes the grid's tab current first, because a hidden grid cannot take focus or open an
    // editor.
    frmMain::get().sstabData->setCurrentWidget(grid);
    grid->activateWindow();
    grid->setFocus();
    grid->select(memorygrid::rowOf(address), memorygrid::colOf(address));
    // An empty text cannot be typed, so F2 opens the editor and Ctrl+A then Delete empty it.
    if (text.isEmpty()) {
      QTest::keyClick(grid, Qt::Key_F2);
      QTest::keyClick(editorOf(grid), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(editorOf(grid), Qt::Key_Delete);
    } else {
      // The first character, typed on the grid, opens the editor; the rest of the text goes into
      // that editor.
      QTest::keyClicks(grid, text.left(1));
      if (text.size() > 1) QTest::keyClicks(editorOf(grid), text.mid(1));
    }
    QTest::keyClick(editorOf(grid), Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor closes a moment after Enter
  }
};

// The row counts include the heading row. Flash has 0x10000 / 16 = 4096 rows plus 1, In Ram has
// 256 / 16 + 1 = 17, and Ext Ram has 0xB00 / 16 + 1 = 177. Each grid has 17 columns: the address
// column plus 16 bytes.
TEST_F(Grids, MapAddressesToCellsBothWaysAtEachEnd) {
  struct Case {
    View* grid;
    int rows;
    int address;
    int row;
    int col;
    const char* heading;
  };
  const Case cases[] = {{w->vsfgGridFlash, 4097, 0x0000, 1, 1, "0000"},    {w->vsfgGridFlash, 4097, 0xFFFF, 4096, 16, "FFF0"},
                        {w->vsfgGridInRam, 17, 0x30, 4, 1, "0030"},        {w->vsfgGridInRam, 17, 0xFF, 16, 16, "00F0"},
                        {w->vsfgGridExtRam, 177, 0x000, 1, 1, "0000"},     {w->vsfgGridExtRam, 177, 0xAFF, 176, 16, "0AF0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.grid->Rows(), c.rows);
    EXPECT_EQ(c.grid->Cols(), 17);
    EXPECT_EQ(memorygrid::rowOf(c.address), c.row);
    EXPECT_EQ(memorygrid::colOf(c.address), c.col);
    EXPECT_EQ(memorygrid::addressOf(c.row, c.col), c.address);
    EXPECT_EQ(c.grid->TextMatrix(c.row, 0), QString::fromLatin1(c.heading));
  }
  EXPECT_EQ(w->vsfgGridFlash->TextMatrix(0, 0), QStringLiteral("Addr"));
  EXPECT_EQ(w->vsfgGridFlash->TextMatrix(0, 16), QStringLiteral("F"));

  // The cell at the far end shows that byte and only that one.
  gbytIicDat[0xFFFF] = 0x3C;
  gbytExtRamDat[0xAFF] = 0x7E;
  w->ExtRamDatToGrid(0xAFF, 0xAFF);
  EXPECT_EQ(w->vsfgGridFlash->TextMatrix(4096, 16), QStringLiteral("3C"));
  EXPECT_EQ(w->vsfgGridExtRam->TextMatrix(176, 16), QStringLiteral("7E"));
  // Only 0xAFF was refreshed, so the cell next to it stays empty.
  EXPECT_EQ(w->vsfgGridExtRam->TextMatrix(176, 15), QString());
  // A RAM range past the image is held within it.
  w->InRamDatToGrid(0xF0, 0x1FF);
  EXPECT_EQ(w->vsfgGridInRam->TextMatrix(16, 16), QStringLiteral("00"));
}

// The handler is counted in faces, so the number of times an edit passes to the alignment display
// can be checked.
TEST_F(Grids, EditsReachTheirImages) {
  int faces = 0;
  gintTmOn = -1;
  modAdjMode::SetAdjDatToFaceHandler([&faces] { ++faces; });

  // Flash: the byte is stored, the cell shows two digits, the alignment display follows.
  typeInto(w->vsfgGridFlash, 0xE907, QStringLiteral("2b"));
  EXPECT_EQ(gbytIicDat[0xE907], 0x2B);
  EXPECT_EQ(w->vsfgGridFlash->TextMatrix(memorygrid::rowOf(0xE907), memorygrid::colOf(0xE907)), QStringLiteral("2B"));
  EXPECT_EQ(faces, 1);

  // InRam: "a" typed over "0A" stores 0x0A and shows "0A".
  gbytInRamDat[0x40] = 0x0A;
  w->InRamDatToGrid(0x30, 0xFF);
  w->SaveInRamGridText();
  gbytInRamDat[0x40] = 0x00;  // so the store shows
  typeInto(w->vsfgGridInRam, 0x40, QStringLiteral("a"));
  EXPECT_EQ(gbytInRamDat[0x40], 0x0A);
  EXPECT_EQ(w->vsfgGridInRam->TextMatrix(5, 1), QStringLiteral("0A"));

  // ExtRam: "7" into an empty cell stores 0x07 and shows "07"; an emptied cell stores 0.
  typeInto(w->vsfgGridExtRam, 0x123, QStringLiteral("7"));
  EXPECT_EQ(gbytExtRamDat[0x123], 0x07);
  EXPECT_EQ(w->vsfgGridExtRam->TextMatrix(memorygrid::rowOf(0x123), memorygrid::colOf(0x123)), QStringLiteral("07"));
  gbytExtRamDat[0x200] = 0x12;
  w->ExtRamDatToGrid(0x200, 0x200);
  typeInto(w->vsfgGridExtRam, 0x200, QString());
  EXPECT_EQ(gbytExtRamDat[0x200], 0x00);
  EXPECT_EQ(w->vsfgGridExtRam->TextMatrix(memorygrid::rowOf(0x200), 1), QStringLiteral("00"));
}

// "123" is above 0xFF, so it is refused. The byte keeps 0x5A and the cell at row 17, column 1
// shows it again.
TEST_F(Grids, ATextAboveFFIsRefusedAndTheCellShowsItsByteAgain) {
  gbytIicDat[0x0100] = 0x5A;
  typeInto(w->vsfgGridFlash, 0x0100, QStringLiteral("123"));
  EXPECT_EQ(gbytIicDat[0x0100], 0x5A);
  EXPECT_EQ(gbytIicDat[0x0101], 0x00);  // nothing spills into the next byte
  EXPECT_EQ(w->vsfgGridFlash->TextMatrix(memorygrid::rowOf(0x100), 1), QStringLiteral("5A"));

  gbytInRamDat[0x80] = 0x11;
  w->InRamDatToGrid(0x80, 0x80);
  typeInto(w->vsfgGridInRam, 0x80, QStringLiteral("FFF"));
  EXPECT_EQ(gbytInRamDat[0x80], 0x11);
  EXPECT_EQ(w->vsfgGridInRam->TextMatrix(memorygrid::rowOf(0x80), 1), QStringLiteral("11"));
}

// Cell (1, 6) is address (1 - 1) * 16 + (6 - 1) = 5. Its tip gives the address without leading
// zeros, the binary digits, the bit labels and the decimal value, and it appears in three places:
// the grid, the model's tooltip and txtAddrNote.
TEST_F(Grids, TheTipDescribesTheCellUnderThePointer) {
  gbytIicDat[0x0005] = 0x12;
  w->GridFlashCellTipHint(1, 6);
  const QString tip = QStringLiteral("0x5 二进制:00010010  B7:0 B6:0 B5:0 B4:1   B3:0 B2:0 B1:1 B0:0   十进制18  \r\n");
  EXPECT_EQ(w->vsfgGridFlash->grid().tip(), tip);
  EXPECT_EQ(w->vsfgGridFlash->model()->index(0, 0).data(Qt::ToolTipRole).toString(), tip);
  EXPECT_EQ(w->txtAddrNote->toPlainText().trimmed(), tip.trimmed());
  EXPECT_EQ(w->vsfgGridFlash->Row(), 1);
  EXPECT_EQ(w->vsfgGridFlash->Col(), 6);

  // The heading row, the address column and -1 do nothing; an empty cell becomes current and
  // the tip stays.
  w->GridFlashCellTipHint(0, 3);
  w->GridFlashCellTipHint(2, 0);
  w->GridFlashCellTipHint(-1, -1);
  EXPECT_EQ(w->vsfgGridFlash->Col(), 6);
  // In Ram cell (4, 1) is address 0x30. Before the grid is refreshed it is empty, so it becomes
  // current but the earlier tip stays.
  w->GridInRamCellTipHint(4, 1);
  EXPECT_EQ(w->vsfgGridInRam->Row(), 4);
  EXPECT_EQ(w->txtAddrNote->toPlainText().trimmed(), tip.trimmed());
  gbytInRamDat[0x30] = 0x01;
  w->InRamDatToGrid(0x30, 0x30);
  w->GridInRamCellTipHint(4, 1);
  EXPECT_TRUE(w->txtAddrNote->toPlainText().startsWith(QStringLiteral("0x30 二进制:00000001")));

  // The real pointer: moving over a cell describes it.
  View* g = w->vsfgGridFlash;
  g->scrollToTop();
  gbytIicDat[0x0023] = 0xA0;
  // The model index (2, 3) under the pointer is address 0x23, which shows as grid row 3 and column
  // 4.
  QTest::mouseMove(g->viewport(), g->visualRect(g->model()->index(2, 3)).center());
  EXPECT_EQ(g->Row(), 3);
  EXPECT_EQ(g->Col(), 4);
  EXPECT_TRUE(w->txtAddrNote->toPlainText().startsWith(QStringLiteral("0x23 二进制:10100000")));
}

// Typing "7" at address 0 opens an editor there. A pointer move to address 0x22 changes the tip
// but must not move the current cell or close the edit.
TEST_F(Grids, MovingThePointerLeavesAnOpenEditAlone) {
  View* g = w->vsfgGridFlash;
  g->scrollToTop();
  g->setFocus();
  g->select(1, 1);
  gbytIicDat[0x0022] = 0x44;
  QTest::keyClicks(g, QStringLiteral("7"));
  ASSERT_TRUE(g->isEditing());
  // the pointer moves with no button held (whatever an earlier test left in QTest's mouse state)
  const QPointF to = g->visualRect(g->model()->index(2, 2)).center();
  // The move event is built by hand with no button held, so it carries no button state left in
  // QTest's mouse state by an earlier test.
  QMouseEvent move(QEvent::MouseMove, to, g->viewport()->mapToGlobal(to), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(g->viewport(), &move);
  EXPECT_TRUE(g->isEditing());
  EXPECT_EQ(g->Row(), 1);
  EXPECT_EQ(g->Col(), 1);
  EXPECT_TRUE(w->txtAddrNote->toPlainText().startsWith(QStringLiteral("0x22 ")));  // the tip follows
  QTest::keyClicks(editorOf(g), QStringLiteral("E"));
  QTest::keyClick(editorOf(g), Qt::Key_Return);
  QCoreApplication::processEvents();
  // "7" and "E" together make 0x7E.
  EXPECT_EQ(gbytIicDat[0x0000], 0x7E);  // the whole text reached the cell it was typed into
  EXPECT_EQ(gbytIicDat[0x0022], 0x44);
}

// ShowIicDatChange compares the image with gbytIicDatShow. Only the bytes that differ turn red,
// and earlier marks are cleared, so the red count must equal each case's change count.
TEST_F(Grids, TheMarkingShowsExactlyTheBytesChangedSinceTheLastScan) {
  View* g = w->vsfgGridFlash;
  struct Case {
    std::vector<int> changes;
  };
  const Case cases[] = {{{0x0010, 0x1234}}, {{0x0000}}, {{0xFFFF}}, {{0x0005, 0x8000, 0xFFFE}}};
  modGridFlash::ShowIicDatChange();  // an image of zeros: nothing to mark
  EXPECT_EQ(ink(g, 0x0010), QColor(0, 0, 0));
  // The written values count up from 1, so each write gives a nonzero byte that differs from the
  // zero already stored there.
  std::uint8_t value = 1;
  for (const Case& c : cases) {
    for (int a : c.changes) gbytIicDat[static_cast<std::size_t>(a)] = value++;
    modGridFlash::ShowIicDatChange();
    int red = 0;
    for (int a = 0; a < kImageSize; ++a)
      if (ink(g, a) == QColor(255, 0, 0)) ++red;
    EXPECT_EQ(red, static_cast<int>(c.changes.size()));
    for (int a : c.changes) EXPECT_EQ(ink(g, a), QColor(255, 0, 0)) << a;
    // Each case lists its changes in ascending order, so the last one is the highest; the view
    // makes it current and scrolls it into sight.
    const int highest = c.changes.back();
    EXPECT_EQ(g->Row(), memorygrid::rowOf(highest));
    EXPECT_EQ(g->Col(), memorygrid::colOf(highest));
    EXPECT_TRUE(g->viewport()->rect().intersects(g->visualRect(g->model()->index(highest / 16, highest % 16))));
    // arg gives lower-case hex digits. toUpper then also turns the "x" into "X", and replace turns
    // it back, so for 0xFFFE the expected start is "0xFFFE ".
    EXPECT_TRUE(w->txtAddrNote->toPlainText().startsWith(QStringLiteral("0x%1 ").arg(highest, 0, 16).toUpper().replace(u'X', u'x')));
  }
  // A scan without changes touches neither colours nor view.
  g->select(1, 1);
  modGridFlash::ShowIicDatChange();
  EXPECT_EQ(ink(g, 0xFFFE), QColor(255, 0, 0));
  EXPECT_EQ(g->Row(), 1);
}

// gbytIicDatShow starts as zeros, so every 0xFF written here counts as a change. 0xC801 = 51201 =
// 3 * 17067 and 0xFFFF = 65535 = 3 * 21845, so all four probed addresses are multiples of 3 and
// must be red.
TEST_F(Grids, TheFirstScanMarksEveryByteThatIsNotZero) {
  for (int a = 0; a < kImageSize; a += 3) gbytIicDat[static_cast<std::size_t>(a)] = 0xFF;
  modGridFlash::ShowIicDatChange();
  for (int a : {0, 3, 0xC801, 0xFFFF}) EXPECT_EQ(ink(w->vsfgGridFlash, a), a % 3 ? QColor(0, 0, 0) : QColor(255, 0, 0)) << a;
  EXPECT_EQ(w->vsfgGridFlash->Row(), memorygrid::rowOf(0xFFFF));
  EXPECT_EQ(modGridFlash::gbytIicDatShow, gbytIicDat);
}

// Data tabs 1 and 2 and control tabs 1 and 2 follow each other, but control tab 3 leaves the data
// tab where it was.
TEST_F(Grids, LinkedTabsFollowEachOther) {
  w->sstabData->setCurrentIndex(2);
  EXPECT_EQ(w->sstabCtl->currentIndex(), 2);
  w->sstabCtl->setCurrentIndex(1);
  EXPECT_EQ(w->sstabData->currentIndex(), 1);
  w->sstabCtl->setCurrentIndex(3);  // "Control" leaves the data tab
  EXPECT_EQ(w->sstabData->currentIndex(), 1);
}

// ---------------------------------------------------------------- range fill

class RangeFill : public Grids {
 protected:
  // The range fill dialog is opened through the service window's button, and the fixture checks
  // that it loaded.
  frmPartFill* f = nullptr;
  QList<std::pair<int, int>> flashRefreshes;
  int faces = 0;
  void SetUp() override {
    Grids::SetUp();
    gintTmOn = -1;
    modAdjMode::SetAdjDatToFaceHandler([this] { ++faces; });
    w->cmdPartFill->click();
    f = frmPartFill::ifLoaded();
    ASSERT_NE(f, nullptr);
  }
  // The image index picks the option button: 0 for Flash, 1 for In Ram, 2 for Ext Ram.
  void fill(int image, const QString& value, const QString& base, const QString& first, const QString& last) {
    f->optGridFlashRam.at(static_cast<std::size_t>(image))->setChecked(true);
    f->txtFillData->setText(value);
    f->cboFillData->setCurrentText(base);
    f->txtStartAddr->setText(first);
    f->txtEndAddr->setText(last);
    f->cmdFillData->click();
  }
  template <std::size_t N>
  static int count(const std::array<std::uint8_t, N>& bytes, std::uint8_t value) {
    return static_cast<int>(std::count(bytes.begin(), bytes.end(), value));
  }
};

TEST_F(RangeFill, OpensWithTheRememberedRange) {
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->txtStartAddr->text(), QStringLiteral("C800"));
  EXPECT_EQ(f->txtEndAddr->text(), QStringLiteral("FFFF"));
  EXPECT_EQ(f->cboFillData->currentText(), QStringLiteral("H"));
  EXPECT_TRUE(f->optGridFlashRam[0]->isChecked());
  // Typed as "30" and "aff", the range must come back as four upper-case digits even after the
  // service window is unloaded and loaded again.
  f->txtStartAddr->setText(QStringLiteral("30"));
  f->txtEndAddr->setText(QStringLiteral("aff"));
  f->close();
  // Closing the dialog only schedules its deletion, so deferred deletes are run before loaded() is
  // checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmPartFill::loaded());
  // Loading the service window again keeps the range too.
  frmMain::unload();
  frmMain::get().cmdPartFill->click();
  EXPECT_EQ(frmPartFill::get().txtStartAddr->text(), QStringLiteral("0030"));
  EXPECT_EQ(frmPartFill::get().txtEndAddr->text(), QStringLiteral("0AFF"));
}

TEST_F(RangeFill, FillsWholePartialReversedAndOutOfBoundsRanges) {
  struct Case {
    int image;
    const char16_t* first;
    const char16_t* last;
    int firstFilled;
    int lastFilled;  // -1: nothing
  };
  // The expected count is last - first + 1. For example, C800 to CFFF fills 0x800 = 2048 bytes,
  // and FFF0 to 1FFFF is held to FFFF, which fills 16.
  const Case cases[] = {
      {0, u"0000", u"FFFF", 0x0000, 0xFFFF},  // whole Flash
      {0, u"C800", u"CFFF", 0xC800, 0xCFFF},  // part of it
      {0, u"CFFF", u"C800", 0, -1},           // reversed: nothing
      {0, u"FFF0", u"1FFFF", 0xFFF0, 0xFFFF}, // past the end: held within the image
      {1, u"00", u"FF", 0x00, 0xFF},          // In Ram, its unexchanged bytes included
      {2, u"A00", u"FFFF", 0xA00, 0xAFF},     // Ext Ram past its end
      {2, u"B00", u"C00", 0, -1},             // Ext Ram wholly outside
  };
  for (const Case& c : cases) {
    gbytIicDat.fill(0);
    gbytInRamDat.fill(0);
    gbytExtRamDat.fill(0);
    faces = 0;
    fill(c.image, QStringLiteral("5A"), QStringLiteral("H"), QString::fromUtf16(c.first), QString::fromUtf16(c.last));
    const int expected = c.lastFilled < 0 ? 0 : c.lastFilled - c.firstFilled + 1;
    const int filled = c.image == 0 ? count(gbytIicDat, 0x5A) : c.image == 1 ? count(gbytInRamDat, 0x5A) : count(gbytExtRamDat, 0x5A);
    EXPECT_EQ(filled, expected) << QString::fromUtf16(c.first).toStdString();
    // The other two images must hold no 0x5A at all, which shows that a fill touches only the
    // image that was chosen.
    const int others = c.image == 0 ? count(gbytInRamDat, 0x5A) + count(gbytExtRamDat, 0x5A)
                                    : count(gbytIicDat, 0x5A) + (c.image == 1 ? count(gbytExtRamDat, 0x5A) : count(gbytInRamDat, 0x5A));
    EXPECT_EQ(others, 0);
    if (c.lastFilled >= 0) {
      View* g = w->memoryGrid(c.image + 1);
      EXPECT_EQ(g->TextMatrix(memorygrid::rowOf(c.firstFilled), memorygrid::colOf(c.firstFilled)), QStringLiteral("5A"));
      EXPECT_EQ(g->TextMatrix(memorygrid::rowOf(c.lastFilled), memorygrid::colOf(c.lastFilled)), QStringLiteral("5A"));
      EXPECT_EQ(w->sstabData->currentIndex(), c.image);
    }
    // The handler runs only for a Flash fill that wrote at least one byte.
    EXPECT_EQ(faces, c.image == 0 && c.lastFilled >= 0 ? 1 : 0);
  }
}

TEST_F(RangeFill, ValuesAreReadByTheirBaseAndHeldWithinAByte) {
  struct Case {
    const char16_t* text;
    const char* base;
    int value;
  };
  // Values above a byte are held at 255, and a negative or unreadable text gives 0. "101" in base
  // B is 5, and "12.7" in base D drops the fraction.
  const Case cases[] = {{u"FF", "H", 255}, {u"300", "D", 255}, {u"1FF", "H", 255}, {u"101", "B", 5},
                        {u"0x1F", "H", 31}, {u"-5", "D", 0},   {u"zz", "H", 0},    {u"FFFFFFFFFFFF", "H", 255},
                        {u"12.7", "D", 12}};
  for (const Case& c : cases) {
    // 0xEE is written first so that a fill resulting in 0 still shows.
    gbytIicDat[0xC800] = 0xEE;
    fill(0, QString::fromUtf16(c.text), QString::fromLatin1(c.base), QStringLiteral("C800"), QStringLiteral("C800"));
    EXPECT_EQ(gbytIicDat[0xC800], c.value) << QString::fromUtf16(c.text).toStdString();
  }
}

TEST_F(RangeFill, ChoosingARamHoldsTheBoxesWithinIt) {
  // Choosing In Ram resets the boxes to 30 to FF, so the fill leaves 0x2F alone. That byte sits in
  // row 3, column 16, which stays empty.
  f->optGridFlashRam[1]->setChecked(true);
  EXPECT_EQ(f->txtStartAddr->text(), QStringLiteral("30"));
  EXPECT_EQ(f->txtEndAddr->text(), QStringLiteral("FF"));
  EXPECT_EQ(w->sstabData->currentIndex(), 1);
  f->txtFillData->setText(QStringLiteral("00"));
  gbytInRamDat.fill(0x77);
  f->cmdFillData->click();
  EXPECT_EQ(gbytInRamDat[0x2F], 0x77);
  EXPECT_EQ(gbytInRamDat[0x30], 0x00);
  EXPECT_EQ(w->vsfgGridInRam->TextMatrix(16, 16), QStringLiteral("00"));
  EXPECT_EQ(w->vsfgGridInRam->TextMatrix(3, 16), QString());  // 0x2F not filled

  f->txtStartAddr->setText(QStringLiteral("C800"));
  f->txtEndAddr->setText(QStringLiteral("FFFF"));
  // Choosing Ext Ram replaces the Flash range with 000 to AFF and moves the control tab to 2.
  f->optGridFlashRam[2]->setChecked(true);
  EXPECT_EQ(f->txtStartAddr->text(), QStringLiteral("000"));
  EXPECT_EQ(f->txtEndAddr->text(), QStringLiteral("AFF"));
  EXPECT_EQ(w->sstabCtl->currentIndex(), 2);
}

}  // namespace
