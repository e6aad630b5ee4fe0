// The read/write dialog run for real on the offscreen platform, with the channel window set up
// as the start-up leaves it, against the simulated radio.
#include "link_bench.h"

#include "charset/modGbkHanZi.h"
#include "core/chtable.h"
#include "core/image.h"
#include "core/modMain.h"
#include "core/modShowErr.h"
#include "core/volume.h"
#include "editor/frmChMem.h"
#include "firmware/frmFlashSoft.h"
#include "firmware/modFlashSoft.h"
#include "link/dialogs/frmCommun.h"
#include "link/dialogs/frmToolCom.h"
#include "link/modCommun.h"
#include "link/transfer.h"
#include "link/protocol.h"
#include "link/wholeradio.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/textbox.h"
#include "shell/modSoftFace.h"
#include "support/firmware_hex.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

using Mode = frmCommun::Mode;

// Channel n's frequencies (10 Hz units) into a record of the given image bytes.
void putChannel(QByteArray& image, int n, std::int32_t rx, std::int32_t tx) {
  const int a = chRecordAddress(n);
  for (int i = 0; i < 4; ++i, rx /= 100, tx /= 100) {
    image[a + i] = static_cast<char>(((rx % 100) / 10) << 4 | (rx % 10));
    image[a + 4 + i] = static_cast<char>(((tx % 100) / 10) << 4 | (tx % 10));
  }
}

QByteArray imageBytes(int first, int count) {
  return QByteArray(reinterpret_cast<const char*>(gbytIicDat.data() + first), count);
}

class ReadWriteDialog : public RadioBench {
 protected:
  QList<int> progressSeen, percentSeen;

  void SetUp() override {
    ASSERT_TRUE(folder.ship(QStringLiteral("dravenk.def")));
    ASSERT_TRUE(folder.ship(QStringLiteral("dhcpqec.def")));
    RadioBench::SetUp();
    frmCommun::FollowLink();  // as the start-up does
    modGbkHanZi::InitGbkHanZi();
    modChMem::InitVolumeSeqTbl();
    gvarSoftVerList.clear();
    gstrSoftSpecial.clear();
    modFlashSoft::InitSoftVerList();
    modFlashSoft::OfferFirmwareChoice();
    gbytIicDat.fill(0xFF);
    frmChMem::get().InitChMem();  // the template in the image and on the page
    // The radio holds the template with channels of its own.
    QByteArray radioImage = imageBytes(0, kImageSize);
    putChannel(radioImage, 1, 43502500, 43502500);
    putChannel(radioImage, 2, 46256250, 45256250);
    radio.setFlash(0, radioImage);
  }
  void TearDown() override {
    frmCommun::FollowLink(false);
    frmCommun::unload();
    frmToolCom::unload();
    modCommun::SetPortDialog({});
    frmFlashSoft::unload();
    modWholeRadio::SetFirmwareChoice(nullptr);
    frmChMem::unload();
    RadioBench::TearDown();
  }

  frmCommun& open(Mode mode) {
    frmCommun& d = frmCommun::get();
    d.Prepare(mode);
    d.show();
    return d;
  }
  // Runs f at every status text the dialog gets, after the dialog has taken it.
  void atEveryStatus(std::function<void(const QString&)> f) {
    frmCommun::get();
    QObject::connect(&linkEvents(), &LinkEvents::comStatus, &listener, std::move(f));
  }
  static QString gridText(int row, int col) { return frmChMem::get().vsfgGridCh->displayText(row, col); }
  // Enter as the user presses it: to the control with the focus.
  static void pressEnter(frmCommun& d) {
    QWidget* target = d.focusWidget() ? d.focusWidget() : &d;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
  }
};

