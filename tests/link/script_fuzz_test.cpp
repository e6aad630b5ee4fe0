// The exchange-script interpreter on a fixed, seeded set of damaged and made-up scripts, run
// against the simulated radio: whatever the script, the attempt ends as a success or a
// failure, and a script that cannot be split into tokens is refused.
#include "link_bench.h"

#include "link/modCommun.h"
#include "support/fuzz.h"

namespace {

using ScriptFuzz = RadioBench;

TEST_F(ScriptFuzz, DamagedScriptsEndAsSuccessOrFailure) {
  const QByteArray hello = helloScript().toLatin1();
  QList<QByteArray> words = {"TX", "RX", "EN", "VA", "5A", "31", "00", "FF", "G1", "zz", " 1", "-1",
                             "+F", "T", "X", "\xC3\xA9", QByteArray("VA").repeated(40)};
  for (int i = 0; i < 4; ++i) words << gstrComTx.at(i).toLatin1() << gstrComRx.at(i).toLatin1();
  testing_support::Fuzzer fuzz(2000, words);
  gintComFast = -1;  // wake-up timing: a reply that does not come is given up quickly
  modCommun::OpenCom();
  ASSERT_EQ(gintOpenComErr, 0);

  int succeeded = 0;
  for (int n = 0; n < 120; ++n) {
    SCOPED_TRACE(n);
    QByteArray script;
    switch (n % 4) {
      case 0: script = fuzz.mutate(hello, fuzz.number(1, 3)); break;
      case 1: script = fuzz.sentence(fuzz.number(1, 12)); break;
      case 2: script = hello.repeated(fuzz.number(1, 3)) + fuzz.sentence(fuzz.number(0, 3)); break;
      default: script = QByteArray("TX") + fuzz.bytes(fuzz.number(0, 6)).toHex().toUpper() + fuzz.sentence(fuzz.number(0, 4)); break;
    }
    const QString text = QString::fromLatin1(script);
    modCommun::ConvComCode(text);
    gintComErr = 0;
    modCommun::ProtocolCom();
    EXPECT_TRUE(gintComErr == 0 || gintComErr == -1) << gintComErr;
    if (text.size() % 2 != 0) {
      EXPECT_EQ(gintComErr, -1) << "a script that does not split into tokens is refused";
    }
    if (gintComErr == 0) ++succeeded;
  }
  modCommun::CloseCom();
  EXPECT_GT(succeeded, 0);
}

}  // namespace
