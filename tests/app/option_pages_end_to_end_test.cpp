// The option pages used as a person would, headless: read the simulated radio, change one
// control on each page (a combo, a check box, a text, a key, a list row), write, and the radio
// holds exactly those changes.
#include "core/image.h"
#include "core/modAdjMode.h"
#include "editor/frmChMem.h"
#include "link/dialogs/frmCommun.h"
#include "shell/start_fixture.h"
#include "simulated_radio.h"
#include "support/channel_grid_user.h"
#include "support/image_bytes.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <set>

namespace {

void pressDialogButton() {
  testing_support::whenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<frmCommun*>(modal);
    ASSERT_NE(dialog, nullptr);
    QPushButton* button = dialog->cmdRead->isVisible() ? dialog->cmdRead : dialog->cmdWrite;
    QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
  });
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
  modAdjMode::ReadDatFile(folder.path("dhcpqec.def"));
  const auto* image = reinterpret_cast<const char*>(gbytIicDat.data());
  radio.setFlash(0xC800, QByteArray(image + 0xC800, 0xF000 - 0xC800));
  radio.setFlash(0xF800, QByteArray(image + 0xF800, 0x400));
  const QByteArray before = radio.flash();
  gbytIicDat.fill(0xFF);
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
