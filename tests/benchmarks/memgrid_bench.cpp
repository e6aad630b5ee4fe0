// Prints how long the service window's Flash grid takes (medians of 21 runs):
//  - the refresh of the whole grid after a read (target: under 30 ms),
//  - the channel editor's refresh of 0xC800..0xDFFF after an edit (target: under 2 ms),
//  - the first change-marking scan of an image whose every byte changed (target: under 100 ms);
// each as the call itself (the grid is told; Qt paints the cells in view once, at its next
// pass) and with that repaint of the cells in view.
#include "core/image.h"
#include "core/modGridFlash.h"
#include "core/modMain.h"
#include "core/program.h"
#include "factory/frmMain.h"
#include "factory/memorygrid.h"
#include "support/testing.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

double median(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

double measure(const std::function<void()>& prepare, const std::function<void()>& work) {
  std::vector<double> ms;
  for (int run = 0; run < 21; ++run) {
    prepare();
    QElapsedTimer t;
    t.start();
    work();
    ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
  }
  return median(ms);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing_support::ProgramFolder folder;
  gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
  for (int n = 1; n <= 16; ++n)  // no port test touches a real device
    modMain::WriteIniDat(QStringLiteral("Config"), QStringLiteral("Device%1").arg(n),
                         folder.path(QStringLiteral("none-%1").arg(n)), gstrDefFile);
  frmMain::StartLink();  // the start-up's part: the window follows the Flash grid's notices
  frmMain& w = frmMain::get();
  w.show();
  QApplication::processEvents();
  auto repaint = [&w] {
    w.vsfgGridFlash->viewport()->repaint();
    QApplication::processEvents();
  };
  auto fillImage = [](std::uint8_t seed) {
    for (int a = 0; a < kImageSize; ++a) gbytIicDat[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(a * 7 + seed);
  };

  std::uint8_t seed = 0;
  auto both = [&](const std::function<void()>& prepare, const std::function<void()>& work) {
    const double call = measure(prepare, [&] {
      work();
      QApplication::processEvents();
    });
    const double painted = measure(prepare, [&] {
      work();
      repaint();
    });
    return std::pair{call, painted};
  };
  const auto whole = both([&] { fillImage(++seed); }, [] { modGridFlash::IicDatToFlashGrid(0, 0xFFFF); });
  w.vsfgGridFlash->ShowCell(memorygrid::rowOf(0xC800));
  const auto channels = both([&] { fillImage(++seed); }, [] { modGridFlash::IicDatToFlashGrid(0xC800, 0xDFFF); });
  const auto marking = both(
      [] {
        modGridFlash::gbytIicDatShow.fill(0);
        gbytIicDat.fill(0xFF);
      },
      [] { modGridFlash::ShowIicDatChange(); });

  std::printf("Flash grid refresh after a read, whole image: median %.3f ms, %.3f ms with the repaint (target < 30 ms)\n",
              whole.first, whole.second);
  std::printf("Flash grid refresh of 0xC800..0xDFFF after an edit: median %.3f ms, %.3f ms with the repaint (target < 2 ms)\n",
              channels.first, channels.second);
  std::printf("First change-marking scan, every byte changed: median %.3f ms, %.3f ms with the repaint (target < 100 ms)\n",
              marking.first, marking.second);
  frmMain::FollowLink(false);
  frmMain::unload();
  return 0;
}
