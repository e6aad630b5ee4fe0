#pragma once
// The firmware page: a firmware version is chosen for a radio model and loaded into the
// program area of the memory image, ready for the whole-radio write to send as pages 7..49.
// Choosing a version loads it (nothing when the version is not available); the box "写入选择的
// 软件版本" makes every write with the automatic update on send the chosen version; the button
// "校验引导程序" checks that every listed version of the model has the same boot loader
// (0x0000..0x17FF). The lower frame converts an Intel HEX file into the firmware store's source
// text (modSoftConvert) and opens the result with the desktop's opener.
//
// Loaded (hidden) by its first use: the alignment window's firmware button, or the whole-radio
// write when the automatic update is on. Its load selects the model stored under
// Soft/ModelSelect, which loads that model's newest version.
#include "platform/form.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class ComboBox;
}

class frmFlashSoft : public QWidget, public platform::Form<frmFlashSoft> {
  Q_OBJECT
 public:
  frmFlashSoft();
  void Form_Load();

  QGroupBox* fraMain;
  QLabel* lblModelSelect;
  platform::ComboBox* cboModelSelect;  // list index = model code
  QLabel* lblSoftVer;
  platform::ComboBox* cboSoftVer;      // versions of the chosen model, oldest first
  QLabel* Label1;
  QLineEdit* txtSoftSpecial;           // stamp of the chosen version
  QPushButton* cmdChkLeadSoftVer;      // its caption shows the boot-loader check's result
  QCheckBox* chkWrSelectSoftVer;

  QGroupBox* fraSoftConvert;
  QLabel* lblSoftAddr;
  platform::ComboBox* cboSoftFileAddr;  // the HEX file to convert; index in Soft/SoftFileAddr
  QLabel* Label2;
  platform::ComboBox* cboSaveAddr;      // the output file, typed or as set
  QLabel* lblSoftCode;
  QLineEdit* txtSoftCode;
  QLabel* lblSoftVersion;
  QLineEdit* txtSoftVersion;
  QLabel* Label3;
  QLineEdit* txtSoftDay;
  QLabel* Label4;
  QLineEdit* txtSoftSpe;
  QPushButton* cmdSoftConvert;

  void cboModelSelect_Click();
  void cboSoftVer_Click();
  void chkWrSelectSoftVer_Click();
  void cmdChkLeadSoftVer_Click();
  void cboSoftFileAddr_Click();
  void cmdSoftConvert_Click();

 private:
  bool versionLoaded_ = false;  // the last version choice loaded its image
  void message(const QString& text);
};
