// Tones typed or picked in the combo that a click on a tone cell shows, committed into the
// channel's record.
#include "chmem_window.h"

#include "core/tones.h"
#include "support/channel_grid_user.h"

#include <QAbstractItemView>
#include <QScrollBar>

namespace {

using testing_support::clickCell;
using testing_support::typeTone;

// The two tone bytes of a channel's record: RX (which 0) or TX (1), low byte first.
std::vector<int> toneBytes(int channel, int which) {
  return imageBytes(chRecordAddress(channel) + 8 + 2 * which, 2);
}

TEST_F(ChannelGridTest, TypedTonesTakeTheirAcceptedForm) {
  const struct { const char* typed; const char* stored; int low, high; } cases[] = {
      {"88.5", "88.5", 0x75, 0x03},   {"885", "None", 0xFF, 0xFF},
      {"88.25", "88.2", 0x72, 0x03},  {"88.75", "88.8", 0x78, 0x03},  // halves to the even tenth
      {"88.44", "88.4", 0x74, 0x03},  {"60", "60.0", 0x58, 0x02},
      {"265", "265.0", 0x5A, 0x0A},   {"265.1", "D265N", 0xB5, 0x28},
      {"1234", "D123N", 0x53, 0x28},  {"100", "100.0", 0xE8, 0x03},
      {"023", "D023N", 0x13, 0x28},   {"023I", "D023I", 0x13, 0xA8},
      {"023i", "D023I", 0x13, 0xA8},  {"D023", "D023N", 0x13, 0x28},
      {"D023n", "D023N", 0x13, 0x28}, {"D023X", "D023N", 0x13, 0x28},
      {"D754I", "D754I", 0xEC, 0xA9}, {"D028N", "None", 0xFF, 0xFF},
      {"d023I", "None", 0xFF, 0xFF},  {"23", "None", 0xFF, 0xFF},
      {"", "None", 0xFF, 0xFF},
  };
  for (const auto& c : cases) {
    typeTone(*w, 1, 3, QString::fromUtf8(c.typed));
    w->cboGridChCtdcs_LostFocus();
    EXPECT_EQ(gstrChCtdcs[1][0], QLatin1String(c.stored)) << c.typed;
    EXPECT_EQ(grid().TextMatrix(1, 3), QLatin1String(c.stored)) << c.typed;
    EXPECT_EQ(toneBytes(1, 0), (std::vector<int>{c.low, c.high})) << c.typed;
    EXPECT_FALSE(w->cboGridChCtdcs->isVisible()) << c.typed;
  }
  // an accepted entry is shown in its accepted form, one that is not stays as typed
  typeTone(*w, 1, 3, QStringLiteral("d023n"));
  w->cboGridChCtdcs_LostFocus();
  EXPECT_EQ(w->cboGridChCtdcs->currentText(), QStringLiteral("d023n"));
  typeTone(*w, 1, 3, QStringLiteral("67"));
  w->cboGridChCtdcs_LostFocus();
  EXPECT_EQ(w->cboGridChCtdcs->currentText(), QStringLiteral("67.0"));
}

TEST_F(ChannelGridTest, ANumberTooLargeForAToneIsNoTone) {
  typeTone(*w, 1, 3, QStringLiteral("99999999999"));
  w->cboGridChCtdcs_LostFocus();
  EXPECT_EQ(gstrChCtdcs[1][0], QStringLiteral("None"));
  EXPECT_EQ(toneBytes(1, 0), (std::vector<int>{0xFF, 0xFF}));
  EXPECT_FALSE(w->cboGridChCtdcs->isVisible());
}

TEST_F(ChannelGridTest, AToneCanBeTypedRightAfterTheClickThatShowsTheCombo) {
  clickCell(grid(), 4, 3);
  ASSERT_TRUE(w->cboGridChCtdcs->isVisible());
  EXPECT_TRUE(w->cboGridChCtdcs->hasFocus());
  // what is typed replaces the tone shown
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("88.5"));
  clickCell(grid(), 1, 7);
  EXPECT_EQ(gstrChCtdcs[4][0], QStringLiteral("88.5"));
  EXPECT_EQ(toneBytes(4, 0), (std::vector<int>{0x75, 0x03}));
}

