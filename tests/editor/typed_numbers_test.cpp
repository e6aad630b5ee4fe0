// What the editor takes as a number, in each place a number is typed: a frequency cell, a band
// box and the tone combo all read numbers the same way (a sign, digits, at most one point,
// blanks around), never an exponent, hex, thousands separators or blanks inside.
#include "chmem_window.h"

#include "core/tones.h"
#include "platform/decimal.h"

namespace {

TEST_F(ChannelWindowTest, NumbersAreReadTheSameWayEverywhereInTheEditor) {
  constexpr std::int32_t kKept = 40012500;  // a text that is no number leaves the channel as it was
  const struct {
    const char* text;
    bool number;
    std::int32_t rx;   // RX cell of channel 1 (10 Hz units); -1: the channel was deleted
    const char* tone;  // RX tone of channel 4
  } cases[] = {
      // accepted
      {"446.1", true, 44610000, "D446N"},
      {"+446.1", true, 44610000, "None"},
      {" 446.1 ", true, 44610000, "None"},
      {"446.", true, 44600000, "D446N"},
      {".5", true, 40000000, "None"},
      {"-88.5", true, 40000000, "None"},
      {"88.5", true, 40000000, "88.5"},
      {"0088.50", true, 40000000, "88.5"},
      {"99999999999999999999999", true, 40000000, "None"},  // any size
      // refused; an emptied cell deletes the channel
      {"", false, -1, "None"},
      {"+", false, kKept, "None"},
      {".", false, kKept, "None"},
      {"446.1.2", false, kKept, "D446N"},
      {"4.461e2", false, kKept, "None"},
      {"1e3", false, kKept, "None"},
      {"&H1BE", false, kKept, "None"},
      {"0x1BE", false, kKept, "None"},
      {"1,234", false, kKept, "None"},
      {"44 6.1", false, kKept, "None"},
      {"- 446", false, kKept, "None"},
      {"４４６", false, kKept, "None"},  // full-width digits
  };
  frmChMem& w = startUp();
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    sampleChannels();
    modChMem::SoftDisplay();
    EXPECT_EQ(platform::decimal::isNumber(text), c.number) << c.text;
    // a frequency cell
    EXPECT_EQ(w.vsfgGridCh->userEdit(1, 1, text), c.number || text.isEmpty()) << c.text;
    EXPECT_EQ(glngChTbl[1][1], c.rx) << c.text;
    // a band box keeps a number (of its nine characters at most) and takes its default for
    // anything else
    w.txtFreBand[2]->setText(text);
    EXPECT_EQ(w.txtFreBand[2]->text(), c.number ? text.left(9) : QStringLiteral("400.00000")) << c.text;
    // the tone combo
    gintCtdcsEditRow = 4;
    gintCtdcsEditCol = 3;
    w.cboGridChCtdcs->setEditText(text);
    w.cboGridChCtdcs_LostFocus();
    EXPECT_EQ(gstrChCtdcs[4][0], QLatin1String(c.tone)) << c.text;
  }
  gintCtdcsEditRow = 0;
  gintCtdcsEditCol = 0;
}

}  // namespace
