#pragma once
// The service window: the factory page that moves flash pages and RAM ranges between the
// radio and the program's images. It shows what every link step does (LinkEvents): page boxes
// painted, buttons disabled while their transfer runs, the status, the port settings, the stop
// box and the memory grids. Loaded (hidden) at start-up; shown only to factory staff.
#include "link/linkevents.h"
#include "platform/form.h"

#include <QWidget>

#include <array>
#include <cstdint>

namespace platform {
class Grid;
}

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;

class frmMain : public QWidget, public platform::Form<frmMain> {
  Q_OBJECT
 public:
  frmMain();
  ~frmMain() override;
  void Form_Load();

  // ---- controls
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
  // The memory grids vsfgGridFlash, vsfgGridInRam and vsfgGridExtRam (numbers 1, 2, 3): one
  // fixed heading row and one fixed address column, the byte at address a in row a / 16 + 1,
  // column a % 16 + 1. They come with the window's grid pages; until then there are none.
  std::array<platform::Grid*, 4> memoryGrid{};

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

  // Grid colouring: mode 2 resets the text colours of memory grid 1..3, mode 1 colours the
  // cells of first .. first + count - 1 by column group and scrolls to the last one's row; any
  // other mode or grid number, or a grid the window does not have, does nothing.
  void SetGridComColor(int mode, int grid, std::int32_t first, std::int32_t count);
  // The RAM grids' refresh from the images and their snapshots (with the grid pages).
  void InRamDatToGrid(int first, int last);
  void SaveInRamGridText();
  void ExtRamDatToGrid(int first, int last);
  void SaveExtRamGridText();
  // The ticked page boxes.
  modCommun::PageSet tickedPages() const;

 protected:
  void closeEvent(QCloseEvent* event) override;  // Form_QueryUnload

 private:
  QWidget* buildFlashTab();
  QWidget* buildRamTab(int index);
  QWidget* buildControlTab();
  void followLink();
  void transferStarted(modCommun::TransferKind kind);
  void transferEnded(modCommun::TransferKind kind, bool ok);
  void attemptStarted(modCommun::TransferKind kind);
  void pageStarted(modCommun::TransferKind kind, int page);
  void pageDone(modCommun::TransferKind kind, int page);
  void ramDone(modCommun::TransferKind kind, int first, int last);
  void hexLoaded(std::int32_t last);
  void paintPage(int page, const QColor& color);
  QPushButton* buttonOf(modCommun::TransferKind kind) const;
  // The chosen address of a RAM range list (base + list index), -1 when none is chosen.
  static int rangeAddress(const QComboBox* list, int base);
  void rangeGuard(QComboBox* first, QComboBox* last, bool firstChosen);
  // The number in txtWrInterval when it is a usable interval (1..32767 ms), else 0.
  int autoWriteInterval() const;
  // When the auto-write timer runs, it starts its interval again from now.
  void restartAutoWrite();
};
