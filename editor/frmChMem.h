#pragma once
// The channel window: the channel grid with the band and model choice on its first page, the
// option pages behind it. It exists once (frmChMem::get()), is loaded by the start-up and stays
// loaded. The code without windows reaches its controls through ChMemView.
//
// Controls that the user never sees (the band-limit boxes and others) live in the hidden
// panel SSTab1/fraNoVisiable; their handlers run like those of the visible controls.
#include "core/chmemview.h"
#include "platform/form.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/textbox.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QGridLayout;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace options {
struct Row;
}

// The channel-grid cell (row, column 3 or 4) whose tone the floating tone combo is editing;
// 0 when none is.
extern std::int16_t gintCtdcsEditRow;
extern std::int16_t gintCtdcsEditCol;

class frmChMem : public QWidget, public platform::Form<frmChMem>, public ChMemView {
  Q_OBJECT
 public:
  frmChMem();
  ~frmChMem() override;
  void Form_Load();

  // The channel page's set-up, run once by the start-up after the window has loaded: grid
  // layout, tone lists, empty channel table, model and band lists, band preset 12 (which
  // loads the template into the image and shows it).
  void InitChMem();
  void ChInfoModel();
  // Loads every option control from the image (their handlers hold still meanwhile).
  void InitOpt() override;
  // Sets the captions of the controls from the UI texts.
  void InitFace();
  // Builds the option combos' lists (once, at the window's load).
  void SetOptList();

  // Handlers.
  // An option combo, a VOX level or an option button was chosen: the choice goes into the
  // image at once (nothing while the options load).
  void cboPc_Click(int index);
  void cboVoxCmpDat_Click(int index);
  void cmdPc_Click(int index);
  // A key list's item was chosen: it becomes the list's only ticked item and its function goes
  // into the key's byte (also while the options load; a list without a current item stores
  // nothing).
  void listSkKey_Click(int index);
  void cboModel_Click();
  // A band preset was chosen: after a Yes to New's question its band goes into the image and
  // the template is loaded, which makes the untitled file the current one. "Custom" asks for
  // the band first, then the question. No, or leaving that dialog without a valid band,
  // changes nothing and shows the band chosen before again. The start-up's band asks nothing.
  void cboFrequency_Click();
  // Group A or B of the channels to the top of the grid.
  void optFreBand_Click(int index);
  void txtFreBand_Change(int index);
  void txtFreBand_LostFocus(int index);
  // An option check box, text box or auto-dial box changed: its value goes into the image at
  // once (nothing while the options load); a text box then shows what its field holds.
  void chkPc_Click(int index);
  void txtPc_Change(int index);
  void txtAutoMem_Change(int index);
  void txtRdWrCode_Change();
  void txtNewRdWrCode_Change();
  void chkNewRdWrCode_Click();
  void vsfgGridPhoneBook_AfterEdit(int row, int col);
  // The channel grid: the user's edits of a row go into the channel table and the image.
  void vsfgGridCh_BeforeEdit(int row, int col, bool& cancel);
  void vsfgGridCh_AfterEdit(int row, int col);
  // A frequency text that is neither empty nor a number is refused (the cell keeps its text).
  void vsfgGridCh_ValidateEdit(int row, int col, const QString& text, bool& cancel);
  // A key in the grid: the editing mode follows the current cell's column, and typing or F2
  // on a tone cell opens the tone combo over it with what was typed.
  void vsfgGridCh_KeyDown(QKeyEvent& event, bool& handled);
  void vsfgGridCh_Click();
  void vsfgGridCh_AfterScroll();
  // A double click: TX copied from RX, one tone onto the other, a default name, the next
  // option value; the change goes into the image at once.
  void vsfgGridCh_DblClick();
  // Takes the name typed into the channel's name cell into the name table and the image.
  void ChNameEdit(int channel);
  // The tone combo over the grid's tone cells. LostFocus commits the tone being typed (also
  // when called directly, as the main window does before Save, Save As and Write): the tone
  // goes into the table, its cell and the image, the combo hides and the entry is no longer
  // pending. Without an entry pending it does nothing.
  void cboGridChCtdcs_GotFocus();
  void cboGridChCtdcs_LostFocus();

