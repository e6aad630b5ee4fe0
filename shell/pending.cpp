// Placeholders until the read/write dialog is in.
#include "shell/mdifrmMain.h"

void mdifrmMain::mnuReadFre_Click() {}
void mdifrmMain::mnuWriteFre_Click() {}
