#include "core/program.h"

std::int16_t gintLanguage = 3;
QString gstrDefFile;
std::int16_t gintTmOn = 0;
QString gstrEndOfItem = QStringLiteral("*EndOfThisItem*");
std::array<QString, kSoftFaceSize> gstrSoftFace;
