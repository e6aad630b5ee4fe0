#pragma once
// The About box: the program's title, version and release date in the current language.
// Loaded anew for each showing (its making is its load), closed by its OK button.
#include "platform/form.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

class frmAboutSoft : public QDialog, public platform::Form<frmAboutSoft> {
  Q_OBJECT
 public:
  explicit frmAboutSoft(QWidget* owner = nullptr);
  void Form_Load() {}

  // Puts the texts and fonts of the language on the box.
  void InitFace();
  void cmdOk_Click();

  QFrame* fraMain;
  QFrame* fraAboutSoft;
  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* lblRelease;
  QLabel* lblUseRange;
  QLabel* lblDescription;
  QLabel* lblRights;
  QLabel* lblDisClaimer;
  QPushButton* cmdOk;
};
