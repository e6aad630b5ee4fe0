/*
 * Builds the per-language heading and width tables of the two-tone, FM channel and phone-book
 * grids, lays each grid out from the current language's block, and moves data between the grids'
 * cells and their records in the memory image gbytIicDat. The Show functions turn image bytes into
 * cell texts. The ToSave functions parse one row back into bytes, rewriting cells that held
 * unusable values. Showing the two-tone list can itself correct image bytes.
 */
#include "core/optiongrids.h"

#include "core/chmemview.h"
#include "core/image.h"
#include "core/program.h"
#include "platform/decimal.h"

#include <QStringList>

#include <cstdint>

std::array<QString, 60> gstrTwoToneGridTbl;
std::array<QString, 60> gstrRadioChGridTbl;
std::array<QString, 60> gstrPhoneBookGridTbl;

namespace {

// Block start for gintLanguage: 2 gives 20, 3 gives 40, and any other value, 1 included, gives 0.
int languageBase() { return gintLanguage == 2 ? 20 : gintLanguage == 3 ? 40 : 0; }

// Fills one 20-entry block per list of widths, with the heading at 20 × block and its widths after
// it; three lists fill blocks 0, 20 and 40.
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
  // Row r gets its number in column 0, and column c takes its width from entry base + c + 1, so
  // the table needs a width for each of the cols columns.
  for (int c = 0; c < cols; ++c)
    grid.setColWidth(c, table[base + static_cast<std::size_t>(c) + 1].toInt());
}

void finish(platform::Grid& grid) {
  grid.select(1, 1);
  grid.setFontSize(10);
}

// Returns a reference into the image, so assigning through it changes the stored byte.
std::uint8_t& imageByte(int address) { return gbytIicDat.at(static_cast<std::size_t>(address)); }

bool blankCell(const QString& text) { return text.trimmed().isEmpty(); }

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

void ShowTwoTone() {
  platform::Grid& grid = chmem::view().GridTwoTone(0);
  for (int n = 1; n <= kTwoToneRecords; ++n) {
    const int a = kTwoToneAddress + 8 * (n - 1);
    // Any value but 0x5A in byte 7 blanks the row's cells and leaves its bytes untouched.
    if (imageByte(a + 7) != 0x5A) {
      for (int c = 1; c <= 5; ++c) grid.setTextMatrix(n, c, QString());
      continue;
    }
    const auto tone = [&](int at) {
      // Low byte first: 0x10 then 0x27 give 10000, shown as 1000.0 Hz; unused FF FF is 65535,
      // which is outside 2885..31060, so the cell shows empty.
      const int v = imageByte(at) | imageByte(at + 1) << 8;
      return v >= 2885 && v <= 31060 ? platform::decimal::formatScaled(v, 1) : QString();
    };
    // a time (or the interval) beside the tones it belongs to; a byte above max becomes fallback
    const auto time = [&](int col, bool shown, int at, int max, int fallback) {
      if (!shown) {
        grid.setTextMatrix(n, col, QString());
        return;
      }
      if (imageByte(at) > max) imageByte(at) = static_cast<std::uint8_t>(fallback);
      grid.setTextMatrix(n, col, platform::decimal::formatScaled(imageByte(at), 1));
    };
    grid.setTextMatrix(n, 1, tone(a));
    grid.setTextMatrix(n, 3, tone(a + 3));
    // These are read back from the cells just written, so a time shows only beside a tone that
    // passed the range test.
    const bool toneA = !grid.TextMatrix(n, 1).isEmpty();
    const bool toneB = !grid.TextMatrix(n, 3).isEmpty();
    time(2, toneA, a + 2, 100, 10);
    time(4, toneB, a + 5, 100, 10);
    time(5, toneA && toneB, a + 6, 20, 5);
  }
}

