// Start-up benchmark: starts the program headless several times, each time as a new process
// in a program folder of its own, and prints the time from the process start to the main
// window shown (start-up window gone) and the peak memory of the started program.
//
//   startup_benchmark [runs]      (default 7)
//
// Each run starts this program again with "--once"; that process runs the real start-up and
// prints the monotonic clock at the moment the main window is shown, and its peak resident
// memory.
#include "platform/ini.h"
#include "platform/paths.h"
#include "shell/frmSplash.h"
#include "shell/mdifrmMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

long long monotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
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
  QTimer poll;
  poll.setInterval(1);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!mdifrmMain::loaded() || !mdifrmMain::get().isVisible() || frmSplash::loaded()) return;
    const long long shown = monotonicNs();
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

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && QByteArray(argv[1]) == "--once") return runOnce(1, argv, QString::fromLocal8Bit(argv[2]));

  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
  const QString built = QCoreApplication::applicationDirPath();

  std::vector<double> startMs, peakMb;
  for (int run = 0; run < runs; ++run) {
    QTemporaryDir folder;
    if (!copyShipped(built, folder.path())) {
      std::fprintf(stderr, "cannot copy the shipped files\n");
      return 1;
    }
    // the shipped settings past their first run, English, and ports that are missing devices
    // (the port test then tries all sixteen, as on a computer without the radio's cable)
    const QString settings = folder.filePath(QStringLiteral("dravenk.def"));
    platform::ini::writeString(settings, QStringLiteral("Setting"), QStringLiteral("FirRun"), QStringLiteral("0"));
    platform::ini::writeString(settings, QStringLiteral("Setting"), QStringLiteral("Language"), QStringLiteral("3"));
    for (int port = 1; port <= 16; ++port)
      platform::ini::writeString(settings, QStringLiteral("Config"), QStringLiteral("Device%1").arg(port),
                                 folder.filePath(QStringLiteral("nodevice%1").arg(port)));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), folder.filePath(QStringLiteral("home")));
    child.setProcessEnvironment(env);
    const long long started = monotonicNs();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--once"), folder.path()});
    if (!child.waitForFinished(30000) || child.exitCode() != 0) {
      std::fprintf(stderr, "run %d failed: %s\n", run + 1, child.readAllStandardError().constData());
      return 1;
    }
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 2) {
      std::fprintf(stderr, "run %d printed nothing usable\n", run + 1);
      return 1;
    }
    startMs.push_back((figures[0].toLongLong() - started) / 1e6);
    peakMb.push_back(figures[1].toLong() / 1024.0);
    std::printf("run %d: start to main window %.1f ms, peak memory %.1f MB\n", run + 1,
                startMs.back(), peakMb.back());
  }
  std::printf("start to main window: median %.1f ms, worst %.1f ms (target under 500 ms)\n",
              median(startMs), *std::max_element(startMs.begin(), startMs.end()));
  std::printf("peak memory: median %.1f MB, worst %.1f MB (target under 100 MB)\n",
              median(peakMb), *std::max_element(peakMb.begin(), peakMb.end()));
  return 0;
}
