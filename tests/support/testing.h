#pragma once
// Helpers shared by the tests.
#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QWidget;

namespace testing_support {

// A fresh folder for one test; it becomes the program folder while the object lives, so
// settings and data files of the test never touch the build's own copies.
class ProgramFolder {
 public:
  ProgramFolder();
  ~ProgramFolder();
  QString path(const QString& name = QString()) const;
  // Copies a shipped file from the build's program folder into this one.
  bool ship(const QString& name) const;

 private:
  QTemporaryDir dir_;
  QString shipped_;
};

QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& bytes);

// Collects what the program logs (qWarning and the like) while it lives.
class CapturedLog {
 public:
  CapturedLog();
  ~CapturedLog();
  QStringList messages() const;
  // Whether some message holds every one of the parts.
  bool has(const QStringList& parts) const;
};

// Whether a window's frame shows as much of itself on a screen's area as fits there: its top-left
// corner (the title bar) inside, and each of its edges inside unless the frame is larger than
// the area that way.
bool shownAsMuchAsFits(const QRect& frame, const QRect& area);

// Saves a picture of a window under <build>/screenshots/<name>.png and returns its path.
QString screenshot(QWidget& window, const QString& name);

}  // namespace testing_support
