/*
 * Keeps the alignment window's design tables as function-local statics, each built on its first
 * call and handed out by reference from then on. PlaceOf turns a power-table index back into its
 * band, row and point, using the same band records the window lays its power lists out from.
 */
#include "factory/frmAdjModeTable.h"

namespace adjmodepage {

using modAdjMode::Setting;

const std::vector<PowerBand>& PowerBands() {
  // Each record gives caption, first MHz, step, points, low index, high index, then row, col and
  // span. Together they cover indices 1..50 with no gaps: 400 MHz low 1..13 and high 14..26, 134
  // MHz low 27..31 and high 32..36, 200 MHz low 37..43 and high 44..50.
  static const std::vector<PowerBand> bands{
      {QStringLiteral("400--520MHz"), 400, 10, 13, 1, 14, 0, 0, 2},
      {QStringLiteral("134--174MHz"), 134, 10, 5, 27, 32, 1, 0, 1},
      {QStringLiteral("200--260MHz"), 200, 10, 7, 37, 44, 1, 1, 1},
  };
  return bands;
}

PowerPlace PlaceOf(int index) {
  const std::vector<PowerBand>& bands = PowerBands();
  for (int b = 0; b < static_cast<int>(bands.size()); ++b) {
    const PowerBand& band = bands[static_cast<std::size_t>(b)];
    // For example, index 30 lands in the 134 MHz band as a low-power value at point 3, and index
    // 45 lands in the 200 MHz band as a high-power value at point 1.
    if (index >= band.lowIndex && index < band.lowIndex + band.points) return {b, false, index - band.lowIndex};
    if (index >= band.highIndex && index < band.highIndex + band.points) return {b, true, index - band.highIndex};
  }
  // Indices outside 1..50, such as 0 or 51, give band -1 and point -1.
  return {-1, false, -1};
}

const std::vector<SettingRow>& SettingRows() {
  // These are the entries of the three band lists, which offer VHF or UHF. Only the first call's
  // list goes into the static rows.
  const QStringList bands{QStringLiteral("VHF段"), QStringLiteral("UHF段")};
  static const std::vector<SettingRow> rows{
      {QStringLiteral("cboCryFre"), Kind::Combo, QStringLiteral("晶振"),
       {QStringLiteral("12.8MHz"), QStringLiteral("13.0MHz"), QStringLiteral("25.6MHz"), QStringLiteral("26.0MHz")},
       Setting::Crystal, 0, 2},
      {QStringLiteral("chkRadioFre"), Kind::Check, QStringLiteral("收音机:32.768KHz"), {}, Setting::RadioCrystal, 0, 4},
      {QStringLiteral("chkBpsHlPara"), Kind::Check, QStringLiteral("高速参数"), {}, Setting::HighSpeedPara, 1, 5},
      {QStringLiteral("cboFreBand(0)"), Kind::Combo, QStringLiteral("通道134-174"), bands, Setting::Band134, 2, 0},
      {QStringLiteral("cboFreBand(1)"), Kind::Combo, QStringLiteral("通道200-260"), bands, Setting::Band200, 2, 2},
      {QStringLiteral("cboFreBand(2)"), Kind::Combo, QStringLiteral("通道400-520"), bands, Setting::Band400, 2, 4},
      {QStringLiteral("cboCompanName"), Kind::Combo, QStringLiteral("名字"),
       {QStringLiteral("无"), QStringLiteral("中文"), QStringLiteral("英文")}, Setting::CompanyName, 1, 0},
  };
  return rows;
}

const std::vector<PageButton>& PageButtons() {
  // The three rows marked true sit in the option frame's small row. The other four sit in the
  // read/write frame's row.
  static const std::vector<PageButton> buttons{
      {QStringLiteral("cmdPort"), QStringLiteral("端口"), false, Page::Port},
      {QStringLiteral("cmdAdjDevSql"), QStringLiteral("调静噪"), false, Page::RfChip},
      {QStringLiteral("cmdAdjPwr"), QStringLiteral("调功率"), false, Page::Height},
      {QStringLiteral("cmdAutoTest"), QStringLiteral("自动调试"), false, Page::AutoTest},
      {QStringLiteral("cmdFlash"), QStringLiteral("F"), true, Page::ServiceWindow},
      {QStringLiteral("cmdKey"), QStringLiteral("K"), true, Page::Keypad},
      {QStringLiteral("cmdSoft"), QStringLiteral("S"), true, Page::Firmware},
  };
  return buttons;
}

}  // namespace adjmodepage
