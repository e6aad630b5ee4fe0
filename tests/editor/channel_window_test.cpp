// The channel window as the user meets it: set up by the start-up, showing a decoded image.
#include "chmem_window.h"

#include "core/bands.h"
#include "core/chdisplay.h"
#include "core/chlayout.h"
#include "core/chtable.h"
#include "editor/frmCustomFre.h"
#include "support/dialogs.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

namespace {

TEST_F(ChannelWindowTest, StartUpChoosesBand400To520AndShowsTheImage) {
  gbytIicDat[chRecordAddress(1) + 3] = 0x45;
  frmChMem& w = startUp();
  // the set-up empties every channel and loads the template
  EXPECT_EQ(gbytIicDat[chRecordAddress(1) + 3], 0xFF);
  EXPECT_EQ(gbytIicDat[0xE602], 0x4F);
  EXPECT_EQ(w.cboModel->currentText(), QStringLiteral("Talvex"));
  EXPECT_EQ(w.cboFrequency->itemText(14), QStringLiteral("Custom"));
  sampleChannels();
  modChMem::SoftDisplay();
  // With sampleChannels' edges of 40000000 and 52000000, SoftDisplay picks preset 12, one of the
  // 15 entries, since item 14 is Custom.
  EXPECT_EQ(w.cboFrequency->currentIndex(), 12);
  EXPECT_EQ(w.cboFrequency->count(), 15);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("400 - 520 MHz"));
  // Edges are kept in BCD as whole units of the fifth decimal place, so 40000000 is shown as
  // "400.00000".
  EXPECT_EQ(w.txtFreBand[0]->text(), QStringLiteral("004.60000"));
  EXPECT_EQ(w.txtFreBand[1]->text(), QStringLiteral("004.70000"));
  EXPECT_EQ(w.txtFreBand[2]->text(), QStringLiteral("400.00000"));
  EXPECT_EQ(w.txtFreBand[3]->text(), QStringLiteral("520.00000"));
  EXPECT_EQ(modChMem::BcdValue(0xE708), 40000000);
  EXPECT_EQ(modChMem::BcdValue(0xE70C), 52000000);
  // Only the byte after the two edges is checked; it stays 0.
  EXPECT_EQ(gbytIicDat[0xE710], 0);
  EXPECT_EQ(w.cboModel->count(), 1);
  // The tone combo is filled at start-up but stays hidden until a tone cell is edited.
  EXPECT_EQ(w.cboGridChCtdcs->count(), 261);
  EXPECT_FALSE(w.cboGridChCtdcs->isVisible());
  platform::FlexGrid& g = *w.vsfgGridCh;
  // The grid has 257 rows: the heading in row 0 and one row for each of the 256 channels.
  EXPECT_EQ(g.Rows(), 257);
  EXPECT_EQ(g.Cols(), 19);
  EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("RX Freq"));
  // sampleChannels fills channels 1, 4, 7 and 10, so rows 2 and 7's TX are empty. Channel 10's RX
  // tone word 2541 is shown as "254.1".
  EXPECT_EQ(g.displayText(1, 1), QStringLiteral("400.12500"));
  EXPECT_EQ(g.displayText(4, 2), QStringLiteral("440.02500"));
  EXPECT_EQ(g.TextMatrix(4, 3), QStringLiteral("D023N"));
  EXPECT_EQ(g.TextMatrix(4, 4), QStringLiteral("D023I"));
  EXPECT_EQ(g.TextMatrix(4, 11), QStringLiteral("RPT 1"));
  EXPECT_EQ(g.TextMatrix(7, 2), QString());
  EXPECT_EQ(g.TextMatrix(10, 3), QStringLiteral("254.1"));
  EXPECT_EQ(g.TextMatrix(2, 1), QString());
}

// Choosing a preset asks New's question each time, so two Yes answers are queued up front: one for
// setCurrentIndex and one for the repeated pick.
TEST_F(ChannelWindowTest, ChoosingAPresetStoresItsBand) {
  frmChMem& w = startUp();
  testing_support::answerMessageBox(QMessageBox::Yes);  // New's question, each time
  testing_support::answerMessageBox(QMessageBox::Yes);
  w.cboFrequency->setCurrentIndex(5);
  EXPECT_EQ(modChMem::BcdValue(0xE708), 24500000);
  EXPECT_EQ(modChMem::BcdValue(0xE70C), 24600000);
  EXPECT_EQ(modChMem::BcdValue(0xE700), 460000);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("245 - 246 MHz"));
  EXPECT_EQ(w.cboFrequency->currentIndex(), 5);
  // The highest frequency kept is 250 units below the band's top, 24600000 - 250.
  EXPECT_EQ(glngFreMax1, 24600000 - 250);
  // a pick of the entry that is already chosen runs the handler again
  gbytIicDat[0xE70C] = 0xFF;
  QApplication::processEvents();
  emit w.cboFrequency->activated(5);
  EXPECT_EQ(modChMem::BcdValue(0xE70C), 24600000);
  EXPECT_EQ(testing_support::answeredMessages().size(), 2);
}

