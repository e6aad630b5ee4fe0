// Flash page transfers against the simulated radio: the bytes on the wire, the image and the
// radio's memory afterwards, the texts and what the link reports of its pages.
#include "link_bench.h"

#include "core/image.h"
#include "link/modCommun.h"
#include "link/modEncode.h"
#include "link/protocol.h"

#include <QRandomGenerator>

#include <set>

namespace {

using protocol::kControl;
using protocol::kHello;

class FlashPages : public RadioBench {
 protected:
  void SetUp() override {
    RadioBench::SetUp();
    // Runs after the bench's own SetUp, so every image byte a test does not set is 0xFF, and a
    // page written without setImagePage, as page 7 is below, carries 0xFF bytes.
    gbytIicDat.fill(0xFF);
  }
  modCommun::PageSet pages;
  // Clears every page first, so the list is the whole selection and tick({}) leaves nothing
  // ticked.
  void tick(std::initializer_list<int> list) {
    pages.reset();
    for (int p : list) pages.set(static_cast<std::size_t>(p));
  }
  static QByteArray randomPage() {
    QByteArray page(kPageSize, 0);
    for (char& b : page) b = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return page;
  }
  // Copies kPageSize bytes from gbytIicDat at pageAddress(n), so the result keeps its bytes when
  // the image is later filled or changed.
  static QByteArray imagePage(int n) {
    return QByteArray(reinterpret_cast<const char*>(gbytIicDat.data() + pageAddress(n)), kPageSize);
  }
  static void setImagePage(int n, const QByteArray& bytes) {
    std::copy(bytes.begin(), bytes.end(), gbytIicDat.begin() + pageAddress(n));
  }
  // The command byte of every frame the radio received, in arrival order, across all steps of the
  // transfer.
  QList<std::uint8_t> commands() const {
    QList<std::uint8_t> out;
    for (const radio::Frame& f : radio.frames()) out << f.command;
    return out;
  }
  // The user ticks the read/write dialog's stop box at the first failed attempt.
  void stopAtFirstFailure() {
    // listener is the connection's context object, so the stop stays armed until the fixture is
    // destroyed.
    QObject::connect(&linkEvents(), &LinkEvents::dialogStopBoxShown, &listener, [] { gintStopCom = -1; });
  }
};

TEST_F(FlashPages, DataAndProgramPagesMakeTheRoundTrip) {
  const int list[] = {7, 49, 50, 58, 62, 63};
  std::map<int, QByteArray> written;
  // The assignment both stores the random page in the map and hands the same bytes to the image,
  // so the map holds exactly what is sent.
  for (int p : list) setImagePage(p, written[p] = randomPage());
  tick({7, 49, 50, 58, 62, 63});
  modCommun::ComWriteFlash(pages);
  ASSERT_EQ(gintComErr, 0);
  for (int p : list) EXPECT_EQ(radio.page(p), written[p]) << "radio page " << p;
  EXPECT_EQ(radio.page(51), QByteArray(kPageSize, char(0xFF)));  // untouched

  // Zeroing the image before the read means every page compared below came from the radio, and
  // page 51, not ticked, must stay zero.
  gbytIicDat.fill(0);
  modCommun::ComReadFlash(pages);
  ASSERT_EQ(gintComErr, 0);
  for (int p : list) EXPECT_EQ(imagePage(p), written[p]) << "image page " << p;
  EXPECT_EQ(imagePage(51), QByteArray(kPageSize, 0));  // not ticked, not read

  // Each page went out under a key index of its own, and the radio chose its own on the reads.
  std::set<int> writeKeys;
  // Collects byte 1031 of every program (0x33) and data (0x39) write frame; more than one distinct
  // value is all the check demands, not six.
  for (const radio::Frame& f : radio.frames()) {
    if (f.command == 0x33 || f.command == 0x39) writeKeys.insert(static_cast<std::uint8_t>(f.bytes[1031]));
  }
  EXPECT_GT(writeKeys.size(), 1u);
  // Program pages travel with 0x33/0x34, data pages with 0x39/0x3A.
  EXPECT_EQ(radio.frameCount(0x33), 3);
  EXPECT_EQ(radio.frameCount(0x39), 3);
  EXPECT_EQ(radio.frameCount(0x34), 3);
  EXPECT_EQ(radio.frameCount(0x3A), 3);
}

TEST_F(FlashPages, ScramblingHidesEvenAUniformPage) {
  std::uint8_t plain[kPageSize], wire[kPageSize], back[kPageSize];
  std::fill(std::begin(plain), std::end(plain), 0x00);
  // An all-zero page under key index 0x10 must show all 256 byte values on the wire, so equal
  // plain bytes never come out as equal wire bytes.
  modCommun::ScramblePage(plain, 0x10, wire);
  std::set<int> values(std::begin(wire), std::end(wire));
  EXPECT_EQ(values.size(), 256u);  // every byte value four times
  // The radio takes a written page apart with the write's key positions; reading uses its own.
  for (int k : {0, 17, 255}) {
    for (int i = 0; i < kPageSize; ++i) plain[i] = static_cast<std::uint8_t>(QRandomGenerator::global()->bounded(256));
    // The reply is built by hand: each plain byte goes through gbytFlashCodeEnc, loses
    // gbytFlashCodeDec[k] and gains gbytFlashCodeKey[(i + 10) % 256], wrapping modulo 256 in
    // uint8_t. DescramblePage with the same k must undo all three, and k = 0, 17 and 255 cover
    // both ends of the table.
    const std::uint8_t offset = gbytFlashCodeDec[static_cast<std::size_t>(k)];
    for (int i = 0; i < kPageSize; ++i)  // the radio's side of a read reply
      wire[i] = static_cast<std::uint8_t>(gbytFlashCodeEnc[plain[i]] - offset + gbytFlashCodeKey[(i + 10) % 256]);
    modCommun::DescramblePage(wire, static_cast<std::uint8_t>(k), back);
    EXPECT_TRUE(std::equal(std::begin(plain), std::end(plain), std::begin(back))) << k;
  }
}

TEST_F(FlashPages, WritingPageFiftyAlone) {
  setImagePage(50, randomPage());
  tick({50});
  modCommun::ComWriteFlash(pages);
  ASSERT_EQ(gintComErr, 0);
  // Hello, mode entry (0x32), the single data frame, a second hello and the closing control frame,
  // in that order.
  EXPECT_EQ(commands(), (QList<std::uint8_t>{kHello, 0x32, 0x39, kHello, kControl}));
  const QByteArray frame = radio.frames(0x39)[0].bytes;
  EXPECT_EQ(frame.size(), 1034);
  // Byte 6 of the 1034-byte write frame carries the page number.
  EXPECT_EQ(frame[6], 50);
  EXPECT_EQ(radio.frames(0x32)[0].bytes.mid(6), QByteArray::fromHex("E67FCF"));  // program mode
  EXPECT_EQ(radio.controls()[0].kind, radio::Control::EndOfWriteB);
  // After "Writing...3 %" the write counts three steps, 33, 67 and 100, so one page adds two frame
  // steps. With nothing ticked the same steps give 50 and 100.
  EXPECT_EQ(seen.statuses, (QStringList{"Writing...3 %", "Try To Write...", "Writing...33 %", "Writing...67 %",
                                        "Writing...100 %", "Write Successful"}));
  EXPECT_EQ(gintComPercent, 100);
  // One attempt, page 50 sent and done; the step ended well, its port closed.
  EXPECT_EQ(seen.attempts, QList{modCommun::TransferKind::WriteFlash});
  EXPECT_EQ(seen.started(modCommun::TransferKind::WriteFlash), QList{50});
  EXPECT_EQ(seen.done(modCommun::TransferKind::WriteFlash), QList{50});
  EXPECT_EQ(seen.events, (QStringList{"WriteFlash started", "WriteFlash ended ok"}));
  EXPECT_EQ(gintComBusy, 0);
  EXPECT_FALSE(linkPort().PortOpen());
}

TEST_F(FlashPages, AFirmwarePageEndsWithoutAHello) {
  tick({7});
  modCommun::ComWriteFlash(pages);
  ASSERT_EQ(gintComErr, 0);
  // With page 7 alone no second hello follows the page, and the control frame ends as EndOfWriteA
  // instead of page 50's EndOfWriteB.
  EXPECT_EQ(commands(), (QList<std::uint8_t>{kHello, 0x32, 0x33, kControl}));
  EXPECT_EQ(radio.controls()[0].kind, radio::Control::EndOfWriteA);
}

TEST_F(FlashPages, WithNoPageTickedOnlyTheFrameStepsRun) {
  tick({});
  modCommun::ComWriteFlash(pages);
  EXPECT_EQ(gintComErr, 0);
  EXPECT_EQ(commands(), (QList<std::uint8_t>{kHello, 0x32, kHello, kControl}));
  EXPECT_EQ(seen.statusesStartingWith("Writing..."), (QStringList{"Writing...3 %", "Writing...50 %", "Writing...100 %"}));

  radio.clearLog();
  seen.statuses.clear();
  modCommun::ComReadFlash(pages);
  EXPECT_EQ(gintComErr, 0);
  // A read with nothing ticked stops after the mode entry, with no second hello and no control
  // frame.
  EXPECT_EQ(commands(), (QList<std::uint8_t>{kHello, 0x32}));
  EXPECT_EQ(radio.frames(0x32)[0].bytes.mid(6), QByteArray::fromHex("7702BB"));  // flash-read mode
  EXPECT_EQ(seen.statuses, (QStringList{"Try To Read.....", "Reading...100 %", "Read Successful"}));
}

TEST_F(FlashPages, ReadRequestsAskForThePageAddress) {
  tick({0, 58, 62, 63});
  modCommun::ComReadFlash(pages);
  ASSERT_EQ(gintComErr, 0);
  // Builds the expected request: the head, a two-byte page address high byte first, "0400", then a
  // sum of all those bytes started at 0x5AA5, sent high byte then low byte. The address is page ×
  // 0x400, for example page 58 gives 0xE800 and page 63 gives 0xFC00.
  auto request = [](const char* head, const char* address) {
    QByteArray r = QByteArray::fromHex(head) + QByteArray::fromHex(address) + QByteArray::fromHex("0400");
    std::uint32_t sum = 0x5AA5;
    for (char b : r) sum += static_cast<std::uint8_t>(b);
    r.append(static_cast<char>((sum % 65536) >> 8));
    r.append(static_cast<char>(sum & 0xFF));
    return r;
  };
  const QList<radio::Frame> program = radio.frames(0x34), data = radio.frames(0x3A);
  ASSERT_EQ(program.size(), 2);
  ASSERT_EQ(data.size(), 2);
  // Requests go out in page order 0, 58, 62, 63, so the program and data lists interleave and are
  // checked out of their own order.
  EXPECT_EQ(program[0].bytes, request("5A343DC699FA", "0000"));
  EXPECT_EQ(data[0].bytes, request("5A3A0373E9FE", "E800"));
  EXPECT_EQ(data[1].bytes, request("5A3A0373E9FE", "F800"));
  EXPECT_EQ(program[1].bytes, request("5A343DC699FA", "FC00"));
  // the pages asked for and stored, in ascending order
  EXPECT_EQ(seen.started(modCommun::TransferKind::ReadFlash), (QList{0, 58, 62, 63}));
  EXPECT_EQ(seen.done(modCommun::TransferKind::ReadFlash), (QList{0, 58, 62, 63}));
}

TEST_F(FlashPages, PercentsRoundHalvesToEven) {
  EXPECT_EQ(modCommun::StepPercent(1, 8), 12);
  EXPECT_EQ(modCommun::StepPercent(3, 8), 38);
  EXPECT_EQ(modCommun::StepPercent(5, 8), 62);
  EXPECT_EQ(modCommun::StepPercent(1, 3), 33);
  EXPECT_EQ(modCommun::StepPercent(2, 3), 67);
  // Seven pages plus the wake step make eight steps of 12.5 %. The halves 12.5, 37.5 and 62.5 go
  // to the even 12, 38 and 62, while 87.5 becomes 88.
  tick({50, 51, 52, 53, 54, 55, 56});  // 7 pages and the wake step: eighths
  modCommun::ComReadFlash(pages);
  EXPECT_EQ(seen.statusesStartingWith("Reading..."),
            (QStringList{"Reading...12 %", "Reading...25 %", "Reading...38 %", "Reading...50 %", "Reading...62 %",
                         "Reading...75 %", "Reading...88 %", "Reading...100 %"}));
}

TEST_F(FlashPages, EveryReadPageIsCheckedByItsSum) {
  radio.setFlash(pageAddress(57), randomPage());
  tick({57});
  struct Case { const char* what; int offset; };
  for (const Case c : {Case{"low sum byte off by one", -1}, Case{"high sum byte off by one", -2},
                       Case{"address echo wrong", 6}}) {
    SCOPED_TRACE(c.what);
    gbytIicDat.fill(0);
    radio.clearLog();
    // The log and image are cleared for each case so the counts and the page compare only this
    // case's read. The damage hits one 0x3A reply, so exactly two requests go out.
    radio.changeReplyByte(0x3A, c.offset, 1, 1);
    modCommun::ComReadFlash(pages);
    EXPECT_EQ(gintComErr, 0);
    EXPECT_EQ(gintComTry, 1);  // the damaged page failed the first attempt
    EXPECT_EQ(radio.frameCount(0x3A), 2);
    EXPECT_EQ(imagePage(57), radio.page(57));
  }
}

TEST_F(FlashPages, ADamagedPageIsNeverStored) {
  radio.setFlash(pageAddress(57), randomPage());
  tick({57});
  gbytIicDat.fill(0);
  // Damaging 1000 replies outlasts every retry. The stop ticked at the first failure ends the
  // read, and the zero image shows nothing from a damaged reply was stored.
  radio.changeReplyByte(0x3A, -1, 1, 1000);
  stopAtFirstFailure();
  modCommun::ComReadFlash(pages);
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(imagePage(57), QByteArray(kPageSize, 0));
  EXPECT_EQ(seen.statuses.last(), QStringLiteral("Read Failed"));
  // Numbered read retries start at 6, so " 5" never appears and " 6" shows the first retry was
  // reported.
  EXPECT_TRUE(seen.statuses.contains(QStringLiteral("Try To Read..... 6")));
  EXPECT_FALSE(seen.statuses.contains(QStringLiteral("Try To Read..... 5")));
}

TEST_F(FlashPages, AWrongPlainSumInAWriteReplyIsRetried) {
  setImagePage(55, randomPage());
  tick({55});
  // One write reply carries a wrong plain sum, so the page goes out twice (two 0x39 frames) and
  // the radio still ends with the image's page.
  radio.changeReplyByte(0x39, -1, 1, 1);
  modCommun::ComWriteFlash(pages);
  EXPECT_EQ(gintComErr, 0);
  EXPECT_EQ(gintComTry, 1);
  EXPECT_EQ(radio.frameCount(0x39), 2);
  EXPECT_EQ(radio.page(55), imagePage(55));
  // the percents start again with the new attempt
  EXPECT_EQ(seen.statusesStartingWith("Writing..."),
            (QStringList{"Writing...3 %", "Writing...33 %", "Writing...33 %", "Writing...67 %", "Writing...100 %"}));
}

TEST_F(FlashPages, ARadioThatFallsSilentInTheMiddleOfAWrite) {
  for (int p = 50; p <= 53; ++p) setImagePage(p, randomPage());
  const QByteArray before52 = radio.page(52);
  tick({50, 51, 52, 53});
  radio.silenceAfter(4);  // hello, mode entry, pages 50 and 51
  gintComBpsIdx = 8;      // the chosen rate is put back at the end
  stopAtFirstFailure();
  modCommun::ComWriteFlash(pages);
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(seen.statuses.last(), QStringLiteral("Write Fail"));
  // Write retries are numbered from 11, so " 10" never shows.
  EXPECT_TRUE(seen.statuses.contains(QStringLiteral("Try To Write... 11")));
  EXPECT_FALSE(seen.statuses.contains(QStringLiteral("Try To Write... 10")));
  EXPECT_EQ(seen.events.last(), QStringLiteral("WriteFlash ended failed"));
  EXPECT_EQ(gintComBusy, 0);
  // What went out before the radio fell silent is in it; there is no undo.
  EXPECT_EQ(radio.page(50), imagePage(50));
  EXPECT_EQ(radio.page(51), imagePage(51));
  // Page 52 was sent after the radio went silent, so the radio keeps its earlier bytes.
  EXPECT_EQ(radio.page(52), before52);
  EXPECT_EQ(seen.ratesChosen.last(), 8);
  // Index 8 shows as "19200,n,8,2", where the bench's index 6 shows as "9600,n,8,2".
  EXPECT_EQ(linkPort().Settings(), QStringLiteral("19200,n,8,2"));
}

TEST_F(FlashPages, APortThatDoesNotOpenEndsWithAFailureText) {
  // Port 2 points at a path that does not exist, so the port never opens. The write still shows
  // its first percent before "Write Fail".
  gintComPort = 2;
  gintComBpsIdx = 8;
  tick({50});
  modCommun::ComWriteFlash(pages);
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(seen.statuses, (QStringList{"Writing...3 %", "Write Fail"}));
  EXPECT_EQ(seen.ratesChosen.last(), 8);  // the baud list goes back to the chosen rate all the same
  EXPECT_EQ(linkPort().Settings(), QStringLiteral("19200,n,8,2"));

  seen.statuses.clear();
  modCommun::ComReadFlash(pages);
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(seen.statuses, QStringList{"Read Failed"});
  // The failed read shows only its result text and sends nothing to the radio.
  EXPECT_TRUE(radio.frames().isEmpty());
}

TEST_F(FlashPages, ReadBackWithoutPercents) {
  // With percents hidden only the try and result texts appear, yet gintComPercent still ends at
  // 100.
  gintNoShowPercent = -1;
  tick({58});
  modCommun::ComReadFlash(pages);
  EXPECT_EQ(gintComErr, 0);
  EXPECT_EQ(seen.statuses, (QStringList{"Try To Read.....", "Read Successful"}));
  EXPECT_EQ(gintComPercent, 100);
}

}  // namespace
