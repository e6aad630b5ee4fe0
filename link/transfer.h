#pragma once
// The transfer runner: one transfer at a time, and the attempt loop every link step shares.
//
// A window starts every transfer through RunTransfer, whether it is one link step (a page
// button of the service window) or a sequence of them (the whole-radio read):
//
//   modCommun::RunTransfer([] { modCommun::ComReadFlash(pages); });
//
// RunTransfer refuses (and runs nothing) while a transfer runs, and TransferRunning() is true
// for as long as the transfer runs, also between its link steps; it ends however the transfer
// ends, an error included. The port that the transfer's first step opens stays open, and so
// locked against another program (a second copy of this one included), until the transfer
// has ended: its steps do not close it between them. The link's own procedures run their
// steps through RunStep.
#include "link/linkevents.h"

#include <functional>

namespace modCommun {

// A transfer runs: a window's (RunTransfer) or a link step (gintComBusy -1).
bool TransferRunning();

// Runs transfer unless a transfer runs already; true when it ran.
bool RunTransfer(const std::function<void()>& transfer);

// The service window's stop box as the link sees it: the window passes the user's ticks on;
// while a step runs a ticked box ends its waits and, once the box shows, its attempts. Each
// step ends with the box unticked and hidden.
void SetStopBoxTicked(bool ticked);
bool StopBoxTicked();

// One link step of the given kind, with the kind's rules (when the stop box shows, when the
// retry text shows, the status texts):
//  - opens the port; when it does not open, gintComErr is -1, the kind's failure text shows
//    (scripts show none) and nothing more happens;
//  - gintComBusy is -1 from then to the end of the step, however it ends (an error thrown
//    from an attempt also closes the port and ends the step as failed before it passes on);
//  - runs attempt() until one succeeds (returns true), the ticked stop box ends the attempts
//    or 25 attempts have failed; gintComTry counts the failed ones;
//  - closes the port (within a window's transfer: leaves it open for the next step), shows
//    the outcome and leaves it in gintComErr (0 or -1).
// A step asked for while another runs fails at once (gintComErr -1).
void RunStep(TransferKind kind, const std::function<bool()>& attempt);

}  // namespace modCommun
