#pragma once
// The virtual keypad (stand-in until the keypad window arrives).
#include "platform/form.h"

#include <QWidget>

class frmVitualKey : public QWidget, public platform::Form<frmVitualKey> {
  Q_OBJECT
 public:
  frmVitualKey();
  void Form_Load() {}
  // Asks for the keypad code over owner and, on the right code, shows the keypad.
  static void OpenBehindGate(QWidget* owner);
};
