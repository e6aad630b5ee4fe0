#include "platform/combobox.h"

#include <QFocusEvent>
#include <QSignalBlocker>
#include <QTimer>

namespace platform {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::currentIndexChanged, this, [this] {
    // A pick by the user reports the change and then the activation; the activation that
    // follows a change must not run the handler twice.
    justChanged_ = true;
    QTimer::singleShot(0, this, [this] { justChanged_ = false; });
    emit Click();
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

void ComboBox::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  if (!staysWithControl(event)) emit GotFocus();
}

void ComboBox::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  if (!staysWithControl(event)) emit LostFocus();
}

}  // namespace platform
