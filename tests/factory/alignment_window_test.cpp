// The alignment window against the simulated radio: its whole-radio read and write as factory
// transfers (the real service window showing them), the auto-write and verify turns, the
// power/trim table and its online adjust, the option bytes, the data files, the gates, and the
// alignment display of both factory pages over a table of images.
#include "core/image.h"
#include "core/modAdjMode.h"
#include "core/modGridFlash.h"
#include "core/modMain.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "factory/firmwarepage.h"
#include "factory/frmAdjMode.h"
#include "factory/frmAdjMore.h"
#include "factory/frmInputCode.h"
#include "factory/frmMain.h"
#include "factory/memorygrid.h"
#include "factory/frmVitualKey.h"
#include "firmware/frmFlashSoft.h"
#include "firmware/modFlashSoft.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/protocol.h"
#include "link/transfer.h"
#include "link/wholeradio.h"
#include "shell/modSoftFace.h"
#include "platform/timer.h"
#include "platform/units.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/textbox.h"
#include "support/dialogs.h"
#include "support/firmware_hex.h"
#include "support/link_values.h"
#include "support/testing.h"

#include "link_bench.h"
#include "simulated_radio.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace {

QByteArray randomBytes(int n) {
  QByteArray bytes(n, 0);
  for (char& b : bytes) b = static_cast<char>(QRandomGenerator::global()->bounded(256));
  return bytes;
}

QByteArray imagePage(int p) {
  return QByteArray(reinterpret_cast<const char*>(gbytIicDat.data() + pageAddress(p)), kPageSize);
}

class AlignmentWindow : public ::testing::Test {
 protected:
  testing_support::ProgramFolder folder;
  radio::SimulatedRadio radio;

  void SetUp() override {
    testing_support::resetLinkValues();
    gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
    pointPorts(folder, radio.devicePath());
    gintLanguage = 3;
    modSoftFace::InitSoftFaceStr();
    gvarSoftVerList.clear();
    gstrSoftSpecial.clear();
    // as the start-up leaves them: the link (the service window follows it, loaded when
    // first needed), the firmware table and page
    frmMain::StartLink();
    modFlashSoft::InitSoftVerList();
    modFlashSoft::OfferFirmwareChoice();
    radio.setFlash(0, randomBytes(kImageSize));
    const QByteArray image = randomBytes(kImageSize);
    std::copy(image.begin(), image.end(), gbytIicDat.begin());
  }
  void TearDown() override {
    frmVitualKey::unload();
    frmAdjMore::unload();
    frmFlashSoft::unload();
    frmAdjMode::unload();
    frmMain::FollowLink(false);
    frmMain::unload();
    modWholeRadio::SetFirmwareChoice(nullptr);
    modAdjMode::SetAdjDatToFaceHandler({});
    modGridFlash::SetIicDatToFlashGridHandler({});
    factorypages::SetFirmwarePageOpener({});
    gintTmOn = 0;
    gintAutoWrReadTurn = 0;
    gintAdjMoreLoading = 0;
    gstrUntitledFile.clear();
    testing_support::clearAnswers();
    testing_support::resetLinkValues();
  }

  static QList<int> tickedBoxes() {
    QList<int> pages;
    for (int p = 0; p < kPageCount; ++p)
      if (frmMain::get().chkFlashPage[static_cast<std::size_t>(p)]->isChecked()) pages << p;
    return pages;
  }
};

TEST_F(AlignmentWindow, AFactoryReadTicksElevenPagesOnTheServiceWindow) {
  frmMain::get().chkFlashPage[3]->setChecked(true);  // whatever was ticked before goes
  frmAdjMode::get().cmdRead_Click();
  ASSERT_EQ(gintComErr, 0);
  const QList<int> pages{50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 62};
  EXPECT_EQ(tickedBoxes(), pages);
  EXPECT_EQ(radio.pages(protocol::kDataPageRead), pages);
  for (int p : pages) EXPECT_EQ(imagePage(p), radio.page(p)) << p;
  EXPECT_EQ(radio.controls().last().kind, radio::Control::Release);
  EXPECT_EQ(frmMain::get().lblComStatus->text(), QStringLiteral("Communication success"));
}

TEST_F(AlignmentWindow, TheWriteButtonSendsPageSixtyTwoTooAndNothingWhileATransferRuns) {
  frmAdjMode& w = frmAdjMode::get();
  EXPECT_FALSE(w.cmdWrite->isEnabled());  // until the window's verify box enables it
  w.cmdWrite->setEnabled(true);
  gintComBusy = -1;
  w.cmdWrite->click();
  gintComBusy = 0;
  // Nor while another transfer runs (between its link steps); the service window's auto-write
  // tick waits as well.
  EXPECT_TRUE(modCommun::RunTransfer([&w] {
    w.cmdWrite->click();
    frmMain::get().tmrAutoWr_Timer();
  }));
  EXPECT_TRUE(radio.frames().isEmpty());

  const QByteArray radio58 = radio.page(58);
  w.cmdWrite->click();
  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(radio.pages(protocol::kDataPageRead), QList{58});
  EXPECT_EQ(radio.pages(protocol::kDataPageWrite), (QList{50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 62}));
  EXPECT_EQ(radio.page(62), imagePage(62));
  EXPECT_EQ(radio.page(58).left(0x300), radio58.left(0x300));
  EXPECT_EQ(frmMain::get().txtWrRightCnt->text(), QStringLiteral("1"));
}

