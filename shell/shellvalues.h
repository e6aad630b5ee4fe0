#pragma once
// Program-wide values of the start-up, the main window and its file, lock and exit commands.
#include <QString>

#include <cstdint>

// Font names of the settings file (section Setting, keys EngFont and ChsFont) and the one the
// windows use for their texts: the ChsFont name for simplified Chinese, the EngFont name for
// the two other languages.
extern QString gstrEngFont;
extern QString gstrChsFont;
extern QString gstrFaceFont;

// The current data file, and the untitled file in the Data folder that New goes back to.
extern QString gstrDatFile;
extern QString gstrUntitledFile;

// The channel-lock state: "ShowLock" locked, "ShowNo" unlocked, or the text read from the
// settings file at start-up; only "ShowLock" counts as locked.
extern QString gstrChannelLock;
inline bool channelLocked() { return gstrChannelLock == QLatin1String("ShowLock"); }

// 1 once the exit is confirmed (never reset); the channel window closes only then.
extern std::int16_t gintSoftExit;
// -1 while closing the main window asks nothing (set by the language switch).
extern std::int16_t gblnNoExitAsk;

// Display mode of the volume dialog (settings key VolumeMode of section Setting, read at
// start-up): 0 through the volume step table, 1 the stored byte itself.
extern std::int16_t gintVolumeMode;