  // The FM-radio and two-tone grids: the user's edit of a row goes into that row's entry.
  void vsfgGridRadio_AfterEdit(int row, int col);
  void vsfgGridTwoTone_AfterEdit(int index, int row, int col);

  // Serial numbers: asks for a serial-number file and lists its numbers, the first one chosen;
  // a chosen number becomes the first line of the embedded message; the next or previous
  // number is chosen by cmdSeqSwitch_Click (1 or 0).
  void cmdImportSeq_Click();
  void cboImportSeq_Click();
  void cmdSeqSwitch_Click(int index);

  // Page 0: model and band choice, the channel grid.
  QTabWidget* sstabSetMode;
  std::array<QWidget*, 5> fraSysSet{};
  std::array<QGroupBox*, 20> fraPc{};  // the frames built so far; the others are null
  QLabel* lblModel;
  QLabel* lblFrequency;
  platform::ComboBox* cboModel;
  platform::ComboBox* cboFrequency;
  platform::FlexGrid* vsfgGridCh;
  platform::ComboBox* cboGridChCtdcs;
  std::array<QRadioButton*, 2> optFreBand{};  // never shown
  QPushButton* cmdPrintChannel;               // never shown; does nothing

  // Option pages, built from the option table (editor/optiontable.h); controls of the table
  // that the radio does not offer stand on the hidden panel. Every array is complete.
  std::array<platform::ComboBox*, 77> cboPc{};
  std::array<QLabel*, 77> lblPc{};
  std::array<QCheckBox*, 43> chkPc{};
  std::array<QPushButton*, 5> cmdPc{};
  std::array<platform::ComboBox*, 11> cboVoxCmpDat{};  // levels 1..10; element 0 is unused
  std::array<QLabel*, 10> lblVoxCmpLevel{};             // above level i + 1
  std::array<QListWidget*, 5> listSkKey{};
  std::array<QLabel*, 5> lblKeySk{};
  std::array<platform::TextBox*, 16> txtAutoMem{};
  std::array<QLabel*, 16> lblAutoMem{};
  // The option text boxes and the FM-radio, phone-book and two-tone grids (two-tone grid 1 is
  // hidden and never set up).
  std::array<platform::TextBox*, 12> txtPc{};
  std::array<QLabel*, 12> lblPcTxt{};
  platform::FlexGrid* vsfgGridRadio;
  platform::FlexGrid* vsfgGridPhoneBook;
  std::array<platform::FlexGrid*, 2> vsfgGridTwoTone{};

  // The hidden panel.
  QTabWidget* SSTab1;
  QWidget* fraNoVisiable;
  std::array<platform::TextBox*, 4> txtFreBand{};
  std::array<QLabel*, 2> lblBandFre{};
  platform::TextBox* txtRdWrCode;     // the read/write password
  QCheckBox* chkNewRdWrCode;          // shows the box for a new password
  platform::TextBox* txtNewRdWrCode;
  // Imported serial numbers ("0000 -- serial"); the list itself is never shown. The box asks
  // for the next serial number after each write to a radio. The example shows the file's form
  // until numbers have been imported.
  QPushButton* cmdImportSeq;
  platform::ComboBox* cboImportSeq;
  std::array<QPushButton*, 2> cmdSeqSwitch{};  // "<<" and ">>"
  QCheckBox* chkAutoNextSn;
  QPlainTextEdit* txtSeqExample;

