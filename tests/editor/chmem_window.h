#pragma once
// The channel window as the start-up leaves it: shipped settings and template, UI texts and
// character table of the language, the window loaded and set up.
#include "charset/modGbkHanZi.h"
#include "core/chdisplay.h"
#include "core/chtable.h"
#include "core/image.h"
#include "core/program.h"
#include "core/volume.h"
#include "editor/frmChMem.h"
#include "shell/modSoftFace.h"
#include "support/testing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

inline void putBcd(int address, std::int32_t units) {
  for (int i = 0; i < 4; ++i, units /= 100)
    gbytIicDat[static_cast<std::size_t>(address + i)] =
        static_cast<std::uint8_t>(((units % 100) / 10) << 4 | (units % 10));
}

inline void putWord(int address, int word) {
  gbytIicDat[static_cast<std::size_t>(address)] = static_cast<std::uint8_t>(word & 0xFF);
  gbytIicDat[static_cast<std::size_t>(address + 1)] = static_cast<std::uint8_t>(word >> 8);
}

inline std::vector<int> imageBytes(int address, int n) {
  return std::vector<int>(gbytIicDat.begin() + address, gbytIicDat.begin() + address + n);
}

// A few channels of a radio that was read.
inline void sampleChannels() {
  putBcd(0xE708, 40000000);
  putBcd(0xE70C, 52000000);
  const struct { std::int32_t rx, tx; int rxTone, txTone; std::uint8_t b12, b13, b14, b15; const char* name; } channels[] = {
      {40012500, 40012500, 885, 885, 0x00, 0x00, 0x00, 0x00, "OFFICE"},
      {43502500, 44002500, 0x2813, 0xA813, 0x35, 0x47, 0x81, 0x43, "RPT 1"},
      {46256250, -1, 0xFFFF, 0xFFFF, 0x92, 0xC2, 0x5F, 0x9F, "SITE_"},
      {51999750, 51999750, 2541, 0xFFFF, 0x06, 0x0F, 0x1F, 0x1F, ""},
  };
  int n = 1;
  for (const auto& c : channels) {
    const int a = chRecordAddress(n);
    putBcd(a, c.rx);
    if (c.tx > 0) putBcd(a + 4, c.tx);
    putWord(a + 8, c.rxTone);
    putWord(a + 10, c.txTone);
    gbytIicDat[a + 12] = c.b12;
    gbytIicDat[a + 13] = c.b13;
    gbytIicDat[a + 14] = c.b14;
    gbytIicDat[a + 15] = c.b15;
    const QString name = QString::fromLatin1(c.name);
    for (int i = 0; i < name.size() && i < 5; ++i) {
      const QChar ch = name[i];
      gbytIicDat[chNameAddress(n) + i] = static_cast<std::uint8_t>(
          ch.isDigit() ? ch.unicode() - u'0' : ch.isLetter() ? 10 + ch.unicode() - u'A' : ch == u' ' ? 36 : 44);
    }
    n += 3;
  }
}

class ChannelWindowTest : public ::testing::Test {
 protected:
  testing_support::ProgramFolder folder;
  int language = 3;
  void SetUp() override {
    ASSERT_TRUE(folder.ship(QStringLiteral("dravenk.def")));
    ASSERT_TRUE(folder.ship(QStringLiteral("dhcpqec.def")));
    gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
    gintLanguage = static_cast<std::int16_t>(language);
    modSoftFace::InitSoftFaceStr();
    modGbkHanZi::InitGbkHanZi();
    modChMem::InitVolumeSeqTbl();
    gbytIicDat.fill(0xFF);
    gstrChannelLock = QStringLiteral("ShowNo");  // as the start-up leaves an unlocked page
  }
  void TearDown() override { frmChMem::unload(); }
  frmChMem& startUp() {
    frmChMem& w = frmChMem::get();
    w.InitChMem();
    return w;
  }
  // Types into a grid cell the way a user does: opens the cell's editor, sets its text and
  // presses Enter.
  static void typeIntoCell(platform::FlexGrid& grid, int row, int col, const QString& text) {
    const QModelIndex index = grid.model()->index(row - 1, col - 1);
    grid.setCurrentIndex(index);
    grid.edit(index);
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed editor
  }
};

// The channel window shown and active, with the sample channels decoded, for tests that use the
// channel grid as a person does. Channel 7 (no TX) has the RX tone D023N.
class ChannelGridTest : public ChannelWindowTest {
 protected:
  void SetUp() override {
    ChannelWindowTest::SetUp();
    frmChMem& window = startUp();
    sampleChannels();
    putWord(chRecordAddress(7) + 8, 0x2813);
    modChMem::SoftDisplay();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    w = &window;
  }
  platform::FlexGrid& grid() { return *w->vsfgGridCh; }
  static std::vector<int> record(int channel) { return imageBytes(chRecordAddress(channel), 16); }
  static std::vector<int> nameSlot(int channel) { return imageBytes(chNameAddress(channel), 8); }
  frmChMem* w = nullptr;
};