TEST_F(ChannelGridTest, ANewReceiveToneIsTakenForTransmitAndATransmitToneStaysItsOwn) {
  // channel 4: D023N / D023I; an RX tone left as it was keeps the TX tone apart
  typeTone(*w, 4, 3, QStringLiteral("D023N"));
  w->cboGridChCtdcs_LostFocus();
  EXPECT_EQ(gstrChCtdcs[4][1], QStringLiteral("D023I"));
  EXPECT_EQ(toneBytes(4, 1), (std::vector<int>{0x13, 0xA8}));
  typeTone(*w, 4, 3, QStringLiteral("100"));
  w->cboGridChCtdcs_LostFocus();
  EXPECT_EQ(grid().TextMatrix(4, 4), QStringLiteral("100.0"));
  EXPECT_EQ(toneBytes(4, 1), (std::vector<int>{0xE8, 0x03}));
  typeTone(*w, 4, 4, QStringLiteral("D754I"));
  w->cboGridChCtdcs_LostFocus();
  EXPECT_EQ(gstrChCtdcs[4][0], QStringLiteral("100.0"));
  EXPECT_EQ(toneBytes(4, 1), (std::vector<int>{0xEC, 0xA9}));
  // channel 7 has no TX: its TX tone stays empty
  typeTone(*w, 7, 3, QStringLiteral("67"));
  w->cboGridChCtdcs_LostFocus();
  EXPECT_EQ(toneBytes(7, 0), (std::vector<int>{0x9E, 0x02}));
  EXPECT_EQ(gstrChCtdcs[7][1], QString());
  EXPECT_EQ(grid().TextMatrix(7, 4), QString());
  EXPECT_EQ(toneBytes(7, 1), (std::vector<int>{0xFF, 0xFF}));
  EXPECT_EQ(grid().Row(), 7);
  EXPECT_EQ(grid().Col(), 4);
}

TEST_F(ChannelGridTest, ATonePickedFromTheListIsCommittedByTheNextClick) {
  clickCell(grid(), 4, 4);
  platform::ComboBox& combo = *w->cboGridChCtdcs;
  ASSERT_TRUE(combo.isVisible());
  EXPECT_EQ(combo.geometry().topLeft(), grid().CellRect(4, 4).topLeft());
  EXPECT_EQ(combo.width(), grid().CellRect(4, 4).width());
  EXPECT_EQ(combo.currentText(), QStringLiteral("D023I"));
  EXPECT_EQ(gintCtdcsEditRow, 4);
  EXPECT_EQ(gintCtdcsEditCol, 4);
  // the clicked row stands out, the row number included
  const QColor highlight(109, 213, 251);
  EXPECT_EQ(grid().CellBackColor(4, 0), highlight);
  EXPECT_EQ(grid().CellBackColor(4, 7), highlight);
  EXPECT_EQ(grid().CellBackColor(1, 7), grid().BackColor());
  EXPECT_EQ(grid().BackColorSel(), QColor(255, 0, 255));

  // a click into the combo, then the list: entry 0 is the no-tone word
  QTest::mouseClick(combo.lineEdit(), Qt::LeftButton);
  EXPECT_TRUE(combo.hasFocus());
  ASSERT_EQ(combo.count(), 261);
  EXPECT_EQ(combo.itemText(0), QStringLiteral("None"));
  combo.showPopup();
  testing_support::settle();
  combo.view()->setCurrentIndex(combo.model()->index(combo.findText(QStringLiteral("D754N")), 0));
  QTest::keyClick(combo.view(), Qt::Key_Return);
  testing_support::settle();
  EXPECT_TRUE(combo.hasFocus());  // the list closed, the entry is still pending
  EXPECT_EQ(gstrChCtdcs[4][1], QStringLiteral("D023I"));

  clickCell(grid(), 10, 3);
  EXPECT_EQ(gstrChCtdcs[4][1], QStringLiteral("D754N"));
  EXPECT_EQ(toneBytes(4, 1), (std::vector<int>{0xEC, 0x29}));
  EXPECT_EQ(gstrChCtdcs[4][0], QStringLiteral("D023N"));
  // the click opened the combo over the new cell
  EXPECT_EQ(gintCtdcsEditRow, 10);
  EXPECT_EQ(combo.currentText(), QStringLiteral("254.1"));
  EXPECT_EQ(grid().CellBackColor(4, 0), grid().BackColor());
}

