// A core file that uses platform/ while the core target does not name it.
#include "platform/decimal.h"