TEST_F(ChannelWindowTest, TheWheelChangesTheBandOnlyWhenItsListHasTheFocus) {
  frmChMem& w = startUp();
  sampleChannels();
  modChMem::SoftDisplay();
  w.show();
  // The grid holds the focus, so the combo only lies under the pointer.
  w.vsfgGridCh->setFocus();
  QApplication::processEvents();
  const auto wheel = [&] {
    const QPointF at = QPointF(w.cboFrequency->rect().center());
    // An angle delta of -120 is one notch down, which would move the list from 12 to 13.
    QWheelEvent notch(at, w.cboFrequency->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.cboFrequency, &notch);
    QApplication::processEvents();
  };
  // passing over the list: nothing changes, and the channels stay
  wheel();
  EXPECT_EQ(w.cboFrequency->currentIndex(), 12);
  EXPECT_FALSE(w.cboFrequency->hasFocus());
  EXPECT_EQ(w.vsfgGridCh->displayText(1, 1), QStringLiteral("400.12500"));
  EXPECT_EQ(modChMem::BcdValue(0xE70C), 52000000);
  // the list the user went to with the keyboard or a click takes the wheel
  w.cboFrequency->setFocus();
  QApplication::processEvents();
  // The wheel now changes the preset, which asks New's question.
  testing_support::answerMessageBox(QMessageBox::Yes);  // New's question
  wheel();
  EXPECT_EQ(w.cboFrequency->currentIndex(), 13);
}

TEST_F(ChannelWindowTest, BandBoxesTakeTheirFallbackForTextThatIsNoNumber) {
  frmChMem& w = startUp();
  // Each box has its own fallback. Boxes 0 and 1 fall back to 55.00000 and 55.10000, boxes 2 and 3
  // to the start-up edges, and a real number such as "123.4" stays as typed.
  const struct { int box; const char* text; const char* shown; } cases[] = {
      {0, "abc", "55.00000"}, {1, "", "55.10000"}, {2, "x1", "400.00000"},
      {3, "", "520.00000"}, {2, "123.4", "123.4"}};
  for (const auto& c : cases) {
    w.txtFreBand[static_cast<std::size_t>(c.box)]->setText(QLatin1String(c.text));
    EXPECT_EQ(w.txtFreBand[static_cast<std::size_t>(c.box)]->text(), QLatin1String(c.shown)) << c.box << c.text;
  }
}

TEST_F(ChannelWindowTest, StaysMaximisedInTheMainWindowAndClosesOnlyWithTheProgram) {
  frmChMem& w = startUp();
  QMdiArea area;
  // The window is hosted frameless in an MDI area, like the main window does.
  QMdiSubWindow* frame = area.addSubWindow(&w, Qt::SubWindow | Qt::FramelessWindowHint);
  area.resize(800, 600);
  area.show();
  frame->showMaximized();
  QApplication::processEvents();
  // restored or minimised, it is maximised again
  frame->showNormal();
  QApplication::processEvents();
  EXPECT_TRUE(frame->isMaximized());
  frame->showMinimized();
  QApplication::processEvents();
  EXPECT_TRUE(frame->isMaximized());
  EXPECT_FALSE(frame->isMinimized());
  // closing it, or the frame around it, is refused until the exit is confirmed
  EXPECT_FALSE(w.close());
  EXPECT_FALSE(frame->close());
  EXPECT_TRUE(w.isVisible());
  // gintSoftExit is global state shared by all tests, so it is reset after the allowed close.
  gintSoftExit = 1;
  EXPECT_TRUE(w.close());
  gintSoftExit = 0;
}

TEST_F(ChannelWindowTest, TheGroupButtonsBringTheirGroupToTheTop) {
  frmChMem& w = startUp();
  w.resize(1000, 700);
  w.show();
  QApplication::processEvents();
  platform::FlexGrid& grid = *w.vsfgGridCh;
  // The group button is hidden at this size, but a click still works.
  EXPECT_FALSE(w.optFreBand[1]->isVisible());
  w.optFreBand[1]->click();
  // rowAt(0) is the zero-based model row at the top of the view, so +1 gives grid row 129, the
  // first row of the second group.
  EXPECT_EQ(grid.rowAt(0) + 1, 129);
  EXPECT_FALSE(w.optFreBand[1]->isChecked());
  // The handler clears the button, so a second click fires again and gives the same scroll.
  w.optFreBand[1]->click();  // again: the button was cleared
  EXPECT_EQ(grid.rowAt(0) + 1, 129);
  w.optFreBand[0]->click();
  EXPECT_EQ(grid.rowAt(0) + 1, 1);
  EXPECT_EQ(w.optFreBand[0]->text(), QStringLiteral("A Group"));
}

