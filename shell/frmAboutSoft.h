#pragma once
// The About box: the program's title, version and release date in the current language.
// Loaded anew for each showing, closed by its OK button.
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

class frmAboutSoft : public QDialog {
  Q_OBJECT
 public:
  explicit frmAboutSoft(QWidget* owner = nullptr);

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
