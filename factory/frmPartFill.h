#pragma once
// The range fill dialog of the service window: one byte value, typed in hexadecimal, decimal or
// bits, written into every address of a range of the memory image ("Flash") or one of the RAM
// images; the grid of that image then shows the new bytes. A modeless tool window.
#include "platform/form.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The remembered range: set to 0xC800..0xFFFF when the program starts and changed only by the
// dialog's address boxes, so it outlives the dialog and the service window.
extern std::int32_t glngPartFillFirAddr;
extern std::int32_t glngPartFillLastAddr;

class frmPartFill : public QDialog, public platform::Form<frmPartFill> {
  Q_OBJECT
 public:
  frmPartFill();
  void Form_Load();

  QLabel* lblFillData;
  QLineEdit* txtFillData;
  QComboBox* cboFillData;  // "H", "D", "B"
  QLabel* lblStartAddr;
  QLineEdit* txtStartAddr;
  QLabel* lblSaH;
  QLabel* lblEndAddr;
  QLineEdit* txtEndAddr;
  QLabel* lblEaH;
  QPushButton* cmdFillData;
  std::array<QRadioButton*, 3> optGridFlashRam{};  // "Flash", "In Ram", "Ext Ram"

  void txtStartAddr_Change();
  void txtEndAddr_Change();
  void optGridFlashRam_Click(int index);
  void cmdFillData_Click();

  // The fill value of a text written as "H", "D" or "B", held within 0..255.
  static int FillValue(const QString& text, const QString& base);
};
