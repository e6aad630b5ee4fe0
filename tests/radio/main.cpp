// Starts a simulated radio on a pseudo-terminal, prints the device path and every frame the
// radio receives and every key event it carries out, until interrupted.
//
//   simulated-radio [--rate 9600|19200] [--flash image.bin] [--quiet]
#include "simulated_radio.h"

#include "link/protocol.h"

#include <QFile>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {
// Set by the signal handler and polled by the main loop; being atomic, the handler's write is seen
// by the loop.
std::atomic<bool> gStop{false};
void onSignal(int) { gStop = true; }

// Unknown command bytes print as "no frame".
const char* commandName(std::uint8_t c) {
  switch (c) {
    case protocol::kHello: return "hello";
    case protocol::kModeEntry: return "mode entry";
    case protocol::kProgramPageWrite: return "program page write";
    case protocol::kProgramPageRead: return "program page read";
    case protocol::kMemoryRead: return "memory read";
    case protocol::kMemoryWrite: return "memory write";
    case protocol::kControl: return "control";
    case protocol::kDataPageWrite: return "data page write";
    case protocol::kDataPageRead: return "data page read";
    default: return "no frame";
  }
}

// Exit status 2 for bad arguments, apart from 1 for a bad image.
int usage() {
  std::fprintf(stderr, "usage: simulated-radio [--rate BAUD] [--flash IMAGE-64K.bin] [--quiet]\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  int rate = 0;
  const char* image = nullptr;
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    // A known option without its value, or any other argument, ends with usage. atoi gives 0 for
    // text that is not a number.
    if (!std::strcmp(argv[i], "--rate") && i + 1 < argc)
      rate = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--flash") && i + 1 < argc)
      image = argv[++i];
    else if (!std::strcmp(argv[i], "--quiet"))
      quiet = true;
    else
      return usage();
  }
  radio::SimulatedRadio radio;
  if (image) {
    QFile f(QString::fromLocal8Bit(image));
    // The image must be exactly 65,536 bytes; it is loaded at offset 0.
    if (!f.open(QIODevice::ReadOnly) || f.size() != 0x10000) {
      std::fprintf(stderr, "%s: not a 65,536-byte memory image\n", image);
      return 1;
    }
    radio.setFlash(0, f.readAll());
  }
  radio.setLineRate(rate);
  // Ctrl-C or SIGTERM only sets gStop; the loop notices within about 50 ms and main returns 0, so
  // the radio is destroyed normally.
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  // Only the device path goes to stdout, so a script can read it; the instructions go to stderr.
  // The flush below sends the path at once even when stdout is a pipe.
  std::printf("%s\n", radio.devicePath().toLocal8Bit().constData());
  std::fprintf(stderr,
               "Simulated radio ready. Put this into section [Config] of the settings file:\n"
               "  Device1=%s\n"
               "and choose COM1 in the program. Ctrl-C ends the radio.\n",
               radio.devicePath().toLocal8Bit().constData());
  std::fflush(stdout);
  // Counts of entries already printed; each pass prints only entries past them, so nothing is
  // printed twice.
  qsizetype shown = 0;
  qsizetype keysShown = 0;
  while (!gStop) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // With --quiet the loop only sleeps until a signal comes.
    if (quiet) continue;
    const auto frames = radio.frames();
    for (; shown < frames.size(); ++shown) {
      const radio::Frame& f = frames[shown];
      std::fprintf(stderr, "%8lld ms  %-18s %5lld bytes  %s\n", static_cast<long long>(f.atMs),
                   commandName(f.command), static_cast<long long>(f.bytes.size()),
                   f.answered ? "answered" : "no answer");
    }
    const auto keys = radio.keyEvents();
    for (; keysShown < keys.size(); ++keysShown) {
      const radio::KeyEvent& k = keys[keysShown];
      // Keypad events show one code; the others show the function key code and the PTT code, both
      // in hex.
      if (k.keypad)
        std::fprintf(stderr, "            key event: keypad key %02X\n", k.code);
      else
        std::fprintf(stderr, "            key event: function key %02X, PTT code %02X\n", k.code, k.ptt);
    }
  }
  return 0;
}
