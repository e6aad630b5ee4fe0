// The option text boxes, password boxes and the phone book of the channel window: what a user
// types ends up in the image, and the boxes show the image again.
#include "chmem_window.h"

#include "charset/chartexts.h"
#include "core/chdisplay.h"

#include <QCheckBox>

namespace {

std::vector<int> codes16(std::initializer_list<int> codes, int count, int fill) {
  std::vector<int> bytes;
  for (int c : codes) bytes.insert(bytes.end(), {c & 0xFF, c >> 8});
  while (static_cast<int>(bytes.size()) < 2 * count) bytes.insert(bytes.end(), {fill & 0xFF, fill >> 8});
  return bytes;
}

class OptionTexts : public ChannelWindowTest {
 protected:
  frmChMem* w = nullptr;
  void SetUp() override {
    ChannelWindowTest::SetUp();
    w = &startUp();
  }
  platform::TextBox& box(int i) { return *w->txtPc[static_cast<std::size_t>(i)]; }
};

TEST_F(OptionTexts, PowerOnMessagesAndPasswordsAreStoredAndShownAgain) {
  // The typed text is stored (A, B, C, a space code, 0xFF) and shown as "ABC"; showing it
  // changes the box, so "ABC" is stored once more and the spaces fill the message.
  box(9).setText(QStringLiteral("ab!c"));
  EXPECT_EQ(box(9).text(), QStringLiteral("ABC"));
  EXPECT_EQ(imageBytes(0xE6D7, 5), (std::vector<int>{10, 11, 12, 36, 36}));
  EXPECT_EQ(imageBytes(0xE6D0, 5), (std::vector<int>{255, 255, 255, 255, 255}));  // A from its box
  box(9).setText(QStringLiteral("ABCDEF"));
  EXPECT_EQ(box(9).text(), QStringLiteral("ABCDE"));

  box(10).setText(QStringLiteral("12a34"));
  EXPECT_EQ(imageBytes(0xE6E0, 5), (std::vector<int>{1, 2, 3, 4, 255}));
  EXPECT_EQ(box(10).text(), QStringLiteral("1234"));
  box(10).setText(QStringLiteral("123456"));
  EXPECT_EQ(box(10).text(), QStringLiteral("12345"));
  box(11).setText(QStringLiteral("9x8"));
  EXPECT_EQ(imageBytes(0xE717, 5), (std::vector<int>{9, 8, 255, 255, 255}));
  box(11).setText(QString());
  EXPECT_EQ(imageBytes(0xE717, 5), (std::vector<int>{255, 255, 255, 255, 255}));

  // shown from the image: the power-on password skips a gap, the full-reset one stops there
  const std::uint8_t gappy[5] = {1, 255, 2, 255, 255};
  std::copy(gappy, gappy + 5, gbytIicDat.begin() + 0xE6E0);
  std::copy(gappy, gappy + 5, gbytIicDat.begin() + 0xE717);
  w->InitOpt();
  EXPECT_EQ(box(10).text(), QStringLiteral("12"));
  EXPECT_EQ(box(11).text(), QStringLiteral("1"));
  EXPECT_EQ(imageBytes(0xE717, 5), (std::vector<int>{1, 255, 2, 255, 255}));  // loading stores nothing
}

TEST_F(OptionTexts, ABlankTypedAtTheEndStaysWhileTyping) {
  // Typed key by key: the blank between two words is not taken away before the second word.
  const struct { int box; const char* keys; const char* shown; int address; std::vector<int> stored; } cases[] = {
      {2, "H I", "H I", 0xE610, {'H', 0, 0, 0, 'I', 0, 0, 0}},
      {9, "a b", "A B", 0xE6D7, {10, 36, 11, 36, 36}},
      {10, "1 2", "12", 0xE6E0, {1, 2, 255, 255, 255}},
      {11, "3 4", "34", 0xE717, {3, 4, 255, 255, 255}},
  };
  for (const auto& c : cases) {
    platform::TextBox& b = box(c.box);
    b.clear();
    const QString keys = QLatin1String(c.keys);
    QTest::keyClicks(&b, keys.left(2));  // a character and the blank
    EXPECT_EQ(b.text(), keys.left(2).toUpper()) << c.keys << ": the blank is still there";
    QTest::keyClicks(&b, keys.mid(2));
    EXPECT_EQ(b.text(), QLatin1String(c.shown)) << c.keys;
    EXPECT_EQ(imageBytes(c.address, static_cast<int>(c.stored.size())), c.stored) << c.keys;
  }
  // What the field cannot hold still goes at once, and the text shown is the text stored.
  platform::TextBox& message = box(9);
  message.clear();
  QTest::keyClicks(&message, QStringLiteral("ab!"));
  EXPECT_EQ(message.text(), QStringLiteral("AB"));
  EXPECT_EQ(message.cursorPosition(), 2);
}

TEST_F(OptionTexts, AutoDialMemoriesAreDtmfStrings) {
  for (int i : {0, 15}) {
    platform::TextBox& b = *w->txtAutoMem[static_cast<std::size_t>(i)];
    b.setFocus();
    QTest::keyClicks(&b, QStringLiteral("1*g#d"));
    EXPECT_EQ(b.text(), QStringLiteral("1EFD")) << i;
    EXPECT_EQ(b.cursorPosition(), 4) << "the caret stays at the end";
    std::vector<int> expect = {'1', '*', '#', 'D'};
    expect.resize(16, 0xFF);
    EXPECT_EQ(imageBytes(0xE000 + 16 * i, 16), expect) << i;
    EXPECT_EQ(b.toolTip(), QStringLiteral("0--9, A--D, E, F"));
  }
  // loaded from the image, each memory from its own 16 bytes
  for (int k = 0; k < 16; ++k) gbytIicDat[0xE0F0 + k] = static_cast<std::uint8_t>("0123456789ABCD*#"[k]);
  gbytIicDat[0xE000] = 0x45;  // shown as "E" too
  w->InitOpt();
  EXPECT_EQ(w->txtAutoMem[15]->text(), QStringLiteral("0123456789ABCDEF"));
  EXPECT_EQ(w->txtAutoMem[0]->text(), QStringLiteral("EEFD"));
  EXPECT_EQ(gbytIicDat[0xE000], 0x45) << "loading stores nothing";
}

TEST_F(OptionTexts, PasswordBoxesHideTheirTextUntilAskedToShowIt) {
  testing_support::CapturedLog log;
  box(10).setText(QStringLiteral("73915"));
  box(11).setText(QStringLiteral("60482"));
  for (platform::TextBox* b : {&box(10), &box(11), w->txtRdWrCode, w->txtNewRdWrCode}) {
    EXPECT_EQ(b->echoMode(), QLineEdit::Password);
    b->setTextShown(true);
    EXPECT_EQ(b->echoMode(), QLineEdit::Normal);
    b->setTextShown(false);
    EXPECT_EQ(b->echoMode(), QLineEdit::Password);
  }
  EXPECT_EQ(box(9).echoMode(), QLineEdit::Normal);
  for (const char* secret : {"73915", "60482"}) EXPECT_FALSE(log.has({QLatin1String(secret)})) << secret;
}

TEST_F(OptionTexts, DtmfBoxesKeepOnlyKeysAndFillTheirFields) {
  const struct { int box; const char* typed; const char* shown; int address; std::vector<int> stored; } cases[] = {
      {4, "12*#xe", "12EFE", 0xE100, {49, 50, 42, 35, 42}},
      {5, "b", "B", 0xE110, {0x42}},
      {6, "1G2", "12", 0xE120, {49, 50}},
      {7, "ABCD 0", "ABCD 0", 0xE130, {65, 66, 67, 68, 32, 48}},
  };
  for (const auto& c : cases) {
    box(c.box).setText(QLatin1String(c.typed));
    EXPECT_EQ(box(c.box).text(), QLatin1String(c.shown)) << c.typed;
    const int length = c.box < 6 ? 16 : 10;
    std::vector<int> expect = c.stored;
    expect.resize(static_cast<std::size_t>(length), 255);
    EXPECT_EQ(imageBytes(c.address, length), expect) << c.typed;
  }
  box(4).setText(QString());
  EXPECT_EQ(imageBytes(0xE100, 16), std::vector<int>(16, 255));
  // The 10-byte fields show their own bytes only.
  for (int a = 0xE12A; a < 0xE130; ++a) gbytIicDat[a] = '9';
  for (int a = 0xE110; a < 0xE120; ++a) gbytIicDat[a] = '7';
  w->InitOpt();
  EXPECT_EQ(box(6).text(), QStringLiteral("12"));
  EXPECT_EQ(box(5).text(), QStringLiteral("7777777777777777"));
}

TEST_F(OptionTexts, EmbeddedMessageLinesUseTheCharacterTable) {
  box(2).setText(QStringLiteral("A B"));
  EXPECT_EQ(imageBytes(0xE610, 32), codes16({65, 0, 66}, 16, 0));
  box(2).setText(QStringLiteral("AB "));  // a blank at the end stays in the box, stored as none
  EXPECT_EQ(box(2).text(), QStringLiteral("AB "));
  EXPECT_EQ(imageBytes(0xE610, 32), codes16({65, 66}, 16, 0));
  // a character the table lacks disappears and the rest moves up
  box(3).setText(QStringLiteral("X\"Y"));
  EXPECT_EQ(box(3).text(), QStringLiteral("XY"));
  EXPECT_EQ(imageBytes(0xE630, 32), codes16({88, 89}, 16, 0));
  box(3).setText(QStringLiteral("中文"));
  EXPECT_EQ(imageBytes(0xE630, 4), codes16({1000 + 0x2D, 1000 + 0x6587 - 0x4E00}, 2, 0));

  // shown from the image
  const struct { std::vector<int> codes; const char* shown; } loads[] = {
      {{}, ""},
      {{65, 66}, "AB"},
      {{65, 0, 66, 0}, "A B"},
      {{21902, 67}, "C"},
      {{1000}, "\xE4\xB8\x80"},  // U+4E00
  };
  for (const auto& l : loads) {
    for (int i = 0; i < 16; ++i) putWord(0xE610 + 2 * i, i < static_cast<int>(l.codes.size()) ? l.codes[static_cast<std::size_t>(i)] : 0xFFFF);
    w->InitOpt();
    EXPECT_EQ(box(2).text(), QString::fromUtf8(l.shown));
  }
}

TEST_F(OptionTexts, ReadWritePasswordIsStoredAsCodesOrErased) {
  gbytIicDat[0xE78C] = 0x12;
  w->txtRdWrCode->setText(QStringLiteral("AB"));
  EXPECT_EQ(imageBytes(0xE780, 12), codes16({65, 66}, 6, 0));
  EXPECT_EQ(gbytIicDat[0xE78C], 0x12);  // beyond the six codes
  w->txtRdWrCode->setText(QStringLiteral("  "));
  EXPECT_EQ(imageBytes(0xE780, 14), std::vector<int>(14, 0xFF));
  // Loading shows the password and leaves its bytes as they are.
  for (int i = 0; i < 6; ++i) putWord(0xE780 + 2 * i, i < 2 ? 'Q' + i : 0xFFFF);
  w->InitOpt();
  EXPECT_EQ(w->txtRdWrCode->text(), QStringLiteral("QR"));
  EXPECT_EQ(imageBytes(0xE780, 12), codes16({'Q', 'R'}, 6, 0xFFFF));

  // The new password goes into its buffer only.
  EXPECT_FALSE(w->txtNewRdWrCode->isVisibleTo(w->fraNoVisiable));
  w->chkNewRdWrCode->setChecked(true);
  EXPECT_TRUE(w->txtNewRdWrCode->isVisibleTo(w->fraNoVisiable));
  w->txtNewRdWrCode->setText(QStringLiteral("abc"));
  EXPECT_EQ(std::vector<int>(gbytNewRdWrCode.begin(), gbytNewRdWrCode.begin() + 12), codes16({'a', 'b', 'c'}, 6, 0));
  EXPECT_EQ(gbytNewRdWrCode[12], 0xFF);
  w->txtNewRdWrCode->setText(QString());
  EXPECT_EQ(std::vector<int>(gbytNewRdWrCode.begin(), gbytNewRdWrCode.end()), std::vector<int>(16, 0xFF));
}

TEST_F(OptionTexts, NothingIsStoredWhileTheOptionsLoad) {
  gintOptLoading = -1;
  box(10).setText(QStringLiteral("123"));
  box(4).setText(QStringLiteral("1x"));
  w->vsfgGridPhoneBook->userEdit(1, 2, QStringLiteral("AB"));
  gintOptLoading = 0;
  EXPECT_EQ(imageBytes(0xE6E0, 5), std::vector<int>(5, 0xFF));
  EXPECT_EQ(box(4).text(), QStringLiteral("1x"));
  EXPECT_EQ(imageBytes(0xE2F0, 8), std::vector<int>(8, 0xFF));
}

TEST_F(OptionTexts, PhoneBookEntriesAreStoredFromTheGrid) {
  platform::FlexGrid& g = *w->vsfgGridPhoneBook;
  gbytIicDat[0xE2F0 + 8 * 2 + 7] = 0x33;
  typeIntoCell(g, 3, 1, QStringLiteral("12*#ab"));
  std::vector<int> id = {0x31, 0x32, 0x2A, 0x23, 0x41, 0x42};
  id.resize(16, 0xFF);
  EXPECT_EQ(imageBytes(0xE150 + 32, 16), id);
  EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("12EFAB"));
  typeIntoCell(g, 3, 2, QStringLiteral("ab.c"));
  EXPECT_EQ(imageBytes(0xE2F0 + 16, 8), (std::vector<int>{10, 11, 12, 36, 0xFF, 0, 0, 0x33}));
  EXPECT_EQ(g.TextMatrix(3, 2), QStringLiteral("ABC  "));

