// Prints how long the first showing of each page of the channel window takes, from choosing its
// tab to the page painted (target: under 30 ms each). Each showing is measured in a new process,
// started the way the start-up leaves the window (the template loaded, the window shown), so
// it is the page's first showing.
//
//   bench_option_pages [runs]   (default 7 per page)
#include "core/program.h"
#include "editor/frmChMem.h"
#include "support/testing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One first showing of page `page`, in this process: prints the milliseconds.
int showPage(int argc, char** argv, int page) {
  QApplication app(argc, argv);
  testing_support::ProgramFolder folder;
  if (!folder.ship(QStringLiteral("dravenk.def")) || !folder.ship(QStringLiteral("dhcpqec.def"))) {
    std::fprintf(stderr, "dravenk.def or dhcpqec.def not found beside the program\n");
    return 1;
  }
  gstrDefFile = folder.path(QStringLiteral("dravenk.def"));
  gintLanguage = 3;
  frmChMem& w = frmChMem::get();
  w.InitChMem();
  w.resize(880, 600);  // the channel window maximised in the main window of the design size
  w.show();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  w.repaint();
  QElapsedTimer t;
  t.start();
  w.sstabSetMode->setCurrentIndex(page);
  QApplication::processEvents();
  w.repaint();
  std::printf("%.3f\n", t.nsecsElapsed() / 1e6);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 3 && QByteArray(argv[1]) == "--page") return showPage(1, argv, QByteArray(argv[2]).toInt());

  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
  bool withinTarget = true;
  for (int page = 1; page <= 4; ++page) {
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
      QProcess child;
      child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--page"), QString::number(page)});
      if (!child.waitForFinished(30000) || child.exitCode() != 0) {
        std::fprintf(stderr, "page %d failed: %s\n", page, child.readAllStandardError().constData());
        return 1;
      }
      ms.push_back(child.readAllStandardOutput().trimmed().toDouble());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("page %d, first showing: minimum %.1f ms, median %.1f ms, worst %.1f ms (target under 30 ms)\n", page,
                ms.front(), ms[ms.size() / 2], ms.back());
    withinTarget = withinTarget && ms[ms.size() / 2] < 30;
  }
  std::printf("every page's first showing within 30 ms (median): %s\n", withinTarget ? "yes" : "no");
  return 0;
}