TEST_F(AlignmentWindow, AFirmwareLoadWithoutAlignmentDataSendsTheLoadedPageSixtyTwo) {
  // The image brings its own alignment byte (below 0x21) and power table bytes; the restore
  // rule keys on that byte as the load leaves it, so page 62 goes out as loaded.
  testing_support::SyntheticFirmware firmware;
  firmware.salt = 220;
  firmware.ranges.push_back({0xE900, 0xE910});
  firmware.ranges.push_back({0xF800, 0xF810});
  ASSERT_LT(firmware.byteAt(0xE907), 0x21);
  firmware.install(118, 10);
  radio.setStamp(QByteArray::fromHex("1039076876"));  // older than the table's version
  gintAutoUpdate = -1;
  const QByteArray before62 = imagePage(62);
  const QStringList notices = modShowErr::Notices();

  frmAdjMode::get().cmdWrite_Click();
  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(modShowErr::Notices(), notices);  // the update was made: nothing to tell
  QList<int> pages;
  for (int p = 7; p <= 49; ++p) pages << p;
  for (const radio::Frame& f : radio.frames(protocol::kProgramPageWrite)) pages.removeOne(f.bytes[6]);
  EXPECT_TRUE(pages.isEmpty());  // the firmware went out
  const QByteArray sent62 = radio.page(62);
  for (int i = 0; i < kPageSize; ++i) {
    const int a = 0xF800 + i;
    EXPECT_EQ(static_cast<std::uint8_t>(sent62[i]),
              firmware.has(a) ? firmware.byteAt(a) : static_cast<std::uint8_t>(before62[i]))
        << std::hex << a;
  }
}

// A radio due for a firmware update that cannot be made (no version file): each write of an
// auto-write batch sends the data pages and says so in the service window's status line and the
// notice list, in the UI language, with the model, version and reason; no box waits for an answer, so
// the next tick writes the next radio.
TEST_F(AlignmentWindow, AnAutoWriteBatchTellsEachSkippedFirmwareUpdateAndGoesOn) {
  radio.setStamp(QByteArray::fromHex("1039076876"));  // older than version 10 of model 118
  gintAutoUpdate = -1;
  platform::ManualClock clock;
  frmAdjMode& w = frmAdjMode::get();
  frmMain& service = frmMain::get();
  service.show();
  w.optRwSort[3]->setChecked(true);
  w.txtWrInterval->setText(QStringLiteral("100"));
  w.chkAutoWr->setChecked(true);
  bool boxShown = false;
  testing_support::whenModal([&boxShown](QWidget* box) {
    boxShown = true;
    box->close();
  });

  const struct {
    int language;
    const char* start;
    const char* missing;  // why the version file cannot be used
  } cases[] = {
      {1, "数据已写入对讲机，但对讲机的固件没有升级：没有型号 Q64 (118) 版本 10 的可用固件文件。\n", "文件不存在。"},
      {2, "資料已寫入對講機，但對講機的韌體沒有升級：沒有型號 Q64 (118) 版本 10 的可用韌體檔案。\n", "檔案不存在。"},
      {3, "The data were written to the radio, but its firmware was not updated: there is no usable firmware "
          "file for model Q64 (118) version 10.\n", "It does not exist."},
  };
  int writes = 0;
  for (const auto& c : cases) {
    gintLanguage = static_cast<std::int16_t>(c.language);
    modSoftFace::InitSoftFaceStr();
    const qsizetype notices = modShowErr::Notices().size();
    clock.advance(100);
    ASSERT_EQ(gintComErr, 0) << c.language;
    EXPECT_EQ(radio.frameCount(protocol::kDataPageWrite), (++writes) * 11) << c.language;
    EXPECT_EQ(radio.frameCount(protocol::kProgramPageWrite), 0);
    const QString told = service.lblComStatus->text();
    EXPECT_TRUE(told.startsWith(QString::fromUtf8(c.start))) << told.toStdString();
    EXPECT_TRUE(told.contains(modFlashSoft::FirmwareFile(118, 10))) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QString::fromUtf8(c.missing))) << told.toStdString();
    ASSERT_EQ(modShowErr::Notices().size(), notices + 1);
    EXPECT_EQ(modShowErr::Notices().last(), told);
    QApplication::processEvents();  // the status line takes the height of its text
    EXPECT_GE(service.lblComStatus->height(), service.lblComStatus->heightForWidth(service.lblComStatus->width()));
    testing_support::screenshot(service, QStringLiteral("service_firmware_not_updated_%1").arg(c.language));
  }
  EXPECT_FALSE(boxShown);
  testing_support::clearAnswers();
}

// ---- auto-write and verify turns

// What each tick did, as the radio's log shows it: "R" a whole-radio read (its eleven pages),
// "W" a write (page 58 read back, then eleven pages written), "-" nothing.
class Turns {
 public:
  explicit Turns(const radio::SimulatedRadio& radio) : radio_(radio) {}
  std::string next() {
    const int reads = static_cast<int>(radio_.pages(protocol::kDataPageRead).size());
    const int writes = static_cast<int>(radio_.pages(protocol::kDataPageWrite).size());
    std::string turn = "-";
    if (writes - writes_ == 11 && reads - reads_ == 1) turn = "W";
    else if (writes == writes_ && reads - reads_ == 11) turn = "R";
    else if (reads != reads_ || writes != writes_) turn = "?";
    reads_ = reads;
    writes_ = writes;
    return turn;
  }

 private:
  const radio::SimulatedRadio& radio_;
  int reads_ = 0, writes_ = 0;
};

