/*
 * Builds the one-line text box of the windows. Every change of the text, typed or set by code, is
 * passed on as Change, and losing the focus raises LostFocus once the line edit has handled it.
 * setMasked switches to password echo and adds a checkable eye action at the trailing end;
 * toggling it swaps the echo mode and the icon together, and setTextShown goes through that action
 * when it exists.
 */
#include "platform/widgets/textbox.h"

#include <QAction>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace platform {
namespace {

// An eye, open or struck through, drawn here so the program needs no picture files.
QIcon eyeIcon(bool struck) {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(QColor(70, 70, 70), 2.5);
  p.setPen(pen);
  QPainterPath lid;
  lid.moveTo(3, 16);
  lid.quadTo(16, 3, 29, 16);
  lid.quadTo(16, 29, 3, 16);
  p.drawPath(lid);
  p.setBrush(QColor(70, 70, 70));
  p.drawEllipse(QPointF(16, 16), 4.5, 4.5);
  // The struck icon adds a diagonal line across the eye.
  if (struck) p.drawLine(6, 27, 26, 5);
  return QIcon(pm);
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this] { emit Change(); });
}

void TextBox::caretToEnd() {
  deselect();
  setCursorPosition(static_cast<int>(text().size()));
}

void TextBox::setMasked() {
  setEchoMode(QLineEdit::Password);
  // The action is made only once; a second call just masks the text again.
  if (reveal_) return;
  reveal_ = addAction(eyeIcon(false), QLineEdit::TrailingPosition);
  reveal_->setCheckable(true);
  reveal_->setToolTip(tr("Show the text"));
  connect(reveal_, &QAction::toggled, this, [this](bool on) {
    setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
    reveal_->setIcon(eyeIcon(on));
  });
}

bool TextBox::textShown() const { return echoMode() == QLineEdit::Normal; }

void TextBox::setTextShown(bool shown) {
  // Checking the action runs its toggled handler, so the icon changes along with the echo mode.
  if (reveal_)
    reveal_->setChecked(shown);
  else
    setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  emit LostFocus();
}

}  // namespace platform
