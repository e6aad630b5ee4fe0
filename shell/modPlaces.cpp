#include "shell/modPlaces.h"

#include "platform/paths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace modPlaces {
namespace {

const QString kSettingsName = QStringLiteral("dravenk.def");

bool writableFolder(const QString& folder) {
  const QFileInfo info(folder);
  return info.isDir() && info.isWritable();
}

// A file the program may write: writable when present, or creatable in its folder.
bool writableFile(const QString& path) {
  const QFileInfo info(path);
  if (info.exists()) return info.isFile() && info.isWritable();
  return writableFolder(info.absolutePath());
}

}  // namespace

QString UserSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u'/' +
         kSettingsName;
}

QString UserDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/Data");
}

QString SettingsFile() {
  const QString shipped = platform::inProgramFolder(kSettingsName);
  return ChooseSettingsFile(shipped, UserSettingsFile(), writableFile(shipped));
}

QString ChooseSettingsFile(const QString& shipped, const QString& own, bool shippedWritable) {
  if (shippedWritable) return shipped;
  if (!QFileInfo::exists(own) && QFileInfo::exists(shipped)) {
    QDir().mkpath(QFileInfo(own).absolutePath());
    if (QFile::copy(shipped, own)) {
      // the copy keeps the shipped file's permissions, which may be read-only
      QFile::setPermissions(own, QFile::permissions(own) | QFile::ReadOwner | QFile::WriteOwner);
    } else {
      qWarning().noquote() << "settings: could not copy" << shipped << "to" << own;
    }
  }
  return own;
}

QString DataFolder() {
  const QString own = platform::inProgramFolder(QStringLiteral("Data"));
  const QFileInfo info(own);
  if (info.exists() ? (info.isDir() && info.isWritable()) : writableFolder(platform::programFolder()))
    return own;
  return UserDataFolder();
}

}  // namespace modPlaces