TEST_F(AlignmentWindow, VerifyModeAlternatesReadAndWriteTickByTickStartingWithARead) {
  platform::ManualClock clock;
  frmAdjMode& w = frmAdjMode::get();
  Turns turns(radio);
  w.optRwSort[2]->setChecked(true);  // reading chosen: the verify box enables both buttons anyway
  w.txtWrInterval->setText(QStringLiteral("100"));
  w.chkCheckRw->setChecked(true);
  w.chkAutoWr->setChecked(true);
  std::string seen;
  for (int tick = 0; tick < 4; ++tick) {
    clock.advance(100);
    seen += turns.next();
    ASSERT_EQ(gintComErr, 0);
  }
  EXPECT_EQ(seen, "RWRW");
  EXPECT_TRUE(w.cmdRead->isEnabled());
  EXPECT_TRUE(w.cmdWrite->isEnabled());

  // Off after a read and on again: the turn carries on with a write.
  clock.advance(100);
  EXPECT_EQ(turns.next(), "R");
  w.chkAutoWr->setChecked(false);
  clock.advance(1000);
  EXPECT_EQ(turns.next(), "-");
  w.chkAutoWr->setChecked(true);
  clock.advance(100);
  EXPECT_EQ(turns.next(), "W");

  // A tick that falls into a transfer is skipped and leaves the turn as it was.
  EXPECT_TRUE(modCommun::RunTransfer([&] { clock.advance(100); }));
  EXPECT_EQ(turns.next(), "-");
  clock.advance(100);
  EXPECT_EQ(turns.next(), "R");
}

TEST_F(AlignmentWindow, AutoWriteWritesOnlyWhenWritingIsChosenAndNeverWithoutAUsableInterval) {
  platform::ManualClock clock;
  frmAdjMode& w = frmAdjMode::get();
  Turns turns(radio);
  w.txtWrInterval->setText(QStringLiteral("100"));
  w.chkAutoWr->setChecked(true);
  clock.advance(300);  // no choice made: the write button is disabled
  EXPECT_EQ(turns.next(), "-");
  w.optRwSort[3]->setChecked(true);
  EXPECT_TRUE(w.cmdWrite->isEnabled());
  EXPECT_FALSE(w.cmdRead->isEnabled());
  clock.advance(100);
  EXPECT_EQ(turns.next(), "W");
  clock.advance(100);
  EXPECT_EQ(turns.next(), "W");
  EXPECT_EQ(gintAutoWrReadTurn, 0);  // verify mode's turn is not touched

  for (const char* interval : {"0", "abc", "-5", "40000"}) {
    w.chkAutoWr->setChecked(false);
    w.txtWrInterval->setText(QLatin1String(interval));
    w.chkAutoWr->setChecked(true);
    clock.advance(100000);
    EXPECT_EQ(turns.next(), "-") << interval;
    EXPECT_EQ(w.txtWrInterval->text(), QLatin1String(interval));
  }
}

TEST_F(AlignmentWindow, ADoubleClickStoresOnlyAValidIntervalAndItComesBackInTheNextWindow) {
  EXPECT_EQ(frmAdjMode::get().txtWrInterval->text(), QStringLiteral("3000"));  // nothing stored yet
  const auto stored = [] {
    return modMain::ReadIniText(QStringLiteral("Config"), QStringLiteral("AutoWrInterval"), QStringLiteral("none"),
                                10, gstrDefFile);
  };
  // typed, what the box shows afterwards, what the settings file holds afterwards
  const struct {
    const char* typed;
    const char* shown;
    const char* kept;
  } cases[] = {
      {"1200", "1200", "1200"}, {"5", "2500", "2500"},     {"abc", "2500", "2500"},
      {"10", "10", "10"},       {"-5", "2500", "2500"},    {" 700 ", " 700 ", "700"},
      {"", "2500", "2500"},     {"12.5", "2500", "2500"},  {"9", "2500", "2500"},
      {"32767", "32767", "32767"},  // the longest the timer runs
      {"32768", "2500", "2500"},    {"40000", "2500", "2500"},
  };
  for (const auto& c : cases) {
    frmAdjMode& w = frmAdjMode::get();
    w.txtWrInterval->setText(QLatin1String(c.typed));
    QTest::mouseDClick(w.txtWrInterval, Qt::LeftButton);
    EXPECT_EQ(w.txtWrInterval->text(), QLatin1String(c.shown)) << c.typed;
    EXPECT_EQ(stored(), QLatin1String(c.kept)) << c.typed;
    frmAdjMode::unload();
    EXPECT_EQ(frmAdjMode::get().txtWrInterval->text(), QLatin1String(c.kept)) << c.typed;
  }
  modMain::WriteIniDat(QStringLiteral("Config"), QStringLiteral("AutoWrInterval"), QStringLiteral("x1"), gstrDefFile);
  frmAdjMode::unload();
  EXPECT_EQ(frmAdjMode::get().txtWrInterval->text(), QStringLiteral("3000"));
}

TEST_F(AlignmentWindow, TheStopBoxMakesEveryAttemptFailAndTheWindowStaysWhileATransferRuns) {
  frmAdjMode& w = frmAdjMode::get();
  w.show();
  w.chkExitTryCom->setChecked(true);
  EXPECT_EQ(gintStopCom, -1);
  w.cmdRead_Click();
  EXPECT_EQ(gintComErr, -1);
  EXPECT_TRUE(radio.pages(protocol::kDataPageRead).isEmpty());
  w.chkExitTryCom->setChecked(false);
  EXPECT_EQ(gintStopCom, 0);

  EXPECT_TRUE(modCommun::RunTransfer([&w] { EXPECT_FALSE(w.close()); }));
  EXPECT_TRUE(frmAdjMode::loaded());
  EXPECT_TRUE(w.close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmAdjMode::loaded());  // closing unloads it
}

// ---- the power/trim table and the option bytes

std::uint8_t at(int address) { return gbytIicDat[static_cast<std::size_t>(address)]; }

