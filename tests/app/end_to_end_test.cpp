// The whole program driven as a person would, headless: start with port 1 on the simulated
// radio, read it from the menu, change a channel in the grid or one control on each option
// page, write it back, and keep the data in a file.
#include "core/chdisplay.h"
#include "core/chtable.h"
#include "core/image.h"
#include "core/modAdjMode.h"
#include "editor/frmChMem.h"
#include "link/dialogs/frmCommun.h"
#include "link/linkevents.h"
#include "shell/shellvalues.h"
#include "shell/start_fixture.h"
#include "simulated_radio.h"
#include "support/channel_grid_user.h"
#include "support/image_bytes.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <set>

using testing_support::answerFileDialog;
using testing_support::answerMessageBox;

namespace {

// Presses the one shown button of the read/write dialog once it is open; the dialog hides
// itself when the transfer is over, which ends the menu command.
void pressDialogButton() {
  testing_support::whenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<frmCommun*>(modal);
    ASSERT_NE(dialog, nullptr);
    QPushButton* button = dialog->cmdRead->isVisible() ? dialog->cmdRead : dialog->cmdWrite;
    QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
  });
}

QString gridText(int row, int col) { return frmChMem::get().vsfgGridCh->TextMatrix(row, col); }

// The program's defaults (the template of the test's folder) into the radio's data pages; the
// image is erased again, as before a start.
void radioWithDefaults(radio::SimulatedRadio& radio, const QString& templateFile) {
  modAdjMode::ReadDatFile(templateFile);
  const auto* image = reinterpret_cast<const char*>(gbytIicDat.data());
  radio.setFlash(0xC800, QByteArray(image + 0xC800, 0xF000 - 0xC800));
  radio.setFlash(0xF800, QByteArray(image + 0xF800, 0x400));
  gbytIicDat.fill(0xFF);
}

TEST_F(StartTest, ReadChangeWriteSaveNewOpen) {
  prepare(3);
  // a radio whose data are the program's defaults with two channels
  radio::SimulatedRadio radio;
  radioWithDefaults(radio, folder.path("dhcpqec.def"));
  radio.setFlash(0xC800, QByteArray::fromHex("2506604425066044"));
  radio.setFlash(0xC810, QByteArray::fromHex("7518604475186044"));
  set("Config", "COM", "1");
  set("Config", "Device1", radio.devicePath());
  mdifrmMain& w = start();
  ASSERT_EQ(w.PanelText(2), "COM1");
  ASSERT_EQ(gridText(1, 1), "");

  // the link's status texts, as the dialog shows them
  QStringList status;
  QObject listening;  // the connection ends with the test
  QObject::connect(&linkEvents(), &LinkEvents::comStatus, &listening,
                   [&status](const QString& text) { status << text; });

  // Program > Read
  pressDialogButton();
  w.mnuReadFre->trigger();
  EXPECT_TRUE(status.contains("Read Successful")) << status.join(" | ").toStdString();
  EXPECT_EQ(gridText(1, 1), "446.00625");
  EXPECT_EQ(gridText(2, 1), "446.01875");
  EXPECT_EQ(gridText(2, 2), "446.01875");

  // Channel 2 moves to 446.0375 MHz, typed into its RX and TX cells; its RX tone D023N is
  // still being typed when Write is chosen
  frmChMem& channels = frmChMem::get();
  testing_support::typeIntoGrid(*channels.vsfgGridCh, 2, 1, "446.0375");
  testing_support::typeIntoGrid(*channels.vsfgGridCh, 2, 2, "446.0375");
  testing_support::typeTone(channels, 2, 3, "D023N");
  EXPECT_EQ(gridText(2, 1), "446.0375");
  EXPECT_EQ(gridText(2, 3), "None");

  // Program > Write: the radio's memory holds the change
  status.clear();
  pressDialogButton();
  w.mnuWriteFre->trigger();
  EXPECT_TRUE(testing_support::waitUntil([&] { return !frmCommun::get().isVisible(); }, 5000));
  EXPECT_EQ(radio.flash().mid(0xC810, 12).toHex(), "503760445037604413281328")
      << status.join(" | ").toStdString();
  EXPECT_EQ(radio.flash().mid(0xC800, 8).toHex(), "2506604425066044");
  EXPECT_EQ(gridText(2, 3), "D023N");

  // File > Save As, File > New, File > Open give the changed channel back
  const QString file = folder.path("Data/bench radio.Kmr4");
  answerFileDialog(file);
  w.mnuFileSaveAs->trigger();
  ASSERT_TRUE(QFileInfo::exists(file));
  answerMessageBox(QMessageBox::Yes);
  w.mnuFileNew->trigger();
  EXPECT_EQ(gridText(2, 1), "");
  answerFileDialog(file);
  w.mnuFileOpen->trigger();
  EXPECT_EQ(gridText(1, 1), "446.00625");
  EXPECT_EQ(gridText(2, 1), "446.0375");
  EXPECT_EQ(gridText(2, 2), "446.0375");
  EXPECT_EQ(gridText(2, 4), "D023N");
  EXPECT_EQ(gstrDatFile, file);
  testing_support::screenshot(w, "end_to_end");
}

