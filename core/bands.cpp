#include "core/bands.h"

#include "core/chmemview.h"
#include "core/chtable.h"
#include "core/image.h"
#include "core/modMain.h"
#include "core/modShowErr.h"
#include "core/program.h"
#include "platform/decimal.h"
#include "platform/errortrap.h"

std::int32_t glngFreMin0 = 0, glngFreMax0 = 0, glngBandLow0 = 0, glngBandHigh0 = 0;
std::int32_t glngFreMin1 = 0, glngFreMax1 = 0, glngBandLow1 = 0, glngBandHigh1 = 0;
std::int16_t gintFreRangeBusy = 0;

const std::array<BandPreset, 14> kBandPresets = {{
    {"134 - 174 MHz", 134, 174}, {"136 - 174 MHz", 136, 174}, {"136 - 150 MHz", 136, 150},
    {"150 - 174 MHz", 150, 174}, {"200 - 260 MHz", 200, 260}, {"245 - 246 MHz", 245, 246},
    {"320 - 400 MHz", 320, 400}, {"400 - 470 MHz", 400, 470}, {"400 - 480 MHz", 400, 480},
    {"400 - 440 MHz", 400, 440}, {"440 - 480 MHz", 440, 480}, {"470 - 520 MHz", 470, 520},
    {"400 - 520 MHz", 400, 520}, {"120 - 520 MHz", 120, 520},
}};

const std::array<QString, 4> kBandFallback = {
    QStringLiteral("55.00000"), QStringLiteral("55.10000"), QStringLiteral("400.00000"),
    QStringLiteral("520.00000")};

namespace {

constexpr std::int32_t kUnitsPerMHz = 100000;

QString mhzText(std::int64_t units) { return platform::decimal::formatScaled(units, 5, 3); }

// The value of a box in 10 Hz units (the MHz text times 100,000, halves to even).
std::int32_t boxUnits(const QString& text) {
  const auto v = platform::decimal::mhzToUnits(text);
  if (!v) throw platform::RuntimeError(QStringLiteral("band limit is not a number: ") + text);
  return *v;
}

// Whole MHz as the caption shows them ("000"); halves go up.
QString wholeMHz(std::int32_t units) {
  const std::int32_t mhz = (units + kUnitsPerMHz / 2) / kUnitsPerMHz;
  return QString::number(mhz).rightJustified(3, u'0');
}

// Limit k (0..3) into the image as 8 BCD digits, least significant pair first.
void putLimit(int k, std::int32_t units) {
  modChMem::SeparateFreChar(QString::number(units).rightJustified(8, u'0'));
  for (int b = 0; b < 4; ++b)
    gbytIicDat.at(static_cast<std::size_t>(kBandAddress + 4 * k + 3 - b)) = gbytFreBcd[static_cast<std::size_t>(b)];
}

void setFallback(ChMemView& view) {
  for (int k = 0; k < 4; ++k) view.FreBand(k).setText(kBandFallback[static_cast<std::size_t>(k)]);
}

}  // namespace