  // ChMemView
  platform::Grid& ChGrid() override { return *vsfgGridCh; }
  platform::ListControl& GridChCtdcs() override { return *cboGridChCtdcs; }
  platform::TextControl& FreBand(int index) override;
  platform::ListControl& Frequency() override { return *cboFrequency; }
  void setCaption(const QString& caption) override { setWindowTitle(caption); }
  platform::Grid& GridTwoTone(int index) override;
  platform::Grid& GridRadio() override;
  platform::Grid& GridPhoneBook() override;
  platform::TextControl& Pc(int index) override;
  platform::TextControl& RdWrCode() override;
  platform::TextControl& NewRdWrCode() override;

 signals:
  // The current data file (gstrDatFile) changed.
  void DataFileChanged();

 protected:
  // The window stays maximised in the main window and closes only with the program.
  void closeEvent(QCloseEvent* event) override;  // Form_QueryUnload
  bool event(QEvent* event) override;

 private:
  void Form_Resize();
  // The list shows a preset, or the preset of the band that boxes 2 and 3 hold, without its
  // handler.
  void showBand(int preset);
  void showHeldBand();
  // The template over the image (New's reload), then the untitled file is the current one.
  void loadTemplate();
  static constexpr int kStartingBandPreset = 12;  // 400 - 520 MHz

 private:
  QGroupBox* frame(int index, QWidget* page);
  // The window's own font with every property set, so a control inside a bold frame keeps it.
  QFont windowFont() const;
  void buildModelPage();
  void buildOptionPages();
  // The control of a row of the option table, with its label when it has one, both made in
  // parent.
  QWidget* makeOptionControl(const options::Row& row, const QFont& window, QWidget* parent, QLabel*& caption);
  void buildHiddenPanel();
  void buildSerialImport(QGridLayout* grid, int line);
  QString askSerialFile();
  // The option table's one load path and one store path: a control's value is its list
  // index (-1: none chosen); applyEffect is what a value does to another control.
  void loadControl(const options::Row& row);
  void storeControl(const options::Row& row);
  int controlValue(const options::Row& row) const;
  void showValue(const options::Row& row, int value);
  void applyEffect(const options::Row& row, int value, bool storing);
  // New's question (Yes/No, No the default) before an option button or a band preset replaces
  // what the window holds; true on Yes.
  bool askBeforeReplacing();
  // The text path of the same table: a text box's row is stored from its text and shown again
  // from the image (exact: always; otherwise only when the shown text differs from the box's
  // by more than blanks at its end, so a blank being typed stays).
  platform::TextBox* textBox(const options::Row& row) const;
  void storeText(const options::Row& row);
  void showText(const options::Row& row, bool exact);
  // Empties a key list and fills it with its functions, none ticked.
  void fillKeyList(const options::Row& row);
  std::int16_t gintSkKeyBusy = 0;  // -1 while listSkKey_Click changes the ticks of its list
  bool voxDefaulting_ = false;
  // Channel grid editing.
  void frequencyEntry(int row, int col);
  void clearFrequency(int row, int col);
  void emptyCell(int row, int col);
  // Whether the user may edit cell (row, col): not on a locked page, on an empty row only its
  // RX, on a channel without TX no TX tone. BeforeEdit, a click and the keys all ask here.
  bool cellEditable(int row, int col) const;
  // A tone entry is pending (gintCtdcsEditCol is a tone column).
  static bool tonePending();
  // Commits a pending tone entry, as a click or a key on the grid does before anything else,
  // and leaves (row, col) the current cell; then no entry is pending.
  void endToneEntry(int row, int col);
  // Shows the tone combo over the tone cell (row, col) with the channel's tone and gives it
  // the keyboard; the entry is pending from then on.
  void showToneCombo(int row, int col);
  // The keyboard's way into the tone combo over (row, col), typed: what was typed there.
  void startToneEntry(int row, int col, const QString& typed);
  // Enter commits the tone, Tab commits it and edits the next cell, Escape drops it.
  void watchToneComboKeys();
  bool cboGridChCtdcs_KeyDown(const QKeyEvent& event);
  void hideToneCombo();
  void setToneText(const QString& text);
  void setToneComboBack(const QColor& color);
};
