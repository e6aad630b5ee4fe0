// Prints how long the refresh of the channel page takes for an image with 256 channels in use
// (target: under 20 ms), and how long loading a full image into the whole channel window takes:
// the channels and every option page with its lists and texts (target: under 50 ms).
#include "benchmarks/channel_window.h"
#include "core/bands.h"
#include "core/chdisplay.h"
#include "core/chtable.h"
#include "core/image.h"
#include "core/modAdjMode.h"
#include "core/program.h"
#include "editor/frmChMem.h"
#include "support/image_bytes.h"
#include "support/testing.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing_support::ProgramFolder folder;
  frmChMem* window = showChannelWindow(folder, 3);
  if (!window) return 1;
  frmChMem& w = *window;

  // 256 channels in band 400..520 MHz with tones, options and names.
  testing_support::useEveryChannel();
  const IicImage image = gbytIicDat;

  std::vector<double> ms;
  for (int run = 0; run < 21; ++run) {
    gbytIicDat = image;
    QElapsedTimer t;
    t.start();
    modChMem::SoftDisplay();
    ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    QApplication::processEvents();  // let the grid paint between runs
  }
  if (qEnvironmentVariableIsSet("BENCH_PARTS")) {
    QElapsedTimer t;
    gbytIicDat = image;
    t.start(); modChMem::ShowFreRange(); std::printf("ShowFreRange %.2f\n", t.nsecsElapsed() / 1e6);
    t.start(); modChMem::FreBandSol(2); modChMem::FreBandSol(3); std::printf("FreBandSol x2 %.2f\n", t.nsecsElapsed() / 1e6);
    t.start(); modChMem::IicDatToChInfo(); std::printf("decode %.2f\n", t.nsecsElapsed() / 1e6);
    t.start(); modChMem::ShowChTblGrid(); std::printf("grid %.2f\n", t.nsecsElapsed() / 1e6);
    t.start(); w.InitOpt(); std::printf("InitOpt %.2f\n", t.nsecsElapsed() / 1e6);
  }
  std::sort(ms.begin(), ms.end());
  std::printf("modChMem::SoftDisplay, 256 channels in use: median %.2f ms, best %.2f ms, worst %.2f ms (target < 20 ms)\n",
              ms[ms.size() / 2], ms.front(), ms.back());

  // A full image: the shipped defaults for every option, the 256 channels, and the lists and
  // texts filled (phone book, two-tone list, FM channels, auto-dial memories, messages).
  modAdjMode::ReadDatFile(folder.path(QStringLiteral("dhcpqec.def")));
  std::copy(image.begin() + 0xC800, image.begin() + 0xE000, gbytIicDat.begin() + 0xC800);
  std::copy(image.begin() + 0xE700, image.begin() + 0xE710, gbytIicDat.begin() + 0xE700);
  for (int e = 0; e < 25; ++e) {
    for (int i = 0; i < 16; ++i) gbytIicDat[static_cast<std::size_t>(0xE150 + 16 * e + i)] = static_cast<std::uint8_t>('0' + (e + i) % 10);
    for (int i = 0; i < 5; ++i) gbytIicDat[static_cast<std::size_t>(0xE2F0 + 8 * e + i)] = static_cast<std::uint8_t>((e + i) % 36);
    testing_support::putFrequency(gbytIicDat, 0xE650 + 4 * e, 8750000 + 50000 * e);
  }
  for (int n = 0; n < 32; ++n) {
    const std::uint8_t record[8] = {0x10, 0x27, 10, 0x98, 0x3A, 15, 5, 0x5A};
    std::copy(record, record + 8, gbytIicDat.begin() + 0xE400 + 8 * n);
  }
  for (int i = 0; i < 256; ++i) gbytIicDat[static_cast<std::size_t>(0xE000 + i)] = static_cast<std::uint8_t>('0' + i % 10);
  for (int i = 0; i < 32; ++i) {
    gbytIicDat[static_cast<std::size_t>(0xE610 + 2 * i)] = static_cast<std::uint8_t>('A' + i % 26);
    gbytIicDat[static_cast<std::size_t>(0xE611 + 2 * i)] = 0;
  }
  const IicImage full = gbytIicDat;
  std::vector<double> whole, options;
  for (int run = 0; run < 21; ++run) {
    gbytIicDat = full;
    QElapsedTimer t;
    t.start();
    modChMem::SoftDisplay();
    whole.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    QApplication::processEvents();
    t.start();
    w.InitOpt();
    options.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    QApplication::processEvents();
  }
  std::sort(whole.begin(), whole.end());
  std::sort(options.begin(), options.end());
  std::printf("whole channel window, full image (display and option loading): median %.2f ms, best %.2f ms, worst %.2f ms (target < 50 ms)\n",
              whole[whole.size() / 2], whole.front(), whole.back());
  std::printf("  of which the option loading (InitOpt): median %.2f ms\n", options[options.size() / 2]);
  return 0;
}
