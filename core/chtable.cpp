#include "core/chtable.h"

#include "core/bands.h"
#include "core/chdisplay.h"
#include "core/chlayout.h"
#include "core/chmemview.h"
#include "core/image.h"
#include "core/modMain.h"
#include "core/modShowErr.h"
#include "core/tones.h"
#include "platform/color.h"
#include "platform/decimal.h"
#include "platform/errortrap.h"

#include <optional>

// Option bits of record bytes 12..15 and the table columns they feed (bit 7 the highest):
//   12: 7 -> 18, 6 -> 9, 5 -> 6, 4 -> 5, 3 always 0, 2 -> 7, 1..0 -> 8 (01: 1, 10: 2, else 0)
//   13: 7..6 -> 17, 5 -> 10, 4 kept, 3..0 -> 14
//   14: 7..6 -> 12, 5 kept, 4..0 -> 16
//   15: 7..6 -> 13, 5 kept, 4..0 -> 15

std::array<std::array<std::int32_t, kChTblCols>, kChTblRows> glngChTbl{};
std::array<std::array<QString, 2>, kChTblRows> gstrChCtdcs{};
std::array<std::array<std::uint8_t, 9>, kChTblRows> gbytChName{};
std::array<std::uint8_t, 4> gbytFreBcd{};
std::int32_t glngFreStep = 250;
double gdblFreStepMHz = 0.0025;

namespace {

constexpr std::int32_t kNoFrequency = -1;

QString loc(const char* procedure) { return QStringLiteral("modChMem->") + QLatin1String(procedure); }

std::uint8_t& imageByte(int address) { return gbytIicDat.at(static_cast<std::size_t>(address)); }

auto& row(int channel) { return glngChTbl.at(static_cast<std::size_t>(channel)); }

// The rows the codec handles: the layout's row count, never beyond the 256 records.
int channelRows() { return std::clamp<int>(gintChCnt, 0, kChannelCount); }

// Option values of record bytes 12..15, indexed by table column.
std::array<std::int32_t, kChTblCols> optionValues(int channel) {
  const int a = chRecordAddress(channel);
  const int b12 = imageByte(a + 12), b13 = imageByte(a + 13), b14 = imageByte(a + 14),
            b15 = imageByte(a + 15);
  std::array<std::int32_t, kChTblCols> v{};
  v[18] = (b12 >> 7) & 1;
  v[9] = (b12 >> 6) & 1;
  v[6] = (b12 >> 5) & 1;
  v[5] = (b12 >> 4) & 1;
  v[7] = (b12 >> 2) & 1;
  const int pair = b12 & 3;
  v[8] = pair == 1 ? 1 : pair == 2 ? 2 : 0;
  v[17] = (b13 >> 6) & 3;
  v[10] = (b13 >> 5) & 1;
  v[14] = b13 & 0x0F;
  v[12] = (b14 >> 6) & 3;
  v[16] = b14 & 0x1F;
  v[13] = (b15 >> 6) & 3;
  v[15] = b15 & 0x1F;
  return v;
}

constexpr int kOptionColumns[] = {5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18};

// The bit pair of a two-bit field: 1, 2 and 3 give themselves, anything else 0.
int pairBits(std::int32_t value) { return (value >= 1 && value <= 3) ? value : 0; }

void writeFrequency(int address, std::int32_t value) {
  if (value == kNoFrequency) {
    for (int i = 0; i < 4; ++i) imageByte(address + i) = 0xFF;
    return;
  }
  if (value < 0 || value > 99999999)
    throw platform::RuntimeError(QStringLiteral("frequency %1 has no 8-digit form").arg(value));
  modChMem::SeparateFreChar(QString::number(value).rightJustified(8, u'0'));
  for (int i = 0; i < 4; ++i) imageByte(address + 3 - i) = gbytFreBcd[static_cast<std::size_t>(i)];
}

// The tone word of a tone text, low byte first.
void writeTone(int address, const QString& text) {
  modChMem::QtDqtCharToIic(text);
  imageByte(address) = gbytFreBcd[0];
  imageByte(address + 1) = gbytFreBcd[1];
}

}  // namespace

