/*
 * Makes each kind of file refusal for real at a path and takes it away again, hands one to the
 * next file dialog once the dialog has taken the path, and gives the reason text a test expects
 * the user to read. The constructor sets made_ for the kind it builds; the destructor hands back
 * root's rights before it removes the path.
 */
#include "refused_files.h"

#include "dialogs.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace testing_support {

std::string nameOf(FileRefusal kind) {
  switch (kind) {
    case FileRefusal::NotRegular: return "NotRegular";
    case FileRefusal::NoPermission: return "NoPermission";
    case FileRefusal::Missing: return "Missing";
    case FileRefusal::TooLarge: return "TooLarge";
    case FileRefusal::Other: return "Other";
  }
  return "?";
}

RefusedFile::RefusedFile(FileRefusal kind, const QString& path, const QByteArray& content, qint64 size)
    : kind_(kind), path_(path) {
  // Whatever was at path goes first, so each kind starts from nothing; Missing counts as made only
  // if nothing is left there.
  QFile::remove(path);
  switch (kind) {
    case FileRefusal::NotRegular: made_ = fifo_.emplace(path).made(); break;
    case FileRefusal::NoPermission: {
      QFile file(path);
      made_ = file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
      file.close();
      // An empty permission set takes every right away, but root could still read the file, so the
      // case is made only where an ordinary user's rights can be taken.
      made_ = made_ && file.setPermissions({}) && canMake(kind);
      break;
    }
    case FileRefusal::Missing: made_ = !QFile::exists(path); break;
    case FileRefusal::TooLarge: {
      QFile file(path);
      // The content is written first; resize then lengthens the file to size bytes.
      made_ = file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.resize(size);
      break;
    }
    case FileRefusal::Other:
      // opening it fails with "too many levels of symbolic links"
      made_ = ::symlink(QFile::encodeName(path).constData(), QFile::encodeName(path).constData()) == 0;
      break;
  }
}

bool RefusedFile::canMake(FileRefusal kind) {
  // A temporary OrdinaryUser is built and dropped at once, only to learn whether the switch works
  // here.
  return kind != FileRefusal::NoPermission || OrdinaryUser().active();
}

void RefusedFile::actAsUser() {
  // Only NoPermission needs another user; a second call keeps the switch already made.
  if (kind_ == FileRefusal::NoPermission && !user_) user_.emplace();
}

RefusedFile::~RefusedFile() {
  // Root's rights come back before the FIFO is dropped and the path is unlinked.
  user_.reset();
  fifo_.reset();
  ::unlink(QFile::encodeName(path_).constData());
}

void answerFileDialogRefused(const QString& path, std::optional<RefusedFile>& refused, FileRefusal kind,
                             const QByteArray& content, qint64 size) {
  // path, content and size are copied because the lambda runs later; refused is held by reference
  // and must outlive the dialog.
  answerFileDialog(path, [&refused, kind, path, content, size] {
    refused.emplace(kind, path, content, size);
    refused->actAsUser();
  });
}

QString reasonText(FileRefusal kind, int language, qint64 size, qint64 limit) {
  const auto pick = [language](const char* chs, const char* cht, const char* eng) {
    const std::array<const char*, 3> texts{chs, cht, eng};
    // Languages 1..3 become indexes 0..2; any other language makes at() throw std::out_of_range.
    return QString::fromUtf8(texts.at(static_cast<std::size_t>(language - 1)));
  };
  switch (kind) {
    case FileRefusal::NotRegular:
      return pick("它不是普通文件，而是文件夹、管道或设备。", "它不是一般檔案，而是資料夾、管道或裝置。",
                  "It is not a regular file but a folder, a pipe or a device.");
    case FileRefusal::NoPermission:
      return pick("您没有读取此文件的权限。", "您沒有讀取此檔案的權限。", "You have no permission to read it.");
    case FileRefusal::Missing: return pick("文件不存在。", "檔案不存在。", "It does not exist.");
    case FileRefusal::TooLarge:
      return pick("文件太大（%1 字节），此类文件最多 %2 字节。", "檔案太大（%1 位元組），此類檔案最多 %2 位元組。",
                  "It is too large (%1 bytes; a file of this kind has at most %2).")
          .arg(size)
          .arg(limit);
    case FileRefusal::Other:
      return pick("系统报告：%1", "系統回報：%1", "The system reports: %1")
          .arg(QString::fromLocal8Bit(std::strerror(ELOOP)));
  }
  return QString();
}

}  // namespace testing_support
