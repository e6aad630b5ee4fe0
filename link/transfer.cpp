#include "link/transfer.h"

#include "core/program.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/modToolCom.h"

#include <chrono>
#include <thread>

namespace modCommun {
namespace {

// How a kind of step runs its attempts and what it shows (UI text numbers; 0 shows nothing).
struct Rules {
  int showStopAfter;      // failed attempts after which the stop box shows (and a tick ends them)
  int retryTextAfter;     // failed attempts after which the retry text and the count show
  int retryText;
  int startText;          // shown once the port is open
  int okText, failText;   // the outcome; failText also when the port does not open
  bool openFailText;
  bool scriptRun;         // a script: the dialog's stop box too, a pause after the retry
                          // text, and a stop request fails every attempt
  bool pagePercent;       // the progress starts again from 0 once the port is open
};

Rules rulesOf(TransferKind kind) {
  switch (kind) {
    case TransferKind::Script: return {2, 5, 177, 0, 77, 78, false, true, false};
    case TransferKind::WriteFlash: return {2, 10, 168, 168, 169, 173, true, false, true};
    case TransferKind::ReadFlash: return {8, 5, 174, 174, 165, 166, true, false, true};
    case TransferKind::WriteInRam:
    case TransferKind::WriteExtRam: return {8, 10, 168, 168, 169, 173, true, false, false};
    case TransferKind::ReadInRam:
    case TransferKind::ReadExtRam: return {8, 10, 174, 174, 165, 166, true, false, false};
  }
  return {};
}

int gTransfers = 0;          // window transfers running (RunTransfer)
bool gStopBoxTicked = false;

void showStopBox(bool visible) { emit linkEvents().stopBox(visible, gStopBoxTicked); }

// gintComBusy is -1 while one lives.
class Busy {
 public:
  Busy() { gintComBusy = -1; }
  ~Busy() { gintComBusy = 0; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
};

// The end of a step's use of the port. Within a window's transfer the port stays open (and so
// locked against other programs) until the transfer ends; every exchange group discards what
// waits in the buffers before it sends, so the next step starts as on a freshly opened port.
void releasePort() {
  if (gTransfers == 0) CloseCom();
}

void closeStep() {
  gStopBoxTicked = false;
  showStopBox(false);
  DelayNms(1);
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  releasePort();
}

}  // namespace

bool TransferRunning() { return gintComBusy == -1 || gTransfers > 0; }

bool RunTransfer(const std::function<void()>& transfer) {
  if (TransferRunning()) return false;
  // The port, once a step has opened it, stays open to the transfer's end, however it ends.
  struct Claim {
    Claim() { ++gTransfers; }
    ~Claim() {
      if (--gTransfers == 0 && modToolCom::ComPort().PortOpen()) CloseCom();
    }
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
  } claim;
  transfer();
  return true;
}

void SetStopBoxTicked(bool ticked) { gStopBoxTicked = ticked; }
bool StopBoxTicked() { return gStopBoxTicked; }

void RunStep(TransferKind kind, const std::function<bool()>& attempt) {
  const Rules rules = rulesOf(kind);
  if (gintComBusy == -1) {  // one step at a time
    gintComErr = -1;
    return;
  }
  OpenCom();
  if (gintOpenComErr == -1) {
    gintComErr = -1;
    if (rules.openFailText) ShowComStatus(softFace(rules.failText));
    return;
  }
  gintComTry = 0;
  if (rules.pagePercent) gintComPercent = 0;
  showStopBox(false);
  const Busy busy;
  try {
    emit linkEvents().transferStarted(kind);
    if (rules.startText) ShowComStatus(softFace(rules.startText));
    for (;;) {
      bool ok = attempt();
      if (rules.scriptRun && gintStopCom == -1) ok = false;
      gintComErr = ok ? 0 : -1;
      if (ok) break;
      ++gintComTry;
      if (gintComTry > rules.showStopAfter) {
        showStopBox(true);
        if (rules.scriptRun) emit linkEvents().dialogStopBoxShown();
        if (gStopBoxTicked) break;
      }
      if (gintComTry > rules.retryTextAfter) {
        ShowComStatus(softFace(rules.retryText) + u' ' + QString::number(gintComTry));
        if (rules.scriptRun) DelayNms(10);
      }
      if (gintComTry >= 25) break;
    }
    closeStep();
    ShowComStatus(softFace(gintComErr == 0 ? rules.okText : rules.failText));
  } catch (...) {
    // An error of the program itself: the step ends as failed, its port closed, and the
    // error goes on to the caller's trap.
    gintComErr = -1;
    gStopBoxTicked = false;
    releasePort();
    emit linkEvents().transferEnded(kind, false);
    throw;
  }
  emit linkEvents().transferEnded(kind, gintComErr == 0);
}

}  // namespace modCommun
