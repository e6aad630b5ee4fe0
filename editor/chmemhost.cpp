/*
 * Keeps the one channel-window host that set stores and get returns.
 */
#include "editor/chmemhost.h"

namespace chmemhost {
namespace {
ChMemHost*& current() {
  static ChMemHost* host = nullptr;
  return host;
}
}  // namespace

void set(ChMemHost* host) { current() = host; }
ChMemHost* get() { return current(); }

}  // namespace chmemhost
