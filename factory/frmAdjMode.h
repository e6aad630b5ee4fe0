#pragma once
// The alignment and batch-write window of the production line. It holds the whole-radio read
// and write (cmdRead_Click, cmdWrite_Click), which the read/write dialog also runs for every
// read and write the user starts; those calls load the window hidden and use none of its
// controls.
//
// Both sequences identify the radio first, then tick the service window's page boxes with
// their page list and run the page transfer. Before calling, the caller sets gintUserCom (-1
// for the read/write dialog, 0 for this window), clears gintStopCom and, for a write, puts
// everything to send into the image. The outcome is left in gintComErr (0 success, -1
// failure); errors of the program itself are thrown to the caller's trap.
//
//   pages           user (gintUserCom -1)       factory (0)
//   read            50..57, 59                  50..59, 62
//   write           58 read back, 50..59        58 read back, 50..59, 62
//   with firmware   7..49 as well
#include "platform/form.h"

#include <QWidget>

class QPushButton;

class frmAdjMode : public QWidget, public platform::Form<frmAdjMode> {
  Q_OBJECT
 public:
  frmAdjMode();
  void Form_Load() {}

  QPushButton* cmdWrite;  // whole-radio write (disabled until the window's verify box enables it)
  QPushButton* cmdRead;   // whole-radio read

  // The whole-radio read: identification, the data pages of the read list, the release. When
  // the page read fails, the pages of the list are put back as they were before it.
  void cmdRead_Click();
  // The whole-radio write: band-limit copy, identification, with the automatic update on the
  // firmware selection, page 58 read back from the radio, the option backup block, then the
  // pages of the write list (and 7..49 when an upgrade is due and the image holds the chosen
  // version), ending with the end-of-write step.
  void cmdWrite_Click();

  // The option backup block in page 58: 0xEB00..0xEBFE take the first 255 bytes of the option
  // block (0xEC00..0xECFE), 0xEBFF their check byte (0x69 + their sum) mod 256.
  static void MakeOptionBackup();

 private:
  // The firmware choice of a write (automatic update on). False when the write must end;
  // upgrade tells whether the firmware pages are due, model is the radio's model code (-1 for
  // one the table cannot have).
  bool SelectFirmware(bool& upgrade, int& model);
  // The image holds the firmware version chosen on the firmware page for the radio's model:
  // its stamp at 0x1C20..0x1C24 is that version's, and its model byte is the radio's.
  static bool ChosenFirmwareInImage(int model);
};
