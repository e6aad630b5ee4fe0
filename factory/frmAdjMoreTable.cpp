// The RF-chip parameter page, control by control.
#include "factory/frmAdjMoreTable.h"

#include <array>

namespace adjmorepage {
namespace {

using adjmore::Field;

// Builds the designed control-array name from a base and an index, e.g. indexed("cboSqlWide", 12)
// gives "cboSqlWide(12)", the form that find() and HandlerName expect.
QString indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

// The wide and narrow captions are shared by the squelch row labels, the threshold tooltips and
// the squelch-calculation check captions.
const QString kWide = QStringLiteral("宽带");
const QString kNarrow = QStringLiteral("窄带");

// Each container is listed after the container it names as parent: the tabs first, then fra134174
// before its three band frames, and fraReg65H before its two halves.
std::vector<ContainerRow> makeContainers() {
  // A tab has no parent, so its grid place keeps the defaults.
  const auto tab = [](int n, const char* caption) {
    return ContainerRow{.name = QStringLiteral("tab%1").arg(n), .box = Box::Tab, .caption = QString::fromUtf8(caption)};
  };
  // Only four frames pass visible = false: fraRxRespDev, fraSqlPara, fraReg34H and fraReg65H.
  // These are frames that the Gates() buttons show.
  const auto frame = [](const char* name, const char* caption, const char* parent, int row, int col,
                        int rowSpan = 1, int colSpan = 1, bool visible = true) {
    return ContainerRow{QString::fromUtf8(name), Box::Frame, QString::fromUtf8(caption),
                        QString::fromUtf8(parent), row, col, rowSpan, colSpan, visible};
  };
  // Tab 0 layout: the 400–520 squelch frame spans both columns of row 0. The two other squelch
  // frames sit in rows 1–2 of column 0, beside fraRxRespDev, which spans those two rows. Deviation
  // and SQL parameters share row 3, and the button bar spans row 4.
  return {
      tab(0, "静噪,接收响应,频偏,SQL参数"),
      tab(1, "其它参数"),
      tab(2, "菜单"),
      // tab 0: the squelch points on top, the deviation and the SQL parameters below them
      frame("fraAdjPwr400520", "静噪 400--520MHz", "tab0", 0, 0, 1, 2),
      frame("Frame4", "静噪 134--174MHz", "tab0", 1, 0),
      frame("Frame3", "静噪 200--260MHz", "tab0", 2, 0),
      frame("fraRxRespDev", "接收响应和频偏", "tab0", 1, 1, 2, 1, false),
      frame("fra134174", "频偏", "tab0", 3, 0),
      frame("fraSqlPara", "SQL参数", "tab0", 3, 1, 1, 1, false),
      {QStringLiteral("barButtons"), Box::Plain, {}, QStringLiteral("tab0"), 4, 0, 1, 2},
      frame("fraWideDev134174", "VHF-- 134-174MHz", "fra134174", 0, 0),
      frame("Frame9", "VHF-- 200-260MHz", "fra134174", 1, 0),
      frame("fraWideDev400520", "UHF-- 400-520MHz", "fra134174", 2, 0),
      // tab 1: battery, power and delays on the left, the rest on the right
      {QStringLiteral("boxLeft"), Box::Plain, {}, QStringLiteral("tab1"), 0, 0},
      {QStringLiteral("boxRight"), Box::Plain, {}, QStringLiteral("tab1"), 0, 1},
      frame("fraBatPara(3)", "电池参数", "boxLeft", 0, 0),
      frame("fraBatPara(0)", "1846S功率输出", "boxLeft", 1, 0),
      frame("fraBatPara(4)", "时间", "boxLeft", 2, 0),
      frame("fraBatPara(6)", "其它", "boxRight", 0, 0),
      frame("fraReg34H", "REG:34H", "boxRight", 1, 0, 1, 1, false),
      frame("fraReg65H", "REG:65H", "boxRight", 2, 0, 1, 1, false),
      frame("fraReg65HWide", "宽带", "fraReg65H", 0, 0),
      frame("fraReg65HNarr", "窄带", "fraReg65H", 0, 1),
      // tab 2
      frame("fraAdjMenu", "菜单", "tab2", 0, 0),
  };
}

// Collects the control rows in the order they are pushed. The value helpers return a reference to
// the row just pushed so callers can set tip, list, colSpan or visible. That reference is only
// good until the next row is added, because push_back may reallocate the vector.
class Builder {
 public:
  std::vector<ControlRow> rows;