TEST_F(ReadWriteDialog, AReadShowsTheRadiosChannelsAndHidesTheDialog) {
  frmCommun& d = open(Mode::Read);
  EXPECT_TRUE(d.cmdRead->isVisible());
  EXPECT_FALSE(d.cmdWrite->isVisible());
  EXPECT_FALSE(d.chkAutoUpdate->isVisible());
  EXPECT_FALSE(d.imgGreen->isVisible());
  EXPECT_EQ(gridText(1, 1), QString());

  // While it runs: lamp lit, button off, busy, and the bar follows each status text.
  QStringList texts;
  bool lampAlways = true, buttonOffAlways = true, busyAlways = true;
  atEveryStatus([&](const QString& text) {
    texts << text;
    progressSeen << d.prgCommunicate->value();
    percentSeen << std::clamp<int>(gintComPercent, 0, 100);
    lampAlways &= d.imgGreen->isVisible();
    buttonOffAlways &= !d.cmdRead->isEnabled();
    busyAlways &= gintCommunBusy == -1 && gintUserCom == -1;
    if (text == QStringLiteral("Reading...60 %")) testing_support::screenshot(d, QStringLiteral("read_write_dialog_reading"));
  });
  d.setStatus(QStringLiteral("old text"));
  d.cmdRead->click();

  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(d.lblComStatus->text(), QString());  // cleared before hiding
  EXPECT_FALSE(d.isVisible());
  EXPECT_TRUE(frmCommun::loaded());
  EXPECT_TRUE(lampAlways);
  EXPECT_TRUE(buttonOffAlways);
  EXPECT_TRUE(busyAlways);
  EXPECT_EQ(progressSeen, percentSeen);
  EXPECT_TRUE(progressSeen.contains(100));
  EXPECT_EQ(texts.first(), QStringLiteral("Communication success"));  // the wake-up's
  EXPECT_TRUE(texts.contains(QStringLiteral("Read Successful")));
  EXPECT_FALSE(d.imgGreen->isVisible());
  EXPECT_TRUE(d.cmdRead->isEnabled());
  EXPECT_EQ(d.prgCommunicate->value(), 0);
  EXPECT_EQ(gintCommunBusy, 0);
  EXPECT_EQ(gintUserCom, 0);

  // The radio's channels are on the page.
  for (int n : {1, 2}) EXPECT_EQ(imageBytes(chRecordAddress(n), 8), radio.flash().mid(chRecordAddress(n), 8));
  EXPECT_EQ(gridText(1, 1), QStringLiteral("435.02500"));
  EXPECT_EQ(gridText(2, 2), QStringLiteral("452.56250"));
}

TEST_F(ReadWriteDialog, TheFirstStatusIsCommunicating) {
  frmCommun& d = open(Mode::Read);
  QString first;
  QObject::connect(&linkEvents(), &LinkEvents::comStatus, &listener, [&](const QString&) {
    if (first.isEmpty()) first = QStringLiteral("link spoke");
  });
  // Before the link says anything, the dialog shows text 76.
  radio.setReplyDelay(30);
  QTimer::singleShot(5, &listener, [&] {
    if (first.isEmpty()) first = d.lblComStatus->text();
  });
  d.cmdRead->click();
  EXPECT_EQ(first, QStringLiteral("Communicating,wait a minute"));
}

TEST_F(ReadWriteDialog, AReadThatFailsHalfWayKeepsTheImageAndItsFailureText) {
  const QByteArray before = imageBytes(0, kImageSize);
  radio.changeReplyByte(protocol::kDataPageRead, -1, 1, 1000, 4);
  frmCommun& d = open(Mode::Read);
  d.cmdRead->click();
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(imageBytes(0, kImageSize), before);
  EXPECT_EQ(gridText(1, 1), QString());
  // The failure stays on show, the dialog idle and ready.
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.lblComStatus->text(), QStringLiteral("Read Failed"));
  EXPECT_TRUE(d.cmdRead->isEnabled());
  EXPECT_FALSE(d.imgGreen->isVisible());
  EXPECT_EQ(gintCommunBusy, 0);
  testing_support::screenshot(d, QStringLiteral("read_write_dialog_read_failed"));

  // Closing the idle dialog unloads it and leaves no stop request behind.
  EXPECT_TRUE(d.close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmCommun::loaded());
  EXPECT_EQ(gintStopCom, 0);
}

