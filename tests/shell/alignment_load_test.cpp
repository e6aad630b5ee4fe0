// The alignment window's data-file load as the channel page and the file commands see it: the
// page shows what was loaded, and a save afterwards keeps it.
#include "core/chdisplay.h"
#include "core/image.h"
#include "core/modAdjMode.h"
#include "editor/frmChMem.h"
#include "factory/frmAdjMode.h"
#include "start_fixture.h"
#include "support/image_bytes.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

using testing_support::dataRegions;

void putBytes(int address, const QByteArray& bytes) {
  for (int i = 0; i < bytes.size(); ++i)
    gbytIicDat.at(static_cast<std::size_t>(address + i)) = static_cast<std::uint8_t>(bytes[i]);
}

// The offset of the first byte where a and b differ; -1 when they are the same.
int firstDifference(const QByteArray& a, const QByteArray& b) {
  for (int i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) return i;
  return a.size() == b.size() ? -1 : static_cast<int>(std::min(a.size(), b.size()));
}

class AlignmentLoad : public StartTest {
 protected:
  void SetUp() override {
    prepare(3);
    start();
  }
};

// The image a file leaves: read from disk into an emptied image.
QByteArray readBack(const QString& path) {
  gbytIicDat.fill(0);
  modAdjMode::ReadDatFile(path);
  return dataRegions();
}

TEST_F(AlignmentLoad, ThePageShowsTheLoadedChannelsAndOptionsAndSaveAsKeepsThem) {
  mdifrmMain& w = mdifrmMain::get();
  frmChMem& channels = frmChMem::get();
  // A factory data file: the image shown now with channel 1 on 446.00625 MHz and another
  // squelch level (cboPc(8), byte 0xEC05).
  const IicImage shown = gbytIicDat;
  putBytes(0xC800, QByteArray::fromHex("2506604425066044"));
  const int level = gbytIicDat[0xEC05] == 3 ? 7 : 3;
  gbytIicDat[0xEC05] = static_cast<std::uint8_t>(level);
  const QString file = folder.path(QStringLiteral("line 4.Dat5i0"));
  modAdjMode::WriteDatFile(file);
  // What Open and Save As make of it, then the page as it was.
  ASSERT_TRUE(w.OpenFile(file));
  const QByteArray opened = dataRegions();
  testing_support::answerFileDialog(folder.path(QStringLiteral("Data/opened.Kmr4")));
  w.mnuFileSaveAs->trigger();
  const QByteArray openedAndSaved = readBack(folder.path(QStringLiteral("Data/opened.Kmr4")));
  gbytIicDat = shown;
  modChMem::SoftDisplay();
  ASSERT_NE(channels.vsfgGridCh->TextMatrix(1, 1), QStringLiteral("446.00625"));
  ASSERT_NE(channels.cboPc[8]->currentIndex(), level);

  frmAdjMode& alignment = frmAdjMode::get();
  testing_support::answerFileDialog(file);
  alignment.cmdReadDat->click();
  EXPECT_EQ(alignment.lblFileName->text(), file);
  EXPECT_EQ(firstDifference(dataRegions(), opened), -1);
  EXPECT_EQ(channels.vsfgGridCh->TextMatrix(1, 1), QStringLiteral("446.00625"));
  EXPECT_EQ(channels.cboPc[8]->currentIndex(), level);

  // Save As writes the loaded data, not the channels shown before the load.
  const QString saved = folder.path(QStringLiteral("Data/from the line.Kmr4"));
  testing_support::answerFileDialog(saved);
  w.mnuFileSaveAs->trigger();
  const QByteArray onDisk = readBack(saved);
  EXPECT_EQ(firstDifference(onDisk, openedAndSaved), -1);
  EXPECT_EQ(onDisk.left(8).toHex().toStdString(), "2506604425066044");
  EXPECT_EQ(static_cast<int>(onDisk[0xEC05 - 0xC800]), level);
}

}  // namespace
