// The service window showing what the radio link does, run for real on the offscreen platform
// against a simulated radio.
#include "factory/memorygrid.h"
#include "link/dialogs/frmToolCom.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "firmware/modFlashSoft.h"
#include "link/modToolCom.h"
#include "service_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Writes COM=1 into the settings file before start-up, so the load picks port 1, which the fixture
// points at the simulated radio. The test checks the port state table, the button caption, the
// rate list and the port's settings string, and that choosing another rate reconfigures the port
// at once.
TEST_F(ServiceWindow, LoadTakesTheConfiguredPortAtNineThousandSixHundredBaud) {
  modMain::WriteIniDat(QStringLiteral("Config"), QStringLiteral("COM"), QStringLiteral("1"), gstrDefFile);
  frmMain& w = startUp();
  EXPECT_EQ(gintComPort, 1);
  EXPECT_EQ(gintComPortState.at(1), 1);
  EXPECT_EQ(w.cmdPort->text(), QStringLiteral("端口 1"));
  EXPECT_EQ(w.cboComBps->currentText(), QStringLiteral("9600"));
  // The settings string holds rate, parity, data bits and stop bits, in that order.
  EXPECT_EQ(modToolCom::ComPort().Settings(), QStringLiteral("9600,n,8,2"));
  EXPECT_EQ(gintOpenComErr, -1);
  EXPECT_FALSE(w.chkStopCom->isVisible());
  EXPECT_EQ(gstrComTx.at(0), QStringLiteral("TX5A31974C54EE"));  // the link's tables are filled

  w.cboComBps->setCurrentIndex(8);  // choosing 19200
  EXPECT_EQ(modToolCom::ComPort().Settings(), QStringLiteral("19200,n,8,2"));
}

// Port 3 is configured but points at a missing device, and port 1 is repointed here at an empty
// path. The search has to pass 1 through 4 and settle on 5, the only port aimed at the radio, and
// it writes 5 back to the settings file.
TEST_F(ServiceWindow, AFailingConfiguredPortGivesWayToTheFirstThatOpens) {
  modMain::WriteIniDat(QStringLiteral("Config"), QStringLiteral("COM"), QStringLiteral("3"), gstrDefFile);
  point(1, QString());
  point(5, radio.devicePath());
  frmMain& w = startUp();
  EXPECT_EQ(gintComPort, 5);
  EXPECT_EQ(modMain::ReadIniText(QStringLiteral("Config"), QStringLiteral("COM"), QString(), 9, gstrDefFile),
            QStringLiteral("5"));
  EXPECT_EQ(w.cmdPort->text(), QStringLiteral("端口 5"));
}

// Runs one exchange through ComProcSeq, whose sequence string joins the first transmit entry, the
// first receive entry and "EN". Afterwards the port is expected closed again, and the radio to
// have counted exactly one frame under 0x31.
TEST_F(ServiceWindow, AnExchangeShowsItsStatusAndSettings) {
  frmMain& w = startUp();
  w.show();
  modCommun::ComProcSeq(gstrComTx.at(0) + gstrComRx.at(0) + QStringLiteral("EN"));
  EXPECT_EQ(gintComErr, 0);
  EXPECT_EQ(w.lblComStatus->text(), QStringLiteral("Communication success"));
  EXPECT_EQ(w.lblBpsDat->text(), QStringLiteral("9600,n,8,2"));
  EXPECT_TRUE(w.cmdWriteFlash->isEnabled());
  EXPECT_FALSE(w.chkStopCom->isVisible());
  EXPECT_FALSE(modToolCom::ComPort().PortOpen());
  EXPECT_EQ(radio.frameCount(0x31), 1);
}

TEST_F(ServiceWindow, RefusesToCloseWhileATransferRuns) {
  frmMain& w = startUp();
  w.show();
  // A non-zero busy flag marks a transfer as running, so close() is refused and the window stays
  // shown.
  gintComBusy = -1;
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isVisible());
  gintComBusy = 0;
  EXPECT_TRUE(w.close());
  // Flushing the posted deferred-delete events lets the window's deletion finish before loaded()
  // is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmMain::loaded());  // closing unloads it
}