TEST_F(ReadWriteDialog, TheStopBoxShowsAfterFailedAttemptsAndEndsTheTransfer) {
  radio.ignoreHellos(100000);
  frmCommun& d = open(Mode::Read);
  EXPECT_FALSE(d.chkStopCom->isVisible());
  int shown = 0;
  QObject::connect(&linkEvents(), &LinkEvents::dialogStopBoxShown, &listener, [&] {
    ++shown;
    EXPECT_TRUE(d.chkStopCom->isVisible());
    d.chkStopCom->setChecked(true);  // the user ticks it
    EXPECT_EQ(gintStopCom, -1);
  });
  d.cmdRead->click();
  EXPECT_GE(shown, 1);
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(radio.frameCount(protocol::kDataPageRead), 0);
  EXPECT_EQ(d.lblComStatus->text(), QStringLiteral("Communication failed"));
  // Over: the box is hidden and unticked, so the next transfer runs.
  EXPECT_FALSE(d.chkStopCom->isVisible());
  EXPECT_FALSE(d.chkStopCom->isChecked());
  EXPECT_EQ(gintStopCom, 0);
}

TEST_F(ReadWriteDialog, ClosingDuringATransferStopsItInstead) {
  const QByteArray before = imageBytes(0, kImageSize);
  radio.setReplyDelay(20);  // the stop comes while the link waits for the radio
  frmCommun& d = open(Mode::Read);
  bool refused = false;
  atEveryStatus([&](const QString& text) {
    if (text != QStringLiteral("Try To Read.....") || refused) return;
    refused = !d.close();
    EXPECT_EQ(gintStopCom, -1);
    EXPECT_TRUE(d.chkStopCom->isVisible());
    EXPECT_TRUE(d.chkStopCom->isChecked());
  });
  d.cmdRead->click();
  EXPECT_TRUE(refused);
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(imageBytes(0, kImageSize), before);
  // The transfer has ended: the dialog hid itself and is still loaded.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frmCommun::loaded());
  EXPECT_FALSE(d.isVisible());
}

TEST_F(ReadWriteDialog, TheUpdateBoxFollowsItsSettingsKey) {
  modMain::WriteIniDat(QStringLiteral("Soft"), QStringLiteral("Update"), QStringLiteral("2"), gstrDefFile);
  gintAutoUpdate = -1;
  frmCommun& d = frmCommun::get();
  EXPECT_FALSE(d.chkAutoUpdate->isChecked());
  EXPECT_EQ(gintAutoUpdate, 0);
  auto key = [] { return modMain::ReadIniText(QStringLiteral("Soft"), QStringLiteral("Update"), QString(), 5, gstrDefFile); };
  EXPECT_EQ(key(), QStringLiteral("0"));
  d.chkAutoUpdate->setChecked(true);
  EXPECT_EQ(key(), QStringLiteral("1"));
  EXPECT_EQ(gintAutoUpdate, -1);

  // A read hides the box; a double click on the frame shows it, another hides it.
  open(Mode::Read);
  EXPECT_FALSE(d.chkAutoUpdate->isVisible());
  const QPointF at(20, 100);
  for (bool visible : {true, false}) {
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, d.fraOne->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(d.fraOne, &twice);
    EXPECT_EQ(d.chkAutoUpdate->isVisible(), visible);
  }
  open(Mode::Write);
  EXPECT_TRUE(d.chkAutoUpdate->isVisible());
  testing_support::screenshot(d, QStringLiteral("read_write_dialog_write"));
}

TEST_F(ReadWriteDialog, AWriteEncodesTheChannelsAndTheFixedOptionBytes) {
  modChMem::IicDatToChInfo();
  glngChTbl[1][1] = 44012500;
  glngChTbl[1][2] = 44012500;
  gbytIicDat[0xECA0] = 0xFF;
  gbytIicDat[0xEC58] = 3;
  const QByteArray radio58 = radio.page(58);

  frmCommun& d = open(Mode::Write);
  d.cmdWrite->click();
  ASSERT_EQ(gintComErr, 0);
  EXPECT_FALSE(d.isVisible());
  const QByteArray flash = radio.flash();
  auto at = [&flash](int a) { return static_cast<std::uint8_t>(flash[a]); };
  EXPECT_EQ(flash.mid(chRecordAddress(1), 4), QByteArray::fromHex("00250144"));
  EXPECT_EQ(at(0xEC58), 10);
  EXPECT_EQ(at(0xEC99), 0xFF);
  EXPECT_EQ(at(0xEC08), 1);
  EXPECT_EQ(at(0xEC09), 0);
  EXPECT_EQ(at(0xEC0A), 0);
  EXPECT_EQ(at(0xECA0), 0xFD);
  EXPECT_EQ(at(0xEB58), 10);  // the backup copy of the option block
  // The bytes the dialog puts into the alignment page give way to the radio's own page.
  EXPECT_EQ(flash.mid(0xE951, 10), radio58.mid(0x151, 10));
  EXPECT_EQ(imageBytes(0xE951, 10), radio58.mid(0x151, 10));
}