void TwoToneRowToSave(int row) {
  platform::Grid& grid = chmem::view().GridTwoTone(0);
  if (row < 1 || row > kTwoToneRecords) return;
  const int a = kTwoToneAddress + 8 * (row - 1);
  const auto cell = [&](int col) { return grid.TextMatrix(row, col); };
  const auto set = [&](int col, const char* text) { grid.setTextMatrix(row, col, QLatin1String(text)); };

  // Tone A (column 1) into bytes 0..1, tone B (column 3) into bytes 3..4.
  const auto tone = [&](int col, int at) {
    if (blankCell(cell(col))) {
      imageByte(at) = imageByte(at + 1) = 0xFF;
      return;
    }
    // a text that is no number, or too large a number, gives 1500.0 Hz
    const auto parsed = platform::decimal::parseScaled(cell(col), 1);
    // Values are in tenths: a cell of 1234.5 parses as 12345, and 15000 is the 1500.0 Hz fallback.
    std::int64_t value = 15000;
    if (parsed && *parsed >= INT32_MIN && *parsed <= INT32_MAX)
      value = *parsed;
    else
      set(col, "1500.0");
    // The value is clamped to 3500 .. 30000 tenths and the cell rewritten: a cell of 200 becomes
    // 350 and is stored as bytes AC 0D.
    if (value < 3500) {
      set(col, "350");
      value = 3500;
    } else if (value > 30000) {
      set(col, "3000");
      value = 30000;
    }
    imageByte(at) = static_cast<std::uint8_t>(value & 0xFF);
    imageByte(at + 1) = static_cast<std::uint8_t>(value >> 8);
  };
  // A time (or the interval) in 0.1 s, 0.3 s when none is chosen.
  const auto time = [&](int col, int at) {
    // A blank time is first written as 0.3 and then parsed like a typed one, storing 3.
    if (blankCell(cell(col))) set(col, "0.3");
    const auto value = platform::decimal::parseScaled(cell(col), 1);
    // More than 25.5 s, for example 30.0 (300 tenths), or a text that is no number falls back to
    // 0.3 s in both cell and byte.
    if (!value || *value < 0 || *value > 255) {
      set(col, "0.3");
      imageByte(at) = 3;
      return;
    }
    imageByte(at) = static_cast<std::uint8_t>(*value);
  };
  const auto unused = [&](int col, int at) {
    grid.setTextMatrix(row, col, QString());
    imageByte(at) = 0xFF;
  };

  tone(1, a);
  tone(3, a + 3);
  // These are taken after tone() ran; a blank tone cell stays blank and its two bytes are FF.
  const bool toneA = !blankCell(cell(1));
  const bool toneB = !blankCell(cell(3));
  if (toneA) time(2, a + 2); else unused(2, a + 2);
  if (toneB) time(4, a + 5); else unused(4, a + 5);
  // At least one tone marks the record in use; the interval counts only when both tones are
  // present.
  if (toneA || toneB) {
    imageByte(a + 7) = 0x5A;
    if (toneA && toneB)
      time(5, a + 6);
    else
      unused(5, a + 6);
  } else {
    // no longer in use; the interval byte keeps what it held
    imageByte(a + 7) = 0xFF;
    grid.setTextMatrix(row, 5, QString());
  }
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
    // The bytes are BCD, with the least significant digit pair in byte 0: bytes 00 00 05 10 build
    // 10050000, f is 1005 and the cell shows 100.5.
    for (int i = 3; i >= 0; --i) {
      const int b = gbytIicDat.at(static_cast<std::size_t>(a + i));
      // A nibble above 9 still enters the sum, but it makes the channel show a single space.
      if ((b >> 4) > 9 || (b & 0x0F) > 9) valid = false;
      value = value * 100 + (b >> 4) * 10 + (b & 0x0F);
    }
    const std::int64_t f = value / 10000;  // 100 kHz units, the rest dropped
    const bool shown = valid && f >= 870 && f <= 1080;
    grid.setTextMatrix(n, 1, shown ? platform::decimal::formatScaled(f, 1, 2) : QStringLiteral(" "));
  }
}

void RadioChToSave(int row) {
  platform::Grid& grid = chmem::view().GridRadio();
  if (row < 1 || row > kRadioChannels) return;
  const int a = kRadioChAddress + 4 * (row - 1);
  const QString text = grid.TextMatrix(row, 1);
  if (blankCell(text)) {
    for (int i = 0; i < 4; ++i) imageByte(a + i) = 0xFF;
    return;
  }
  const auto units = platform::decimal::parseScaled(text, 5);  // 10 Hz units
  // No number, a negative one, or more than 8 digits returns with the four bytes as they were.
  if (!units || *units < 0 || *units > 99999999) return;
  std::int64_t v = *units;
  // Two digits go into each byte, least significant first: 100.5 parses to 10050000 and is stored
  // as 00 00 05 10.
  for (int i = 0; i < 4; ++i, v /= 100)
    imageByte(a + i) = static_cast<std::uint8_t>((v % 100 / 10) << 4 | v % 10);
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
  // Only the heading, the widths and 25 numbered rows are set; this grid gets no combo lists.
  setUp(grid, gstrPhoneBookGridTbl, 3, 25, 280);
  finish(grid);
}

}  // namespace modPhoneBook
