#pragma once
// How the factory pages reach the firmware page (firmware/), which they may not include: the
// start-up sets the opener, and the alignment window's button "S" runs it. Without an opener
// the button does nothing.
#include <functional>

class QWidget;

namespace factorypages {

// Shows the firmware page in front, over owner.
void OpenFirmwarePage(QWidget* owner);
// Sets what OpenFirmwarePage does; an empty function sets it back to nothing.
void SetFirmwarePageOpener(std::function<void(QWidget* owner)> opener);

}  // namespace factorypages