TEST_F(ReadWriteDialog, AnErrorDuringAWriteEndsItAsAFailedWrite) {
  QObject::connect(&linkEvents(), &LinkEvents::flashPagesChosen, &listener, [](const modCommun::PageSet&) {
    throw platform::RuntimeError(QStringLiteral("a page box went away"));
  });
  frmCommun& d = open(Mode::Write);
  d.cmdWrite->click();
  EXPECT_EQ(gintComErr, -1);
  EXPECT_EQ(gintCommunBusy, 0);
  EXPECT_EQ(gintUserCom, 0);
  EXPECT_TRUE(d.cmdWrite->isEnabled());
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.lblComStatus->text(), QStringLiteral("Write Fail"));
  EXPECT_TRUE(modShowErr::Notices().contains(QStringLiteral("frmCommun->cmdWrite_Click")));
  EXPECT_EQ(radio.frameCount(protocol::kDataPageWrite), 0);
  // It closes like any idle dialog.
  EXPECT_TRUE(d.close());
}

TEST_F(ReadWriteDialog, AWriteThatFailsStaysOnShowUntilTheUserClosesIt) {
  // The radio takes the first pages, then refuses every further page.
  radio.changeReplyByte(protocol::kDataPageWrite, -1, 1, 1000, 3);
  frmCommun& d = open(Mode::Write);
  d.cmdWrite->click();
  EXPECT_EQ(gintComErr, -1);
  EXPECT_GE(radio.frameCount(protocol::kDataPageWrite), 4);
  QCoreApplication::processEvents();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.lblComStatus->text(), QStringLiteral("Write Fail"));
  EXPECT_EQ(seen.userWrites, 0);
  // idle, ready to try again
  EXPECT_EQ(gintCommunBusy, 0);
  EXPECT_TRUE(d.cmdWrite->isEnabled());
  EXPECT_EQ(d.focusWidget(), d.cmdWrite);
  EXPECT_FALSE(d.imgGreen->isVisible());
  EXPECT_FALSE(d.chkStopCom->isVisible());
  testing_support::screenshot(d, QStringLiteral("read_write_dialog_write_failed"));
  EXPECT_TRUE(d.close());
}

TEST_F(ReadWriteDialog, AfterAFailedReadEnterTriesAgain) {
  // The first read breaks off at page 52 and fails each of its 25 attempts; the radio then
  // answers as it should.
  radio.changeReplyByte(protocol::kDataPageRead, -1, 1, 25, 2);
  frmCommun& d = open(Mode::Read);
  d.activateWindow();
  d.cmdRead->click();
  ASSERT_TRUE(d.isVisible());
  EXPECT_EQ(d.lblComStatus->text(), QStringLiteral("Read Failed"));
  EXPECT_EQ(d.focusWidget(), d.cmdRead);
  EXPECT_EQ(gridText(1, 1), QString());

  pressEnter(d);
  EXPECT_EQ(gintComErr, 0);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(gridText(1, 1), QStringLiteral("435.02500"));
}

TEST_F(ReadWriteDialog, AReadWhoseReleaseIsNotAnsweredIsADoneRead) {
  // Every answer to the release (a control frame) comes back wrong.
  radio.changeReplyByte(protocol::kControl, 0, 1, 1000);
  frmCommun& d = open(Mode::Read);
  QStringList texts;
  atEveryStatus([&](const QString& text) { texts << text; });
  d.cmdRead->click();
  EXPECT_EQ(gintComErr, -1);  // the release's outcome
  EXPECT_GE(radio.frameCount(protocol::kControl), 1);
  EXPECT_EQ(texts.last(), QStringLiteral("Communication failed"));
  // The pages were read: they stay, are shown, and the dialog hides as after a success.
  EXPECT_FALSE(d.isVisible());
  for (int n : {1, 2}) EXPECT_EQ(imageBytes(chRecordAddress(n), 8), radio.flash().mid(chRecordAddress(n), 8));
  EXPECT_EQ(gridText(2, 2), QStringLiteral("452.56250"));
}

