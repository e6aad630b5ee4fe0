#pragma once
// Where a window opens.
#include <QRect>
#include <QWidget>

namespace platform {

// Moves window so that the centre of its frame is the centre of owner's frame.
inline void centreOn(QWidget& window, const QWidget& owner) {
  QRect place = window.frameGeometry();
  place.moveCenter(owner.frameGeometry().center());
  window.move(place.topLeft());
}

}  // namespace platform
