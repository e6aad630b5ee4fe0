// The option check boxes and the option buttons of the channel window against the radio's image
// map: what a tick stores, what a stored value shows and what loading writes back; the buttons
// with their questions. Checks compare the whole image, so a stray write fails them.
#include "chmem_window.h"

#include "core/chdisplay.h"
#include "core/chtable.h"
#include "editor/chmemhost.h"
#include "platform/paths.h"
#include "support/dialogs.h"
#include "support/image_bytes.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

using testing_support::answerMessageBox;
using testing_support::answeredMessages;
using testing_support::changedAddresses;
using testing_support::scramble;

// The image map of the check boxes, written down from the radio's documentation. A byte box
// (mask 0xFF) stores 1 and 0 and shows any non-zero byte ticked; loading writes 1 over such a
// byte where rewrites is set. A bit box stores and shows its bit only.
struct Box {
  int box;
  int address;
  std::uint8_t mask;
  bool rewrites;
  bool visible;
};

constexpr bool kRewrites = true, kKeeps = false, kVisible = true, kHidden = false;

const std::vector<Box>& boxes() {
  static const std::vector<Box> map = {
      {2, 0xEC1B, 0xFF, kRewrites, kVisible},  {3, 0xEC0B, 0xFF, kRewrites, kVisible},
      {4, 0xEC0E, 0xFF, kRewrites, kVisible},  {5, 0xEC9A, 0x20, kKeeps, kVisible},
      {6, 0xEC9A, 0x02, kKeeps, kVisible},     {7, 0xEC9A, 0x01, kKeeps, kVisible},
      {8, 0xEC29, 0xFF, kRewrites, kHidden},   {9, 0xEC47, 0xFF, kRewrites, kVisible},
      {11, 0xEC9A, 0x40, kKeeps, kVisible},    {12, 0xEC9A, 0x80, kKeeps, kVisible},
      {13, 0xEC50, 0xFF, kRewrites, kVisible}, {15, 0xEC4B, 0xFF, kRewrites, kVisible},
      {17, 0xEC59, 0xFF, kRewrites, kVisible}, {18, 0xEC4A, 0xFF, kRewrites, kVisible},
      {20, 0xEC9A, 0x10, kKeeps, kHidden},     {21, 0xEC9D, 0x01, kKeeps, kVisible},
      {22, 0xEC9D, 0x02, kKeeps, kVisible},    {23, 0xEC9D, 0x04, kKeeps, kHidden},
      {24, 0xEC0F, 0xFF, kRewrites, kVisible}, {26, 0xEC2B, 0xFF, kRewrites, kVisible},
      {27, 0xEC3A, 0xFF, kRewrites, kVisible}, {28, 0xEC3D, 0xFF, kRewrites, kVisible},
      {29, 0xEC2C, 0xFF, kKeeps, kVisible},    {30, 0xEC29, 0xFF, kKeeps, kVisible},
      {31, 0xEC3F, 0xFF, kKeeps, kVisible},    {32, 0xEC5B, 0xFF, kKeeps, kHidden},
      {33, 0xEC9D, 0x20, kKeeps, kVisible},    {34, 0xEC60, 0xFF, kKeeps, kVisible},
      {35, 0xECA2, 0x10, kKeeps, kVisible},    {38, 0xECA2, 0x20, kKeeps, kHidden},
      {39, 0xECA3, 0x01, kKeeps, kVisible},    {40, 0xECA3, 0x02, kKeeps, kVisible},
      {42, 0xECA3, 0x08, kKeeps, kVisible},
  };
  return map;
}
// Box 37 stands for a pair of bytes; boxes 0, 1, 10, 14, 16, 19, 25, 36 and 41 for nothing.
constexpr int kAllTones = 37;
const std::vector<int> kWithoutRule = {0, 1, 10, 14, 16, 19, 25, 36, 41};


class OptionChecks : public ChannelWindowTest {
 protected:
  frmChMem* w = nullptr;
  void SetUp() override {
    ChannelWindowTest::SetUp();
    w = &startUp();
  }
  void TearDown() override {
    testing_support::clearAnswers();
    ChannelWindowTest::TearDown();
  }
  QCheckBox* box(int i) { return w->chkPc.at(static_cast<std::size_t>(i)); }
  // Sets a box as a user does: a click when it is not as wanted.
  void tick(int i, bool on) {
    if (box(i)->isChecked() != on) box(i)->click();
  }
};