TEST_F(AlignmentWindow, EachPowerEntryStoresItsByteAndTheTableChecksum) {
  std::vector<std::pair<int, int>> notices;
  modGridFlash::SetIicDatToFlashGridHandler([&](std::int32_t first, std::int32_t last) {
    notices.emplace_back(first, last);
    return 0;
  });
  frmAdjMode& w = frmAdjMode::get();
  const auto pickAll = [&](int value) {
    for (platform::ComboBox* list : w.cboPwrAdj) list->setListIndex(value);
  };
  pickAll(0);
  EXPECT_EQ(at(0xF833), 0x5A);
  EXPECT_EQ(at(0xF834), 0x5A);
  pickAll(255);
  EXPECT_EQ(at(0xF833), 0x27);
  EXPECT_EQ(at(0xF834), 0x8D);

  // Entry -> address, through the place each sits in the frames.
  struct Case {
    int index;
    int address;
    const char* frame;
  };
  for (const Case& c : {Case{0, 0xF800, "可选项"}, Case{1, 0xF801, "400--520MHz"}, Case{26, 0xF81A, "400--520MHz"},
                        Case{27, 0xF81B, "134--174MHz"}, Case{36, 0xF824, "134--174MHz"},
                        Case{37, 0xF825, "200--260MHz"}, Case{50, 0xF832, "200--260MHz"}}) {
    platform::ComboBox* list = w.cboPwrAdj[static_cast<std::size_t>(c.index)];
    EXPECT_EQ(qobject_cast<QGroupBox*>(list->parentWidget())->title(), QString::fromUtf8(c.frame)) << c.index;
    const IicImage before = gbytIicDat;
    notices.clear();
    list->setListIndex(17);
    EXPECT_EQ(at(c.address), 17) << c.index;
    const unsigned sum = 0x5A5A + 50 * 255 + 17;
    EXPECT_EQ(at(0xF833), sum & 0xFF);
    EXPECT_EQ(at(0xF834), (sum >> 8) & 0xFF);
    for (int a = 0; a < kImageSize; ++a) {
      if (a != c.address && a != 0xF833 && a != 0xF834) {
        ASSERT_EQ(gbytIicDat[a], before[a]) << std::hex << a;
      }
    }
    EXPECT_EQ(notices, (std::vector<std::pair<int, int>>{{0xF800, 0xF834}}));
    list->setListIndex(255);
  }
}

TEST_F(AlignmentWindow, TheOptionControlsStoreOnlyTheirOwnBits) {
  struct Case {
    std::vector<std::pair<const char*, int>> picks;
    std::map<int, int> bytes;  // address -> value afterwards (0xECA2 starts as 0x2D)
  };
  const std::vector<Case> cases{
      {{{"cboCryFre", 3}}, {{0xECA2, 0xED}}},
      {{{"cboCryFre", 3}, {"cboCryFre", 0}}, {{0xECA2, 0x2D}}},
      {{{"cboCryFre", 1}}, {{0xECA2, 0x6D}}},
      {{{"chkRadioFre", 1}}, {{0xECA2, 0x2F}}},
      {{{"chkRadioFre", 1}, {"chkRadioFre", 0}}, {{0xECA2, 0x2D}}},
      {{{"chkBpsHlPara", 1}}, {{0xE890, 0}}},
      {{{"chkBpsHlPara", 1}, {"chkBpsHlPara", 0}}, {{0xE890, 150}}},
      {{{"cboFreBand(0)", 1}, {"cboFreBand(1)", 1}, {"cboFreBand(2)", 1}}, {{0xE95D, 150}, {0xE95E, 255}, {0xE95F, 255}}},
      {{{"cboFreBand(0)", 1}, {"cboFreBand(1)", 1}, {"cboFreBand(2)", 1},
        {"cboFreBand(0)", 0}, {"cboFreBand(1)", 0}, {"cboFreBand(2)", 0}},
       {{0xE95D, 255}, {0xE95E, 150}, {0xE95F, 150}}},
      {{{"cboCompanName", 2}}, {{0xEA0A, 2}}},
  };
  for (const Case& c : cases) {
    frmAdjMode::unload();  // every control starts without a choice
    gbytIicDat[0xECA2] = 0x2D;
    const IicImage before = gbytIicDat;
    for (const auto& [name, position] : c.picks) {
      auto& now = frmAdjMode::get();
      if (auto* list = now.find<QComboBox>(QLatin1String(name))) list->setCurrentIndex(position);
      else now.find<QCheckBox>(QLatin1String(name))->setChecked(position != 0);
    }
    for (int a = 0; a < kImageSize; ++a) {
      const auto expected = c.bytes.find(a);
      ASSERT_EQ(gbytIicDat[a], expected == c.bytes.end() ? before[a] : expected->second)
          << c.picks.front().first << " " << std::hex << a;
    }
  }
}

TEST_F(AlignmentWindow, TheHighSpeedBoxChoosesTheLineRateExceptDuringATransfer) {
  frmAdjMode& w = frmAdjMode::get();
  w.chkBps->setChecked(true);
  EXPECT_EQ(gintComBpsIdx, 8);
  EXPECT_EQ(gstrComBps, QStringLiteral("19200"));
  EXPECT_EQ(frmMain::get().cboComBps->currentIndex(), 8);
  EXPECT_TRUE(modCommun::RunTransfer([&w] { w.chkBps->setChecked(false); }));
  EXPECT_EQ(gintComBpsIdx, 8);
  EXPECT_EQ(frmMain::get().cboComBps->currentIndex(), 8);
  w.chkBps->setChecked(true);
  w.chkBps->setChecked(false);
  EXPECT_EQ(gintComBpsIdx, 6);
  EXPECT_EQ(gstrComBps, QStringLiteral("9600"));
  EXPECT_EQ(frmMain::get().cboComBps->currentIndex(), 6);
}

// ---- online adjust

