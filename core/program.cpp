/*
 * Defines the program-wide values with their start-up defaults: English as the language, the
 * channel unlocked and the list-end marker set.
 */
#include "core/program.h"

std::int16_t gintLanguage = 3;
QString gstrDefFile;
std::int16_t gintTmOn = 0;
QString gstrFaceFont;
QString gstrChannelLock = QStringLiteral("ShowNo");
std::int16_t gintSoftExit = 0;
std::int16_t gintVolumeMode = 0;
QString gstrDatFile;
QString gstrUntitledFile;
QString gstrEndOfItem = QStringLiteral("*EndOfThisItem*");
std::array<QString, kSoftFaceSize> gstrSoftFace;