TEST_F(OptionChecks, ATickStoresExactlyTheBitsOfItsBox) {
  scramble(gbytIicDat);
  w->InitOpt();
  for (const Box& b : boxes()) {
    if (!b.visible) continue;
    SCOPED_TRACE(b.box);
    for (bool on : {false, true, false}) {  // a click each time the box shows another state
      IicImage expect = gbytIicDat;
      std::uint8_t& e = expect[static_cast<std::size_t>(b.address)];
      if (b.mask == 0xFF)
        e = on ? 1 : 0;
      else
        e = static_cast<std::uint8_t>(on ? (e | b.mask) : (e & ~b.mask));
      tick(b.box, on);
      ASSERT_TRUE(gbytIicDat == expect) << "ticked " << on << ", changed " << ::testing::PrintToString(changedAddresses(expect, gbytIicDat));
    }
  }
  // the pair of "Support All CTCSS/DCS"
  for (bool on : {true, false}) {
    IicImage expect = gbytIicDat;
    expect[0xE72C] = on ? 0x99 : 0xAA;
    expect[0xE72B] = on ? 0x05 : 0x0F;
    tick(kAllTones, on);
    EXPECT_TRUE(gbytIicDat == expect) << on;
  }
  // boxes without a rule store nothing
  const IicImage before = gbytIicDat;
  for (int i : kWithoutRule) {
    box(i)->click();
    w->chkPc_Click(i);
  }
  EXPECT_TRUE(gbytIicDat == before);
}

TEST_F(OptionChecks, LoadingShowsEachBoxAndRewritesOnlyTheBytesSoMarked) {
  scramble(gbytIicDat);
  w->InitOpt();  // from here on a load changes only what a case sets up
  const IicImage base = gbytIicDat;
  for (const Box& b : boxes()) {
    SCOPED_TRACE(b.box);
    struct Case {
      int value;  // of the byte
      bool shown;
      int after;
    };
    std::vector<Case> cases;
    if (b.mask == 0xFF)
      cases = {{0, false, 0}, {1, true, 1}, {5, true, b.rewrites ? 1 : 5}, {0xFF, true, b.rewrites ? 1 : 0xFF}};
    else
      cases = {{0xFF, true, 0xFF}, {0xFF & ~b.mask, false, 0xFF & ~b.mask}, {b.mask, true, b.mask}, {0, false, 0}};
    for (const Case& c : cases) {
      gbytIicDat = base;
      gbytIicDat[static_cast<std::size_t>(b.address)] = static_cast<std::uint8_t>(c.value);
      if (b.address == 0xEC29 && !b.rewrites && c.value > 1) continue;  // box 8 rewrites this byte
      IicImage expect = gbytIicDat;
      expect[static_cast<std::size_t>(b.address)] = static_cast<std::uint8_t>(c.after);
      w->InitOpt();
      EXPECT_EQ(box(b.box)->isChecked(), c.shown) << "value " << c.value;
      EXPECT_TRUE(gbytIicDat == expect) << "value " << c.value << ", changed "
                                        << ::testing::PrintToString(changedAddresses(expect, gbytIicDat));
    }
  }
}

TEST_F(OptionChecks, SharedAndPairedBytesOnLoad) {
  // 0xEC29 is the byte of the hidden box 8, which rewrites it, and of box 30, which shows it
  gbytIicDat[0xEC29] = 0x05;
  gbytIicDat[0xEC60] = 0x05;
  w->InitOpt();
  EXPECT_EQ(gbytIicDat[0xEC29], 1);
  EXPECT_TRUE(box(30)->isChecked());
  EXPECT_TRUE(box(34)->isChecked());
  EXPECT_EQ(gbytIicDat[0xEC60], 0x05) << "kept until the box is clicked";

  // "Support All CTCSS/DCS": 0xE72C decides, 0xE72B follows on every load
  const struct { int pair; bool shown; int companion; } pairs[] = {
      {0x99, true, 0x05}, {0xAA, false, 0x0F}, {0xFF, false, 0x0F}, {0x12, false, 0x0F}};
  for (const auto& p : pairs) {
    gbytIicDat[0xE72C] = static_cast<std::uint8_t>(p.pair);
    gbytIicDat[0xE72B] = 0x77;
    w->InitOpt();
    EXPECT_EQ(box(kAllTones)->isChecked(), p.shown) << p.pair;
    EXPECT_EQ(gbytIicDat[0xE72B], p.companion) << p.pair;
    EXPECT_EQ(gbytIicDat[0xE72C], p.pair);
  }

  // an erased image: every box with a rule ticked but box 37; the rewritten bytes hold 1
  gbytIicDat.fill(0xFF);
  w->InitOpt();
  for (const Box& b : boxes()) {
    EXPECT_TRUE(box(b.box)->isChecked()) << b.box;
    const bool rewritten = b.rewrites || b.address == 0xEC29;  // box 8 rewrites the byte of box 30
    EXPECT_EQ(gbytIicDat[static_cast<std::size_t>(b.address)], rewritten ? 1 : 0xFF) << b.box;
  }
  EXPECT_FALSE(box(kAllTones)->isChecked());
  EXPECT_EQ(gbytIicDat[0xE72B], 0x0F);
  EXPECT_EQ(gbytIicDat[0xE72C], 0xFF);
}

