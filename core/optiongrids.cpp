#include "core/optiongrids.h"

#include "core/chmemview.h"
#include "core/image.h"
#include "core/program.h"
#include "platform/decimal.h"

#include <QStringList>

std::array<QString, 60> gstrTwoToneGridTbl;
std::array<QString, 60> gstrRadioChGridTbl;
std::array<QString, 60> gstrPhoneBookGridTbl;

namespace {

int languageBase() { return gintLanguage == 2 ? 20 : gintLanguage == 3 ? 40 : 0; }

void fill(std::array<QString, 60>& table, const char* const headings[3],
          std::initializer_list<std::initializer_list<int>> widths) {
  int block = 0;
  for (const auto& w : widths) {
    const std::size_t base = static_cast<std::size_t>(20 * block);
    table[base] = QString::fromUtf8(headings[block]);
    std::size_t i = 1;
    for (int v : w) table[base + i++] = QString::number(v);
    ++block;
  }
}

// Texts from first to last tenth in steps of one tenth, with one decimal.
QStringList tenths(int first, int last) {
  QStringList list;
  for (int t = first; t <= last; ++t) list << platform::decimal::formatScaled(t, 1);
  return list;
}

// The one set-up rule of the three grids.
void setUp(platform::Grid& grid, const std::array<QString, 60>& table, int cols, int rows,
           int height) {
  const std::size_t base = static_cast<std::size_t>(languageBase());
  grid.setCols(1);
  grid.setRows(1);
  grid.setFormatString(table[base]);
  grid.setCols(cols);
  grid.setRowHeight(0, height);
  for (int r = 1; r <= rows; ++r) {
    grid.AddItem(QString::number(r), r);
    grid.setRowHeight(r, height);
  }
  for (int c = 0; c < cols; ++c) grid.setColAlignmentCentre(c);
  for (int c = 0; c < cols; ++c)
    grid.setColWidth(c, table[base + static_cast<std::size_t>(c) + 1].toInt());
}

void finish(platform::Grid& grid) {
  grid.select(1, 1);
  grid.setFontSize(10);
}

}  // namespace

namespace modTwoTone {

void InitTwoToneTbl() {
  const char* const headings[3] = {"序号|A音频率|A音时间|B音频率|B音时间|间隔时间",
                                   "序號|A音頻率|A音時間|B音頻率|B音時間|間隔時間",
                                   "No.|A Fre|A Time|B Fre|B Time|Interval"};
  fill(gstrTwoToneGridTbl, headings,
       {{600, 1400, 1250, 1400, 1250, 1300}, {600, 1400, 1250, 1400, 1250, 1300},
        {600, 1400, 1250, 1400, 1250, 1300}});
}

void InitTwoToneGrid() {
  InitTwoToneTbl();
  platform::Grid& grid = chmem::view().GridTwoTone(0);
  setUp(grid, gstrTwoToneGridTbl, 6, 32, 260);
  for (int c : {1, 3}) {
    grid.setColDecimal(c);
    grid.setColFormat(c, QStringLiteral("###.#"));
  }
  // times 0.3 .. 9.7 s and 10.0 s; intervals 0.0 .. 2.0 s
  const QString times = (tenths(3, 97) << QStringLiteral("10.0")).join(u'|');
  grid.setColComboList(2, times);
  grid.setColComboList(4, times);
  grid.setColComboList(5, tenths(0, 20).join(u'|'));
  finish(grid);
}

}  // namespace modTwoTone

namespace modRadioCh {

void InitRadioChTbl() {
  const char* const headings[3] = {"序号|频率(MHz)", "序號|頻率(MHz)", "No.|Freq.(MHz)"};
  fill(gstrRadioChGridTbl, headings, {{600, 1200}, {600, 1200}, {600, 1200}});
}

void InitRadioChGrid() {
  InitRadioChTbl();
  platform::Grid& grid = chmem::view().GridRadio();
  setUp(grid, gstrRadioChGridTbl, 2, kRadioChannels, 260);
  // a single space (no channel), then 87.0 .. 108.0 MHz
  grid.setColComboList(1, (QStringList{QStringLiteral(" ")} << tenths(870, 1080)).join(u'|'));
  finish(grid);
}

void ShowRadioCh() {
  platform::Grid& grid = chmem::view().GridRadio();
  for (int n = 1; n <= kRadioChannels; ++n) {
    const int a = kRadioChAddress + 4 * (n - 1);
    std::int64_t value = 0;
    bool valid = true;
    for (int i = 3; i >= 0; --i) {
      const int b = gbytIicDat.at(static_cast<std::size_t>(a + i));
      if ((b >> 4) > 9 || (b & 0x0F) > 9) valid = false;
      value = value * 100 + (b >> 4) * 10 + (b & 0x0F);
    }
    const std::int64_t f = value / 10000;  // 100 kHz units, the rest dropped
    const bool shown = valid && f >= 870 && f <= 1080;
    grid.setTextMatrix(n, 1, shown ? platform::decimal::formatScaled(f, 1, 2) : QStringLiteral(" "));
  }
}

}  // namespace modRadioCh

namespace modPhoneBook {

void InitPhoneBookTbl() {
  const char* const headings[3] = {"序号|CALL ID|名称", "序號|CALL ID|名稱", "No.|CALL ID|Name"};
  fill(gstrPhoneBookGridTbl, headings, {{600, 2300, 1250}, {600, 2300, 1200}, {600, 2300, 1200}});
}

void InitPhoneBookGrid() {
  InitPhoneBookTbl();
  platform::Grid& grid = chmem::view().GridPhoneBook();
  setUp(grid, gstrPhoneBookGridTbl, 3, 25, 280);
  finish(grid);
}

}  // namespace modPhoneBook
