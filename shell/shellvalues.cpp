#include "shell/shellvalues.h"

QString gstrEngFont;
QString gstrChsFont;
QString gstrDatFile;
QString gstrUntitledFile;
std::int16_t gblnNoExitAsk = 0;
