// Until the start-up is in: the UI font name it chooses (ChsFont for simplified Chinese,
// EngFont otherwise). The start-up defines it; this file goes when it does. Weak, so the
// start-up's own definition wins wherever both are linked.
#include <QString>

__attribute__((weak)) QString gstrFaceFont;
