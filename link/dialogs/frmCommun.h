#pragma once
// The read/write dialog: the window through which the user reads the whole radio into the
// memory image and writes the image back. Its one visible button runs the whole-radio read or
// write (link/wholeradio.h) as one transfer; a progress bar, a status line and a green lamp show the
// transfer, a stop box ends it, and the dialog hides itself when the transfer is over. Before
// a write it encodes the channel table and sets fixed option bytes; after a read it redraws
// the channel page. A read or a write that fails keeps its failure text on show, and its
// button the focus (Enter tries again), until the user closes the dialog; a failed read leaves
// the image as it was. A read whose pages came in counts as done even when the radio does not
// answer the release at its end. A write that succeeds raises LinkEvents::userWriteDone (the
// main window has the channel window step to the next imported serial number); when it sent
// the data pages without a firmware update that was due, a message box says so.
//
// The main window opens it with frmCommun::ShowModal(owner, frmCommun::Mode::Read) or
// (after committing a tone being typed in the channel grid) Mode::Write.
//
// Once the start-up has called FollowLink(), the link's status texts and stop requests reach
// the dialog through linkEvents() whether it is shown or not: the first of them loads it
// hidden when it is not loaded (the start-up loads it at once, so the automatic-update setting
// holds from then on). It refuses to close while a transfer runs (a close is then a stop
// request).
//
// Its controls are laid out for the fonts and texts of the UI language: the status line is
// as wide as its longest word needs and as tall as its longest text needs.
#include "link/wholeradio.h"
#include "platform/form.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class frmCommun : public QDialog, public platform::Form<frmCommun> {
  Q_OBJECT
 public:
  enum class Mode { Read, Write };

  frmCommun();
  void Form_Load();
  void InitFace();

  // What the opener does: shows the button of the mode (and the update box for a write),
  // clears the progress bar and the stop request, and shows the dialog modally over owner
  // until it hides itself or is closed.
  static void ShowModal(QWidget* owner, Mode mode);
  // The link's texts and stop requests reach the dialog from now on (loading it when it is not
  // loaded); false stops that. Called by the start-up.
  static void FollowLink(bool follow = true);
  // Every text the status line shows, in the UI language (the link's longest ones with the
  // widest numbers they carry): the status line is made to fit each of them.
  static QStringList StatusTexts();
  // The same preparation without showing.
  void Prepare(Mode mode);

  // The fixed option bytes every write from the dialog puts into the image after encoding
  // the channel table.
  static void SetFixedOptionBytes();

  // A write that sent the data pages but not the firmware update that was due tells it in a
  // message box over the dialog (modWholeRadio::FirmwareNotUpdatedText).
  void ShowFirmwareNotUpdated(const modWholeRadio::FirmwareVersion& firmware);

  QGroupBox* fraOne;
  QProgressBar* prgCommunicate;
  QLabel* imgGreen;        // the lamp, lit while a transfer runs
  QLabel* lblComStatus;
  QPushButton* cmdWrite;
  QPushButton* cmdRead;
  QCheckBox* chkStopCom;
  QCheckBox* chkAutoUpdate;
  QTimer* tmrLigGrint;

  void cmdRead_Click();
  void cmdWrite_Click();
  void chkAutoUpdate_Click();
  void chkStopCom_Click();
  void lblComStatus_Change();
  void fraOne_DblClick();
  void tmrLigGrint_Timer();

  // Sets the status line (its change moves the progress bar).
  void setStatus(const QString& text);

 protected:
  void closeEvent(QCloseEvent* event) override;  // Form_QueryUnload
  void reject() override;                        // Escape: as the close button
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool unloading_ = false;      // closed: deleted when its modal showing has ended
  bool closeRequested_ = false; // the user asked to close during the transfer
  void start(QPushButton* button);
  // Sizes the status line for StatusTexts() in its font.
  void fitStatusLine();
  // The end of a transfer: waits so the last text can be read, then the dialog is idle.
  void endTransfer(QPushButton* button, int waitMs);
  // Clears the dialog and hides it; a failed transfer stays on show with its failure text
  // (failText when the link showed none) and its button focused.
  void finish(QPushButton* button, bool failed, int failText);
};
