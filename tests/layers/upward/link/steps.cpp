// A link procedure that reaches up into a window: the include check refuses it.
#include "core/image.h"
#include "editor/window.h"
