#pragma once
// The two frequency bands of the channel page: band 0, a placeholder no channel falls into,
// and band 1, the band of the presets. They are kept in step in four places: the image
// (0xE700..0xE70F, four 8-digit BCD limits: band 0 low, high, band 1 low, high), the window's
// four band boxes (MHz, "000.00000"), the settings keys FreBandFre0..3 of section Setting,
// and the limit values below (10 Hz units). A band accepts low <= f <= high - 250.
#include <QString>

#include <array>
#include <cstdint>

inline constexpr int kBandAddress = 0xE700;
inline constexpr int kBandPresetCount = 15;  // 14 ranges and the custom entry
inline constexpr int kCustomBandPreset = 14;

extern std::int32_t glngFreMin0, glngFreMax0, glngBandLow0, glngBandHigh0;
extern std::int32_t glngFreMin1, glngFreMax1, glngBandLow1, glngBandHigh1;
// -1 while ShowFreRange selects the band preset (the preset handler then does nothing).
extern std::int16_t gintFreRangeBusy;

// The band preset texts of the band combo (the custom entry's text is UI text 373) and their
// band 1 limits in whole MHz.
struct BandPreset {
  const char* text;
  int lowMHz;
  int highMHz;
};
extern const std::array<BandPreset, 14> kBandPresets;
// Texts put into band boxes 0..3 when the limits cannot be read or normalised.
extern const std::array<QString, 4> kBandFallback;

namespace modChMem {

// The preset whose band 1 limits the two texts show ("400.00000", "520.00000"), or the custom
// entry when none has them.
int PresetOfBand(const QString& low, const QString& high);
// Writes band 0 into the image, shows the image's limits in the boxes and selects the
// matching preset.
void ShowFreRange();
// Puts band 1's limits (10 Hz units, on the raster) into the image as FreBandSol stores them;
// the boxes, the limit values and the settings follow at the page's next refresh.
void PutBand1(std::int32_t low, std::int32_t high);
// Normalises the boxes after box k changed, keeps the changed band in order and stores the
// limits in the image, the limit values and the settings file; sets the window's caption.
void FreBandSol(int k);

}  // namespace modChMem
