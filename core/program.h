#pragma once
// Program-wide values that every part of the program reads. They are settled during start-up
// and stay as they are for the whole run (a language change restarts the program).
#include <QString>

#include <array>
#include <cstdint>

// Interface language: 1 simplified Chinese, 2 traditional Chinese, 3 English. Any other value
// behaves as 3 (see languageOrEnglish).
extern std::int16_t gintLanguage;

// Full path of the settings file dravenk.def.
extern QString gstrDefFile;

// The factory alignment display: -1 when key Tm of section Config reads 1 at start-up, else 0.
// While it is 0, loading a data file leaves the factory pages alone.
extern std::int16_t gintTmOn;

// The UI font name the start-up chose: the ChsFont name of the settings file for simplified
// Chinese, the EngFont name for the two other languages.
extern QString gstrFaceFont;

// The channel-lock state: "ShowLock" locked, "ShowNo" unlocked, or the text read from the
// settings file at start-up; only "ShowLock" counts as locked. The interface lock writes it.
extern QString gstrChannelLock;
inline bool channelLocked() { return gstrChannelLock == QLatin1String("ShowLock"); }

// 1 once the exit is confirmed (never reset); the channel window closes only then.
extern std::int16_t gintSoftExit;

// Display mode of the volume dialog (settings key VolumeMode of section Setting, read at
// start-up): 0 through the volume step table, 1 the stored byte itself.
extern std::int16_t gintVolumeMode;

// The current data file, and the untitled file in the Data folder that New goes back to; file
// dialogs start in the current file's folder.
extern QString gstrDatFile;
extern QString gstrUntitledFile;

// Marks the end of a list in the settings file.
extern QString gstrEndOfItem;

// The UI text table of the current language, indexed 0..1000.
inline constexpr int kSoftFaceSize = 1001;
extern std::array<QString, kSoftFaceSize> gstrSoftFace;

// gintLanguage when it is 1, 2 or 3, otherwise 3.
inline int languageOrEnglish() {
  return (gintLanguage == 1 || gintLanguage == 2) ? gintLanguage : 3;
}

// Entry n of the UI text table; an index outside the table gives an empty text.
inline const QString& softFace(int n) {
  static const QString none;
  return (n >= 0 && n < kSoftFaceSize) ? gstrSoftFace[static_cast<std::size_t>(n)] : none;
}
