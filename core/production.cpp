/*
 * Resolves the production folder from the settings or from the user's data folder, and creates it.
 */
#include "core/production.h"

#include "core/modMain.h"
#include "core/program.h"

#include <QDir>
#include <QStandardPaths>

namespace modProduction {

QString ProductionFolder(const QString& sub) {
  // The 260-character read buffer means at most 259 characters of the stored path count.
  QString base = modMain::ReadIniText(QStringLiteral("Config"), QStringLiteral("ProductionFolder"), QString(), 260, gstrDefFile).trimmed();
  if (base.isEmpty()) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty()) return {};
    base = data + QStringLiteral("/production");
  }
  const QString folder = QDir::cleanPath(sub.isEmpty() ? base : base + u'/' + sub);
  // mkpath also returns true when the folder already exists, so an empty result means only that it
  // could not be made.
  return QDir().mkpath(folder) ? folder : QString();
}

}  // namespace modProduction
