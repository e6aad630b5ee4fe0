/*
 * Holds one LinkEvents object for the whole program, made at its first use.
 */
#include "link/linkevents.h"

LinkEvents& linkEvents() {
  static LinkEvents events;
  return events;
}