QList<radio::Control> powerAdjusts(const radio::SimulatedRadio& radio) {
  QList<radio::Control> adjusts;
  for (const radio::Control& c : radio.controls())
    if (c.kind == radio::Control::PowerAdjust) adjusts << c;
  return adjusts;
}

TEST_F(AlignmentWindow, OnlineAdjustSendsTheUsersChoiceOnlyWithTheTrimSelectorForEntryZero) {
  frmAdjMode& w = frmAdjMode::get();
  w.cboPwrAdj[5]->setListIndex(200);  // box unticked: nothing goes out
  EXPECT_TRUE(radio.frames().isEmpty());

  w.chkOnlineAdj->setChecked(true);
  w.cboPwrAdj[0]->setListIndex(7);
  w.cboPwrAdj[5]->setListIndex(201);
  const QList<radio::Control> sent = powerAdjusts(radio);
  ASSERT_EQ(sent.size(), 2);
  EXPECT_TRUE(sent[0].nonZeroSelector);
  EXPECT_EQ(sent[0].value, 7);
  EXPECT_FALSE(sent[1].nonZeroSelector);
  EXPECT_EQ(sent[1].value, 201);
  EXPECT_TRUE(w.cboPwrAdj[5]->isEnabled());
  EXPECT_EQ(at(0xF805), 201);

  // During another transfer the choice is stored but not sent.
  radio.clearLog();
  EXPECT_TRUE(modCommun::RunTransfer([&w] { w.cboPwrAdj[6]->setListIndex(9); }));
  EXPECT_TRUE(radio.frames().isEmpty());
  EXPECT_EQ(at(0xF806), 9);
}

TEST_F(AlignmentWindow, LoadingADataFileOrAGridRefreshSendsNothingEvenWithOnlineAdjustTicked) {
  gintTmOn = -1;
  frmAdjMode::OfferAlignmentDisplay();
  frmAdjMode& w = frmAdjMode::get();
  w.chkOnlineAdj->setChecked(true);
  for (int i = 0; i < 51; ++i) gbytIicDat[0xF800 + i] = static_cast<std::uint8_t>(i + 1);
  const QString file = folder.path(QStringLiteral("a.Dat5i0"));
  modAdjMode::WriteDatFile(file);
  for (int i = 0; i < 51; ++i) gbytIicDat[0xF800 + i] = 0;
  modAdjMode::AdjDatToFace();  // as after a Flash grid edit or a range fill
  modAdjMode::ReadDatFile(file);
  EXPECT_EQ(w.cboPwrAdj[50]->ListIndex(), 51);
  EXPECT_TRUE(radio.frames().isEmpty());
  w.cboPwrAdj[50]->setListIndex(60);  // the user's choice afterwards goes out
  ASSERT_EQ(powerAdjusts(radio).size(), 1);
  EXPECT_EQ(powerAdjusts(radio)[0].value, 60);
}

// ---- the alignment display

struct ShownImage {
  const char* name;
  std::map<int, int> bytes;      // put into the image before the display
  std::map<QString, int> shown;  // control -> list position / tick afterwards (-1: no choice)
  std::map<int, int> after;      // image bytes afterwards
};

