/*
 * Test helpers: a temporary folder that stands in as the program folder, whole-file reading and
 * writing, capture of Qt log messages through a shared list, screenshots, and a check of how a
 * window frame fits a screen area.
 */
#include "testing.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

namespace testing_support {

ProgramFolder::ProgramFolder() : shipped_(QCoreApplication::applicationDirPath()) {
  // shipped_ was taken before this call, so ship() still copies from the build's own folder.
  platform::setProgramFolder(dir_.path());
}

ProgramFolder::~ProgramFolder() { platform::setProgramFolder(QString()); }

QString ProgramFolder::path(const QString& name) const {
  return name.isEmpty() ? dir_.path() : dir_.filePath(name);
}

bool ProgramFolder::ship(const QString& name) const {
  // QFile::copy refuses to overwrite, so shipping a name twice returns false.
  return QFile::copy(shipped_ + u'/' + name, path(name));
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  // A file that cannot be opened reads as empty, just like an empty file.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

namespace {

QStringList gLog;
QtMessageHandler gLogBefore = nullptr;

void collect(QtMsgType, const QMessageLogContext&, const QString& message) { gLog << message; }

}  // namespace

CapturedLog::CapturedLog() {
  gLog.clear();
  // The previous handler is kept so the destructor can put it back.
  gLogBefore = qInstallMessageHandler(collect);
}

CapturedLog::~CapturedLog() { qInstallMessageHandler(gLogBefore); }

QStringList CapturedLog::messages() const { return gLog; }

bool CapturedLog::has(const QStringList& parts) const {
  for (const QString& m : gLog) {
    bool all = true;
    // An empty parts list matches any message, but nothing when no message was logged.
    for (const QString& p : parts) all = all && m.contains(p);
    if (all) return true;
  }
  return false;
}

QString screenshot(QWidget& window, const QString& name) {
  const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
  QDir().mkpath(folder);
  const QString file = QDir::cleanPath(folder + u'/' + name + QStringLiteral(".png"));
  window.grab().save(file);
  return file;
}

bool shownAsMuchAsFits(const QRect& frame, const QRect& area) {
  // With area 0,0 1920x1080, a frame at 100,100 that is 2000 wide passes, its right edge excused;
  // one 1900 wide ends at x 1999 past 1919 and fails.
  return area.contains(frame.topLeft()) && (frame.width() > area.width() || frame.right() <= area.right()) &&
         (frame.height() > area.height() || frame.bottom() <= area.bottom());
}

}  // namespace testing_support
