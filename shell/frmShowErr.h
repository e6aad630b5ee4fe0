#pragma once
// The "Notice" window: the list of error reports of this run. It opens on request from the
// main window, without blocking, centred on its owner.
#include "platform/form.h"

#include <QListWidget>
#include <QWidget>

class frmShowErr : public QWidget, public platform::Form<frmShowErr> {
  Q_OBJECT
 public:
  frmShowErr();
  void Form_Load();

  QListWidget* listShowErr;

 private:
  void listShowErr_Click();
};
