#pragma once
// The channel window as the start-up leaves it: shipped settings and template, UI texts and
// character table of the language, the window loaded and set up.
#include "charset/modGbkHanZi.h"
#include "core/image.h"
#include "core/program.h"
#include "core/volume.h"
#include "editor/frmChMem.h"
#include "shell/modSoftFace.h"
#include "support/testing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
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
