#pragma once
// Puts the radio link's program-wide values back as the start-up leaves them (port 1, nothing
// running, no stop request, the link's port closed, no port failures remembered), so a test
// starts from them also when an earlier test of the same program changed them.
#include "link/linkvalues.h"
#include "link/modToolCom.h"
#include "link/transfer.h"

namespace testing_support {

inline void resetLinkValues() {
  if (modToolCom::ComPort().PortOpen()) modToolCom::ComPort().setPortOpen(false);
  gintComPort = 1;
  gintOpenComErr = -1;
  gintComPortState.fill(0);
  for (int p = 1; p <= 16; ++p) modToolCom::SetComPortFailure(p, QString());
  gintComBpsIdx = 6;
  gstrComBps = QStringLiteral("9600");
  gintStopCom = 0;
  gintComBusy = 0;
  gintComErr = 0;
  gintComTry = 0;
  gintComFast = 0;
  gintComPercent = 0;
  gintNoShowPercent = 0;
  gintSpecialFlagFF = 0;
  gintUserCom = 0;
  gintCommunBusy = 0;
  gintAutoUpdate = 0;
  gintPortDialogCancel = 0;
  modCommun::SetStopBoxTicked(false);
}

}  // namespace testing_support
