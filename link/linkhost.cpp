/*
 * Picks the host the link drives: the one set, otherwise the service window.
 */
#include "link/linkhost.h"

namespace {
LinkHost* gHost = nullptr;
}

LinkHost& linkHost() { return gHost ? *gHost : serviceWindowHost(); }

void setLinkHost(LinkHost* host) { gHost = host; }

LinkEvents& linkEvents() {
  static LinkEvents events;
  return events;
}
