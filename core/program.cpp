#include "core/program.h"

std::int16_t gintLanguage = 3;
QString gstrDefFile;
QString gstrEndOfItem = QStringLiteral("*EndOfThisItem*");
std::array<QString, kSoftFaceSize> gstrSoftFace;
