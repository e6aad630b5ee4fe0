#pragma once
// The service window: the factory page that moves flash pages and RAM ranges between the
// radio and the program's images. It also holds the program's serial port and the page,
// status and stop controls through which the radio link works, so it is the link's host.
// Loaded (hidden) at start-up; shown only to factory staff.
#include "link/linkhost.h"
#include "platform/form.h"
#include "platform/serialport.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;

class frmMain : public QWidget, public platform::Form<frmMain>, public LinkHost {
  Q_OBJECT
 public:
  frmMain();
  ~frmMain() override;
  void Form_Load();

  // ---- controls
  platform::SerialPort comCommun;
  QTabWidget* sstabCtl;
  // tab "Flash"
  QPushButton* cmdWriteFlash;
  QPushButton* cmdReadFlash;
  std::array<QCheckBox*, 64> chkFlashPage{};
  QPushButton* cmdFlashPageAll;
  QLabel* lblWrRightCnt;
  QLineEdit* txtWrRightCnt;
  QPushButton* cmdZero;
  QGroupBox* fraAutoWr;
  QCheckBox* chkAutoWr;
  QLabel* lblWrInterval;
  QLineEdit* txtWrInterval;
  QTimer* tmrAutoWr;
  // tabs "In Ram" and "Ext Ram"
  std::array<QCheckBox*, 2> chkInitInExtRamAddr{};
  QPushButton* cmdWrInRam;
  QPushButton* cmdRdInRam;
  QPushButton* cmdWrExtRam;
  QPushButton* cmdRdExtRam;
  QComboBox* cboWrInRamFir;
  QComboBox* cboWrInRamLast;
  QComboBox* cboRdInRamFir;
  QComboBox* cboRdInRamLast;
  QComboBox* cboWrExtRamFir;
  QComboBox* cboWrExtRamLast;
  QComboBox* cboRdExtRamFir;
  QComboBox* cboRdExtRamLast;
  // tab "Control"
  QPushButton* cmdPort;
  QLabel* lblComBps;
  QComboBox* cboComBps;
  QLabel* lblBpsDat;
  QCheckBox* chkGridFlashColor;
  QCheckBox* chkGridInRamColor;
  QCheckBox* chkGridExtRamColor;
  QCheckBox* chkSoftShowGrid;
  // under the tabs
  QLabel* lblComStatus;
  QCheckBox* chkStopCom;

  // ---- handlers
  void cboComBps_Click();
  void cmdReadFlash_Click();
  void cmdWriteFlash_Click();
  void tmrAutoWr_Timer();
  void chkAutoWr_Click();
  void cmdPort_Click();
  void cmdWrInRam_Click();
  void cmdRdInRam_Click();
  void cmdWrExtRam_Click();
  void cmdRdExtRam_Click();
  void cmdZero_Click();
  void cmdFlashPageAll_Click();
  void chkInitInExtRamAddr_Click(int index);

  // ---- the link's host
  platform::SerialPort& serialPort() override { return comCommun; }
  QString cboComBpsText() const override;
  int cboComBpsListIndex() const override;
  void setCboComBpsListIndex(int index) override;
  void setCmdPortCaption(const QString& caption) override;
  bool chkFlashPageValue(int page) const override;
  void setChkFlashPageValue(int page, bool ticked) override;
  void setChkFlashPageBackColor(int page, const QColor& color) override;
  void setChkFlashPageEnabled(int page, bool enabled) override;
  bool chkStopComValue() const override;
  void setChkStopComValue(bool ticked) override;
  void setChkStopComVisible(bool visible) override;
  void setLblComStatus(const QString& text) override;
  void setLblBpsDat(const QString& text) override;
  void setButtonEnabled(Button button, bool enabled) override;
  int chkSoftShowGridValue() const override;
  int chkGridColorValue(int grid) const override;
  bool tmrAutoWrEnabled() const override;
  void setTmrAutoWrEnabled(bool enabled) override;
  void setTmrAutoWrInterval(int milliseconds) override;
  QString txtWrIntervalText() const override;
  QString txtWrRightCntText() const override;
  void setTxtWrRightCntText(const QString& text) override;
  int rangeListIndex(RangeList list) const override;
  int gridRows(int grid) const override;
  int gridCols(int grid) const override;
  int gridFixedRows(int grid) const override;
  int gridFixedCols(int grid) const override;
  void setGridCurrentCell(int grid, int row, int col) override;
  void setGridCellForeColor(int grid, int row1, int col1, int row2, int col2,
                            const QColor& color) override;
  void showGridRow(int grid, int row) override;
  void InRamDatToGrid(int first, int last) override;
  void SaveInRamGridText() override;
  void ExtRamDatToGrid(int first, int last) override;
  void SaveExtRamGridText() override;
  bool ShowPortDialog() override;
  void MsgBoxExclamation(const QString& text, const QString& title) override;

 protected:
  void closeEvent(QCloseEvent* event) override;  // Form_QueryUnload

 private:
  QWidget* buildFlashTab();
  QWidget* buildRamTab(int index);
  QWidget* buildControlTab();
  QComboBox* rangeList(RangeList list) const;
  void rangeGuard(QComboBox* first, QComboBox* last, bool firstChosen);
  // The number in txtWrInterval when it is a usable interval (1..32767 ms), else 0.
  int autoWriteInterval() const;
};
