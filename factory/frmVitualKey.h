#pragma once
// The virtual keypad ("虚拟键盘"): a factory window whose buttons stand for the radio's keys.
// Pressing one sends the key event to the radio over the link.
#include "platform/form.h"

#include <QWidget>

class frmVitualKey : public QWidget, public platform::Form<frmVitualKey> {
  Q_OBJECT
 public:
  frmVitualKey();
  void Form_Load() {}

  // What the alignment window's button cmdKey does: asks for the keypad code over owner and,
  // on the right code, shows the keypad in front.
  static void OpenBehindGate(QWidget* owner);
};