TEST_F(ServiceWindow, ThePortButtonOpensThePortDialog) {
  frmMain& w = startUp();
  w.show();
  point(4, radio.devicePath());
  // The port dialog is modal, so click() below returns only once the dialog closes. The zero-delay
  // timer runs inside the dialog's event loop to tick port 4 and press OK. The ASSERT there leaves
  // only the lambda.
  QTimer::singleShot(0, [] {
    frmToolCom* dialog = frmToolCom::ifLoaded();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isModal());
    dialog->tickPort(4);
    dialog->cmdOk->click();
  });
  w.cmdPort->click();
  EXPECT_EQ(gintComPort, 4);
  EXPECT_EQ(w.cmdPort->text(), QStringLiteral("端口 4"));
  EXPECT_FALSE(frmToolCom::loaded());
}

TEST_F(ServiceWindow, PageButtonsMoveTheTickedPages) {
  frmMain& w = startUp();
  w.show();
  // Fills page 52 with i*7 truncated to 8 bits, so after the image is cleared the read can be
  // checked at offset 1 for the value 7.
  for (int i = 0; i < kPageSize; ++i) gbytIicDat.at(static_cast<std::size_t>(pageAddress(52) + i)) = static_cast<std::uint8_t>(i * 7);
  w.chkFlashPage[52]->setChecked(true);
  w.cmdWriteFlash->click();
  ASSERT_EQ(gintComErr, 0);
  // The radio's copy of page 52 must match the image bytes that start at pageAddress(52).
  EXPECT_EQ(radio.page(52), QByteArray(reinterpret_cast<const char*>(gbytIicDat.data() + pageAddress(52)), kPageSize));
  EXPECT_EQ(w.txtWrRightCnt->text(), QStringLiteral("1"));
  EXPECT_EQ(w.lblComStatus->text(), QStringLiteral("Write Successful"));
  // Boxes 6..63 painted blue at the attempt, the page sent red, boxes below 6 left alone; the
  // boxes the write holds (0..5, 60, 61, 63) and its button enabled again.
  EXPECT_EQ(w.chkFlashPage[52]->palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_EQ(w.chkFlashPage[53]->palette().color(QPalette::Window), QColor(0, 0, 255));
  EXPECT_NE(w.chkFlashPage[5]->palette().color(QPalette::Window), QColor(0, 0, 255));
  for (int p : {0, 5, 60, 61, 63}) EXPECT_TRUE(w.chkFlashPage[static_cast<std::size_t>(p)]->isEnabled()) << p;
  EXPECT_TRUE(w.cmdWriteFlash->isEnabled());
  EXPECT_EQ(w.cboComBps->currentIndex(), 6);

  // Clearing the whole image makes the read bring page 52 back from the radio.
  std::fill(gbytIicDat.begin(), gbytIicDat.end(), 0);
  w.cmdReadFlash->click();
  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(gbytIicDat.at(pageAddress(52) + 1), 7);
  EXPECT_EQ(w.chkFlashPage[52]->palette().color(QPalette::Window), QColor(255, 0, 255));
  EXPECT_EQ(w.chkFlashPage[0]->palette().color(QPalette::Window), QColor(255, 255, 0));
  testing_support::screenshot(w, QStringLiteral("service-window-after-read"));

  // While a transfer runs the buttons start nothing.
  radio.clearLog();
  // With the busy flag set, both buttons return without sending; the emptied frame log proves
  // nothing went out. cmdZero then sets the success counter back to 0.
  gintComBusy = -1;
  w.cmdWriteFlash->click();
  w.cmdReadFlash->click();
  gintComBusy = 0;
  EXPECT_TRUE(radio.frames().isEmpty());
  w.cmdZero->click();
  EXPECT_EQ(w.txtWrRightCnt->text(), QStringLiteral("0"));
}

TEST_F(ServiceWindow, AutoWriteWritesAtOnceAndThenEveryInterval) {
  frmMain& w = startUp();
  w.show();
  // With a 40 ms interval, ticking auto-write writes once at once and starts the timer.
  w.txtWrInterval->setText(QStringLiteral("40"));
  w.chkFlashPage[50]->setChecked(true);
  w.chkAutoWr->setChecked(true);
  EXPECT_EQ(w.txtWrRightCnt->text(), QStringLiteral("1"));  // at once
  EXPECT_TRUE(w.tmrAutoWr->isActive());
  EXPECT_EQ(w.tmrAutoWr->interval(), 40);
  // Waits up to 300 × 10 ms = 3 s for the timer to add two more successful writes.
  for (int i = 0; i < 300 && w.txtWrRightCnt->text().toInt() < 3; ++i) modCommun::DelayNms(10);
  EXPECT_GE(w.txtWrRightCnt->text().toInt(), 3);
  w.chkAutoWr->setChecked(false);
  EXPECT_FALSE(w.tmrAutoWr->isActive());
}

TEST_F(ServiceWindow, AutoWriteNeverRunsATimerWithoutAUsableInterval) {
  frmMain& w = startUp();
  w.chkFlashPage[50]->setChecked(true);
  // Zero, negative, non-numeric, empty and 40000 are each refused as intervals. Each tick still
  // writes once, so the five ticks leave the counter at 5.
  for (const char16_t* interval : {u"0", u"-5", u"abc", u"", u"40000"}) {
    w.chkAutoWr->setChecked(false);
    w.txtWrInterval->setText(QString::fromUtf16(interval));
    w.chkAutoWr->setChecked(true);
    EXPECT_FALSE(w.tmrAutoWr->isActive()) << QString::fromUtf16(interval).toStdString();
  }
  EXPECT_EQ(w.txtWrRightCnt->text(), QStringLiteral("5"));  // each tick still wrote at once
  // A running timer whose interval text turned unusable stops at the next transfer's end.
  w.chkAutoWr->setChecked(false);
  w.txtWrInterval->setText(QStringLiteral("5000"));
  w.chkAutoWr->setChecked(true);
  ASSERT_TRUE(w.tmrAutoWr->isActive());
  // The end of a transfer reads the interval text again; with "0" there, it stops the running
  // timer instead of restarting it.
  w.txtWrInterval->setText(QStringLiteral("0"));
  w.cmdReadFlash->click();
  EXPECT_FALSE(w.tmrAutoWr->isActive());
  // A counter that is no number starts again.
  w.txtWrRightCnt->setText(QStringLiteral("x"));
  w.cmdWriteFlash->click();
  EXPECT_EQ(w.txtWrRightCnt->text(), QStringLiteral("1"));
}

TEST_F(ServiceWindow, RamListsOfferTheAddressesAndKeepFirstBeforeLast) {
  frmMain& w = startUp();
  // Filled as the window loads, so the RAM buttons always have a range.
  EXPECT_EQ(w.cboWrInRamFir->count(), 208);
  EXPECT_EQ(w.cboRdInRamFir->currentText(), QStringLiteral("48 0x30"));
  EXPECT_EQ(w.cboRdInRamLast->currentText(), QStringLiteral("255 0xFF"));
  EXPECT_EQ(w.cboWrExtRamFir->currentText(), QStringLiteral("0 0x0"));
  EXPECT_EQ(w.cboWrExtRamLast->currentText(), QStringLiteral("255 0xFF"));
  EXPECT_EQ(w.cboRdExtRamLast->itemText(2815), QStringLiteral("2815 0xAFF"));
  // The index is the address minus 0x30. Setting last to 0x40 and then first to 0x80 would put
  // first after last, so first is pulled back to 0x40.
  w.cboWrInRamLast->setCurrentIndex(0x40 - 0x30);
  w.cboWrInRamFir->setCurrentIndex(0x80 - 0x30);
  EXPECT_EQ(w.cboWrInRamFir->currentText(), QStringLiteral("64 0x40"));
  // For external RAM the index equals the address. Lowering last to 0x20, below first at 0x100,
  // raises last to 0x100.
  w.cboRdExtRamLast->setCurrentIndex(0x200);
  w.cboRdExtRamFir->setCurrentIndex(0x100);
  w.cboRdExtRamLast->setCurrentIndex(0x20);
  EXPECT_EQ(w.cboRdExtRamLast->currentIndex(), 0x100);
  // Ticking either box sets the lists back.
  w.chkInitInExtRamAddr[1]->setChecked(true);
  EXPECT_EQ(w.cboWrInRamFir->currentText(), QStringLiteral("48 0x30"));
  EXPECT_EQ(w.cboRdExtRamLast->currentText(), QStringLiteral("255 0xFF"));
}

TEST_F(ServiceWindow, RamButtonsMoveTheChosenRangesBothWays) {
  frmMain& w = startUp();
  w.show();
  // bytes(n, seed) yields i*5+seed truncated to a char, so each range carries its own pattern.
  auto bytes = [](int n, int seed) {
    QByteArray b;
    for (int i = 0; i < n; ++i) b.append(static_cast<char>(i * 5 + seed));
    return b;
  };
  auto image = [](const std::uint8_t* data, int first, int n) { return QByteArray(reinterpret_cast<const char*>(data + first), n); };

  // Internal RAM 0x40..0x7F written, then 0x30..0xFF read.
  w.cboWrInRamLast->setCurrentIndex(0x7F - 0x30);
  w.cboWrInRamFir->setCurrentIndex(0x40 - 0x30);
  std::copy_n(bytes(64, 1).constData(), 64, gbytInRamDat.begin() + 0x40);
  w.cmdWrInRam->click();
  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(radio.inRam().mid(0x40, 64), bytes(64, 1));
  // 0x3F, just below the range, stays zero on the radio, so only the chosen range was sent.
  EXPECT_EQ(radio.inRam().at(0x3F), 0);
  radio.setInRam(0x30, bytes(208, 2));
  w.cmdRdInRam->click();
  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(image(gbytInRamDat.data(), 0x30, 208), bytes(208, 2));
  // Cell (16,16) is address 0xFF: model row 15 and column 15, each plus one for the grid's
  // headers. Its byte is 207*5+2 = 1037, whose low byte 13 shows as "0D".
  EXPECT_EQ(w.vsfgGridInRam->TextMatrix(16, 16), QStringLiteral("%1").arg(static_cast<std::uint8_t>(207 * 5 + 2), 2, 16, QLatin1Char('0')).toUpper());

  // External RAM 0x000..0x0FF (as loaded) written, then 0xA00..0xAFF read.
  std::copy_n(bytes(256, 3).constData(), 256, gbytExtRamDat.begin());
  // The external range is still the loaded default 0x000..0x0FF, so only the first 256 bytes go
  // out.
  w.cmdWrExtRam->click();
  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(radio.extRam().left(256), bytes(256, 3));
  radio.setExtRam(0xA00, bytes(256, 4));
  w.cboRdExtRamLast->setCurrentIndex(0xAFF);
  w.cboRdExtRamFir->setCurrentIndex(0xA00);
  w.cmdRdExtRam->click();
  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(image(gbytExtRamDat.data(), 0xA00, 256), bytes(256, 4));
  // Reading 0xA00..0xAFF leaves the bytes written earlier at 0x000..0x0FF untouched in the image.
  EXPECT_EQ(image(gbytExtRamDat.data(), 0, 256), bytes(256, 3));
  EXPECT_EQ(w.lblComStatus->text(), QStringLiteral("Read Successful"));
}

TEST_F(ServiceWindow, ALaterLoadKeepsTheRateAndPortInUse) {
  frmMain& w = startUp();
  modFlashSoft::InitSoftVerList();
  // This table entry is emptied here, and it must still be empty after the second load.
  gvarSoftVerList(118, 2).clear();  // as the firmware page's forced version leaves it
  w.cboComBps->setCurrentIndex(8);  // 19200
  w.close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(frmMain::loaded());
  radio.clearLog();
  // get() loads the window again without StartLink. The port and the 19200 rate stay in use, and
  // the external lists are refilled with 2816 addresses, 0x000..0xAFF.
  frmMain& again = frmMain::get();
  EXPECT_EQ(again.cboComBps->currentText(), QStringLiteral("19200"));
  EXPECT_EQ(modToolCom::ComPort().Settings(), QStringLiteral("19200,n,8,2"));
  EXPECT_EQ(again.cmdPort->text(), QStringLiteral("端口 1"));
  EXPECT_EQ(again.cboWrExtRamFir->count(), 2816);
  EXPECT_TRUE(gvarSoftVerList(118, 2).isEmpty());  // the firmware table is the start-up's alone
  gvarSoftVerList.clear();
}

TEST_F(ServiceWindow, ATransferStartsTheRunningAutoWriteIntervalAgain) {
  frmMain& w = startUp();
  w.chkFlashPage[50]->setChecked(true);
  w.cmdWriteFlash->click();
  // A write leaves a timer that was not running stopped.
  EXPECT_FALSE(w.tmrAutoWr->isActive());  // not running: left alone
  w.txtWrInterval->setText(QStringLiteral("2500"));
  // With the timer started by hand, the read's end restarts it with the interval taken from the
  // text, 2500.
  w.tmrAutoWr->start();
  w.cmdReadFlash->click();
  ASSERT_EQ(gintComErr, 0);
  EXPECT_TRUE(w.tmrAutoWr->isActive());
  EXPECT_EQ(w.tmrAutoWr->interval(), 2500);
  w.tmrAutoWr->stop();
}

// The transfers' colours in the window's own memory grids; the Flash grid's refresh notices
// are recorded instead of shown.
class MemoryGrids : public ServiceWindow {
 protected:
  // Holds each (first, last) pair passed to the Flash grid's refresh handler, which SetUp replaces
  // and which TearDown clears.
  QList<std::pair<int, int>> flashRefreshes;
  void SetUp() override {
    ServiceWindow::SetUp();
    // The window is started here, so the tests can take it with frmMain::get() without starting
    // the link again.
    startUp();
    modGridFlash::SetIicDatToFlashGridHandler([this](std::int32_t first, std::int32_t last) {
      flashRefreshes.append({first, last});
      return 0;
    });
  }
  // With 16 bytes to a model row, address 0x1F is model row 1, column 15. Model indexes have no
  // header offset.
  static QColor ink(const memorygrid::View* grid, int address) {
    return grid->model()->index(address / 16, address % 16).data(Qt::ForegroundRole).value<QColor>();
  }
  // The grid's own row numbering counts the header: address 0x10 gives 2, matching Row() after
  // colouring from 0x10.
  static int rowOf(int address) { return address / 16 + 1; }
};

TEST_F(MemoryGrids, ColouringGoesByColumnGroup) {
  frmMain& w = startUp();
  const memorygrid::View* g = w.vsfgGridFlash;
  // Colours the 16 cells from 0x10 in grid 1, giving each group of four columns its own colour.
  // The current cell ends at row 2, column 16, the last cell coloured.
  w.SetGridComColor(1, 1, 0x10, 16);
  for (int col = 0; col < 16; ++col) {
    const QColor expected = col < 4 ? QColor(255, 0, 0) : col < 8 ? QColor(245, 50, 210)
                          : col < 12 ? QColor(0, 0, 255) : QColor(245, 115, 10);
    EXPECT_EQ(ink(g, 0x10 + col), expected) << col;
    EXPECT_EQ(ink(g, col), QColor(0, 0, 0));
  }
  EXPECT_EQ(g->Row(), 2);
  EXPECT_EQ(g->Col(), 16);

  w.SetGridComColor(0, 1, 0x20, 16);  // an unticked colour box: nothing
  w.SetGridComColor(1, 4, 0x20, 16);  // no such grid: nothing
  // 0xAF0 plus 32 runs past 0xAFF, the ExtRam grid's last address.
  w.SetGridComColor(1, 3, 0xAF0, 32);  // past the end of the ExtRam grid: refused whole
  EXPECT_EQ(ink(g, 0x20), QColor(0, 0, 0));
  EXPECT_EQ(ink(w.vsfgGridExtRam, 0xAF0), QColor(0, 0, 0));
  // Called with a first argument of 2, this clears the earlier colouring, which is checked at
  // 0x10.
  w.SetGridComColor(2, 1, 0, 0);
  EXPECT_EQ(ink(g, 0x10), QColor(0, 0, 0));
}

TEST_F(MemoryGrids, TransferredPagesAreColouredAndReadPagesRefreshed) {
  frmMain& w = frmMain::get();
  w.chkSoftShowGrid->setChecked(true);
  w.chkGridFlashColor->setChecked(true);
  w.chkFlashPage[3]->setChecked(true);
  w.chkFlashPage[50]->setChecked(true);
  w.cmdWriteFlash->click();
  ASSERT_EQ(gintComErr, 0);
  const memorygrid::View* g = w.vsfgGridFlash;
  EXPECT_EQ(ink(g, pageAddress(3)), QColor(0, 0, 0));  // pages below 4 are not coloured by the write
  EXPECT_EQ(ink(g, pageAddress(50)), QColor(255, 0, 0));
  // The last byte of page 50 falls in column 15, the fourth column group's colour.
  EXPECT_EQ(ink(g, pageAddress(51) - 1), QColor(245, 115, 10));
  EXPECT_TRUE(flashRefreshes.isEmpty());

  w.cmdReadFlash->click();
  ASSERT_EQ(gintComErr, 0);
  // Each ticked page is refreshed once as an inclusive range: page 3 gives 0x0C00..0x0FFF and page
  // 50 gives 0xC800..0xCBFF, 0x400 bytes each.
  EXPECT_EQ(flashRefreshes, (QList<std::pair<int, int>>{{0x0C00, 0x0FFF}, {0xC800, 0xCBFF}}));
  EXPECT_EQ(ink(g, pageAddress(3)), QColor(255, 0, 0));  // the read colours every page it stored
}

TEST_F(MemoryGrids, ARamReadFillsAndColoursItsRange) {
  frmMain& w = frmMain::get();
  w.chkGridExtRamColor->setChecked(true);
  w.chkInitInExtRamAddr[1]->setChecked(true);  // 0x000..0x0FF chosen
  radio.setExtRam(0, QByteArray(256, 0x42));
  EXPECT_EQ(w.vsfgGridExtRam->TextMatrix(16, 16), QString());  // empty until read
  w.cmdRdExtRam->click();
  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(gbytExtRamDat.at(0xFF), 0x42);
  EXPECT_EQ(w.vsfgGridExtRam->TextMatrix(16, 16), QStringLiteral("42"));
  // Row 17, column 1 is address 0x100, outside the range read, so it stays empty.
  EXPECT_EQ(w.vsfgGridExtRam->TextMatrix(17, 1), QString());
  EXPECT_EQ(ink(w.vsfgGridExtRam, 0xFF), QColor(245, 115, 10));  // 0xFF coloured by its column
  EXPECT_EQ(ink(w.vsfgGridExtRam, 0x100), QColor(0, 0, 0));      // outside the range
}

TEST_F(ServiceWindow, LooksRight) {
  // The factory pages carry their design captions in every language; the grids show bytes.
  for (int language = 1; language <= 3; ++language) {
    // The texts are set up again for each language before that language's start-up.
    gintLanguage = static_cast<std::int16_t>(language);
    modSoftFace::InitSoftFaceStr();
    frmMain& w = startUp();
    // Fills the first 0x200 image bytes with a*13, so the grids show varied bytes.
    for (int a = 0; a < 0x200; ++a) gbytIicDat[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(a * 13);
    w.show();
    w.GridFlashCellTipHint(2, 3);
    for (int tab = 0; tab < w.sstabCtl->count(); ++tab) {
      w.sstabCtl->setCurrentIndex(tab);
      testing_support::screenshot(w, QStringLiteral("service-window-lang%1-tab%2").arg(language).arg(tab));
    }
    // Each language's window has to fit a 1366×768 screen.
    EXPECT_LE(w.width(), 1366);
    EXPECT_LE(w.height(), 768);
    w.cmdPartFill->click();
    testing_support::screenshot(frmPartFill::get(), QStringLiteral("range-fill-lang%1").arg(language));
    frmPartFill::unload();
    // Unloading both windows lets the next language build them afresh.
    frmMain::unload();
  }
}

}  // namespace