TEST_F(OptionChecks, ABoxClickedWhileTheOptionsLoadStoresNothing) {
  const IicImage before = gbytIicDat;
  gintOptLoading = -1;
  for (const Box& b : boxes()) box(b.box)->click();
  box(kAllTones)->click();
  gintOptLoading = 0;
  EXPECT_TRUE(gbytIicDat == before);
  // and a click afterwards stores again
  tick(3, !box(3)->isChecked());
  EXPECT_EQ(gbytIicDat[0xEC0B], box(3)->isChecked() ? 1 : 0);
}

// ---- option buttons -------------------------------------------------------------------------

class FakeHost : public ChMemHost {
 public:
  QStringList opened;
  int gates = 0;
  void OpenFactoryDefaults(const QString& path) override { opened << path; }
  void OpenAlignmentWindow() override { ++gates; }
};

class OptionButtons : public OptionChecks {
 protected:
  FakeHost host;
  void SetUp() override {
    OptionChecks::SetUp();
    chmemhost::set(&host);
    sampleChannels();
    modChMem::SoftDisplay();
  }
  void TearDown() override {
    chmemhost::set(nullptr);
    OptionChecks::TearDown();
  }
};

TEST_F(OptionButtons, RestoreAndDeleteAskFirst) {
  const IicImage before = gbytIicDat;
  answerMessageBox(QMessageBox::No);
  w->cmdPc[0]->click();
  answerMessageBox(QMessageBox::No);
  w->cmdPc[1]->click();
  EXPECT_TRUE(host.opened.isEmpty());
  EXPECT_TRUE(gbytIicDat == before);
  EXPECT_EQ(w->vsfgGridCh->TextMatrix(1, 11), QStringLiteral("OFFIC"));
  EXPECT_EQ(answeredMessages(), QStringList(2, QStringLiteral("All data will be cleared,continue?")));

  // Yes: the factory defaults of the program folder are opened by the main window
  answerMessageBox(QMessageBox::Yes);
  w->cmdPc[0]->click();
  EXPECT_EQ(host.opened, QStringList{platform::inProgramFolder(QStringLiteral("DefRadioSet.def"))});

  // Yes: every channel of both groups goes, records and names, and nothing else
  answerMessageBox(QMessageBox::Yes);
  w->cmdPc[1]->click();
  const std::vector<int> changes = changedAddresses(before, gbytIicDat);
  ASSERT_FALSE(changes.empty());
  for (int a : changes) EXPECT_TRUE(a >= 0xC800 && a < 0xE000) << std::hex << a;
  EXPECT_EQ(imageBytes(0xC800, 0x1000), std::vector<int>(0x1000, 0xFF));
  EXPECT_EQ(imageBytes(0xD800, 0x800), std::vector<int>(0x800, 0xFF));
  for (int row : {1, 4, 256}) {
    EXPECT_EQ(glngChTbl[static_cast<std::size_t>(row)][1], -1) << row;
    EXPECT_EQ(w->vsfgGridCh->TextMatrix(row, 1), QString()) << row;
    EXPECT_EQ(w->vsfgGridCh->TextMatrix(row, 11), QString()) << row;
  }
}

TEST_F(OptionButtons, TheFactoryGateGoesToTheMainWindowAndNothingRunsWhileLoading) {
  w->cmdPc[4]->click();
  EXPECT_EQ(host.gates, 1);
  EXPECT_TRUE(answeredMessages().isEmpty());

  const IicImage before = gbytIicDat;
  gintOptLoading = -1;
  for (QPushButton* b : w->cmdPc) b->click();
  gintOptLoading = 0;
  EXPECT_EQ(host.gates, 1);
  EXPECT_TRUE(host.opened.isEmpty());
  EXPECT_TRUE(gbytIicDat == before);

  // without a main window the two buttons do nothing and ask nothing
  chmemhost::set(nullptr);
  w->cmdPc[0]->click();
  w->cmdPc[4]->click();
  EXPECT_TRUE(answeredMessages().isEmpty());
}

}  // namespace
