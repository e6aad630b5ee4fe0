#pragma once
// The custom band dialog: the lowest and highest frequency of band 1 in whole MHz, 120 to 520.
// OK with valid limits gives them to the band preset handler, which asks before it stores the
// band and loads the template; invalid limits are refused with a message. Loaded for each
// opening and unloaded by either button or the close box.
#include "platform/form.h"

#include <QDialog>

#include <cstdint>
#include <optional>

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

  // Band 1's limits in 10 Hz units.
  struct Limits {
    std::int64_t low = 0;
    std::int64_t high = 0;
  };
  // Shows the dialog modally, centred on owner, and unloads it afterwards. The limits typed
  // when OK took a valid band; none after Cancel, the close box or invalid limits.
  static std::optional<Limits> ShowModal(QWidget* owner);

  void cmdOk_Click();
  void cmdCancel_Click();

  platform::TextBox* txtFreMin;
  platform::TextBox* txtFreMax;
  QLabel* lblFreMin;
  QLabel* lblFreMax;
  QPushButton* cmdOk;
  QPushButton* cmdCancel;

 private:
  std::optional<Limits> chosen_;  // set by OK with a valid band
};
