#pragma once
// The custom band dialog: the lowest and highest frequency of band 1 in whole MHz, 120 to 520.
// OK with valid limits puts them into the channel window's band boxes 2 and 3 and stores the
// band; invalid limits are refused with a message. Loaded for each opening and unloaded by
// either button or the close box.
#include "platform/form.h"

#include <QDialog>

class QLabel;
class QPushButton;
namespace platform {
class TextBox;
}

class frmCustomFre : public QDialog, public platform::Form<frmCustomFre> {
  Q_OBJECT
 public:
  frmCustomFre();
  void Form_Load();
  void InitFace();

  // Shows the dialog modally, centred on owner, and unloads it afterwards. True when OK
  // stored a valid band; false after Cancel, the close box or invalid limits.
  static bool ShowModal(QWidget* owner);

  void cmdOk_Click();
  void cmdCancel_Click();

  platform::TextBox* txtFreMin;
  platform::TextBox* txtFreMax;
  QLabel* lblFreMin;
  QLabel* lblFreMax;
  QPushButton* cmdOk;
  QPushButton* cmdCancel;
};
