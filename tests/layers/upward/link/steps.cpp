// A link procedure that reaches up into a window: the include check refuses it.
#include "link/steps.h"
#include "editor/window.h"
