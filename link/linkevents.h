#pragma once
// What the radio link tells the windows. The link's procedures take data (the pages to move,
// the RAM ranges, the line rate) and report here what happens; the windows turn the events
// into colours, texts and enabled buttons: the service window (factory/) its page boxes,
// buttons, stop box, status labels and memory grids, the read/write dialog its status line and
// stop box, the main window its port panel. The signals are delivered at once, in the order the
// link raises them, while the link waits (so a handler may tick a stop box the link then reads).
#include <QObject>
#include <QString>

#include <bitset>

namespace modCommun {

// The link steps (one script run, one flash page transfer, one RAM transfer).
enum class TransferKind { Script, WriteFlash, ReadFlash, WriteInRam, ReadInRam, WriteExtRam, ReadExtRam };

// Flash pages 0..63 of a page transfer.
using PageSet = std::bitset<64>;

}  // namespace modCommun

class LinkEvents : public QObject {
  Q_OBJECT
 signals:
  // A link step has opened the port and runs (gintComBusy -1) / has ended, its port closed;
  // ok tells its outcome (gintComErr 0). A step whose port does not open raises neither.
  void transferStarted(modCommun::TransferKind kind);
  void transferEnded(modCommun::TransferKind kind, bool ok);

  // The whole-radio read or write chose the flash pages of its next page transfer (the
  // service window ticks exactly their boxes).
  void flashPagesChosen(const modCommun::PageSet& pages);
  // A page transfer starts an attempt over its pages; a page goes out or is asked for; a page
  // was sent, or read and stored into the image.
  void attemptStarted(modCommun::TransferKind kind);
  void pageStarted(modCommun::TransferKind kind, int page);
  void pageDone(modCommun::TransferKind kind, int page);
  // A RAM transfer moved addresses first..last (a read has stored them into its image).
  void ramDone(modCommun::TransferKind kind, int first, int last);
  // A whole-radio read that failed put image addresses first..last back as they were.
  void imageRestored(int first, int last);

  // Every status text of the link (both status labels show it; the read/write dialog also
  // moves its progress bar to gintComPercent).
  void comStatus(const QString& text);
  // A text for the read/write dialog's status label alone (the identification's refusal).
  void dialogStatus(const QString& text);
  // The port's line settings, before each exchange ("9600,n,8,2").
  void lineSettings(const QString& settings);
  // The service window's stop box is to show or hide, ticked or not (see
  // modCommun::SetStopBoxTicked for the way back).
  void stopBox(bool visible, bool ticked);
  // The read/write dialog's stop box is to be made visible.
  void dialogStopBoxShown();
  // The link set the line rate to entry `index` of the rate list (modToolCom::kComBpsList).
  void comBpsChosen(int index);
  // The automatic port choice took this port (the main window shows "COM" and the number).
  void comPortChosen(int port);
  // The port dialog's OK stored this port (the service window captions its port button).
  void comPortStored(int port);
  // The identification refuses the radio: a message box with an exclamation icon.
  void radioRefused(const QString& text, const QString& title);
  // A write of the read/write dialog succeeded (the channel window may step to the next
  // imported serial number).
  void userWriteDone();
};

LinkEvents& linkEvents();
