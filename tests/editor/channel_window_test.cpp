// The channel window as the user meets it: set up by the start-up, showing a decoded image.
#include "chmem_window.h"

#include "core/bands.h"
#include "core/chdisplay.h"
#include "core/chlayout.h"
#include "core/chtable.h"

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
  EXPECT_EQ(w.cboFrequency->currentIndex(), 12);
  EXPECT_EQ(w.cboFrequency->count(), 15);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("400 - 520 MHz"));
  EXPECT_EQ(w.txtFreBand[0]->text(), QStringLiteral("004.60000"));
  EXPECT_EQ(w.txtFreBand[1]->text(), QStringLiteral("004.70000"));
  EXPECT_EQ(w.txtFreBand[2]->text(), QStringLiteral("400.00000"));
  EXPECT_EQ(w.txtFreBand[3]->text(), QStringLiteral("520.00000"));
  EXPECT_EQ(modChMem::BcdValue(0xE708), 40000000);
  EXPECT_EQ(modChMem::BcdValue(0xE70C), 52000000);
  EXPECT_EQ(gbytIicDat[0xE710], 0);
  EXPECT_EQ(w.cboModel->count(), 1);
  EXPECT_EQ(w.cboGridChCtdcs->count(), 261);
  EXPECT_FALSE(w.cboGridChCtdcs->isVisible());
  platform::FlexGrid& g = *w.vsfgGridCh;
  EXPECT_EQ(g.Rows(), 257);
  EXPECT_EQ(g.Cols(), 19);
  EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("RX Freq"));
  EXPECT_EQ(g.displayText(1, 1), QStringLiteral("400.12500"));
  EXPECT_EQ(g.displayText(4, 2), QStringLiteral("440.02500"));
  EXPECT_EQ(g.TextMatrix(4, 3), QStringLiteral("D023N"));
  EXPECT_EQ(g.TextMatrix(4, 4), QStringLiteral("D023I"));
  EXPECT_EQ(g.TextMatrix(4, 11), QStringLiteral("RPT 1"));
  EXPECT_EQ(g.TextMatrix(7, 2), QString());
  EXPECT_EQ(g.TextMatrix(10, 3), QStringLiteral("254.1"));
  EXPECT_EQ(g.TextMatrix(2, 1), QString());
}

TEST_F(ChannelWindowTest, ChoosingAPresetStoresItsBand) {
  frmChMem& w = startUp();
  w.cboFrequency->setCurrentIndex(5);
  EXPECT_EQ(modChMem::BcdValue(0xE708), 24500000);
  EXPECT_EQ(modChMem::BcdValue(0xE70C), 24600000);
  EXPECT_EQ(modChMem::BcdValue(0xE700), 460000);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("245 - 246 MHz"));
  EXPECT_EQ(w.cboFrequency->currentIndex(), 5);
  EXPECT_EQ(glngFreMax1, 24600000 - 250);
  // a pick of the entry that is already chosen runs the handler again
  gbytIicDat[0xE70C] = 0xFF;
  QApplication::processEvents();
  emit w.cboFrequency->activated(5);
  EXPECT_EQ(modChMem::BcdValue(0xE70C), 24600000);
}

TEST_F(ChannelWindowTest, TheWheelChangesTheBandOnlyWhenItsListHasTheFocus) {
  frmChMem& w = startUp();
  sampleChannels();
  modChMem::SoftDisplay();
  w.show();
  w.vsfgGridCh->setFocus();
  QApplication::processEvents();
  const auto wheel = [&] {
    const QPointF at = QPointF(w.cboFrequency->rect().center());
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
  wheel();
  EXPECT_EQ(w.cboFrequency->currentIndex(), 13);
}

TEST_F(ChannelWindowTest, BandBoxesTakeTheirFallbackForTextThatIsNoNumber) {
  frmChMem& w = startUp();
  const struct { int box; const char* text; const char* shown; } cases[] = {
      {0, "abc", "55.00000"}, {1, "", "55.10000"}, {2, "x1", "400.00000"},
      {3, "", "520.00000"}, {2, "123.4", "123.4"}};
  for (const auto& c : cases) {
    w.txtFreBand[static_cast<std::size_t>(c.box)]->setText(QLatin1String(c.text));
    EXPECT_EQ(w.txtFreBand[static_cast<std::size_t>(c.box)]->text(), QLatin1String(c.shown)) << c.box << c.text;
  }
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

class ChannelWindowChinese : public ChannelWindowTest {
 protected:
  void SetUp() override {
    language = 1;
    ChannelWindowTest::SetUp();
  }
};

TEST_F(ChannelWindowChinese, TakesLayoutTextsAndNoToneWordOfTheLanguage) {
  frmChMem& w = startUp();
  sampleChannels();
  modChMem::SoftDisplay();
  EXPECT_EQ(w.vsfgGridCh->TextMatrix(0, 1), QStringLiteral("接收频率"));
  EXPECT_EQ(w.vsfgGridCh->TextMatrix(1, 5), QStringLiteral("高"));
  EXPECT_EQ(w.vsfgGridCh->TextMatrix(7, 3), QStringLiteral("无"));
  EXPECT_EQ(w.cboFrequency->itemText(14), QStringLiteral("自定义"));
  w.show();
  QApplication::processEvents();
  testing_support::screenshot(w, QStringLiteral("channel_window_zh"));
}
