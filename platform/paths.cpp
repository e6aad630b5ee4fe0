/*
 * Gives the program folder: the path set by setProgramFolder, cleaned, while it is not empty,
 * otherwise the executable's folder from Qt.
 */
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {
namespace {
QString gOverride;
}

QString programFolder() {
  if (!gOverride.isEmpty()) return gOverride;
  return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) { gOverride = QDir::cleanPath(folder); }

QString inProgramFolder(const QString& name) { return programFolder() + u'/' + name; }

}  // namespace platform