namespace modChMem {

std::optional<std::int32_t> BcdValue(int address) {
  std::int32_t value = 0;
  for (int i = 3; i >= 0; --i) {
    const int b = imageByte(address + i);
    const int hi = b >> 4, lo = b & 0x0F;
    if (hi > 9 || lo > 9) return std::nullopt;
    value = value * 100 + hi * 10 + lo;
  }
  return value;
}

void IicDatToChInfo() {
  modShowErr::Trap(loc("IicDatToChInfo"), [] {
    const int rows = channelRows();
    for (int n = 1; n <= rows; ++n) {
      // A damaged record never stops the other channels.
      bool present = false;
      modShowErr::Trap(loc("IicDatToChInfo"), [&] {
        const int a = chRecordAddress(n);
        const int b3 = imageByte(a + 3);
        if (b3 < 0x11 || b3 > 0x99) return;
        const auto rx = BcdValue(a);
        if (!rx) return;
        present = (*rx >= glngFreMin0 && *rx <= glngFreMax0) ||
                  (*rx >= glngFreMin1 && *rx <= glngFreMax1);
      });
      if (present) {
        IcChParaSol(n);
        IcRxFreSol(n);
        IcTxFreSol(n);
        IcCtdcsDecSol(n);
        IcCtdcsEncSol(n);
        continue;
      }
      modShowErr::Trap(loc("IicDatToChInfo"), [&] {
        auto& r = row(n);
        r[1] = kNoFrequency;
        r[2] = kNoFrequency;
        r[3] = 0;
        r[4] = 0;
        const int cols = std::clamp<int>(gintChColCnt, 0, kMaxChColumns);
        for (int c = 5; c <= cols; ++c) r[static_cast<std::size_t>(c)] = ChColDefault(c);
        // Columns the layout does not show keep the record's own values, and the tones and
        // the name come from the record too, so that encoding the row again writes back
        // what the record held instead of what an earlier image left in the table.
        const auto own = optionValues(n);
        for (int c : kOptionColumns)
          if (c > cols) r[static_cast<std::size_t>(c)] = own[static_cast<std::size_t>(c)];
      });
      IcCtdcsDecSol(n);
      IcCtdcsEncSol(n);
      modShowErr::Trap(loc("IicDatToChInfo"), [&] {
        for (int i = 0; i < 5; ++i)
          gbytChName.at(static_cast<std::size_t>(n))[static_cast<std::size_t>(i)] =
              imageByte(chNameAddress(n) + i);
      });
    }
  });
}

void IcChParaSol(int channel) {
  modShowErr::Trap(loc("IcChParaSol"), [&] {
    auto& r = row(channel);
    const auto v = optionValues(channel);
    for (int c : kOptionColumns) r[static_cast<std::size_t>(c)] = v[static_cast<std::size_t>(c)];
    // Byte 12 goes back with bit 3 cleared, and with bits 1..0 cleared when they were 11.
    std::uint8_t& b12 = imageByte(chRecordAddress(channel) + 12);
    b12 &= 0xF7;
    if ((b12 & 3) == 3) b12 &= 0xFC;
    for (int i = 0; i < 5; ++i)
      gbytChName.at(static_cast<std::size_t>(channel))[static_cast<std::size_t>(i)] =
          imageByte(chNameAddress(channel) + i);
  });
}

void IcRxFreSol(int channel) {
  modShowErr::Trap(loc("IcRxFreSol"), [&] {
    const auto rx = BcdValue(chRecordAddress(channel));
    if (!rx) throw platform::RuntimeError(QStringLiteral("RX frequency is not BCD"));
    row(channel)[1] = *rx;
  });
}

void IcTxFreSol(int channel) {
  modShowErr::Trap(loc("IcTxFreSol"), [&] {
    const int a = chRecordAddress(channel) + 4;
    const int b7 = imageByte(a + 3);
    std::int32_t tx = kNoFrequency;
    if (b7 >= 0x01 && b7 <= 0x99) tx = BcdValue(a).value_or(kNoFrequency);
    row(channel)[2] = tx;
  });
}

void IcCtdcsDecSol(int channel) {
  modShowErr::Trap(loc("IcCtdcsDecSol"), [&] {
    const int a = chRecordAddress(channel) + 8;
    gstrChCtdcs.at(static_cast<std::size_t>(channel))[0] =
        QtDqtIicToChar(imageByte(a + 1), imageByte(a));
  });
}

void IcCtdcsEncSol(int channel) {
  modShowErr::Trap(loc("IcCtdcsEncSol"), [&] {
    const int a = chRecordAddress(channel) + 10;
    gstrChCtdcs.at(static_cast<std::size_t>(channel))[1] =
        QtDqtIicToChar(imageByte(a + 1), imageByte(a));
  });
}

void ChInfoToIicDat() {
  modShowErr::Trap(loc("ChInfoToIicDat"), [] {
    const int rows = channelRows();
    for (int n = 1; n <= rows; ++n) {
      CiChParaSol(n);
      CiRxFreSol(n);
      CiTxFreSol(n);
      CiCtdcsDecSol(n);
      CiCtdcsEncSol(n);
    }
  });
}

void CiChParaSol(int channel) {
  modShowErr::Trap(loc("CiChParaSol"), [&] {
    auto& r = row(channel);
    const int a = chRecordAddress(channel);
    std::uint8_t b12 = 0;
    if (r[18] == 1) b12 |= 0x80;
    if (r[9] == 1) b12 |= 0x40;
    if (r[6] == 1) b12 |= 0x20;
    if (r[5] == 1) b12 |= 0x10;
    if (r[7] == 1) b12 |= 0x04;
    if (r[8] == 1) b12 |= 0x01;
    if (r[8] == 2) b12 |= 0x02;
    imageByte(a + 12) = b12;
    // A negative value in a 4- or 5-bit field (a row the editor emptied holds -1) ends the
    // encoding of the row before the byte of that field: that byte, the later option bytes
    // and the name slot keep what they held.
    if (r[14] < 0) return;
    if (r[14] >= 15) r[14] = 15;
    std::uint8_t& b13 = imageByte(a + 13);
    b13 = static_cast<std::uint8_t>((b13 & 0x10) | (pairBits(r[17]) << 6) |
                                    (r[10] == 1 ? 0x20 : 0) | r[14]);
    if (r[16] < 0) return;
    if (r[16] >= 31) r[16] = 31;
    std::uint8_t& b14 = imageByte(a + 14);
    b14 = static_cast<std::uint8_t>((b14 & 0x20) | (pairBits(r[12]) << 6) | r[16]);
    if (r[15] < 0) return;
    if (r[15] >= 31) r[15] = 31;
    std::uint8_t& b15 = imageByte(a + 15);
    b15 = static_cast<std::uint8_t>((b15 & 0x20) | (pairBits(r[13]) << 6) | r[15]);
    for (int i = 0; i < 5; ++i)
      imageByte(chNameAddress(channel) + i) =
          gbytChName.at(static_cast<std::size_t>(channel))[static_cast<std::size_t>(i)];
  });
}

void CiRxFreSol(int channel) {
  modShowErr::Trap(loc("CiRxFreSol"),
                   [&] { writeFrequency(chRecordAddress(channel), row(channel)[1]); });
}

void CiTxFreSol(int channel) {
  modShowErr::Trap(loc("CiTxFreSol"),
                   [&] { writeFrequency(chRecordAddress(channel) + 4, row(channel)[2]); });
}

void CiCtdcsDecSol(int channel) {
  modShowErr::Trap(loc("CiCtdcsDecSol"), [&] {
    writeTone(chRecordAddress(channel) + 8, gstrChCtdcs.at(static_cast<std::size_t>(channel))[0]);
  });
}

void CiCtdcsEncSol(int channel) {
  modShowErr::Trap(loc("CiCtdcsEncSol"), [&] {
    writeTone(chRecordAddress(channel) + 10, gstrChCtdcs.at(static_cast<std::size_t>(channel))[1]);
  });
}

void SeparateFreChar(const QString& text) {
  for (int i = 0; i < 8 && i < text.size(); i += 2) {
    bool ok = false;
    const int b = text.mid(i, 2).toInt(&ok, 16);
    if (!ok) throw platform::RuntimeError(QStringLiteral("not hexadecimal: ") + text);
    gbytFreBcd[static_cast<std::size_t>(i / 2)] = static_cast<std::uint8_t>(b);
  }
}

std::int32_t ModifyTxRxFre(const QString& text) {
  std::int32_t result = 0;
  modShowErr::Trap(loc("ModifyTxRxFre:"), [&] {
    glngFreStep = 250;
    gdblFreStepMHz = 0.0025;
    // x in thousandths of a unit, so a fraction in the text still rounds exactly
    const auto x = platform::decimal::parseScaled(text, 3);
    if (!x) throw platform::RuntimeError(QStringLiteral("not a frequency: ") + text);
    const std::int64_t q = platform::decimal::divRoundHalfEven(*x, 250 * 1000);
    const std::int64_t f = q * 250;
    if (f < INT32_MIN || f > INT32_MAX)
      throw platform::RuntimeError(QStringLiteral("frequency out of range: ") + text);
    result = static_cast<std::int32_t>(f);
  });
  return result;
}

namespace {

// Empties one channel in the table and the image: no frequencies, tones or name, an erased
// record and name slot.
void emptyChannel(int channel) {
  auto& r = row(channel);
  r[0] = 1;
  r[1] = kNoFrequency;
  r[2] = kNoFrequency;
  // The emptied row also forgets its tones and name, so the next encoding cannot bring
  // them back into the record.
  auto& tones = gstrChCtdcs.at(static_cast<std::size_t>(channel));
  tones[0].clear();
  tones[1].clear();
  auto& name = gbytChName.at(static_cast<std::size_t>(channel));
  for (int i = 0; i < 5; ++i) name[static_cast<std::size_t>(i)] = 0xFF;
  for (int i = 0; i < kChRecordSize; ++i) imageByte(chRecordAddress(channel) + i) = 0xFF;
  for (int i = 0; i < kChNameSlot; ++i) imageByte(chNameAddress(channel) + i) = 0xFF;
}

// Shows channels first..last emptied: the grid's rows among them lose their texts and take
// the colour of emptied cells (DefColor), the current cell moving once, first, to the last
// cell of the last of them; the tone combo is hidden.
void showEmptied(int first, int last) {
  ChMemView& view = chmem::view();
  last = std::min<int>(last, gintChCnt);
  if (first <= last && gintChColCnt >= 1) {
    platform::Grid& grid = view.ChGrid();
    // (first, so that a cell being edited closes before its row is emptied)
    grid.select(last, gintChColCnt);
    for (int n = first; n <= last; ++n)
      for (int c = 1; c <= gintChColCnt; ++c) grid.setTextMatrix(n, c, QString());
    grid.setRangeForeColor(first, 1, last, gintChColCnt, CellColor(gstrDefColor, grid));
  }
  view.GridChCtdcs().Hide();
}

}  // namespace

void DelOneChannel(int channel) {
  modShowErr::Trap(loc("DelOneChannel"), [&] {
    emptyChannel(channel);
    showEmptied(channel, channel);
  });
}

void InitChTable(std::int16_t flagA, std::int16_t flagB) {
  modShowErr::Trap(loc("InitChTable"), [&] {
    const int first = flagA == -1 ? 1 : 129;
    const int last = flagB == -1 ? 256 : 128;
    if (first > last) return;
    for (int n = first; n <= last; ++n) emptyChannel(n);
    showEmptied(first, last);
  });
}

}  // namespace modChMem
