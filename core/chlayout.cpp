/*
 * Reads the channel grid's layout for the current language from section ChInfo of gstrDefFile into
 * shared globals, then builds the empty grid from them. ReadChInfo fills gintChCnt, the heights,
 * widths, format and column lists; SetChGrid and ChColDefault only read what it stored, so
 * ReadChInfo must run first. Each public function runs its body inside modShowErr::Trap under its
 * own location text.
 */
#include "core/chlayout.h"

#include "core/chmemview.h"
#include "core/modMain.h"
#include "core/modShowErr.h"
#include "core/program.h"

#include <QColor>

std::int16_t gintChCnt = 0;
std::int16_t gintChRowHeight = 0;
std::int16_t gintChColCnt = 0;
QString gstrChGridFormat;
std::array<std::int16_t, 51> gintChColWidth{};
std::array<std::array<QString, kChColItems>, 201> gstrChColItem{};

namespace {

const QString kSection = QStringLiteral("ChInfo");

// Reads the key as a number, then clamps it into low..high before narrowing to 16 bits, so a row
// count of 300 becomes 256.
std::int16_t readNumber(int key, const char* defaultText, int size, int low, int high) {
  const std::int32_t v = modMain::ReadIniDat(kSection, QString::number(key),
                                             QLatin1String(defaultText), size, gstrDefFile);
  return static_cast<std::int16_t>(std::clamp(v, low, high));
}

QString readText(int key, const char* defaultText, int size) {
  return modMain::ReadIniText(kSection, QString::number(key), QLatin1String(defaultText), size,
                              gstrDefFile);
}

}  // namespace

namespace modChMem {

std::int32_t ChColDefault(int col) {
  // Column 0 and indexes past the 200 lists give 0 rather than reading outside gstrChColItem.
  if (col < 1 || col >= static_cast<int>(gstrChColItem.size())) return 0;
  return modMain::TextToLong(gstrChColItem[static_cast<std::size_t>(col)][2]).value_or(0);
}

void ChInfoInitFace() {
  modShowErr::Trap(QStringLiteral("modChMem->ChInfoInitFace:"), [] {
    ChMemView& view = chmem::view();
    view.setCaption(softFace(382));
    // every second row of the grid in a light grey
    view.ChGrid().setBackColorAlternate(QColor(247, 247, 247));
  });
}

void ReadChInfo() {
  modShowErr::Trap(QStringLiteral("modChMem->ReadChInfo"), [] {
    // Any language other than 1 or 2 is stored back as 3, so every later read uses base 5000.
    if (gintLanguage != 1 && gintLanguage != 2) gintLanguage = 3;
    const int base = gintLanguage == 1 ? 1000 : gintLanguage == 2 ? 3000 : 5000;
    // Counts outside the layout's limits are brought inside them: at most 256 records, and
    // table columns 0..20.
    gintChCnt = readNumber(base, "16", 6, 1, 256);
    gintChRowHeight = readNumber(base + 1, "240", 6, 0, INT16_MAX);
    gintChColCnt = readNumber(base + 2, "9", 6, 1, kMaxChColumns);
    gstrChGridFormat = readText(base + 3, "0|0|0|0|0|0|0|0|0|0", 200);
    // Widths run from column 0 through gintChColCnt, one more than the data columns.
    for (int i = 0; i <= gintChColCnt; ++i)
      gintChColWidth[static_cast<std::size_t>(i)] =
          readNumber(base + 100 + i, "1000", 11, 0, INT16_MAX);
    // A list ends at the end marker or after its 50 entries.
    for (int c = 1; c <= gintChColCnt; ++c) {
      auto& items = gstrChColItem[static_cast<std::size_t>(c)];
      for (int j = 0; j < kChColItems; ++j) {
        // Key example: English, column 2, entry 3 gives 5000 + 200 + 50 + 3 = 5253.
        const QString v = readText(base + 200 + 50 * (c - 1) + j, "0", 100);
        // Slots after the marker are not cleared, so they keep what an earlier call stored there.
        if (v == gstrEndOfItem) break;
        items[static_cast<std::size_t>(j)] = v;
      }
    }
  });
}

void SetChGrid() {
  modShowErr::Trap(QStringLiteral("modChMem->SetChGrid:"), [] {
    platform::Grid& grid = chmem::view().ChGrid();
    // Starting from a single cell, the grid is rebuilt from scratch each time this runs.
    grid.setCols(1);
    grid.setRows(1);
    // the font first, while the grid has no rows: the row heights below follow it
    grid.setFontSize(10);
    grid.setFormatString(gstrChGridFormat);
    // Columns 1..gintChColCnt are the data columns; column 0 is left for the row texts added
    // below.
    grid.setCols(gintChColCnt + 1);
    grid.setRowHeight(0, gintChRowHeight);
    for (int n = 1; n <= gintChCnt; ++n) {
      grid.AddItem(QString::number(n), n);
      grid.setRowHeight(n, gintChRowHeight);
    }
    // Only column 0 of rows 1..gintChCnt turns blue; the heading row 0 keeps its colour.
    grid.setRangeForeColor(1, 0, gintChCnt, 0, QColor(0, 0, 255));
    for (int i = 0; i <= gintChColCnt; ++i) grid.setColAlignmentCentre(i);
    for (int i = 0; i <= gintChColCnt; ++i)
      grid.setColWidth(i, gintChColWidth[static_cast<std::size_t>(i)]);
    for (int i = 1; i <= gintChColCnt; ++i) {
      // Entry 0 picks the format. Option columns hold a drop-down list there, so they get no
      // format.
      const QString& keyword = gstrChColItem[static_cast<std::size_t>(i)][0];
      if (keyword == u"RxFre" || keyword == u"TxFre") {
        grid.setColDecimal(i);
        grid.setColFormat(i, QStringLiteral("###.#####"));
      } else if (keyword == u"OFFSET") {
        grid.setColDecimal(i);
        grid.setColFormat(i, QStringLiteral("#0.00000"));
      } else if (keyword == u"CHNAME") {
        grid.setColFormat(i, QStringLiteral("00000"));
      }
    }
    // Leaves the current cell on channel 1's first data column.
    grid.select(1, 1);
  });
}

}  // namespace modChMem