// Shows the page a control stands on and makes the window active, as a click on its tab does.
void showPage(frmChMem& w, int page) {
  w.sstabSetMode->setCurrentIndex(page);
  w.activateWindow();
  testing_support::settle();
}

TEST_F(StartTest, EachOptionPageChangedReachesTheRadioAndNothingElse) {
  prepare(3);
  radio::SimulatedRadio radio;
  radioWithDefaults(radio, folder.path("dhcpqec.def"));
  const QByteArray before = radio.flash();
  set("Config", "COM", "1");
  set("Config", "Device1", radio.devicePath());
  mdifrmMain& main = start();
  frmChMem& w = frmChMem::get();

  pressDialogButton();
  main.mnuReadFre->trigger();
  ASSERT_EQ(testing_support::dataRegions().left(0x2800), before.mid(0xC800, 0x2800)) << "read as the radio holds it";
  const IicImage read = gbytIicDat;

  // Function Para1: the time-out timer and the beep
  showPage(w, 1);
  w.cboPc[4]->setCurrentIndex(3);  // 90 s
  QTest::mouseClick(w.chkPc[3], Qt::LeftButton, Qt::NoModifier, QPoint(4, w.chkPc[3]->height() / 2));
  // Function Para2: the first embedded message line, typed, and the Pf key's function
  showPage(w, 2);
  w.txtPc[2]->setFocus();
  QTest::keyClicks(w.txtPc[2], QStringLiteral("HI THERE"));
  QListWidget* keys = w.listSkKey[0];
  QTest::mouseClick(keys->viewport(), Qt::LeftButton, Qt::NoModifier, keys->visualItemRect(keys->item(5)).center());
  // DTMF: a phone-book entry's call ID
  showPage(w, 3);
  w.vsfgGridPhoneBook->userEdit(2, 1, QStringLiteral("12*"));
  // 2-TONE: a tone of the first record
  showPage(w, 4);
  testing_support::typeIntoGrid(*w.vsfgGridTwoTone[0], 1, 1, QStringLiteral("1000"));

  // The image holds these changes and nothing else.
  std::set<int> fields;
  auto field = [&fields](int address, int count) {
    for (int a = address; a < address + count; ++a) fields.insert(a);
  };
  field(0xEC0C, 1);
  field(0xEC0B, 1);
  field(0xE610, 32);
  field(0xEC24, 1);
  field(0xE160, 16);
  field(0xE400, 8);
  const std::vector<int> changed = testing_support::changedAddresses(read, gbytIicDat);
  for (int a : changed) EXPECT_TRUE(fields.count(a)) << "changed 0x" << std::hex << a;
  EXPECT_EQ(gbytIicDat[0xEC0C], 3);
  EXPECT_EQ(gbytIicDat[0xEC0B], read[0xEC0B] ? 0 : 1);
  EXPECT_EQ(gbytIicDat[0xE610], 'H');
  EXPECT_EQ(gbytIicDat[0xE61C], 'R');
  EXPECT_EQ(gbytIicDat[0xEC24], 5);
  EXPECT_EQ(testing_support::dataRegions().mid(0xE160 - 0xC800, 4).toHex(), "31322aff");
  EXPECT_EQ(gbytIicDat[0xE400], 0x10);
  EXPECT_EQ(gbytIicDat[0xE401], 0x27);

  // Program > Write: the radio's data pages hold exactly the image's changes; page 58 keeps
  // the radio's own bytes but for the option backup block the write makes.
  QByteArray expect = before;
  for (int a : changed) expect[a] = static_cast<char>(gbytIicDat[static_cast<std::size_t>(a)]);
  // the bytes every write from the dialog sets
  for (auto [a, v] : {std::pair{0xEC58, 10}, {0xEC08, 1}, {0xEC09, 0}, {0xEC0A, 0}, {0xEC99, 0xFF}})
    expect[a] = static_cast<char>(v);
  expect[0xECA0] = static_cast<char>(expect[0xECA0] & ~0x02);
  pressDialogButton();
  main.mnuWriteFre->trigger();
  EXPECT_TRUE(testing_support::waitUntil([] { return !frmCommun::get().isVisible(); }, 5000));
  const QByteArray written = radio.flash();
  // The write encodes the whole channel table first (the channel window's part, which gives
  // empty channels their option bytes): the channel records are those of the image.
  for (int a = 0xC800; a < 0xD800; ++a) expect[a] = static_cast<char>(gbytIicDat[static_cast<std::size_t>(a)]);
  for (int a = 0; a < 0x10000; ++a) {
    if (a >= 0xEB00 && a < 0xEC00) continue;  // the backup block
    if (written[a] != expect[a])
      ADD_FAILURE() << "radio byte 0x" << std::hex << a << ": " << int(std::uint8_t(written[a])) << " for " << int(std::uint8_t(expect[a]));
  }
  testing_support::screenshot(main, "option_pages_end_to_end");
}

}  // namespace