  // A row caption (right-aligned) or, placed Above, a column heading (centred).
  void label(const QString& container, int row, int col, const QString& caption, Caption place = Caption::Left) {
    // A label has no name, field or rule, so the store path never touches it.
    rows.push_back({.name = {}, .kind = Kind::Label, .container = container, .row = row, .col = col,
                    .caption = caption, .place = place});
  }
  // A value control that stores through its field.
  ControlRow& value(Kind kind, const QString& name, const QString& container, int row, int col,
                    const Field& field) {
    // Every value control starts with Rule::Field and no caption. Callers that need another rule
    // overwrite it afterwards, as squelchParameters does with Rule::Reg5A.
    rows.push_back({.name = name, .kind = kind, .container = container, .row = row, .col = col,
                    .field = field, .rule = Rule::Field});
    return rows.back();
  }
  ControlRow& combo(const QString& name, const QString& container, int row, int col, const Field& field,
                    const QString& caption = {}, Caption place = Caption::Left) {
    ControlRow& r = value(Kind::Combo, name, container, row, col, field);
    // With an empty caption, place stays Caption::None, so no label is made. The battery
    // coefficients P0–P3 and the second half of a register pair rely on this.
    if (!caption.isEmpty()) {
      r.caption = caption;
      r.place = place;
    }
    return r;
  }
  ControlRow& check(const QString& name, const QString& container, int row, int col, const Field& field,
                    const QString& caption) {
    ControlRow& r = value(Kind::Check, name, container, row, col, field);
    r.caption = caption;
    // A check box carries its caption as its own text rather than in a separate label.
    r.place = Caption::Own;
    return r;
  }
  void button(const QString& name, const QString& container, int row, int col, const QString& caption,
              Rule rule) {
    // A button's rule decides what its click does; its field stays the default.
    rows.push_back({.name = name, .kind = Kind::Button, .container = container, .row = row, .col = col,
                    .caption = caption, .place = Caption::Own, .rule = rule});
  }
};

// One squelch frame: the wide row under the column captions, the narrow row below it, then
// the band's step and difference.
void squelchFrame(Builder& b, const QString& frame, int firstPoint, int firstMHz, int points, int stepIndex) {
  // The row labels sit in column 0 of rows 1 and 2. Row 0 is left for the column headings that the
  // wide combos place Above.
  b.label(frame, 1, 0, kWide);
  b.label(frame, 2, 0, kNarrow);
  // The wide row is pushed first, then the narrow row, with the same indices but the narrow
  // SqlPoint.
  for (bool narrow : {false, true}) {
    const char* name = narrow ? "cboSqlNarrow" : "cboSqlWide";
    const auto add = [&](int col, int i, const QString& caption) {
      if (narrow)
        b.combo(indexed(name, i), frame, 2, col, adjmore::SqlPoint(true, i));
      else
        b.combo(indexed(name, i), frame, 1, col, adjmore::SqlPoint(false, i), caption, Caption::Above);
    };
    // Example for Frame4 (firstPoint 0, firstMHz 134, points 5): cboSqlWide(0)..(4) sit in columns
    // 1–5, headed 134, 144, 154, 164, 174.
    for (int p = 0; p < points; ++p) add(1 + p, firstPoint + p, QString::number(firstMHz + 10 * p));
    // The step and difference take indices stepIndex and stepIndex + 1 in the two columns after
    // the points; for Frame4 that is 25 and 26 in columns 6 and 7.
    add(1 + points, stepIndex, QStringLiteral("步进"));
    add(2 + points, stepIndex + 1, QStringLiteral("差值"));
  }
}

// One band frame of the deviation: the wide half on the left, the narrow half on the right,
// each with the sub-tone and the CD/VOI scroll bars and the CD/VOI difference.
void deviationFrame(Builder& b, const QString& frame, const char* band, int firstPair) {
  // Half 0 is wide in grid columns 1 and 3; half 1 is narrow, shifted four columns to 5 and 7.
  // Each scroll bar's caption label takes the column before it.
  for (int half = 0; half < 2; ++half) {
    // The pair index runs 0–1 for 134174, 2–3 for 200260 and 4–5 for 400520, going by the
    // firstPair values passed in makeControls.
    const int k = firstPair + half;
    const int c = 4 * half;
    // E.g. half 1 of band "200260" gives "hscNarrowDev200260". Its scroll bars are "(0)" for the
    // sub-tone and "(1)" for CD/VOI.
    const QString name = QStringLiteral("hsc%1Dev%2").arg(half ? QStringLiteral("Narrow") : QStringLiteral("Wide"),
                                                           QLatin1String(band));
    const QString suffix = half ? QStringLiteral("S") : QString();
    ControlRow& tone = b.value(Kind::Scroll, name + QStringLiteral("(0)"), frame, 0, c + 1, adjmore::SubToneDeviation(k));
    tone.caption = QStringLiteral("亚音") + suffix;
    tone.place = Caption::Left;
    ControlRow& cdvoi = b.value(Kind::Scroll, name + QStringLiteral("(1)"), frame, 1, c + 1, adjmore::CdVoiDeviation(k));
    cdvoi.caption = QStringLiteral("CD/VOI") + suffix;
    cdvoi.place = Caption::Left;
    b.combo(indexed("cboCdVoiSub", k), frame, 1, c + 3, adjmore::CdVoiDifference(k)).tip = QStringLiteral("差值:默认2");
  }
}

void squelchParameters(Builder& b) {
  const QString frame = QStringLiteral("fraSqlPara");
  // REG5AH counts, the highest on top; they are stored all five at once
  const char* const counts[] = {"NOISE次数5AH_2_0", "SIF次数5AH_5_3", "MODU次数5AH_8_6", "RSSI次数5AH_11_9",
                                "PkDet次数5AH_14_12"};
  // The loop runs from count 4 down, so row 4 - i puts PkDet (i = 4) on top and NOISE (i = 0) at
  // the bottom.
  for (int i = 4; i >= 0; --i) {
    ControlRow& r = b.combo(indexed("cboReg5A", i), frame, 4 - i, 1, adjmore::Reg5ACount(i),
                            QString::fromUtf8(counts[i]));
    // Overrides the Field rule, so these five combos store together through the Reg5A rule and not
    // one by one.
    r.rule = Rule::Reg5A;
  }
  // the threshold grid: narrow high, narrow low, wide high, wide low
  const char* const heads[] = {"窄带_高", "窄带_低", "宽带_高", "宽带_低"};
  for (int c = 0; c < 4; ++c) b.label(frame, 0, 3 + c, QString::fromUtf8(heads[c]), Caption::Above);
  const char* const registers[] = {"3CH", "3FH", "62H", "48H"};
  const char* const detectors[] = {"PkDet", "RSSI3", "ModSig", "NOISE1"};
  // With an empty bandwidth the bandwidth part and its underscore are left out; the NOISE2
  // tooltips use this.
  const auto tip = [](const QString& detector, const QString& bandwidth, bool high) {
    return detector + QStringLiteral("阈值_") + (bandwidth.isEmpty() ? QString() : bandwidth + u'_') +
           (high ? QStringLiteral("高阈值") : QStringLiteral("低阈值"));
  };
  for (int reg = 0; reg < 4; ++reg) {
    b.label(frame, 1 + reg, 2, QLatin1String(registers[reg]));
    const QString detector = QLatin1String(detectors[reg]);
    for (int c = 0; c < 4; ++c) {
      const bool narrow = c < 2;
      const bool high = c % 2 == 0;
      // The index counts down across each register row: narrow-high 4reg+3, narrow-low 4reg+2,
      // wide-high 4reg+1, wide-low 4reg. E.g. 3FH (reg 1) gives 7, 6, 5, 4, so indices 0–15 fill
      // the grid.
      const int j = 4 * reg + (narrow ? 2 : 0) + (high ? 1 : 0);
      b.combo(indexed("cboSqlThreshold", j), frame, 1 + reg, 3 + c, adjmore::SqlThreshold(j)).tip =
          tip(detector, narrow ? kNarrow : kWide, high);
    }
  }
  b.label(frame, 5, 2, QStringLiteral("NOISE2阈值60H"));
  // NOISE2 has no bandwidth pair. Index 17 (high) sits in column 5 under the wide-high heading,
  // and index 16 (low) sits in column 6 under wide-low.
  b.combo(indexed("cboSqlThreshold", 17), frame, 5, 5, adjmore::SqlThreshold(17)).tip = tip(QStringLiteral("NOISE2"), {}, true);
  b.combo(indexed("cboSqlThreshold", 16), frame, 5, 6, adjmore::SqlThreshold(16)).tip = tip(QStringLiteral("NOISE2"), {}, false);
  // the squelch-calculation enables, wide on the left, narrow on the right, from bit 7 down
  const char* const calc[] = {"FM MOD计算3AH_6", "NOISE计算3AH_7", "RSSI计算3AH_10", "PkDet计算40H_5"};
  // Odd j is wide (column 0, span 2) and even j is narrow (column 2, span 5, reaching the last
  // grid column 6). Row 6 + (7 - j) / 2 pairs j = 7/6 in row 6 down to j = 1/0 in row 9, both with
  // caption calc[j / 2].
  for (int j = 7; j >= 0; --j) {
    const bool wide = j % 2 == 1;
    const QString caption = (wide ? kWide : kNarrow) + QStringLiteral(":启动") + QString::fromUtf8(calc[j / 2]);
    b.check(indexed("chkEnableSqlCacl", j), frame, 6 + (7 - j) / 2, wide ? 0 : 2, adjmore::SqlCalcEnable(j), caption)
        .colSpan = wide ? 2 : 5;
  }
}

void responseAndDeviation(Builder& b) {
  const QString frame = QStringLiteral("fraRxRespDev");
  b.combo(QStringLiteral("cboPgaGain0AH"), frame, 0, 1, adjmore::kPgaGain, QStringLiteral("Pga_Gain0AH"));
  b.combo(QStringLiteral("cboGainTx44H"), frame, 1, 1, adjmore::kGainTx, QStringLiteral("Gain_Tx44H"));
  b.combo(QStringLiteral("cboVoiceGainTx41H"), frame, 2, 1, adjmore::kVoiceGainTx, QStringLiteral("Voice_Gain_Tx41H"));
  b.combo(QStringLiteral("cboVoiceGainRx41H"), frame, 3, 1, adjmore::kVoiceGainRx, QStringLiteral("Voice_Gain_Rx41H"));
  // REG42H and REG43H are each split into high and low combos, side by side in columns 1 and 2
  // under one caption.
  b.combo(QStringLiteral("cboRxResp42H"), frame, 4, 1, adjmore::kReg42High, QStringLiteral("接收音频响应42H"));
  b.combo(QStringLiteral("cboRxResp42L"), frame, 4, 2, adjmore::kReg42Low);
  b.combo(QStringLiteral("cboRxResp43H"), frame, 5, 1, adjmore::kReg43High, QStringLiteral("接收音频响应43H"));
  b.combo(QStringLiteral("cboRxResp43L"), frame, 5, 2, adjmore::kReg43Low);
}

void battery(Builder& b) {
  const QString frame = QStringLiteral("fraBatPara(3)");
  // Seventeen tooltips, one per parameter index 0–16, indexed by the same i as
  // BatteryParameter(i).
  const char* const tips[17] = {
      "电压的最大值42 = 0x2A, 84 = 0x54", "电压参数计算系数: P0", "电压参数计算系数: P1", "电压参数计算系数: P2",
      "电压参数计算系数: P3",             "电池0: 关机电压(L)",   "电池0: 关机电压(H)",   "电压1: 空壳(L)   (低电)",
      "电压1: 空壳(H)   (低电)",          "电压2: 空壳1(L)",      "电压2: 空壳1(H)",      "电压3: 空壳2(L)",
      "电压3: 空壳2(H)",                  "电压4: 空壳3(L)",      "电压4: 空壳3(H)",      "电池5: 高电电压(L)",
      "电池5: 高电电压(H)",
  };
  const auto add = [&](int i, int row, int col, const QString& caption) {
    b.combo(indexed("cboBatVoltPara", i), frame, row, col, adjmore::BatteryParameter(i), caption).tip =
        QString::fromUtf8(tips[i]);
  };
  add(0, 0, 1, QStringLiteral("电压伏数"));
  // The coefficients P0–P3 (indices 1–4) fill row 1, columns 0–3, with no captions and only
  // tooltips.
  for (int i = 1; i <= 4; ++i) add(i, 1, i - 1, {});
  // Each level takes two indices: L is 5 + 2·level in column 1 and H is 6 + 2·level in column 3,
  // in row 2 + level. Level 5, for instance, gets 15 and 16 in row 7.
  for (int level = 0; level <= 5; ++level) {
    const QString caption = QStringLiteral("电池%1_").arg(level);
    add(5 + 2 * level, 2 + level, 1, caption + u'L');
    add(6 + 2 * level, 2 + level, 3, caption + u'H');
  }
}

void otherParameters(Builder& b) {
  // power output: the high step on top, the middle one hidden
  const QString power = QStringLiteral("fraBatPara(0)");
  // Screen order is high (index 2), low (index 0), then middle (index 1), which is hidden. The
  // index passed to PowerOutput, not the row, selects the byte.
  ControlRow& high = b.combo(indexed("cboRda1846SPwrOutput", 2), power, 0, 1, adjmore::PowerOutput(2), QStringLiteral("高功输出"));
  high.list = List::OneToEight;
  high.tip = QStringLiteral("RDA1846S的高功功率输出");
  ControlRow& low = b.combo(indexed("cboRda1846SPwrOutput", 0), power, 1, 1, adjmore::PowerOutput(0), QStringLiteral("低功输出"));
  // PowerSteps shows "-12.5dBm" and "-11.9dBm" for positions 0 and 1, then "3".."8". The stored
  // value is still the position 0–7.
  low.list = List::PowerSteps;
  low.tip = QStringLiteral("RDA1846S的低功功率输出");
  ControlRow& middle = b.combo(indexed("cboRda1846SPwrOutput", 1), power, 2, 1, adjmore::PowerOutput(1));
  middle.list = List::PowerSteps;
  middle.tip = QStringLiteral("RDA1846S的中功功率输出");
  middle.visible = false;

  const QString time = QStringLiteral("fraBatPara(4)");
  const char* const delays[] = {"提示音前延时", "提示音后延时", "报号前延时", "报号后延时"};
  for (int i = 0; i < 4; ++i)
    b.combo(indexed("cboTimeTone", i), time, i, 1, adjmore::ToneDelay(i), QString::fromUtf8(delays[i]));

  const QString other = QStringLiteral("fraBatPara(6)");
  b.check(QStringLiteral("chkSoftMute"), other, 0, 0, adjmore::kSoftMuteOn, QStringLiteral("功能1")).colSpan = 2;
  // The two soft-mute settings have no captions, only tooltips. They share row 1 under the check
  // box, which spans both columns.
  b.combo(QStringLiteral("cboMuteTime"), other, 1, 0, adjmore::kMuteTime).tip = QStringLiteral("功能1:设置1");
  b.combo(QStringLiteral("cboSoftMuteGain"), other, 1, 1, adjmore::kSoftMuteGain).tip = QStringLiteral("功能1:设置2");
  b.check(QStringLiteral("chkOffMindBaseCry"), other, 2, 0, adjmore::kLocalOscOff, QStringLiteral("关闭智能本振(默认不打勾)"))
      .colSpan = 2;
  b.check(QStringLiteral("chkOffAfcFunc"), other, 3, 0, adjmore::kAfcOff, QStringLiteral("关闭AFC功能(默认不打勾)")).colSpan = 2;

  const QString reg34 = QStringLiteral("fraReg34H");
  b.check(QStringLiteral("chkReg34_Interval_Dr"), reg34, 0, 0, adjmore::kIntervalDr, QStringLiteral("15_Interval_Dr")).colSpan = 2;
  b.check(QStringLiteral("chkReg34_Tone_Step_Dr"), reg34, 1, 0, adjmore::kToneStepDr, QStringLiteral("14_Tone_Step_Dr")).colSpan = 2;
  b.check(QStringLiteral("chkReg34_Limit_Sel"), reg34, 2, 0, adjmore::kLimitSel, QStringLiteral("13_Limit_Sel")).colSpan = 2;
  b.combo(QStringLiteral("cboReg34_Over_Th_Sel"), reg34, 3, 1, adjmore::kOverThSel, QStringLiteral("12_10_Over_Th_Sel"));
  b.combo(QStringLiteral("cboReg34_Dig_Gain"), reg34, 4, 1, adjmore::kDigGain, QStringLiteral("9_5_Dig_Gain"));
  b.combo(QStringLiteral("cboReg34_Agc_Thd"), reg34, 5, 1, adjmore::kAgcThd, QStringLiteral("4_0_Agc_Thd"));
  // The default button sits under the three REG34H combos in column 1 and stores through
  // Rule::Reg34Default instead of a field.
  b.button(QStringLiteral("cmdReg34H_Def"), reg34, 6, 1, QStringLiteral("默认"), Rule::Reg34Default);

  for (bool narrow : {false, true}) {
    const QString frame = narrow ? QStringLiteral("fraReg65HNarr") : QStringLiteral("fraReg65HWide");
    const QString bw = narrow ? QStringLiteral("Narr") : QStringLiteral("Wide");
    // Each bandwidth sub-frame gets the same two captions. The names differ only by the suffix,
    // e.g. "cboReg65H_Weak_Narr".
    b.combo(QStringLiteral("cboReg65H_Weak_") + bw, frame, 0, 1, adjmore::Reg65Weak(narrow), QStringLiteral("Weak"));
    b.combo(QStringLiteral("cboReg65H_Strong_") + bw, frame, 1, 1, adjmore::Reg65Strong(narrow), QStringLiteral("Strong"));
  }
  // The REG65H default button sits in row 1 of the parent frame, column 1, below the narrow
  // sub-frame.
  b.button(QStringLiteral("cmdReg65H_Def"), QStringLiteral("fraReg65H"), 1, 1, QStringLiteral("默认"), Rule::Reg65Default);
}

std::vector<ControlRow> makeControls() {
  // Rows are pushed in this order: squelch frames, deviation frames, response and deviation, SQL
  // parameters, the three gate buttons, battery, other parameters, then the menu grid.
  Builder b;
  // Squelch points are 0–4 (134–174), 5–11 (200–260) and 12–24 (400–520). The step/difference
  // pairs are 25/26, 27/28 and 29/30, so indices 0–30 are each used once per bandwidth.
  squelchFrame(b, QStringLiteral("fraAdjPwr400520"), 12, 400, 13, 29);
  squelchFrame(b, QStringLiteral("Frame4"), 0, 134, 5, 25);
  squelchFrame(b, QStringLiteral("Frame3"), 5, 200, 7, 27);
  deviationFrame(b, QStringLiteral("fraWideDev134174"), "134174", 0);
  deviationFrame(b, QStringLiteral("Frame9"), "200260", 2);
  deviationFrame(b, QStringLiteral("fraWideDev400520"), "400520", 4);
  responseAndDeviation(b);
  squelchParameters(b);
  const QString bar = QStringLiteral("barButtons");
  b.button(QStringLiteral("cmdRespDevSql"), bar, 0, 0, QStringLiteral("接收响应和频偏"), Rule::Gate);
  b.button(QStringLiteral("cmdSqlPara"), bar, 0, 1, QStringLiteral("SQL参数"), Rule::Gate);
  b.button(QStringLiteral("cmdMenuAdjust"), bar, 0, 2, QStringLiteral("菜单"), Rule::Gate);
  battery(b);
  otherParameters(b);
  // The grid row keeps Rule::None and the default field; the page handles it through the
  // vsfgGridMenu edit handlers.
  b.rows.push_back({.name = QStringLiteral("vsfgGridMenu"), .kind = Kind::Grid,
                    .container = QStringLiteral("fraAdjMenu")});
  return b.rows;
}

}  // namespace

const std::vector<ContainerRow>& Containers() {
  // A function-local static is built once on the first call. Every call returns the same vector.
  static const std::vector<ContainerRow> rows = makeContainers();
  return rows;
}

const std::vector<ControlRow>& Controls() {
  static const std::vector<ControlRow> rows = makeControls();
  return rows;
}

// fraAdjMenu is listed under both cmdRespDevSql and cmdMenuAdjust.
const std::vector<GateRow>& Gates() {
  static const std::vector<GateRow> rows{
      {QStringLiteral("cmdSqlPara"), accessgate::Gate::SquelchParameters, {QStringLiteral("fraSqlPara")}},
      {QStringLiteral("cmdRespDevSql"),
       accessgate::Gate::ResponseAndDeviation,
       {QStringLiteral("fraRxRespDev"), QStringLiteral("fraReg34H"), QStringLiteral("fraReg65H"),
        QStringLiteral("fraAdjMenu")}},
      {QStringLiteral("cmdMenuAdjust"), accessgate::Gate::MenuFrame, {QStringLiteral("fraAdjMenu")}},
  };
  return rows;
}

int DesignCount(const ControlRow& row) {
  // A Numbers list offers one entry per value from 0 to the field's largest, e.g. Max 31 gives 32
  // entries. The power lists always start with 8 entries.
  return row.list == List::Numbers ? adjmore::Max(row.field) + 1 : 8;
}

QString EntryText(List list, int p) {
  switch (list) {
    case List::Numbers: return QString::number(p);
    // Position p shows p + 1, so positions 0..7 read "1".."8".
    case List::OneToEight: return QString::number(p + 1);
    case List::PowerSteps:
      if (p == 0) return QStringLiteral("-12.5dBm");
      if (p == 1) return QStringLiteral("-11.9dBm");
      // From position 2 on, the text is p + 1, so position 2 reads "3".
      return QString::number(p + 1);
  }
  // Reached only for a List value outside the three enumerators; it falls back to the plain
  // position.
  return QString::number(p);
}

QString HandlerName(const ControlRow& row) {
  // Drops the control-array index: "cboSqlWide(12)" becomes "cboSqlWide", and a name without '('
  // stays whole. Scroll bars get "_Change"; every other kind, buttons included, gets "_Click".
  const QString base = row.name.section(u'(', 0, 0);
  return base + (row.kind == Kind::Scroll ? QStringLiteral("_Change") : QStringLiteral("_Click"));
}

// Replaces the first three characters, the "hsc" prefix of the scroll bar names, with "txt" and
// keeps the index.
QString TextBoxName(const QString& scrollName) { return QStringLiteral("txt") + scrollName.mid(3); }

}  // namespace adjmorepage
