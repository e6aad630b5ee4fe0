/*
 * Keeps the single registered channel window. view() throws while none is set, and
 * setView(nullptr) clears it.
 */
#include "core/chmemview.h"

#include "platform/errortrap.h"

namespace chmem {
namespace {
ChMemView* gView = nullptr;
}

void setView(ChMemView* view) { gView = view; }

ChMemView& view() {
  if (!gView) throw platform::RuntimeError(QStringLiteral("the channel window is not loaded"));
  return *gView;
}

bool hasView() { return gView != nullptr; }

}  // namespace chmem