  g.userEdit(4, 1, QStringLiteral("12345678901234567890"));
  EXPECT_EQ(g.TextMatrix(4, 1), QStringLiteral("1234567890123456"));
  // an emptied name is no name, as an empty channel name
  for (const char* emptied : {"", "   "}) {
    g.userEdit(4, 2, QStringLiteral("AB"));
    g.userEdit(4, 2, QLatin1String(emptied));
    EXPECT_EQ(imageBytes(0xE2F0 + 24, 7), (std::vector<int>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0})) << emptied;
    EXPECT_EQ(g.TextMatrix(4, 2), QString());
  }

  // loaded from the image
  w->InitOpt();
  EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("12EFAB"));
  EXPECT_EQ(g.TextMatrix(3, 2), QStringLiteral("ABC  "));
  EXPECT_EQ(g.TextMatrix(1, 2), QString());
}

TEST_F(OptionTexts, OptionPagesLookRight) {
  putBcd(0xE650, 8750000);
  putBcd(0xE654, 10800000);
  for (int i = 0; i < 6; ++i) gbytIicDat[0xE150 + i] = static_cast<std::uint8_t>("123456"[i]);
  for (int i = 0; i < 5; ++i) gbytIicDat[0xE2F0 + i] = static_cast<std::uint8_t>(10 + i);
  const char* ptt = "1234";
  for (int i = 0; i < 4; ++i) gbytIicDat[0xE100 + i] = static_cast<std::uint8_t>(ptt[i]);
  putWord(0xE610, 'H');
  putWord(0xE612, 'i');
  const std::uint8_t twoTone[8] = {0x10, 0x27, 10, 0x98, 0x3A, 15, 5, 0x5A};  // 1000 Hz, 1500 Hz
  std::copy(twoTone, twoTone + 8, gbytIicDat.begin() + 0xE400);
  gbytIicDat[0xEC24] = 3;  // Pf key: Scan
  const std::uint8_t msg[5] = {29, 10, 21, 31, 14};  // TALVE
  std::copy(msg, msg + 5, gbytIicDat.begin() + 0xE6D7);
  modChMem::SoftDisplay();
  w->show();
  for (int page : {2, 3, 4}) {
    w->sstabSetMode->setCurrentIndex(page);
    QApplication::processEvents();
    testing_support::screenshot(*w, QStringLiteral("channel_window_page%1").arg(page));
  }
  EXPECT_EQ(w->vsfgGridRadio->TextMatrix(1, 1), QStringLiteral("87.5"));
  EXPECT_EQ(box(9).text(), QStringLiteral("TALVE"));
  EXPECT_EQ(box(2).text(), QStringLiteral("Hi"));
}

}  // namespace
