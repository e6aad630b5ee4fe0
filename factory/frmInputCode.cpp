/*
 * Builds the access-code prompt and the gate check that uses it. The constructor lays out a label
 * and a hash-masked box, then wires the box's change and the timer's tick to the handlers.
 * Form_Load empties gstrInputCode and arms the timer for the open interval. Each change copies the
 * text into gstrInputCode and rearms the timer for the shorter interval, and the tick closes the
 * prompt. accessgate::Ask waits on the modal prompt and compares gstrInputCode only after it has
 * closed.
 */
#include "factory/frmInputCode.h"

#include "factory/accessgate.h"
#include "platform/textbox.h"
#include "platform/timer.h"
#include "platform/units.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProxyStyle>

// Defined here and shared between the prompt, which fills it, and accessgate::Ask, which reads it
// once the prompt has closed.
QString gstrInputCode;

namespace {

// Shows each character of a masked box as "#".
class HashMaskStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // Only the password character is replaced; every other hint comes from the base style.
    if (hint == QStyle::SH_LineEdit_PasswordCharacter) return u'#';
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

frmInputCode::frmInputCode()
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("输入密码"));

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 8, 8, 8);
  lblInputCode = new QLabel(QStringLiteral("请输入密码"), this);
  lblInputCode->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtInputCode = new platform::TextBox(this);
  auto* mask = new HashMaskStyle;
  // QWidget::setStyle does not take ownership of the style, so parenting it to the box deletes it
  // together with the box.
  mask->setParent(txtInputCode);
  txtInputCode->setStyle(mask);
  txtInputCode->setEchoMode(QLineEdit::Password);
  txtInputCode->setMaxLength(kMaxLength);
  lblInputCode->setBuddy(txtInputCode);
  row->addWidget(lblInputCode);
  row->addWidget(txtInputCode, 1);
  // The width comes from a fixed twips measure and the height from the layout's size hint, so the
  // dialog cannot be resized.
  setFixedSize(platform::twipsToPixels(3795), sizeHint().height());

  tmrAutoExit = new platform::Timer(this);
  connect(txtInputCode, &platform::TextBox::Change, this, [this] { txtInputCode_Change(); });
  connect(tmrAutoExit, &platform::Timer::Tick, this, [this] { tmrAutoExit_Timer(); });
}

void frmInputCode::Form_Load() {
  gstrInputCode.clear();
  tmrAutoExit->stop();
  tmrAutoExit->setInterval(kOpenInterval);
  tmrAutoExit->start();
}

void frmInputCode::ShowModal(QWidget* owner) {
  frmInputCode& prompt = get();
  // setParent resets a widget's window flags, so the current flags are passed back to keep the
  // prompt a separate tool window.
  if (owner) prompt.setParent(owner, prompt.windowFlags());  // kept on top of it and centred
  prompt.txtInputCode->setFocus();
  prompt.exec();  // the prompt deletes itself when it closes
}

void frmInputCode::txtInputCode_Change() {
  // Stored upper-cased whatever case is typed, so "abc" and "ABC" leave the same code.
  gstrInputCode = txtInputCode->text().toUpper();
  tmrAutoExit->stop();
  tmrAutoExit->setInterval(kChangeInterval);
  tmrAutoExit->start();
}

void frmInputCode::tmrAutoExit_Timer() {
  tmrAutoExit->stop();
  close();
}

namespace accessgate {

bool Ask(Gate gate, QWidget* owner) {
  // Returns false without showing a prompt while one is already loaded, so a second gate counts as
  // refused.
  if (frmInputCode::loaded()) return false;  // one prompt at a time
  frmInputCode::ShowModal(owner);
  // The compared text is the last text the box had before it closed, since exec returns only then.
  const bool match = Matches(gate, gstrInputCode);
  gstrInputCode.clear();
  return match;
}

}  // namespace accessgate
