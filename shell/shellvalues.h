#pragma once
// Program-wide values of the start-up, the main window and its file, lock and exit commands.
// Those that the windows below the shell read (the UI font, the channel lock, the exit flag, the
// volume mode, the current data file) are in core/program.h.
#include "core/program.h"

#include <QString>

#include <cstdint>

// Font names of the settings file (section Setting, keys EngFont and ChsFont); the start-up
// chooses gstrFaceFont from them.
extern QString gstrEngFont;
extern QString gstrChsFont;


// -1 while closing the main window asks nothing (set by the language switch).
extern std::int16_t gblnNoExitAsk;
