/*
 * Fills the channel grid from the channel table. ShowChTblGrid first decodes the image into
 * glngChTbl through IicDatToChInfo, then shows each row's parameters, RX and TX frequencies and
 * tones. Each show function has its own error trap, so a failing cell does not stop the refresh
 * that called it. SoftDisplay runs the band refresh before the grid, because the frequency colours
 * compare against the band limit values.
 */
#include "core/chdisplay.h"

#include "core/bands.h"
#include "core/chlayout.h"
#include "core/chmemview.h"
#include "core/chtable.h"
#include "core/modMain.h"
#include "core/modShowErr.h"
#include "core/textfields.h"
#include "platform/color.h"
#include "platform/decimal.h"
#include "platform/errortrap.h"

QString gstrDefColor = QStringLiteral("宋体");
QString gstrFreBandColor0 = QString::number(platform::rgbNumber(0, 0, 255));
QString gstrFreBandColor1 = QString::number(platform::rgbNumber(192, 64, 0));
std::int64_t glngChGridBackColor = 0;
std::int64_t glngChGridSelColor = 0;
std::int16_t gintOptLoading = 0;

namespace {

QString loc(const char* procedure) { return QStringLiteral("modChMem->") + QLatin1String(procedure); }

const auto& row(int channel) { return glngChTbl.at(static_cast<std::size_t>(channel)); }

}  // namespace

namespace modChMem {

QColor CellColor(const QString& number, const platform::Grid& grid) {
  // The number text is taken as a colour number; text that is not a number falls back to the
  // grid's fore colour.
  if (const auto v = modMain::TextToLong(number)) return platform::vbColor(*v);
  return grid.ForeColor();
}

QColor FreColor(std::int32_t f, const platform::Grid& grid) {
  // Only band 0 gets its own colour; every other frequency, including one outside both bands, gets
  // band 1's colour.
  const bool band0 = f >= glngFreMin0 && f <= glngFreMax0;
  return CellColor(band0 ? gstrFreBandColor0 : gstrFreBandColor1, grid);
}

QString FreText(std::int32_t units) {
  // Example: 43912500 units gives "439.12500" and then "439.125"; 40000000 gives "400.00000", then
  // "400.", then "400".
  QString text = platform::decimal::formatScaled(units, 5);
  while (text.endsWith(u'0')) text.chop(1);
  if (text.endsWith(u'.')) text.chop(1);
  return text;
}

void SoftDisplay() {
  // ShowFreRange loads the image limits into the boxes, and FreBandSol then normalises band 1 and
  // sets glngFreMin0/Max0, which FreColor reads.
  ShowFreRange();
  FreBandSol(2);
  FreBandSol(3);
  ShowChTblGrid();
  if (chmem::hasView()) chmem::view().InitOpt();
}

void ShowChTblGrid() {
  modShowErr::Trap(loc("ShowChTblGrid"), [] {
    IicDatToChInfo();
    platform::Grid& grid = chmem::view().ChGrid();
    // The row count is bounded to the table's channels even if gintChCnt is out of range.
    const int rows = std::clamp<int>(gintChCnt, 0, kChannelCount);
    // The current cell moves once, first (a cell being edited closes before the rows are
    // shown), to the TX cell of the last channel shown.
    for (int n = rows; n >= 1; --n)
      if (row(n)[1] != -1) {
        grid.select(n, 2);
        break;
      }
    for (int n = 1; n <= rows; ++n) {
      // An RX value of -1 marks an empty channel, so all of its columns are cleared.
      if (row(n)[1] == -1) {
        for (int c = 1; c <= gintChColCnt; ++c) grid.setTextMatrix(n, c, QString());
        continue;
      }
      ChParaShow(n);
      RxFreShow(n);
      TxFreShow(n);
      CtdcsDecShow(n);
      CtdcsEncShow(n);
    }
  });
}

void ChParaShow(int channel) {
  modShowErr::Trap(loc("ChParaShow"), [&] {
    platform::Grid& grid = chmem::view().ChGrid();
    // Columns 1..4 hold the frequencies and tones, so the option columns start at column 5.
    for (int c = 5; c <= gintChColCnt; ++c) {
      if (c == kChNameColumn) {
        ChNameCharShow(channel);
        continue;
      }
      const std::int32_t v = row(channel).at(static_cast<std::size_t>(c));
      // The layout holds the texts of values 0..46; another value has none and ends the row.
      if (v < 0 || v > 46)
        throw platform::RuntimeError(QStringLiteral("option value %1 has no text").arg(v));
      // Value v's text sits at index v + 3 of the column's item list.
      grid.setTextMatrix(channel, c,
                         gstrChColItem.at(static_cast<std::size_t>(c)).at(static_cast<std::size_t>(v + 3)));
    }
  });
}

void RxFreShow(int channel) {
  modShowErr::Trap(loc("RxFreShow"), [&] {
    platform::Grid& grid = chmem::view().ChGrid();
    const std::int32_t f = row(channel)[1];
    grid.setTextMatrix(channel, 1, FreText(f));
    grid.setRangeForeColor(channel, 1, channel, 1, FreColor(f, grid));
  });
}

void TxFreShow(int channel) {
  modShowErr::Trap(loc("TxFreShow"), [&] {
    platform::Grid& grid = chmem::view().ChGrid();
    const std::int32_t f = row(channel)[2];
    // A TX of -1 leaves the cell empty, and CtdcsEncShow blanks the encode column for the same
    // case.
    if (f == -1) {
      grid.setTextMatrix(channel, 2, QString());
      return;
    }
    grid.setTextMatrix(channel, 2, FreText(f));
    grid.setRangeForeColor(channel, 2, channel, 2, FreColor(f, grid));
  });
}

void CtdcsDecShow(int channel) {
  modShowErr::Trap(loc("CtdcsDecShow"), [&] {
    chmem::view().ChGrid().setTextMatrix(channel, 3,
                                             gstrChCtdcs.at(static_cast<std::size_t>(channel))[0]);
  });
}

void CtdcsEncShow(int channel) {
  modShowErr::Trap(loc("CtdcsEncShow"), [&] {
    const QString text =
        row(channel)[2] == -1 ? QString() : gstrChCtdcs.at(static_cast<std::size_t>(channel))[1];
    chmem::view().ChGrid().setTextMatrix(channel, 4, text);
  });
}

}  // namespace modChMem
