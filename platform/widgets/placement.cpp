#include "platform/widgets/placement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

// The title bar and borders around a window's client area, as far as they are known.
QMargins frameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

}  // namespace

QRect keptInside(const QRect& frame, const QRect& area) {
  if (area.isEmpty()) return frame;
  QRect kept = frame;
  // right and bottom first, so that a frame larger than the area ends at its top-left corner
  if (kept.right() > area.right()) kept.moveRight(area.right());
  if (kept.bottom() > area.bottom()) kept.moveBottom(area.bottom());
  if (kept.left() < area.left()) kept.moveLeft(area.left());
  if (kept.top() < area.top()) kept.moveTop(area.top());
  return kept;
}

void centreOn(QWidget& window, const QWidget& owner) {
  // the size the window will show with: its layout's minimum applied, and for a window never
  // given a size the size of its contents (which showing it would give it)
  window.ensurePolished();
  if (!window.isVisible() && !window.testAttribute(Qt::WA_Resized)) window.adjustSize();
  if (QLayout* layout = window.layout()) layout->activate();
  const QWidget& ownerWindow = *owner.window();
  const QRect ownerFrame = ownerWindow.frameGeometry();
  QMargins margins = frameMargins(window);
  if (margins.isNull() && !window.windowFlags().testFlag(Qt::FramelessWindowHint))
    margins = frameMargins(ownerWindow);  // not shown yet: its frame is not known

  QRect frame(QPoint(), window.size().grownBy(margins));
  frame.moveCenter(ownerFrame.center());
  QScreen* screen = QGuiApplication::screenAt(ownerFrame.center());
  if (!screen) screen = ownerWindow.screen();
  if (screen) frame = keptInside(frame, screen->availableGeometry());
  window.move(frame.topLeft());  // a window's position is that of its frame
}

void showInFront(QWidget& window, const QWidget* owner) {
  if (!window.isVisible() && owner) centreOn(window, *owner);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace platform
