#pragma once
// The access-code prompt: a small modal box without an OK button. What is typed goes, upper-
// cased, into gstrInputCode at every change; the box closes by itself 2.5 s after it opens when
// nothing is typed, and 1 s after the last change otherwise (each change restarts that second).
// The close box and Escape close it at once. It is made afresh for each gate and unloaded when
// it closes. Gates use it through accessgate::Ask (factory/accessgate.h).
#include "platform/form.h"

#include <QDialog>
#include <QString>

class QLabel;

namespace platform {
class TextBox;
class Timer;
}  // namespace platform

// The text of the prompt's box after its last change, upper-cased; emptied when the prompt
// opens and by the gate right after its comparison.
extern QString gstrInputCode;

class frmInputCode : public QDialog, public platform::Form<frmInputCode> {
  Q_OBJECT
 public:
  frmInputCode();
  void Form_Load();

  // Loads the prompt, shows it modally over owner (none: centred on the screen) and returns
  // once it has closed.
  static void ShowModal(QWidget* owner);

  QLabel* lblInputCode;
  platform::TextBox* txtInputCode;  // masked with "#", at most 100 characters
  platform::Timer* tmrAutoExit;

  void txtInputCode_Change();
  void tmrAutoExit_Timer();

  static constexpr int kOpenInterval = 2500;    // ms until it closes with nothing typed
  static constexpr int kChangeInterval = 1000;  // ms after the last change
  static constexpr int kMaxLength = 100;
};
