#pragma once
// The alignment and batch-write window of the production line ("调试模式"). Its buttons run the
// whole-radio read and write (modWholeRadio, link/wholeradio.h) as factory transfers
// (gintUserCom 0): the read fills pages 50..59 and 62, the write sends them after reading page
// 58 back. A timer writes radio after radio, in verify mode alternating a read and a write. Its
// power/trim lists and option controls write straight into the image (core/modAdjMode.h); the
// image comes back into them only through the alignment display (AdjDatToFace). It keeps
// factory data files and opens the other factory pages behind their access codes.
//
// One transfer at a time: while one runs (modCommun::TransferRunning) the buttons and the
// online adjust start nothing, a timer tick is skipped, the high-speed box leaves the port as
// it is and the window refuses to close. Closing it unloads it; the next use makes it afresh.
#include "factory/frmAdjModeTable.h"
#include "platform/form.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class ComboBox;
class Timer;
}  // namespace platform

// Verify mode's turn: 0 the next verify tick reads, -1 it writes. 0 at program start; it
// outlives the window.
extern std::int16_t gintAutoWrReadTurn;

class frmAdjMode : public QWidget, public platform::Form<frmAdjMode> {
  Q_OBJECT
 public:
  frmAdjMode();
  ~frmAdjMode() override;
  // Puts the auto-write interval last stored with a double-click into its box ("3000" when
  // none is stored).
  void Form_Load();

  // The alignment display (AdjDatToFace, core/modAdjMode.h) of both factory pages: this
  // window's lists and boxes show the image, then the RF-chip page's
  // (frmAdjMore::LoadFromImage). Each window is made hidden when it is not loaded; neither is
  // shown. The handlers store what they are shown, but the online adjust sends nothing: only
  // the user's own choice of a power value goes to the radio. Both loading flags are put back
  // however the display ends.
  static void AdjDatToFace();
  // Sets AdjDatToFace as the display that loading a data file, a Flash grid edit, a HEX load
  // and a range fill run (the start-up calls it).
  static void OfferAlignmentDisplay();
  // This window's part of the display.
  void ShowImage();

  // ---- controls
  QGroupBox* fraRw;
  std::array<QRadioButton*, 4> optRwSort{};  // (2) reading, (3) writing
  platform::ComboBox* cboModel;
  QPushButton* cmdWrite;  // whole-radio write (disabled until writing is chosen)
  QPushButton* cmdRead;   // whole-radio read
  QLineEdit* txtWrRightCnt;
  QPushButton* cmdZero;
  QCheckBox* chkExitTryCom;
  QPushButton* cmdReadDat;
  QPushButton* cmdSaveDat;
  QLabel* lblFileName;
  QPushButton* cmdPort;
  QPushButton* cmdAdjDevSql;
  QPushButton* cmdAdjPwr;
  QPushButton* cmdAutoTest;
  QGroupBox* fraAutoWr;
  QCheckBox* chkAutoWr;
  QLineEdit* txtWrInterval;
  QCheckBox* chkCheckRw;
  QGroupBox* fraOptPara;
  QCheckBox* chkBps;
  QCheckBox* chkOnlineAdj;
  QCheckBox* chkAutoShowFlash;
  QPushButton* cmdFlash;
  QPushButton* cmdKey;
  QPushButton* cmdSoft;
  QGroupBox* fraPwrAdj;
  std::array<platform::ComboBox*, modAdjMode::kPwrAdjCount> cboPwrAdj{};
  QLabel* lblCompanyTag;  // the banner, never shown
  platform::Timer* tmrAutoWr;
  platform::Timer* tmrAutoShowFlash;
  platform::Timer* tmrShowCompanyTag;

  // A list or box of the option frame by its designed name ("cboFreBand(1)"); nullptr when
  // there is none.
  template <class W = QWidget>
  W* find(const QString& name) const {
    return qobject_cast<W*>(findChild<QWidget*>(name));
  }

  // ---- handlers
  // The whole-radio read and write, each one transfer: they start nothing while a transfer
  // runs. The outcome is left in gintComErr. A write that sent the data pages without the
  // firmware update that was due says so, in the UI language, in the service window's status
  // line (lblComStatus) and the notice list; no box stops an auto-write batch.
  void cmdRead_Click();
  void cmdWrite_Click();
  void optRwSort_Click(int index);
  void chkAutoWr_Click();
  void tmrAutoWr_Timer();
  // Stores the interval in the box under [Config] AutoWrInterval, which the window reads when it
  // loads: a text that is no whole number from 10 to the timer's 32767 ms ("abc", "-5", "7",
  // "32768") becomes "2500" first.
  void txtWrInterval_DblClick();
  void cboPwrAdj_Click(int index);
  void chkBps_Click();
  void cmdAdjPwr_Click();
  // The buttons of adjmodepage::PageButtons(): the port dialog, the gated pages, the height.
  void PageButton_Click(adjmodepage::Page page);
  void chkAutoShowFlash_Click();
  void tmrAutoShowFlash_Timer();
  void tmrShowCompanyTag_Timer();
  void cmdReadDat_Click();
  void cmdSaveDat_Click();

  // The window's heights that cmdAdjPwr switches between, in twips.
  static constexpr int kShortHeightTwips = 3315;
  static constexpr int kTallHeightTwips = 7395;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct SettingControl {
    const adjmodepage::SettingRow* row;
    QWidget* widget;
  };
  void build();
  QWidget* buildRwFrame();
  QWidget* buildOptionFrame();
  QWidget* buildPowerFrame();
  void buildPageButtons(bool optionFrame, QWidget* parent, QBoxLayout* layout);
  void settingChanged(const SettingControl& control);
  void showSetting(const SettingControl& control);
  // The data-file dialog: the factory folders made, the kind of file from the model list.
  QString askDatFile(bool save);
  // Saves the image to, or loads it from, the file the dialog gives; says so when it fails.
  void datFile(bool save);

  std::vector<SettingControl> settings_;
  bool displaying_ = false;  // the display fills the controls: no online adjust
  int companyTagShown_ = 0;
};
