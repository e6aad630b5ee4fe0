// The transfer runner: one transfer at a time, and the busy state and the port given back however
// a transfer ends.
#include "link_bench.h"

#include "link/modCommun.h"
#include "link/protocol.h"
#include "link/transfer.h"
#include "platform/errortrap.h"
#include "platform/serialport.h"

namespace {

using Runner = RadioBench;
using Kind = modCommun::TransferKind;

TEST_F(Runner, OneTransferAtATimeAlsoBetweenItsSteps) {
  int inner = 0;
  bool runningBetweenSteps = false;
  const bool ran = modCommun::RunTransfer([&] {
    modCommun::ComProcSeq(helloScript());
    runningBetweenSteps = modCommun::TransferRunning();
    // a window's button pressed meanwhile starts nothing
    EXPECT_FALSE(modCommun::RunTransfer([&] { ++inner; }));
    modCommun::ComProcSeq(helloScript());
  });
  EXPECT_TRUE(ran);
  EXPECT_TRUE(runningBetweenSteps);
  EXPECT_EQ(inner, 0);
  EXPECT_EQ(radio.frameCount(protocol::kHello), 2);
  EXPECT_FALSE(modCommun::TransferRunning());

  // An error that ends a transfer ends it for the runner too.
  EXPECT_THROW(modCommun::RunTransfer([] { throw platform::RuntimeError(QStringLiteral("broken")); }),
               platform::RuntimeError);
  EXPECT_FALSE(modCommun::TransferRunning());
  EXPECT_TRUE(modCommun::RunTransfer([&] { ++inner; }));
  EXPECT_EQ(inner, 1);
}

TEST_F(Runner, AnErrorInAStepEndsItAsFailedWithThePortClosed) {
  QObject::connect(&linkEvents(), &LinkEvents::attemptStarted, &listener,
                   [](Kind) { throw platform::RuntimeError(QStringLiteral("a view went away")); });
  EXPECT_THROW(modCommun::ComReadFlash(modCommun::PageSet().set(50)), platform::RuntimeError);
  EXPECT_EQ(gintComBusy, 0);
  EXPECT_EQ(gintComErr, -1);
  EXPECT_FALSE(linkPort().PortOpen());
  EXPECT_EQ(seen.events, (QStringList{"ReadFlash started", "ReadFlash ended failed"}));
}

TEST_F(Runner, AStepAskedForWhileAnotherRunsFailsAtOnce) {
  int nestedResult = 0;
  QObject::connect(&linkEvents(), &LinkEvents::pageStarted, &listener, [&](Kind, int) {
    modCommun::ComProcSeq(helloScript());
    nestedResult = gintComErr;
  });
  modCommun::ComReadFlash(modCommun::PageSet().set(50));
  EXPECT_EQ(nestedResult, -1);
  EXPECT_EQ(gintComErr, 0);  // the running step goes on
  EXPECT_EQ(radio.frameCount(protocol::kHello), 1);
  EXPECT_EQ(seen.events, (QStringList{"ReadFlash started", "ReadFlash ended ok"}));
}

TEST_F(Runner, ThePortStaysLockedAgainstOthersFromTheFirstStepToTheLast) {
  // Another program (or a second copy of this one) tries to take the port between the steps.
  platform::SerialPort other;
  other.setResolver([this](int) { return radio.devicePath(); });
  auto othersTry = [&other] {
    const bool took = platform::runQuietly([&] { other.setPortOpen(true); });
    if (took) other.setPortOpen(false);
    return took;
  };
  QList<bool> takenBetweenSteps;
  const bool ran = modCommun::RunTransfer([&] {
    modCommun::ComProcSeq(helloScript());
    takenBetweenSteps << othersTry();
    modCommun::ComReadFlash(modCommun::PageSet().set(50));
    takenBetweenSteps << othersTry();
    modCommun::ComProcSeq(helloScript());
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(gintComErr, 0);
  EXPECT_EQ(takenBetweenSteps, (QList<bool>{false, false}));
  // Over: the port is closed and free again.
  EXPECT_FALSE(linkPort().PortOpen());
  EXPECT_TRUE(othersTry());

  // Steps outside a transfer each give the port back, and a transfer that ends by an error too.
  modCommun::ComProcSeq(helloScript());
  EXPECT_TRUE(othersTry());
  EXPECT_THROW(modCommun::RunTransfer([] {
                 modCommun::ComProcSeq(helloScript());
                 throw platform::RuntimeError(QStringLiteral("broken"));
               }),
               platform::RuntimeError);
  EXPECT_FALSE(linkPort().PortOpen());
  EXPECT_TRUE(othersTry());
}

}  // namespace
