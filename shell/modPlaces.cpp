#include "shell/modPlaces.h"

#include "platform/files.h"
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
    // The user's copy holds the access codes: it and its folder are the user's alone.
    QByteArray settings;
    platform::files::Refusal refusal;
    QString why;
    bool copied = platform::files::readWhole(shipped, settings, &refusal);
    if (!copied) {
      why = platform::files::describe(shipped, refusal);
    } else {
      copied = platform::files::makePrivateFolder(QFileInfo(own).absolutePath()) &&
               platform::files::saveWhole(own, settings, &refusal, QFile::ReadOwner | QFile::WriteOwner);
      if (!copied && refusal.kind != platform::files::Refusal::None)
        why = platform::files::describe(own, refusal);
    }
    if (!copied) {
      qWarning().noquote() << "settings: could not copy" << shipped << "to" << own
                           << (why.isEmpty() ? QString() : QStringLiteral("(") + why + u')');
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

bool MakeDataFolder(const QString& folder) {
  if (QFileInfo::exists(folder)) return true;
  // the user's own data are for the user's eyes; a Data folder in the program folder is made
  // as the program folder's owner set it up
  if (folder == UserDataFolder()) return platform::files::makePrivateFolder(folder);
  return QDir().mkpath(folder);
}

}  // namespace modPlaces
