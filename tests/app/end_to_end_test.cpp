// The whole program driven as a person would, headless: start with port 1 on the simulated
// radio, read it from the menu, change a channel in the grid, write it back, and keep the data
// in a file.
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

#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>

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

TEST_F(StartTest, ReadChangeWriteSaveNewOpen) {
  prepare(3);
  // a radio whose data are the program's defaults with two channels
  radio::SimulatedRadio radio;
  modAdjMode::ReadDatFile(folder.path("dhcpqec.def"));
  const auto* image = reinterpret_cast<const char*>(gbytIicDat.data());
  radio.setFlash(0xC800, QByteArray(image + 0xC800, 0xF000 - 0xC800));
  radio.setFlash(0xF800, QByteArray(image + 0xF800, 0x400));
  radio.setFlash(0xC800, QByteArray::fromHex("2506604425066044"));
  radio.setFlash(0xC810, QByteArray::fromHex("7518604475186044"));
  gbytIicDat.fill(0xFF);
  set("Config", "COM", "1");
  set("Config", "Device1", radio.devicePath());
  mdifrmMain& w = start();
  ASSERT_EQ(w.PanelText(2), "COM1");
  ASSERT_EQ(gridText(1, 1), "");

  // the link's status texts, as the dialog shows them
  QStringList status;
  QObject::connect(&linkEvents(), &LinkEvents::comStatus,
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

}  // namespace
