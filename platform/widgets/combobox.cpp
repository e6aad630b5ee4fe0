#include "platform/widgets/combobox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>

#include <utility>

namespace platform {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
  // the wheel alone never gives it the focus
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QComboBox::currentIndexChanged, this, [this] {
    // A pick by the user reports the change and then the activation; the activation that
    // follows a change must not run the handler twice. The mark lasts until the event loop
    // turns after the handler has returned: a handler that opens a dialog turns the loop
    // itself, before that activation arrives.
    justChanged_ = true;
    ++reporting_;
    {
      const auto done = qScopeGuard([this] { --reporting_; });
      emit Click();
    }
    if (reporting_ == 0)
      QTimer::singleShot(0, this, [this] {
        if (reporting_ == 0) justChanged_ = false;
      });
  });
  connect(this, &QComboBox::activated, this, [this] {
    if (justChanged_) {
      justChanged_ = false;
      return;
    }
    emit Click();
  });
}

void ComboBox::Clear() {
  const QSignalBlocker block(this);
  clear();
}

void ComboBox::assignListIndex(int index) {
  if (currentIndex() == index)
    emit Click();
  else
    setCurrentIndex(index);
}

void ComboBox::AddItem(const QString& text) {
  const int before = currentIndex();
  const QSignalBlocker block(this);
  addItem(text);
  if (currentIndex() != before) setCurrentIndex(before);
}

namespace {

// The focus moves to a drop-down list or another window and comes back: no change of control.
bool staysWithControl(const QFocusEvent* event) {
  return event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
}

}  // namespace

bool ComboBox::ownsFocusWidget() const {
  // the drop-down list is a window of its own whose parent is the combo
  for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
    if (w == this) return true;
  return false;
}

void ComboBox::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  const bool back = std::exchange(inOwnList_, false);
  if (!back && !staysWithControl(event)) emit GotFocus();
}

void ComboBox::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  if (staysWithControl(event)) return;
  if (ownsFocusWidget()) {
    inOwnList_ = true;
    return;
  }
  emit LostFocus();
}

void ComboBox::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();  // on to the window or scroll area below
    return;
  }
  QComboBox::wheelEvent(event);
}

}  // namespace platform
