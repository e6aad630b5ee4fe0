#include "shell/shellvalues.h"

QString gstrEngFont;
QString gstrChsFont;
QString gstrFaceFont;
QString gstrDatFile;
QString gstrUntitledFile;
QString gstrChannelLock = QStringLiteral("ShowNo");
std::int16_t gintSoftExit = 0;
std::int16_t gblnNoExitAsk = 0;
std::int16_t gintVolumeMode = 0;
