#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {
namespace {

bool fail(QString* why, const QString& path, const QString& reason) {
  if (why) *why = path + QStringLiteral(": ") + reason;
  return false;
}

Refusal refusalOf(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return Refusal::NoPermission;
    case ENOENT:
    case ENOTDIR: return Refusal::Missing;
    case EISDIR: return Refusal::NotRegular;
    default: return Refusal::Other;
  }
}

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString notRegular() { return QStringLiteral("not a regular file"); }

}  // namespace

bool isNonRegular(const QString& path) {
  struct stat st{};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

bool openForReading(QFile& file, const QString& path, QString* why, Refusal* refusal,
                    qint64 maxBytes) {
  const auto refuse = [&](Refusal kind, const QString& reason) {
    if (refusal) *refusal = kind;
    return fail(why, path, reason);
  };
  if (refusal) *refusal = Refusal::None;
  // Looked at before opening, so that no device is opened just to be refused; and again on
  // the open descriptor, since the name may have changed meanwhile. O_NONBLOCK keeps the open
  // of a FIFO from waiting for a writer.
  if (isNonRegular(path)) return refuse(Refusal::NotRegular, notRegular());
  const int fd = ::open(QFile::encodeName(path).constData(),
                        O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    return refuse(refusalOf(error), systemError(error));
  }
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return refuse(Refusal::NotRegular, notRegular());
  }
  if (maxBytes >= 0 && st.st_size > maxBytes) {
    ::close(fd);
    return refuse(Refusal::Other,
                  QStringLiteral("too large (%1 bytes; at most %2)").arg(st.st_size).arg(maxBytes));
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  file.setFileName(path);
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return refuse(Refusal::Other, file.errorString());
  }
  return true;
}

bool makePrivateFolder(const QString& folder) {
  const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
  // from the top down, so each folder made is made inside the one above it
  for (qsizetype at = clean.indexOf(u'/', 1); ; at = clean.indexOf(u'/', at + 1)) {
    const QString part = at < 0 ? clean : clean.left(at);
    const QByteArray name = QFile::encodeName(part);
    if (::mkdir(name.constData(), 0700) == 0) {
      // a umask may have taken the owner's own rights
      ::chmod(name.constData(), 0700);
    } else if (errno != EEXIST) {
      return false;
    }
    if (at < 0) break;
  }
  return QFileInfo(clean).isDir();
}

bool saveWhole(const QString& path, const QByteArray& bytes, QString* why,
               QFileDevice::Permissions newFilePermissions) {
  if (isNonRegular(path)) return fail(why, path, notRegular());
  const bool isNew = !QFileInfo::exists(path);
  QSaveFile out(path);
  out.setDirectWriteFallback(false);
  // Unbuffered: every write reaches the system at once, so a full disk shows here and not
  // in commit(), which would rename an incomplete temporary file over the old one.
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return fail(why, path, out.errorString());
  if (isNew && newFilePermissions) out.setPermissions(newFilePermissions);
  const auto abandon = [&](const QString& reason) {
    out.cancelWriting();
    return fail(why, path, reason);
  };
  for (qsizetype done = 0; done < bytes.size();) {
    const qint64 n = out.write(bytes.constData() + done, bytes.size() - done);
    if (n <= 0) return abandon(out.errorString());
    done += n;
  }
  if (!out.flush()) return abandon(out.errorString());
  // The file system may still refuse the data when it goes to the disk (delayed allocation,
  // network file systems): that too must fail before the rename.
  if (::fsync(out.handle()) != 0 && errno != EINVAL && errno != EROFS)
    return abandon(systemError(errno));
  if (!out.commit()) return fail(why, path, out.errorString());
  return true;
}

}  // namespace platform::files
