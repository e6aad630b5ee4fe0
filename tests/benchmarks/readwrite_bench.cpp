// Prints how long a whole-radio read and a whole-radio write take against the simulated radio
// pacing its line at 9600 baud 8N2, each divided by the line time of the bytes that crossed
// the line (11 bits a byte). Target: both ratios under 1.10.
#include "core/image.h"
#include "link/linkvalues.h"
#include "link/modCommun.h"
#include "link/modEncode.h"
#include "link/modToolCom.h"
#include "link/wholeradio.h"
#include "support/testing.h"

#include "link_bench.h"
#include "simulated_radio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>

namespace {

constexpr int kBaud = 9600;

struct Figures {
  double seconds = 0, lineSeconds = 0;
  qint64 bytes = 0;
  bool ok = false;
};

template <class Run>
Figures measure(radio::SimulatedRadio& radio, Run run) {
  radio.clearLog();
  QElapsedTimer clock;
  clock.start();
  run();
  Figures f;
  f.seconds = clock.nsecsElapsed() / 1e9;
  f.ok = gintComErr == 0;
  for (const radio::Frame& frame : radio.frames()) f.bytes += frame.bytes.size();
  f.bytes += radio.repliedBytes();
  f.lineSeconds = f.bytes * 11.0 / kBaud;
  return f;
}

void print(const char* what, const Figures& f) {
  std::printf("%-20s %s  %7lld bytes  line %6.2f s  took %6.2f s  ratio %.3f\n", what, f.ok ? "ok    " : "FAILED",
              static_cast<long long>(f.bytes), f.lineSeconds, f.seconds, f.seconds / f.lineSeconds);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing_support::ProgramFolder folder;
  radio::SimulatedRadio radio;
  LinkRecord seen;
  gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
  pointPorts(folder, radio.devicePath());
  gintComPort = 1;
  useEnglishLinkTexts();
  modEncode::InitFlashCodeTbl();
  modCommun::InitComCode();
  modToolCom::SetComBps(6);

  QByteArray flash(kImageSize, 0);
  for (char& b : flash) b = static_cast<char>(QRandomGenerator::global()->bounded(256));
  radio.setFlash(0, flash);
  radio.setLineRate(kBaud);
  gintUserCom = -1;
  gintAutoUpdate = 0;

  std::printf("whole-radio transfers at %d baud 8N2 (target ratio under 1.10)\n", kBaud);
  print("read (user)", measure(radio, [] { modWholeRadio::Read(); }));
  print("write (user)", measure(radio, [] { static_cast<void>(modWholeRadio::Write()); }));  // its time alone
  return 0;
}
