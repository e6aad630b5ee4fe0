#pragma once
// The service window: the factory page that shows the memory image and the two RAM images as
// hexadecimal grids (the data tabs on the left), lets staff edit and fill them, and moves flash
// pages and RAM ranges between the radio and the images (the control tabs on the right). It
// shows what every link step does (LinkEvents): page boxes painted, buttons disabled while
// their transfer runs, the status, the port settings, the stop box and the grids' colours.
// Loaded (hidden) when first needed: its first opening, the first transfer, the first change
// marking; shown only to factory staff.
#include "link/linkevents.h"
#include "platform/form.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

namespace memorygrid {
class Model;
class View;
}  // namespace memorygrid

class QCheckBox;
class QPlainTextEdit;
class QComboBox;
class QStringListModel;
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
  // The window's own part of its load: the factory display flag (key Tm of [Config]), the
  // port and line rate in use, the RAM range lists.
  void Form_Load();

  // The service window's part of the start-up, which needs no window: the factory display
  // flag, the port of [Config] tested (or the first port that opens, stored), 9600 baud with
  // ",n,8,2", the link's tables and the limits of the HEX loads; then FollowLink.
  static void StartLink();
  // What the link, the Flash grid's notices and the HEX load tell the service window, shown or
  // not. What changes what the window shows loads it first: a transfer's steps, attempts,
  // pages and RAM ranges, the pages chosen, the status texts, the line settings, the stop box,
  // the change marking. The line rate and the port chosen, a Flash grid refresh and a HEX load
  // reach a loaded window only: a window loaded later shows the image, the rate and the port
  // as they are then. follow false: the window follows nothing more.
  static void FollowLink(bool follow = true);

  // The window the service window belongs to (the start-up sets the main window before the
  // first load): the service window stays in front of it, has no task-bar entry of its own and
  // opens centred on it. A window loaded again after a close belongs to it too; without one the
  // window stands alone.
  static void SetOwner(QWidget* owner);
  // What the alignment window's button "F" does: asks for the service window's code over opener
  // and, on the right code, shows the window in front, centred on its owner (on opener when it
  // has none) and kept on that screen when it was not showing.
  static void OpenBehindGate(QWidget* opener);

  // ---- controls
  // The data tabs: "Flash", "In RAM", "Ext RAM", each a memory grid.
  QTabWidget* sstabData;
  memorygrid::View* vsfgGridFlash;
  memorygrid::View* vsfgGridInRam;
  memorygrid::View* vsfgGridExtRam;
  QPlainTextEdit* txtAddrNote;  // the tip of the last cell described
  QLabel* lblFileName;
  // The control tabs: "Flash", "In Ram", "Ext Ram", "Control"; the first three follow the
  // data tabs and lead them.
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
  QGroupBox* fraReadDat;
  QPushButton* cmdReadDat;  // loads a HEX file into the memory image
  QGroupBox* fraClrFlashPage;
  QLabel* lblFlashPage;
  QComboBox* cboFlashPage;  // pages "0".."63"
  QPushButton* cmdClrFlashPage;
  std::array<QComboBox*, 3> cboNoteAddr{};  // beside "Flash地址", "IN RAM地址", "EXT RAM地址"; no action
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
  QPushButton* cmdPartFill;
  // under the tabs
  QLabel* lblComStatus;
  QCheckBox* chkStopCom;
  // The memory grids by number: 1 vsfgGridFlash, 2 vsfgGridInRam, 3 vsfgGridExtRam; any other
  // number gives none.
  memorygrid::View* memoryGrid(int grid) const;

  // ---- text conversions of the cell tips and the range fill
  // The bits of the hexadecimal digits of text, four per digit, most significant first; other
  // characters are skipped ("1g" gives "0001").
  static QString H_To_B(const QString& text);
  // The number a text of binary digits makes (value * 2 + each character's decimal digit, a
  // non-digit counting 0); a number past the range of a Long stays at its largest value.
  static std::int32_t B_To_D(const QString& text);
  // "B7:0 B6:0 B5:0 B4:1   B3:0 B2:0 B1:1 B0:0 " for the bits "00010010".
  static QString B_To_BitShow(const QString& text);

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
  // The HEX load: a file chosen in the production folder's "测试模式" folder, read by the HEX
  // reader and loaded into the memory image (pages 50..59 and the alignment pages kept as the
  // loader keeps them). A file the reader refuses leaves the image as it was and says why.
  void cmdReadDat_Click();
  // The page chosen in cboFlashPage becomes 0xFF throughout (erased) in the image.
  void cmdClrFlashPage_Click();
  // The folder the HEX load starts in, made when missing; empty when it cannot be made.
  QString GenerateDatFolder();
  void cmdPartFill_Click();
  void sstabData_Click();
  void sstabCtl_Click();
  // The tip of a grid's cell (grid row and column; the fixed row and column, and -1, do
  // nothing): the cell becomes current (not while a cell is being edited: the edit stays
  // open), and unless it is empty its tip goes into the grid's tool tip and txtAddrNote.
  void GridFlashCellTipHint(int row, int col);
  void GridInRamCellTipHint(int row, int col);
  void GridExtRamCellTipHint(int row, int col);
  void vsfgGridFlash_AfterEdit(int row, int col);
  void vsfgGridInRam_AfterEdit(int row, int col);
  void vsfgGridExtRam_AfterEdit(int row, int col);

  // Grid colouring: mode 2 resets the text colours of memory grid 1..3, mode 1 colours the
  // cells of first .. first + count - 1 by column group and scrolls to the last one's row; any
  // other mode or grid number, or a grid the window does not have, does nothing.
  void SetGridComColor(int mode, int grid, std::int32_t first, std::int32_t count);
  // Image to grid, grid to image and the snapshots of the three grids. A grid to image stores
  // every cell whose text the user changed (a text above FF is refused and the cell shows its
  // byte again); the InRam grid stores 0x30..0xFF, the Flash grid 0..glngFlashLastAddr.
  void IicDatToFlashGrid(int first, int last);
  void FlashGridToIicDat();
  void SaveFlashGridText();
  void InRamDatToGrid(int first, int last);
  void GridToInRamDat();
  void SaveInRamGridText();
  void ExtRamDatToGrid(int first, int last);
  void GridToExtRamDat();
  void SaveExtRamGridText();
  // The change marking of the Flash grid (modGridFlash::ShowIicDatChange): every cell back to
  // black, the changed ones red, the highest of them current, in view and described.
  void ShowIicDatChange(const std::vector<int>& changed);
  // The ticked page boxes.
  modCommun::PageSet tickedPages() const;

 protected:
  void closeEvent(QCloseEvent* event) override;  // Form_QueryUnload

 private:
  QWidget* buildFlashTab();
  QWidget* buildRamTab(int index);
  QWidget* buildControlTab();
  QWidget* buildDataTabs();
  void cellTipHint(memorygrid::View* grid, int row, int col);
  // Form_Load's and StartLink's factory display flag.
  static void readFactoryDisplayFlag();
  void tickPages(const modCommun::PageSet& pages);
  void imageRestored(int first, int last);
  void showStopBox(bool visible, bool ticked);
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
  // Starts the auto-write timer with the interval of txtWrInterval; an interval that is no
  // usable number leaves it stopped.
  void startAutoWrite();
  // Fills the eight RAM range lists: 0x30..0xFF chosen in the InRam pairs, 0x000..0x0FF in the
  // ExtRam pairs.
  void fillRamRangeLists();
  // When the auto-write timer runs, it starts its interval again from now.
  void restartAutoWrite();

  memorygrid::Model* flashModel_;
  memorygrid::Model* inRamModel_;
  memorygrid::Model* extRamModel_;
  // The addresses the RAM range lists show (0x30..0xFF and 0x000..0xAFF), shared by the lists
  // of one memory.
  QStringListModel* inRamAddresses_ = nullptr;
  QStringListModel* extRamAddresses_ = nullptr;
};
