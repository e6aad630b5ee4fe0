// Until the start-up is in: the UI font name it chooses (ChsFont for simplified Chinese,
// EngFont otherwise). The start-up defines it; this file goes when it does.
#include <QString>

QString gstrFaceFont;
