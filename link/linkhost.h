#pragma once
// What the radio link drives on the service window frmMain: its serial port, baud list, port
// button, page boxes, stop box, status labels, transfer buttons, auto-write timer and counter,
// RAM range lists and memory grids, and the two dialogs it opens (the port dialog and the
// refusal message box). The service window implements this; tests put in a fake.
//
// What the link tells the other windows (the read/write dialog's status line and stop box,
// the main window's port panel) goes out as signals of LinkEvents, which those windows connect
// to when they exist.
#include "platform/serialport.h"

#include <QColor>
#include <QObject>
#include <QString>

class LinkHost {
 public:
  virtual ~LinkHost() = default;

  // The program's only serial port (comCommun).
  virtual platform::SerialPort& serialPort() = 0;

  // Baud list cboComBps: the current entry's text; choosing an entry (a new index) runs
  // cboComBps_Click, which puts the text followed by ",n,8,2" into the port's settings.
  virtual QString cboComBpsText() const = 0;
  virtual int cboComBpsListIndex() const = 0;
  virtual void setCboComBpsListIndex(int index) = 0;

  // Caption of the port button cmdPort.
  virtual void setCmdPortCaption(const QString& caption) = 0;

  // Page boxes chkFlashPage(0..63).
  virtual bool chkFlashPageValue(int page) const = 0;
  virtual void setChkFlashPageValue(int page, bool ticked) = 0;
  virtual void setChkFlashPageBackColor(int page, const QColor& color) = 0;
  virtual void setChkFlashPageEnabled(int page, bool enabled) = 0;

  // Stop box chkStopCom ("Stop Com").
  virtual bool chkStopComValue() const = 0;
  virtual void setChkStopComValue(bool ticked) = 0;
  virtual void setChkStopComVisible(bool visible) = 0;

  // Labels lblComStatus (status text) and lblBpsDat (port settings text).
  virtual void setLblComStatus(const QString& text) = 0;
  virtual void setLblBpsDat(const QString& text) = 0;

  // Transfer buttons.
  enum class Button { ReadFlash, WriteFlash, WrInRam, RdInRam, WrExtRam, RdExtRam };
  virtual void setButtonEnabled(Button button, bool enabled) = 0;

  // Boxes read by the page and RAM transfers (values 0 or 1). Grids: 1 Flash, 2 internal
  // RAM, 3 external RAM.
  virtual int chkSoftShowGridValue() const = 0;
  virtual int chkGridColorValue(int grid) const = 0;

  // Auto-write timer tmrAutoWr, its interval box txtWrInterval and the count box
  // txtWrRightCnt.
  virtual bool tmrAutoWrEnabled() const = 0;
  virtual void setTmrAutoWrEnabled(bool enabled) = 0;
  virtual void setTmrAutoWrInterval(int milliseconds) = 0;
  virtual QString txtWrIntervalText() const = 0;
  virtual QString txtWrRightCntText() const = 0;
  virtual void setTxtWrRightCntText(const QString& text) = 0;

  // RAM range lists: the chosen entry (ListIndex), -1 when the list has none.
  enum class RangeList {
    WrInRamFir, WrInRamLast, RdInRamFir, RdInRamLast,
    WrExtRamFir, WrExtRamLast, RdExtRamFir, RdExtRamLast
  };
  virtual int rangeListIndex(RangeList list) const = 0;

  // Memory grids 1..3: one fixed header row and one fixed address column; the byte at
  // address a is in row a / 16 + 1, column a % 16 + 1. A grid the window does not have
  // reports 0 rows.
  virtual int gridRows(int grid) const = 0;
  virtual int gridCols(int grid) const = 0;
  virtual int gridFixedRows(int grid) const = 0;
  virtual int gridFixedCols(int grid) const = 0;
  virtual void setGridCurrentCell(int grid, int row, int col) = 0;
  // Text colour of the cells row1..row2 x col1..col2.
  virtual void setGridCellForeColor(int grid, int row1, int col1, int row2, int col2,
                                    const QColor& color) = 0;
  virtual void showGridRow(int grid, int row) = 0;

  // The RAM grid procedures of the service window. (The Flash grid's refresh is
  // modGridFlash::IicDatToFlashGrid, shared with the rest of the program.)
  virtual void InRamDatToGrid(int first, int last) = 0;
  virtual void SaveInRamGridText() = 0;
  virtual void ExtRamDatToGrid(int first, int last) = 0;
  virtual void SaveExtRamGridText() = 0;

  // Shows the port dialog frmToolCom modally, owned by the service window. True when the
  // user closed it with OK.
  virtual bool ShowPortDialog() = 0;
  // A message box with an exclamation icon and an OK button.
  virtual void MsgBoxExclamation(const QString& text, const QString& title) = 0;
};

// The host the link drives: the one set here, or else the service window (made at its first
// use, as the window always was).
LinkHost& linkHost();
void setLinkHost(LinkHost* host);  // nullptr: back to the service window

// Provided by the service window's folder: the service window as the link's host.
LinkHost& serviceWindowHost();

// What the link tells the other windows.
class LinkEvents : public QObject {
  Q_OBJECT
 signals:
  // Every status text of the link (both status labels show it; the read/write dialog also
  // moves its progress bar to gintComPercent).
  void comStatus(const QString& text);
  // A text for the read/write dialog's status label alone (the identification's refusal).
  void dialogStatus(const QString& text);
  // The read/write dialog's stop box is to be made visible.
  void dialogStopBoxShown();
  // The automatic port choice took this port (the main window shows "COM" and the number).
  void comPortChosen(int port);
};
LinkEvents& linkEvents();