TEST_F(ChannelWindowTest, LooksRightWithADecodedImage) {
  frmChMem& w = startUp();
  sampleChannels();
  modChMem::SoftDisplay();
  w.show();
  QApplication::processEvents();
  const QString file = testing_support::screenshot(w, QStringLiteral("channel_window"));
  EXPECT_FALSE(file.isEmpty());
}

}  // namespace

// language is set before the base SetUp, which copies it into gintLanguage and loads that
// language's texts and character table.
class ChannelWindowChinese : public ChannelWindowTest {
 protected:
  void SetUp() override {
    language = 1;
    ChannelWindowTest::SetUp();
  }
};

// The channel window and the custom band dialog at the size of a 1366 x 768 screen, in each
// language.
class ChannelWindowLanguages : public ChannelWindowTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    language = GetParam();
    ChannelWindowTest::SetUp();
  }
};

TEST_P(ChannelWindowLanguages, LooksRightOnAScreenOf1366By768) {
  frmChMem& w = startUp();
  sampleChannels();
  modChMem::SoftDisplay();
  w.resize(1366, 768);
  w.show();
  QApplication::processEvents();
  const QString name = QStringLiteral("channel_window_1366_lang%1").arg(GetParam());
  EXPECT_FALSE(testing_support::screenshot(w, name).isEmpty());
  // every column heading fits its column
  platform::FlexGrid& grid = *w.vsfgGridCh;
  // Grid column c is model column c - 1, because column 0 is the vertical header.
  for (int c = 1; c < grid.Cols(); ++c)
    EXPECT_LE(grid.fontMetrics().horizontalAdvance(grid.TextMatrix(0, c)), grid.columnWidth(c - 1)) << c;
  QSize dialogSize;
  testing_support::whenModal([&](QWidget* dialog) {
    QApplication::processEvents();
    testing_support::screenshot(*dialog, QStringLiteral("custom_band_dialog_lang%1").arg(GetParam()));
    auto* d = qobject_cast<frmCustomFre*>(dialog);
    dialogSize = d->size();
    EXPECT_GE(d->cmdCancel->width(), d->cmdCancel->sizeHint().width());
    d->cmdCancel->click();
  });
  w.cboFrequency->setCurrentIndex(kCustomBandPreset);
  EXPECT_TRUE(dialogSize.isValid());
  // New's question before a preset's template, answered No; the key lists of their page
  testing_support::whenModal([&](QWidget* box) {
    QApplication::processEvents();
    testing_support::screenshot(*box, QStringLiteral("band_question_lang%1").arg(GetParam()));
    auto* question = qobject_cast<QMessageBox*>(box);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(), softFace(74));
    question->button(QMessageBox::No)->click();
  });
  w.cboFrequency->setCurrentIndex(5);
  EXPECT_EQ(w.cboFrequency->currentIndex(), 12);
  // Page 2 of the mode tabs holds the key lists captured here.
  w.sstabSetMode->setCurrentIndex(2);
  QApplication::processEvents();
  testing_support::screenshot(w, QStringLiteral("key_lists_lang%1").arg(GetParam()));
}

// Language 3 is also the base fixture's default.
INSTANTIATE_TEST_SUITE_P(EachLanguage, ChannelWindowLanguages, ::testing::Values(1, 2, 3));

TEST_F(ChannelWindowChinese, TakesLayoutTextsAndNoToneWordOfTheLanguage) {
  frmChMem& w = startUp();
  sampleChannels();
  modChMem::SoftDisplay();
  // Row 7 has no RX tone, so its tone cell shows the language's word for none instead of a tone
  // value.
  EXPECT_EQ(w.vsfgGridCh->TextMatrix(0, 1), QStringLiteral("接收频率"));
  EXPECT_EQ(w.vsfgGridCh->TextMatrix(1, 5), QStringLiteral("高"));
  EXPECT_EQ(w.vsfgGridCh->TextMatrix(7, 3), QStringLiteral("无"));
  EXPECT_EQ(w.cboFrequency->itemText(14), QStringLiteral("自定义"));
  w.show();
  QApplication::processEvents();
  testing_support::screenshot(w, QStringLiteral("channel_window_zh"));
}