namespace modChMem {

int PresetOfBand(const QString& low, const QString& high) {
  for (std::size_t i = 0; i < kBandPresets.size(); ++i)
    if (low == mhzText(kBandPresets[i].lowMHz * kUnitsPerMHz) &&
        high == mhzText(kBandPresets[i].highMHz * kUnitsPerMHz))
      return static_cast<int>(i);
  return kCustomBandPreset;
}

void ShowFreRange() {
  ChMemView* view = nullptr;
  const bool ok = modShowErr::Trap(QStringLiteral("modChMem->ShowFreRange"), [&] {
    view = &chmem::view();
    gintFreRangeBusy = -1;
    const std::uint8_t band0[8] = {0x00, 0x00, 0x46, 0x00, 0x00, 0x00, 0x47, 0x00};
    for (int i = 0; i < 8; ++i) gbytIicDat.at(static_cast<std::size_t>(kBandAddress + i)) = band0[i];
    std::array<QString, 4> texts;
    for (int k = 0; k < 4; ++k) {
      const auto v = BcdValue(kBandAddress + 4 * k);
      if (!v) throw platform::RuntimeError(QStringLiteral("band limit %1 is not BCD").arg(k));
      texts[static_cast<std::size_t>(k)] = mhzText(*v);
    }
    for (int k = 0; k < 4; ++k) view->FreBand(k).setText(texts[static_cast<std::size_t>(k)]);
    view->Frequency().setListIndex(PresetOfBand(view->FreBand(2).Text(), view->FreBand(3).Text()));
  });
  if (!ok && view) setFallback(*view);
  gintFreRangeBusy = 0;
}

void PutBand1(std::int32_t low, std::int32_t high) {
  putLimit(2, low);
  putLimit(3, high);
}

void FreBandSol(int k) {
  ChMemView* view = nullptr;
  const bool ok = modShowErr::Trap(QStringLiteral("modChMem->FreBandSol"), [&] {
    view = &chmem::view();
    if (k < 0 || k > 3) throw platform::RuntimeError(QStringLiteral("no band box %1").arg(k));
    // The changed box must hold a number that rounds to a 16-bit whole number of MHz.
    const auto whole = platform::decimal::parseScaled(view->FreBand(k).Text(), 0);
    if (!whole || *whole < INT16_MIN || *whole > INT16_MAX)
      throw platform::RuntimeError(QStringLiteral("band box %1 holds no number").arg(k));
    // Every box on the raster.
    std::array<std::int32_t, 4> f{};
    for (int i = 0; i < 4; ++i) {
      const std::int32_t units = boxUnits(view->FreBand(i).Text());
      f[static_cast<std::size_t>(i)] = ModifyTxRxFre(QString::number(units));
    }
    // The changed box gives way to the other limit of its band, so that the band keeps at
    // least one raster step (equal limits would accept no channel at all).
    const std::int32_t step = 250;
    switch (k) {
      case 0: if (f[0] > f[1] - step) f[0] = f[1] - step; break;
      case 1: if (f[0] > f[1] - step) f[1] = f[0] + step; break;
      case 2: if (f[2] > f[3] - step) f[2] = f[3] - step; break;
      default: if (f[2] > f[3] - step) f[3] = f[2] + step; break;
    }
    for (std::int32_t v : f)
      if (v < 0 || v > 99999999)
        throw platform::RuntimeError(QStringLiteral("band limit %1 out of range").arg(v));
    // Store: boxes, image, limit values, settings, caption.
    for (int i = 0; i < 4; ++i) view->FreBand(i).setText(mhzText(f[static_cast<std::size_t>(i)]));
    std::array<std::int32_t, 4> limit{};
    for (int i = 0; i < 4; ++i) limit[static_cast<std::size_t>(i)] = boxUnits(view->FreBand(i).Text());
    for (int i = 0; i < 4; ++i) putLimit(i, limit[static_cast<std::size_t>(i)]);
    glngFreMin0 = limit[0];
    glngFreMax0 = limit[1] - step;
    glngBandLow0 = limit[0];
    glngBandHigh0 = limit[1];
    glngFreMin1 = limit[2];
    glngFreMax1 = limit[3] - step;
    glngBandLow1 = limit[2];
    glngBandHigh1 = limit[3];
    // (a key that already holds the text is not written again: the page refresh runs this
    // twice each time, and rewriting the settings file is the slowest part of it)
    for (int i = 0; i < 4; ++i) {
      const QString key = QStringLiteral("FreBandFre%1").arg(i), text = view->FreBand(i).Text();
      if (modMain::ReadIniText(QStringLiteral("Setting"), key, QString(), 64, gstrDefFile) != text)
        modMain::WriteIniDat(QStringLiteral("Setting"), key, text, gstrDefFile);
    }
    platform::ListControl& presets = view->Frequency();
    QString caption = presets.Text();
    if (presets.ListIndex() == kCustomBandPreset)
      caption += QStringLiteral("  ") + wholeMHz(limit[2]) + QStringLiteral(" - ") +
                 wholeMHz(limit[3]) + QStringLiteral(" MHz");
    view->setCaption(caption);
  });
  if (!ok && view) setFallback(*view);
}

}  // namespace modChMem
