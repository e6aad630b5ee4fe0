#include "factory/frmVitualKey.h"

#include "factory/accessgate.h"

frmVitualKey::frmVitualKey() : QWidget(nullptr, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmVitualKey"));
}

void frmVitualKey::OpenBehindGate(QWidget* owner) {
  if (!accessgate::Ask(accessgate::Gate::Keypad, owner)) return;
  frmVitualKey& keypad = get();
  keypad.show();
  keypad.raise();
}
