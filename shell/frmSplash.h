#pragma once
// The start-up window: the program's first window. Its load settles the settings file, the
// first-run state and the UI language, fills the tables every window needs, shows the picture
// of the language and arms the one-shot timer whose tick runs the main window's SoftInit.
#include "platform/form.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

class frmSplash : public QWidget, public platform::Form<frmSplash> {
  Q_OBJECT
 public:
  frmSplash();
  void Form_Load();

  // The first-run language: on a first start, the language of the system's locale.
  void GetSysLang();
  // The tick of tmrSoftInit: runs once, then the main window's SoftInit.
  void tmrSoftInit_Timer();

  // True when the load ended the program (the first-run check): nothing is to be shown.
  bool EndsProgram() const { return endsProgram_; }
  // The picture file that the load showed (empty when it showed the built-in picture).
  QString PictureFile() const { return pictureFile_; }

  QLabel* imgSplash;
  QTimer* tmrSoftInit;

 protected:
  // The first paint of the picture: the window is on the screen, so the second half of the
  // start need not wait out the rest of the timer's 10 ms.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool endsProgram_ = false;
  // The language that the load takes when the key Language is missing: 2, or the system's
  // language when the first start could not store it.
  int unstoredLanguage_ = 2;
  QString pictureFile_;
};
