// Start-up benchmark: starts the program headless several times, each time as a new process
// in a program folder of its own, and prints the time from the process start to the main
// window shown (start-up window gone) and the peak memory of the started program. Beside each
// start it starts a bare Qt main window with an MDI area holding one maximised table, the same
// way, so the figures show how far the program's start is from what Qt itself needs.
//
//   startup_benchmark [runs]            (default 15)
//   startup_benchmark --prepare <folder>  (a program folder to profile "--once <folder>" in)
//
// Each run starts this program again with "--bare" (the bare window), then with "--once" (the
// real start-up), so the two alternate; that process prints the monotonic clock at the moment
// its main window is shown, and its peak resident memory. On a busy machine the minimum is the
// figure to compare. Under callgrind ("valgrind --tool=callgrind startup_benchmark --once
// <folder>", or "--bare") the counts are dumped when the main window is shown, so the first
// dump holds the start alone.
#include "platform/ini.h"
#include "platform/paths.h"
#include "shell/frmSplash.h"
#include "shell/mdifrmMain.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

long long monotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Polls every millisecond until shown() holds, then prints the clock of that moment and the
// peak memory once the first paint has happened, and ends the event loop.
int reportWhenShown(const std::function<bool()>& shownNow) {
  QTimer poll;
  poll.setInterval(1);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!shownNow()) return;
    const long long shown = monotonicNs();
#ifdef CALLGRIND_DUMP_STATS_AT
    CALLGRIND_DUMP_STATS_AT("main window shown");
#endif
    poll.stop();
    // let the first paint happen, then report
    QTimer::singleShot(50, [shown] {
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      std::printf("%lld %ld\n", shown, usage.ru_maxrss);
      std::fflush(stdout);
      QCoreApplication::exit(0);
    });
  });
  poll.start();
  QTimer::singleShot(20000, [] { QCoreApplication::exit(2); });
  return QApplication::exec();
}

// One start, in this process: the program folder is the folder given.
int runOnce(int argc, char** argv, const QString& folder) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Talvex"));
  platform::setProgramFolder(folder);
  frmSplash& splash = frmSplash::get();
  if (splash.EndsProgram()) {
    std::fprintf(stderr, "the start ended at the first-run check\n");
    return 1;
  }
  splash.show();
  return reportWhenShown(
      [] { return mdifrmMain::loaded() && mdifrmMain::get().isVisible() && !frmSplash::loaded(); });
}

// The bare window: a Qt main window whose MDI area holds one maximised table of 256 rows.
int runBare(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  auto* area = new QMdiArea;
  window.setCentralWidget(area);
  auto* table = new QTableWidget(256, 9);
  QMdiSubWindow* sub = area->addSubWindow(table);
  sub->showMaximized();
  window.resize(880, 640);
  window.show();
  return reportWhenShown([&window] { return window.isVisible(); });
}

bool copyShipped(const QString& from, const QString& to) {
  for (const char* name : {"dravenk.def", "dhcpqec.def", "DefRadioSet.def", "Norvy_CHS_3.jpg",
                           "Norvy_CHT_3.jpg", "Norvy_ENG_3.jpg"}) {
    const QString n = QString::fromLatin1(name);
    if (QFile::exists(from + u'/' + n) && !QFile::copy(from + u'/' + n, to + u'/' + n)) return false;
  }
  return true;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double minimum(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

// Starts this program again with the arguments given and the environment of a run; returns
// false when it failed or printed nothing usable, else the time from the start to the window
// shown and the peak memory.
bool startChild(const QStringList& arguments, const QString& home, double& ms, double& mb) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("HOME"), home);
  child.setProcessEnvironment(env);
  const long long started = monotonicNs();
  child.start(QCoreApplication::applicationFilePath(), arguments);
  if (!child.waitForFinished(30000) || child.exitCode() != 0) {
    std::fprintf(stderr, "%s failed: %s\n", qPrintable(arguments.first()), child.readAllStandardError().constData());
    return false;
  }
  const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
  if (figures.size() != 2) {
    std::fprintf(stderr, "%s printed nothing usable\n", qPrintable(arguments.first()));
    return false;
  }
  ms = (figures[0].toLongLong() - started) / 1e6;
  mb = figures[1].toLong() / 1024.0;
  return true;
}

// A program folder for one start: the shipped files, the settings past their first run,
// English, and ports that are missing devices (the port test then tries all sixteen, as on a
// computer without the radio's cable).
bool prepareFolder(const QString& built, const QString& path) {
  if (!copyShipped(built, path)) {
    std::fprintf(stderr, "cannot copy the shipped files\n");
    return false;
  }
  const QString settings = path + QStringLiteral("/dravenk.def");
  platform::ini::writeString(settings, QStringLiteral("Setting"), QStringLiteral("FirRun"), QStringLiteral("0"));
  platform::ini::writeString(settings, QStringLiteral("Setting"), QStringLiteral("Language"), QStringLiteral("3"));
  for (int port = 1; port <= 16; ++port)
    platform::ini::writeString(settings, QStringLiteral("Config"), QStringLiteral("Device%1").arg(port),
                               path + QStringLiteral("/nodevice%1").arg(port));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && QByteArray(argv[1]) == "--once") return runOnce(1, argv, QString::fromLocal8Bit(argv[2]));
  if (argc == 2 && QByteArray(argv[1]) == "--bare") return runBare(1, argv);
  if (argc == 3 && QByteArray(argv[1]) == "--prepare") {
    // a folder for profiling one start by hand: startup_benchmark --once <folder>
    QCoreApplication app(argc, argv);
    return prepareFolder(QCoreApplication::applicationDirPath(), QString::fromLocal8Bit(argv[2])) ? 0 : 1;
  }

  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 15;
  const QString built = QCoreApplication::applicationDirPath();

  std::vector<double> startMs, peakMb, bareStartMs;
  for (int run = 0; run < runs; ++run) {
    QTemporaryDir folder;
    if (!prepareFolder(built, folder.path())) return 1;
    const QString home = folder.filePath(QStringLiteral("home"));
    double ms = 0, mb = 0, bareMs = 0, bareMb = 0;
    if (!startChild({QStringLiteral("--bare")}, home, bareMs, bareMb) ||
        !startChild({QStringLiteral("--once"), folder.path()}, home, ms, mb))
      return 1;
    startMs.push_back(ms);
    peakMb.push_back(mb);
    bareStartMs.push_back(bareMs);
    std::printf("run %d: start to main window %.1f ms (bare window %.1f ms), peak memory %.1f MB\n", run + 1,
                ms, bareMs, mb);
  }
  std::printf("start to main window: minimum %.1f ms, median %.1f ms, worst %.1f ms (target under 500 ms)\n",
              minimum(startMs), median(startMs), *std::max_element(startMs.begin(), startMs.end()));
  std::printf("bare Qt main window with an MDI area: minimum %.1f ms, median %.1f ms\n", minimum(bareStartMs),
              median(bareStartMs));
  std::printf("ratio to the bare window: minimum %.2f, median %.2f (target at most 2.0)\n",
              minimum(startMs) / minimum(bareStartMs), median(startMs) / median(bareStartMs));
  std::printf("peak memory: median %.1f MB, worst %.1f MB (target under 100 MB)\n",
              median(peakMb), *std::max_element(peakMb.begin(), peakMb.end()));
  return 0;
}