TEST_F(ReadWriteDialog, WhatALinkTransferSaysBeforeTheFirstOpeningLoadsTheDialogHidden) {
  modMain::WriteIniDat(QStringLiteral("Soft"), QStringLiteral("Update"), QStringLiteral("1"), gstrDefFile);
  ASSERT_FALSE(frmCommun::loaded());
  // A factory transfer whose first hellos go unanswered: the stop box shows.
  radio.ignoreHellos(3);
  EXPECT_TRUE(modCommun::RunTransfer([] { modCommun::ComProcSeq(helloScript()); }));
  ASSERT_EQ(gintComErr, 0);
  ASSERT_TRUE(frmCommun::loaded());
  frmCommun& d = frmCommun::get();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.lblComStatus->text(), QStringLiteral("Communication success"));
  EXPECT_TRUE(d.chkStopCom->isVisibleTo(&d));
  // its load read the automatic-update setting
  EXPECT_EQ(gintAutoUpdate, -1);
  EXPECT_TRUE(d.chkAutoUpdate->isChecked());

  // Closed while idle it goes; the next text loads it again.
  d.show();
  EXPECT_TRUE(d.close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(frmCommun::loaded());
  modCommun::ComProcSeq(helloScript());
  ASSERT_TRUE(frmCommun::loaded());
  EXPECT_EQ(frmCommun::get().lblComStatus->text(), QStringLiteral("Communication success"));
}

TEST_F(ReadWriteDialog, APortThatDoesNotOpenEndsTheTransferWithItsFailureText) {
  gintLanguage = 1;
  modSoftFace::InitSoftFaceStr();
  const QString missing = folder.path(QStringLiteral("no-port-1"));
  pointPort(folder, 1, missing);
  // The real port dialog asks; the user moves it aside and keeps the port with OK, then,
  // asked again, cancels.
  modCommun::SetPortDialog([] { return frmToolCom::ShowModal(nullptr); });
  QStringList failures;
  QList<QPoint> places;
  std::function<void()> answer = [&] {
    frmToolCom* p = frmToolCom::ifLoaded();
    if (!p || !p->isVisible()) {
      QTimer::singleShot(10, &listener, answer);
      return;
    }
    failures << p->lblFailure->text();
    places << p->pos();
    if (places.size() == 1) {
      p->move(150, 100);
      p->cmdOk->click();
      QTimer::singleShot(10, &listener, answer);
    } else {
      testing_support::screenshot(*p, QStringLiteral("port-dialog-failure-chinese"));
      p->cmdCancel->click();
    }
  };
  QTimer::singleShot(10, &listener, answer);
  frmCommun& d = open(Mode::Read);
  d.cmdRead->click();

  ASSERT_EQ(failures.size(), 2);
  EXPECT_EQ(failures.first(), QStringLiteral("COM1: %1：设备不存在").arg(missing));
  EXPECT_EQ(places.last(), QPoint(150, 100));
  // The read ends with its failure text and stays on show.
  EXPECT_EQ(gintComErr, -1);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.lblComStatus->text(), QStringLiteral("读取失败"));
  EXPECT_EQ(gintCommunBusy, 0);
  EXPECT_FALSE(modCommun::TransferRunning());
}

TEST_F(ReadWriteDialog, AfterAWriteTheNextSerialNumberComesOnlyWhenTheListIsShown) {
  frmChMem& channels = frmChMem::get();
  channels.cboImportSeq->AddItem(QStringLiteral("0001 -- SN-A"));
  channels.cboImportSeq->AddItem(QStringLiteral("0002 -- SN-B"));
  channels.cboImportSeq->setListIndex(0);
  channels.chkAutoNextSn->setChecked(true);
  frmCommun& d = open(Mode::Write);
  d.cmdWrite->click();
  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(channels.cboImportSeq->ListIndex(), 0);  // the list is hidden

  channels.cboImportSeq->setVisible(true);
  open(Mode::Write).cmdWrite->click();
  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(channels.cboImportSeq->ListIndex(), 1);
  EXPECT_EQ(channels.txtPc[2]->text(), QStringLiteral("SN-B"));
}

