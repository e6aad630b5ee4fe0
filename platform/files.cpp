#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace platform::files {
namespace {

Refusal::Kind kindOf(int error) {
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

bool refuse(Refusal* refusal, Refusal made) {
  if (refusal) *refusal = std::move(made);
  return false;
}

Refusal refusalOf(Refusal::Kind kind, const QString& system = QString()) {
  Refusal made;
  made.kind = kind;
  made.system = system;
  return made;
}

Refusal tooLarge(qint64 size, qint64 limit) {
  Refusal made = refusalOf(Refusal::TooLarge);
  made.size = size;
  made.limit = limit;
  return made;
}

}  // namespace

QString describe(const QString& path, const Refusal& refusal) {
  switch (refusal.kind) {
    case Refusal::None: return path;
    case Refusal::NotRegular: return path + QStringLiteral(": ") + notRegular();
    case Refusal::TooLarge:
      return path + QStringLiteral(": too large (%1 bytes; at most %2)").arg(refusal.size).arg(refusal.limit);
    default: return path + QStringLiteral(": ") + refusal.system;
  }
}

bool isNonRegular(const QString& path) {
  struct stat st{};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

bool openForReading(QFile& file, const QString& path, Refusal* refusal, qint64 maxBytes) {
  if (refusal) *refusal = Refusal{};
  // Looked at before opening, so that no device is opened just to be refused; and again on
  // the open descriptor, since the name may have changed meanwhile. O_NONBLOCK keeps the open
  // of a FIFO from waiting for a writer.
  if (isNonRegular(path)) return refuse(refusal, refusalOf(Refusal::NotRegular));
  const int fd = ::open(QFile::encodeName(path).constData(),
                        O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    return refuse(refusal, refusalOf(kindOf(error), systemError(error)));
  }
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return refuse(refusal, refusalOf(Refusal::NotRegular));
  }
  if (maxBytes >= 0 && st.st_size > maxBytes) {
    ::close(fd);
    return refuse(refusal, tooLarge(st.st_size, maxBytes));
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  file.setFileName(path);
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return refuse(refusal, refusalOf(Refusal::Other, file.errorString()));
  }
  return true;
}

bool readWhole(const QString& path, QByteArray& bytes, Refusal* refusal, qint64 maxBytes) {
  bytes.clear();
  QFile file;
  if (!openForReading(file, path, refusal, maxBytes)) return false;
  // One byte past the bound shows a file that grew after it was looked at.
  QByteArray read = maxBytes >= 0 ? file.read(maxBytes + 1) : file.readAll();
  if (file.error() != QFileDevice::NoError)
    return refuse(refusal, refusalOf(Refusal::Other, file.errorString()));
  if (maxBytes >= 0 && read.size() > maxBytes)
    return refuse(refusal, tooLarge(std::max<qint64>(read.size(), file.size()), maxBytes));
  bytes = std::move(read);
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

bool saveWhole(const QString& path, const QByteArray& bytes, Refusal* failure,
               QFileDevice::Permissions newFilePermissions) {
  if (isNonRegular(path)) return refuse(failure, refusalOf(Refusal::NotRegular));
  const bool isNew = !QFileInfo::exists(path);
  QSaveFile out(path);
  out.setDirectWriteFallback(false);
  // Unbuffered: every write reaches the system at once, so a full disk shows here and not
  // in commit(), which would rename an incomplete temporary file over the old one.
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return refuse(failure, refusalOf(Refusal::Other, out.errorString()));
  if (isNew && newFilePermissions) out.setPermissions(newFilePermissions);
  const auto abandon = [&](const QString& reason) {
    out.cancelWriting();
    return refuse(failure, refusalOf(Refusal::Other, reason));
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
  if (!out.commit()) return refuse(failure, refusalOf(Refusal::Other, out.errorString()));
  return true;
}

}  // namespace platform::files