TEST_F(ChannelGridTest, ScrollingHidesTheComboAndKeepsTheEntryForTheCellItWasOpenedFor) {
  typeTone(*w, 1, 3, QStringLiteral("D754N"));
  grid().verticalScrollBar()->setValue(grid().verticalScrollBar()->maximum());
  testing_support::settle();
  EXPECT_FALSE(w->cboGridChCtdcs->isVisible());
  clickCell(grid(), 250, 5);
  EXPECT_EQ(gstrChCtdcs[1][0], QStringLiteral("D754N"));
  EXPECT_EQ(toneBytes(1, 0), (std::vector<int>{0xEC, 0x29}));
}

TEST_F(ChannelGridTest, CommittingWithNoEntryPendingChangesNothing) {
  const auto image = gbytIicDat;
  w->cboGridChCtdcs_LostFocus();
  EXPECT_EQ(gbytIicDat, image);
  // a click on another cell ends the entry: no later commit repeats it
  typeTone(*w, 1, 3, QStringLiteral("D754N"));
  clickCell(grid(), 1, 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  const auto committed = gbytIicDat;
  w->cboGridChCtdcs->setEditText(QStringLiteral("100"));
  w->cboGridChCtdcs_LostFocus();
  EXPECT_EQ(gbytIicDat, committed);
  EXPECT_EQ(gstrChCtdcs[1][0], QStringLiteral("D754N"));
}

TEST_F(ChannelGridTest, AToneLeftPendingIsDroppedWhenThePageShowsOtherData) {
  typeTone(*w, 1, 3, QStringLiteral("D754N"));
  // other data arrive (a file opened, a radio read): channel 1 now holds another tone
  putWord(chRecordAddress(1) + 8, 0x0271);  // 62.5
  modChMem::SoftDisplay();
  EXPECT_FALSE(w->cboGridChCtdcs->isVisible());
  clickCell(grid(), 4, 5);
  w->cboGridChCtdcs_LostFocus();
  EXPECT_EQ(gstrChCtdcs[1][0], QStringLiteral("62.5"));
  EXPECT_EQ(toneBytes(1, 0), (std::vector<int>{0x71, 0x02}));
}

TEST_F(ChannelGridTest, LooksRightWithTheToneComboOpen) {
  clickCell(grid(), 4, 3);
  platform::ComboBox& combo = *w->cboGridChCtdcs;
  QTest::mouseClick(combo.lineEdit(), Qt::LeftButton);
  testing_support::settle();
  testing_support::screenshot(*w, QStringLiteral("channel_grid_tone_combo"));
  combo.showPopup();
  testing_support::settle();
  testing_support::screenshot(*combo.view()->window(), QStringLiteral("channel_grid_tone_list"));
  combo.hidePopup();
  EXPECT_TRUE(combo.isVisible());
  // an option cell's list and a frequency being typed
  clickCell(grid(), 1, 5);
  testing_support::screenshot(*w, QStringLiteral("channel_grid_option_editor"));
  // a typed text that begins no entry stands in the list editor as typed
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Mid"));
  EXPECT_EQ(testing_support::openCellEditor<QComboBox>(grid())->currentIndex(), -1);
  testing_support::screenshot(*w, QStringLiteral("channel_grid_option_no_entry"));
  clickCell(grid(), 7, 1);
  testing_support::screenshot(*w, QStringLiteral("channel_grid_frequency_editor"));
  EXPECT_TRUE(grid().isEditing());
}

}  // namespace
