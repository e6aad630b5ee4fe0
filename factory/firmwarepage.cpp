/*
 * Keeps one opener function in a function-local static, so it exists before first use;
 * OpenFirmwarePage calls it only when one is set.
 */
#include "factory/firmwarepage.h"

#include <utility>

namespace factorypages {
namespace {

std::function<void(QWidget*)>& opener() {
  static std::function<void(QWidget*)> open;
  return open;
}

}  // namespace

void OpenFirmwarePage(QWidget* owner) {
  if (const auto& open = opener()) open(owner);
}

void SetFirmwarePageOpener(std::function<void(QWidget* owner)> open) { opener() = std::move(open); }

}  // namespace factorypages