TEST_F(AlignmentWindow, TheDisplayShowsTheImageOverATableOfImages) {
  gintTmOn = -1;
  frmAdjMode::OfferAlignmentDisplay();
  const std::vector<ShownImage> images{
      {"in range",
       {{0xEA0A, 2}, {0xE890, 0}, {0xECA2, 0x82}, {0xE95D, 150}, {0xE95E, 150}, {0xE95F, 255}, {0xF800, 12},
        {0xF832, 99}, {0xEA80, 1}, {0xE901, 3}},
       {{"cboCompanName", 2}, {"chkBpsHlPara", 0}, {"chkRadioFre", 1}, {"cboCryFre", 2}, {"cboFreBand(0)", 1},
        {"cboFreBand(1)", 0}, {"cboFreBand(2)", 1}, {"cboPwrAdj(0)", 12}, {"cboPwrAdj(50)", 99}},
       {{0xE890, 150}, {0xECA2, 0x82}, {0xEA80, 1}, {0xE901, 3}}},
      {"out of range",
       {{0xEA0A, 5}, {0xE890, 7}, {0xECA2, 0x41}, {0xE95D, 0}, {0xE95E, 1}, {0xEA80, 40}, {0xEA83, 200},
        {0xE901, 0x20}, {0xE84B, 0x05}},
       {{"cboCompanName", -1}, {"chkBpsHlPara", 0}, {"chkRadioFre", 0}, {"cboCryFre", 1}, {"cboFreBand(0)", 0},
        {"cboFreBand(1)", 1}},
       // no item list: the radio's menu stays; the RF page's repairs hold
       {{0xE890, 150}, {0xEA0A, 5}, {0xEA80, 40}, {0xEA83, 200}, {0xE901, 15}, {0xE84B, 0x8E}}},
      {"erased", {}, {{"cboCompanName", -1}, {"chkBpsHlPara", 0}, {"chkRadioFre", 1}, {"cboCryFre", 3},
                      {"cboFreBand(0)", 0}, {"cboFreBand(1)", 1}, {"cboFreBand(2)", 1}, {"cboPwrAdj(7)", 255}},
       {{0xE890, 150}, {0xEA80, 255}, {0xF833, 0x27}, {0xF834, 0x8D}}},
  };
  for (const ShownImage& c : images) {
    frmAdjMode::unload();
    frmAdjMore::unload();
    gbytIicDat.fill(std::strcmp(c.name, "erased") == 0 ? 0xFF : 0x00);
    for (const auto& [a, v] : c.bytes) gbytIicDat[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(v);
    frmAdjMode::get().chkBps->setChecked(true);
    modAdjMode::AdjDatToFace();

    frmAdjMode& w = frmAdjMode::get();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(frmAdjMore::get().isVisible());
    EXPECT_FALSE(w.chkBps->isChecked()) << c.name;
    EXPECT_EQ(gintComBpsIdx, 6) << c.name;
    for (const auto& [name, value] : c.shown) {
      QWidget* control = w.find(name);
      ASSERT_NE(control, nullptr) << name.toStdString();
      const int shown = qobject_cast<QComboBox*>(control) ? qobject_cast<QComboBox*>(control)->currentIndex()
                                                          : (qobject_cast<QCheckBox*>(control)->isChecked() ? 1 : 0);
      EXPECT_EQ(shown, value) << c.name << " " << name.toStdString();
    }
    for (const auto& [a, v] : c.after) EXPECT_EQ(at(a), v) << c.name << " " << std::hex << a;
    // the RF page shows the image too, and takes the user's edits again afterwards
    EXPECT_EQ(gintAdjMoreLoading, 0) << c.name;
    EXPECT_EQ(frmAdjMore::get().find<QComboBox>(QStringLiteral("cboRda1846SPwrOutput(1)"))->currentIndex(),
              at(0xE901))
        << c.name;
  }
}

TEST_F(AlignmentWindow, WithTheDisplayOffNothingIsMadeAndNoByteChanges) {
  frmAdjMode::OfferAlignmentDisplay();
  gbytIicDat[0xE890] = 0;
  const IicImage before = gbytIicDat;
  modAdjMode::AdjDatToFace();
  EXPECT_FALSE(frmAdjMode::loaded());
  EXPECT_FALSE(frmAdjMore::loaded());
  EXPECT_TRUE(gbytIicDat == before);
}

TEST_F(AlignmentWindow, ADisplayShowingAChangedPowerValueRewritesTheChecksumFromTheImage) {
  gintTmOn = -1;
  frmAdjMode::OfferAlignmentDisplay();
  for (int i = 0; i < 51; ++i) gbytIicDat[0xF800 + i] = 0;
  gbytIicDat[0xF833] = gbytIicDat[0xF834] = 0x11;  // a stale checksum
  modAdjMode::AdjDatToFace();
  EXPECT_EQ(at(0xF833), 0x5A);
  EXPECT_EQ(at(0xF834), 0x5A);
}

// ---- the gates and the other pages

class AlignmentGates : public AlignmentWindow {
 protected:
  platform::ManualClock clock;
  void SetUp() override {
    AlignmentWindow::SetUp();
    const char* const codes[][2] = {{"Base", "12345678"}, {"KeypadWord", "KEY"}, {"MemoryGridWord", "GRIDS"}};
    for (const auto& [key, value] : codes)
      modMain::WriteIniDat(QStringLiteral("AccessCode"), QLatin1String(key), QLatin1String(value), gstrDefFile);
  }
  // Presses button with typed going into the prompt; false when no prompt came.
  bool press(QPushButton* button, const char* typed) {
    bool prompted = false;
    testing_support::whenModal([&](QWidget* w) {
      auto* prompt = qobject_cast<frmInputCode*>(w);
      ASSERT_NE(prompt, nullptr);
      prompted = true;
      QTest::keyClicks(prompt->txtInputCode, QLatin1String(typed));
      clock.advance(frmInputCode::kOpenInterval);  // it has closed by then, typed or not
    });
    button->click();
    if (!prompted) testing_support::clearAnswers();
    return prompted;
  }
};

TEST_F(AlignmentGates, EachButtonOpensItsPageOnlyOnItsOwnCode) {
  frmAdjMode& w = frmAdjMode::get();
  w.show();
  struct Case {
    QPushButton* button;
    const char* right;
    std::function<bool()> opened;
  };
  const std::vector<Case> cases{
      {w.cmdAdjDevSql, "12345678", [] { return frmAdjMore::loaded() && frmAdjMore::get().isVisible(); }},
      {w.cmdKey, "12345678KEY", [] { return frmVitualKey::loaded() && frmVitualKey::get().isVisible(); }},
      {w.cmdFlash, "12345678GRIDS", [] { return frmMain::get().isVisible(); }},
  };
  for (const Case& c : cases) {
    for (const char* wrong : {"", "1234567", "12345678X", "12345678KEYGRIDS"}) {
      if (std::strcmp(wrong, c.right) == 0) continue;
      EXPECT_TRUE(press(c.button, wrong));
      EXPECT_FALSE(c.opened()) << c.right << " / " << wrong;
    }
    EXPECT_TRUE(press(c.button, c.right));
    EXPECT_TRUE(c.opened()) << c.right;
  }
  // The auto-test button asks and opens nothing, whatever is typed.
  const int windows = static_cast<int>(QApplication::topLevelWidgets().size());
  EXPECT_TRUE(press(w.cmdAutoTest, "12345678"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(static_cast<int>(QApplication::topLevelWidgets().size()), windows);
}

TEST_F(AlignmentGates, TheServiceWindowBelongsToItsOwnerAndOpensCentredOnItOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget main;  // the main window, which the start-up makes the owner
  main.resize(700, 500);
  main.show();
  frmMain::unload();
  frmMain::SetOwner(&main);
  frmMain& service = frmMain::get();
  EXPECT_EQ(service.parentWidget(), &main);
  EXPECT_TRUE(service.isWindow());
  EXPECT_EQ(service.windowType(), Qt::Tool) << "in front of its owner, no task-bar entry";
  EXPECT_TRUE(service.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

  frmAdjMode& w = frmAdjMode::get();
  w.show();
  // the owner in the middle of the screen, then hanging over its bottom-right corner
  for (const QPoint& centre : {area.center(), area.bottomRight()}) {
    service.hide();
    main.move(centre - main.frameGeometry().center() + main.frameGeometry().topLeft());
    EXPECT_TRUE(press(w.cmdFlash, "12345678GRIDS"));
    ASSERT_TRUE(service.isVisible());
    const QRect frame = service.frameGeometry();
    EXPECT_TRUE(testing_support::shownAsMuchAsFits(frame, area)) << centre.x() << "," << centre.y();
    if (centre != area.center()) continue;
    // centred on the owner as far as the screen lets it
    if (frame.width() <= area.width()) {
      EXPECT_NEAR(frame.center().x(), main.frameGeometry().center().x(), 1);
    }
    if (frame.height() <= area.height()) {
      EXPECT_NEAR(frame.center().y(), main.frameGeometry().center().y(), 1);
    }
  }
  // Closed, it is loaded again by its next use, and belongs to the owner still.
  service.close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(frmMain::loaded());
  EXPECT_EQ(frmMain::get().parentWidget(), &main);
  frmMain::unload();
  frmMain::SetOwner(nullptr);
}

TEST_F(AlignmentGates, TheFirmwareButtonRunsTheOpenerTheStartUpSetWithoutAPrompt) {
  frmAdjMode& w = frmAdjMode::get();
  EXPECT_FALSE(press(w.cmdSoft, ""));  // nothing set: nothing happens
  QWidget* owner = nullptr;
  factorypages::SetFirmwarePageOpener([&owner](QWidget* o) { owner = o; });
  EXPECT_FALSE(press(w.cmdSoft, ""));
  EXPECT_EQ(owner, &w);
}

// ---- data files, height, flash refresh

TEST_F(AlignmentWindow, FactoryDataFilesSaveAndLoadInTheirSeriesFolder) {
  const QString base = folder.path(QStringLiteral("Data/生产文件"));
  modMain::WriteIniDat(QStringLiteral("Config"), QStringLiteral("ProductionFolder"), base, gstrDefFile);
  frmAdjMode& w = frmAdjMode::get();
  QString directory, suffix, filter;
  testing_support::whenModal([&](QWidget* d) {
    auto* dialog = qobject_cast<QFileDialog*>(d);
    ASSERT_NE(dialog, nullptr);
    directory = dialog->directory().absolutePath();
    suffix = dialog->defaultSuffix();
    filter = dialog->nameFilters().join(u';');
    dialog->reject();
  });
  w.cmdSaveDat->click();
  EXPECT_EQ(directory, base + QStringLiteral("/1845系列"));
  EXPECT_EQ(suffix, QStringLiteral("Dat5i0"));
  EXPECT_EQ(filter, QStringLiteral("Dat5i0(*.Dat5i0)"));
  for (const char* series : {"1846S系列", "1846系列", "1845系列"})
    EXPECT_TRUE(QFileInfo(base + u'/' + QString::fromUtf8(series)).isDir()) << series;
  EXPECT_TRUE(w.lblFileName->text().isEmpty());  // cancelled: nothing happened

  const QString file = base + QStringLiteral("/1845系列/radio7.Dat5i0");
  const IicImage saved = gbytIicDat;
  testing_support::answerFileDialog(file);
  w.cmdSaveDat->click();
  EXPECT_TRUE(QFileInfo(file).isFile());
  EXPECT_EQ(w.lblFileName->text(), file);

  gbytIicDat.fill(0);
  w.lblFileName->clear();
  testing_support::answerFileDialog(file);
  w.cmdReadDat->click();
  EXPECT_EQ(w.lblFileName->text(), file);
  for (int a : {0xC800, 0xEFFF, 0xF800, 0xFBFF}) EXPECT_EQ(gbytIicDat[a], saved[a]) << std::hex << a;

  // A file that is no data file: the image stays, the window says so and shows no name.
  const QString bad = base + QStringLiteral("/1845系列/short.Dat5i0");
  QFile out(bad);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write("short");
  out.close();
  const IicImage before = gbytIicDat;
  w.lblFileName->clear();
  testing_support::answerFileDialog(bad);
  testing_support::answerMessageBox(QMessageBox::Ok);
  w.cmdReadDat->click();
  EXPECT_TRUE(gbytIicDat == before);
  EXPECT_TRUE(w.lblFileName->text().isEmpty());
  ASSERT_EQ(testing_support::answeredMessages().size(), 1);
  EXPECT_TRUE(testing_support::answeredMessages().first().contains(bad));
}

TEST_F(AlignmentWindow, ThePowerButtonSwitchesBetweenTheShortAndTheTallWindow) {
  frmAdjMode& w = frmAdjMode::get();
  w.show();
  const int shortHeight = platform::twipsToPixels(frmAdjMode::kShortHeightTwips);
  const int tallHeight = platform::twipsToPixels(frmAdjMode::kTallHeightTwips);
  for (const auto& [height, framesShown] : {std::pair{shortHeight, false}, std::pair{tallHeight, true},
                                            std::pair{shortHeight, false}}) {
    w.cmdAdjPwr->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.height(), height);
    EXPECT_EQ(w.fraPwrAdj->isVisible(), framesShown);
    EXPECT_EQ(w.fraOptPara->isVisible(), framesShown);
    EXPECT_TRUE(w.fraRw->isVisible());
  }
}

TEST_F(AlignmentWindow, TheFlashRefreshMarksTheBytesChangedSinceItsLastTick) {
  platform::ManualClock clock;
  std::vector<std::vector<int>> marked;
  frmAdjMode& w = frmAdjMode::get();
  // (the marking is recorded instead of shown)
  modGridFlash::SetIicDatChangeHandler([&](const std::vector<int>& changed) { marked.push_back(changed); });
  const auto shadow = modGridFlash::gbytIicDatShow;
  gbytIicDat.fill(0);
  modGridFlash::gbytIicDatShow.fill(0);
  w.chkAutoShowFlash->setChecked(true);
  gbytIicDat[0x10] = 1;
  gbytIicDat[0x11] = 2;
  gbytIicDat[0xFFFF] = 3;
  clock.advance(999);
  EXPECT_TRUE(marked.empty());
  clock.advance(1);
  ASSERT_EQ(marked.size(), 1u);
  EXPECT_EQ(marked[0], (std::vector<int>{0x10, 0x11, 0xFFFF}));
  clock.advance(1000);
  EXPECT_EQ(marked.size(), 1u);  // nothing changed since
  w.chkAutoShowFlash->setChecked(false);
  gbytIicDat[0x20] = 4;
  clock.advance(5000);
  EXPECT_EQ(marked.size(), 1u);
  modGridFlash::SetIicDatChangeHandler(nullptr);
  modGridFlash::gbytIicDatShow = shadow;
}

}  // namespace

namespace {

// What the service window shows: its page boxes, buttons, texts, stop box, line rate and port,
// and the texts, colours and current cell of its three memory grids.
QStringList serviceView() {
  frmMain& s = frmMain::get();
  QStringList view;
  for (QCheckBox* box : s.chkFlashPage)
    view << QStringLiteral("page %1 %2 %3 %4")
                .arg(box->text())
                .arg(box->isChecked())
                .arg(box->isEnabled())
                .arg(box->palette().color(box->backgroundRole()).name());
  for (QPushButton* b : {s.cmdWriteFlash, s.cmdReadFlash, s.cmdWrInRam, s.cmdRdInRam, s.cmdWrExtRam, s.cmdRdExtRam})
    view << QStringLiteral("button %1 %2").arg(b->text()).arg(b->isEnabled());
  view << s.lblComStatus->text() << s.lblBpsDat->text() << s.txtWrRightCnt->text() << s.cmdPort->text()
       << s.cboComBps->currentText() << s.txtAddrNote->toPlainText() << s.lblFileName->text()
       << QStringLiteral("stop box %1 %2").arg(!s.chkStopCom->isHidden()).arg(s.chkStopCom->isChecked());
  for (int n = 1; n <= 3; ++n) {
    const memorygrid::View* grid = s.memoryGrid(n);
    view << QStringLiteral("grid %1 at %2,%3").arg(n).arg(grid->Row()).arg(grid->Col());
    for (int a = 0; a < grid->grid().size(); ++a)
      view << QStringLiteral("%1:%2 %3").arg(n).arg(a).arg(grid->grid().text(a)) +
                  memorygrid::inkColor(grid->grid().ink(a)).name();
  }
  return view;
}

// The service window loaded when first needed shows what it shows when loaded at the start:
// after the alignment window's read and write and two RAM reads (the first event loads it),
// after a transfer whose port does not open (its status text loads it), and after marking
// scans alone (the first scan loads it).
TEST_F(AlignmentWindow, TheServiceWindowLoadedWhenFirstNeededShowsWhatItWouldHaveShown) {
  const struct {
    const char* what;
    std::function<void()> run;
  } cases[] = {
      {"transfers",
       [] {
         frmAdjMode& w = frmAdjMode::get();
         w.cmdRead_Click();
         ASSERT_EQ(gintComErr, 0);
         w.cmdWrite->setEnabled(true);
         w.cmdWrite->click();
         ASSERT_EQ(gintComErr, 0);
         EXPECT_TRUE(modCommun::RunTransfer([] { modCommun::ComReadExtRam(0x10, 0x2F); }));
         EXPECT_TRUE(modCommun::RunTransfer([] { modCommun::ComReadInRam(0x30, 0x3F); }));
         gbytIicDat[0x1234] ^= 0xFF;
         modGridFlash::ShowIicDatChange();
       }},
      {"a port that does not open",
       [this] {
         pointPort(folder, 1, folder.path(QStringLiteral("missing")));
         EXPECT_TRUE(modCommun::RunTransfer([] { modCommun::ComReadExtRam(0x10, 0x2F); }));
         EXPECT_NE(gintComErr, 0);
         pointPorts(folder, radio.devicePath());
       }},
      {"marking",
       [] {
         gbytIicDat[0x0010] ^= 0xFF;
         modGridFlash::ShowIicDatChange();
         gbytIicDat[0xC805] ^= 0xFF;
         gbytIicDat[0xFFFF] ^= 0xFF;
         modGridFlash::ShowIicDatChange();
       }},
  };
  // every run starts from the same radio and images
  QByteArray flash;
  for (int p = 0; p < kPageCount; ++p) flash += radio.page(p);
  const IicImage image = gbytIicDat;
  const auto restart = [&] {
    frmAdjMode::unload();
    frmMain::unload();
    radio.setFlash(0, flash);
    gbytIicDat = image;
    gbytInRamDat.fill(0);
    gbytExtRamDat.fill(0);
    modGridFlash::gbytIicDatShow.fill(0);
  };
  for (const auto& c : cases) {
    restart();
    frmMain::get();  // loaded at the start, hidden
    c.run();
    const QStringList atStart = serviceView();
    restart();
    c.run();
    ASSERT_TRUE(frmMain::loaded()) << c.what;
    EXPECT_FALSE(frmMain::get().isVisible()) << c.what;
    const QStringList whenNeeded = serviceView();
    ASSERT_EQ(whenNeeded.size(), atStart.size()) << c.what;
    for (qsizetype i = 0; i < atStart.size(); ++i)
      ASSERT_EQ(whenNeeded[i], atStart[i]) << c.what << ", line " << i;
  }
}

}  // namespace