TEST_F(ReadWriteDialog, TheMainWindowsEntryShowsItModallyUntilItHidesItself) {
  // A read by a click on the one visible button.
  QTimer::singleShot(0, &listener, [] {
    frmCommun& d = frmCommun::get();
    EXPECT_TRUE(d.isModal());
    EXPECT_FALSE(d.cmdWrite->isVisible());
    d.cmdRead->click();
  });
  frmCommun::ShowModal(nullptr, Mode::Read);
  EXPECT_EQ(radio.frameCount(protocol::kDataPageRead), 9);
  EXPECT_FALSE(frmCommun::get().isVisible());

  // A write by Enter: the write button is the default one.
  QTimer::singleShot(0, &listener, [] {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&frmCommun::get(), &enter);
  });
  frmCommun::ShowModal(nullptr, Mode::Write);
  EXPECT_EQ(radio.frameCount(protocol::kDataPageWrite), 10);

  // Closed while idle: unloaded, no stop request.
  QTimer::singleShot(0, &listener, [] { frmCommun::get().close(); });
  frmCommun::ShowModal(nullptr, Mode::Read);
  EXPECT_FALSE(frmCommun::loaded());
  EXPECT_EQ(gintStopCom, 0);
}

// A write to a radio whose firmware is older than the newest listed version, with the
// automatic update on: a usable version file updates the radio without a word; a missing or
// refused one leaves the firmware as it was, and once the data pages are written a message box
// says so, for which model and version, and why.
struct DueFirmwareCase {
  const char* name;
  enum File { Usable, Missing, Refused } file;
  const char* why;  // in the message
};
void PrintTo(const DueFirmwareCase& c, std::ostream* os) { *os << c.name; }

class DueFirmware : public ReadWriteDialog, public ::testing::WithParamInterface<DueFirmwareCase> {};

TEST_P(DueFirmware, IsToldWhenItCannotBeMade) {
  const DueFirmwareCase& c = GetParam();
  testing_support::SyntheticFirmware firmware;
  QString path;
  if (c.file == DueFirmwareCase::Usable) path = firmware.install(118, 10);
  if (c.file == DueFirmwareCase::Refused) {
    QString text = firmware.text();
    const qsizetype digit = text.indexOf(QStringLiteral(":1060")) + 12;  // a data digit
    text[digit] = text[digit] == u'0' ? u'1' : u'0';
    path = firmware.install(118, 10, text);
  }
  radio.setStamp(QByteArray::fromHex("1039076876"));  // older than version 10
  frmCommun& d = open(Mode::Write);
  ASSERT_TRUE(d.chkAutoUpdate->isChecked());

  // The box the write may show (over the dialog, itself modal): its text, and how many data
  // pages had gone out by then.
  QStringList messages;
  int dataPagesBefore = -1;
  bool dialogShown = false;
  QTimer watch;
  watch.setInterval(10);
  QObject::connect(&watch, &QTimer::timeout, &listener, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      messages << box->text();
      dataPagesBefore = radio.frameCount(protocol::kDataPageWrite);
      dialogShown = d.isVisible();
      testing_support::screenshot(*box, QStringLiteral("firmware_not_updated"));
      box->button(QMessageBox::Ok)->click();
    }
  });
  watch.start();
  d.cmdWrite->click();

  ASSERT_EQ(gintComErr, 0);
  EXPECT_EQ(radio.frameCount(protocol::kDataPageWrite), 10);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(seen.userWrites, 1);
  if (c.file == DueFirmwareCase::Usable) {
    EXPECT_EQ(radio.frameCount(protocol::kProgramPageWrite), 43);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    return;
  }
  EXPECT_EQ(radio.frameCount(protocol::kProgramPageWrite), 0);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(dataPagesBefore, 10);  // told after the data pages were written
  EXPECT_TRUE(dialogShown);
  const QString& message = messages[0];
  EXPECT_TRUE(message.startsWith(QStringLiteral("The data were written to the radio, but its firmware was not updated: "
                                                "there is no usable firmware file for model Q64 (118) version 10.\n")))
      << message.toStdString();
  EXPECT_TRUE(message.contains(modFlashSoft::FirmwareFile(118, 10))) << message.toStdString();
  EXPECT_TRUE(message.contains(QLatin1String(c.why))) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, DueFirmware,
                         ::testing::Values(DueFirmwareCase{"UsableFile", DueFirmwareCase::Usable, ""},
                                           DueFirmwareCase{"MissingFile", DueFirmwareCase::Missing, "\nIt does not exist."},
                                           DueFirmwareCase{"RefusedFile", DueFirmwareCase::Refused, "wrong checksum"}),
                         [](const ::testing::TestParamInfo<DueFirmwareCase>& info) { return std::string(info.param.name); });

