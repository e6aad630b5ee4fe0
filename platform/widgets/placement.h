#pragma once
// Where a window opens: centred on its owner, and on the owner's screen.
#include <QRect>

class QWidget;

namespace platform {

// The frame of a window (title bar and borders included) moved as little as it takes to lie
// inside area, the part of a screen that windows may use: an edge that juts out comes back in,
// and a frame larger than area keeps its top-left corner, and so its title bar, inside. An empty
// area leaves the frame where it is.
QRect keptInside(const QRect& frame, const QRect& area);

// Moves window so that the centre of its frame is the centre of owner's window, kept inside the
// available area of the owner's screen (keptInside). A window whose frame is not known (not
// shown yet) is taken to have the owner's; one not shown yet that was never given a size is
// measured at the size its contents ask for, as showing it would size it.
void centreOn(QWidget& window, const QWidget& owner);

// Shows window in front of the others with the focus. A window that was not showing opens
// centred on owner (centreOn); one already showing stays where the user left it. Without an owner
// the window system places it.
void showInFront(QWidget& window, const QWidget* owner);

}  // namespace platform
