#include "factory/frmVitualKey.h"

#include "factory/accessgate.h"

frmVitualKey::frmVitualKey() { setAttribute(Qt::WA_DeleteOnClose); }

void frmVitualKey::OpenBehindGate(QWidget* owner) {
  if (!accessgate::Ask(accessgate::Gate::Keypad, owner)) return;
  frmVitualKey& keypad = get();
  keypad.show();
  keypad.raise();
  keypad.activateWindow();
}