// Every text of the dialog fits its control in each language, in the fonts the start-up
// chooses for it.
class ReadWriteDialogTexts : public ReadWriteDialog, public ::testing::WithParamInterface<int> {};

TEST_P(ReadWriteDialogTexts, FitTheirControls) {
  const int language = GetParam();
  if (language != 3 && QFontDatabase::families(language == 1 ? QFontDatabase::SimplifiedChinese
                                                              : QFontDatabase::TraditionalChinese)
                           .isEmpty())
    GTEST_SKIP() << "no font with Chinese characters is installed (fonts-wqy-microhei)";
  gintLanguage = static_cast<std::int16_t>(language);
  modSoftFace::InitSoftFaceStr();
  const QString faceFont = gstrFaceFont;
  gstrFaceFont = language == 1 ? QStringLiteral("宋体") : QStringLiteral("Times New Roman");
  struct PutBack {
    QString font;
    ~PutBack() { gstrFaceFont = font; }
  } putBack{faceFont};
  frmCommun& d = open(Mode::Write);
  d.chkStopCom->setVisible(true);
  d.imgGreen->setVisible(true);
  QApplication::processEvents();
  const QSize size = d.size();

  // The status line: each text the link or the dialog shows, wrapped at words, fits whole.
  QStringList texts;
  for (int n : {69, 76, 77, 78, 165, 166, 169, 173}) texts << softFace(n);
  texts << softFace(126) + QStringLiteral("100 %") << softFace(125) + QStringLiteral("100 %")
        << softFace(177) + QStringLiteral(" 25") << softFace(168) + QStringLiteral(" 25");
  for (const QString& text : texts) {
    d.setStatus(text);
    const QRect room = d.lblComStatus->contentsRect();
    const QRect needs = d.lblComStatus->fontMetrics().boundingRect(
        QRect(room.topLeft(), QSize(room.width(), 100000)), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    EXPECT_LE(needs.width(), room.width()) << text.toStdString();
    EXPECT_LE(needs.height(), room.height()) << text.toStdString();
  }
  // The captioned controls are as large as their texts need; the frame as wide as its title.
  auto fits = [](QWidget* w) {
    EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
    EXPECT_GE(w->height(), w->sizeHint().height()) << w->objectName().toStdString();
  };
  fits(d.chkStopCom);
  fits(d.cmdWrite);
  EXPECT_GE(d.fraOne->width(), d.fraOne->fontMetrics().horizontalAdvance(d.fraOne->title()) + 16);
  // Nothing moves as texts and boxes come and go.
  EXPECT_EQ(d.size(), size);
  open(Mode::Read);
  QApplication::processEvents();
  fits(d.cmdRead);
  fits(d.chkStopCom);
  open(Mode::Write);
  // The uncaptioned update box says what it does.
  const char* const tipWord[] = {"固件", "韌體", "firmware"};
  EXPECT_TRUE(d.chkAutoUpdate->toolTip().contains(QString::fromUtf8(tipWord[language - 1])));

  d.setStatus(softFace(69));
  testing_support::screenshot(d, QStringLiteral("read_write_dialog_texts_%1").arg(language));
  d.setStatus(softFace(76));
  testing_support::screenshot(d, QStringLiteral("read_write_dialog_communicating_%1").arg(language));
}

INSTANTIATE_TEST_SUITE_P(Language, ReadWriteDialogTexts, ::testing::Values(1, 2, 3));

}  // namespace
