// A Qt plug-in that the install test loads into the installed program (environment variables
// QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS=talvexprobe), so the program itself carries nothing
// for tests. Once the program's main window is on the screen, it writes into the folder named
// by TALVEX_PROBE_OUT the list of windows shown (windows.txt: class and title, one per line)
// and a picture of the main window (main.png), then ends the program.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGenericPlugin>
#include <QMainWindow>
#include <QTimer>

#include <algorithm>

namespace {

class Probe : public QObject {
 public:
  Probe() {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] { look(); });
    timer->start(100);
  }

 private:
  void look() {
    QMainWindow* main = nullptr;
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      shown.append(w);
      if (auto* m = qobject_cast<QMainWindow*>(w)) main = m;
    }
    // the main window's start-up ends with the start-up window gone
    const bool starting = std::any_of(
        shown.begin(), shown.end(), [](QWidget* w) { return w->windowType() == Qt::SplashScreen; });
    if (!main || starting) return;
    const QDir out(qEnvironmentVariable("TALVEX_PROBE_OUT"));
    QFile list(out.filePath(QStringLiteral("windows.txt")));
    if (list.open(QIODevice::WriteOnly)) {
      for (QWidget* w : shown)
        list.write(QStringLiteral("%1\t%2\n")
                       .arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle())
                       .toUtf8());
    }
    main->grab().save(out.filePath(QStringLiteral("main.png")));
    QCoreApplication::exit(0);
  }
};

class ProbePlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "window_probe.json")

 public:
  QObject* create(const QString&, const QString&) override { return new Probe; }
};

}  // namespace

#include "window_probe.moc"
