/*
 * Defines the shell's globals: empty font names, gblnNoExitAsk 0.
 */
#include "shell/shellvalues.h"

QString gstrEngFont;
QString gstrChsFont;
std::int16_t gblnNoExitAsk = 0;
