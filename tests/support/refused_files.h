#pragma once
// The refusals a reader of a file the user names must tell, made for real at a path: what is
// there is no regular file (a FIFO), may not be read, is missing, is larger than the reader
// takes, or fails another way (a symbolic link that leads to itself); and the reason the user
// reads for each, in each UI language.
#include "filesystem_faults.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>

namespace testing_support {

enum class FileRefusal { NotRegular, NoPermission, Missing, TooLarge, Other };
inline constexpr FileRefusal kFileRefusals[] = {FileRefusal::NotRegular, FileRefusal::NoPermission,
                                                FileRefusal::Missing, FileRefusal::TooLarge, FileRefusal::Other};
std::string nameOf(FileRefusal kind);
inline void PrintTo(FileRefusal kind, std::ostream* os) { *os << nameOf(kind); }

// Makes the refusal at path while it lives, in place of what was there, and takes it away at
// the end. NoPermission: a file of content with no rights; TooLarge: content, then nothing
// (sparse: no room taken) up to size bytes.
class RefusedFile {
 public:
  RefusedFile(FileRefusal kind, const QString& path, const QByteArray& content = QByteArray(), qint64 size = 0);
  ~RefusedFile();
  RefusedFile(const RefusedFile&) = delete;
  RefusedFile& operator=(const RefusedFile&) = delete;
  // Whether the refusal can be made here: NoPermission needs an ordinary user's rights.
  static bool canMake(FileRefusal kind);
  // False when the refusal could not be made (the case should be passed over).
  bool made() const { return made_; }
  // From here on, while the object lives, the process meets the refusal as a user does: for
  // NoPermission with an ordinary user's rights, since root may read any file.
  void actAsUser();
  // Runs read as a user meets the refusal.
  template <class Read>
  void read(Read&& read) {
    actAsUser();
    read();
    user_.reset();
  }

 private:
  FileRefusal kind_;
  QString path_;
  bool made_ = false;
  std::optional<Fifo> fifo_;
  std::optional<OrdinaryUser> user_;
};

// The cases of a table of refusals x UI languages: run(kind, language) for every kind not left
// out that can be made here, in each language (1, 2, 3), traced by name.
template <class Run>
void forEachRefusal(std::initializer_list<FileRefusal> leftOut, Run&& run) {
  for (const FileRefusal kind : kFileRefusals) {
    if (std::find(leftOut.begin(), leftOut.end(), kind) != leftOut.end() || !RefusedFile::canMake(kind)) continue;
    for (const int language : {1, 2, 3}) {
      SCOPED_TRACE(nameOf(kind) + " in language " + std::to_string(language));
      run(kind, language);
    }
  }
}

// Answers the next file dialog with path (a file that is there), and once the dialog has taken
// it puts the refusal of kind in its place (held by refused) and acts as a user meets it.
void answerFileDialogRefused(const QString& path, std::optional<RefusedFile>& refused, FileRefusal kind,
                             const QByteArray& content, qint64 size);

// The reason the user reads for a refusal of kind in language (1 simplified Chinese,
// 2 traditional Chinese, 3 English); TooLarge names the file's size and the reader's limit.
QString reasonText(FileRefusal kind, int language, qint64 size = 0, qint64 limit = 0);

}  // namespace testing_support
