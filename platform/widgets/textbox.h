#pragma once
// A one-line text box as the windows use it: Change() runs on every change of the text,
// typed or set by code; LostFocus() when the box loses the keyboard focus. A masked box
// shows dots in place of its text and carries a button that shows the text while it is on.
#include "platform/controls.h"

#include <QLineEdit>

class QAction;

namespace platform {

class TextBox : public QLineEdit, public TextControl {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);

  QString Text() const override { return text(); }
  void setText(const QString& text) override { QLineEdit::setText(text); }
  void caretToEnd() override;

  // Masks the text and adds the show button (for passwords).
  void setMasked();
  bool textShown() const;
  void setTextShown(bool shown);

 signals:
  void Change();
  void LostFocus();

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QAction* reveal_ = nullptr;
};

}  // namespace platform
