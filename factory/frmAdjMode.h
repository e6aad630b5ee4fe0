#pragma once
// The alignment and batch-write window of the production line. Its buttons run the whole-radio
// read and write (modWholeRadio, link/wholeradio.h) as factory transfers (gintUserCom 0): the
// read fills pages 50..59 and 62, the write sends them after reading page 58 back.
#include "platform/form.h"

#include <QWidget>

class QPushButton;

class frmAdjMode : public QWidget, public platform::Form<frmAdjMode> {
  Q_OBJECT
 public:
  frmAdjMode();
  void Form_Load() {}

  QPushButton* cmdWrite;  // whole-radio write (disabled until the window's verify box enables it)
  QPushButton* cmdRead;   // whole-radio read

  // The whole-radio read and write, each one transfer: they start nothing while a transfer
  // runs. The outcome is left in gintComErr.
  void cmdRead_Click();
  void cmdWrite_Click();
};
