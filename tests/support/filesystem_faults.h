#pragma once
// File-system conditions a user meets and a test must make for real: a full disk, a file that
// may not grow, a FIFO where a file is expected, a folder that takes no new file.
#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <atomic>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

namespace testing_support {

// A small file system of its own (tmpfs), mounted over a fresh folder while the object lives,
// to fill up for real. Mounting needs the right to (tests run as root in CI); where it is not
// allowed, mounted() is false and the test should skip.
class SmallDisk {
 public:
  explicit SmallDisk(int kilobytes);
  ~SmallDisk();
  bool mounted() const { return mounted_; }
  QString path(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
  bool mounted_ = false;
};

// While it lives, no file of this process may grow past bytes: a write beyond fails with
// EFBIG, the way it fails on a full disk (the signal the system sends then is ignored).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(long bytes);
  ~FileSizeLimit();

 private:
  rlimit before_{};
  void (*signalBefore_)(int) = nullptr;
};

// A disk that a test's file fills, made one of two ways: a small disk of its own (skipped where
// mounting is not allowed), or a limit on how far a file may grow in a folder of the test's.
enum class FullDiskWay { SmallDisk, GrowthLimit };
std::string nameOf(FullDiskWay way);
inline void PrintTo(FullDiskWay way, std::ostream* os) { *os << nameOf(way); }

class FullDisk {
 public:
  FullDisk(FullDiskWay way, const QString& folder);
  // False when the way cannot be made here (the test should skip).
  bool ready() const;
  QString path(const QString& name) const;
  // From fill() on there is no room for another copy of the test's file, until release().
  void fill();
  void release() { limit_.reset(); }

 private:
  FullDiskWay way_;
  QString folder_;
  std::optional<SmallDisk> disk_;
  std::optional<FileSizeLimit> limit_;
};

// A FIFO at path while the object lives. A reader that blocks on it (opening a FIFO waits for
// a writer) is let go after a few seconds, so a test of that fault fails instead of hanging.
class Fifo {
 public:
  explicit Fifo(const QString& path);
  ~Fifo();
  bool made() const { return made_; }

 private:
  QString path_;
  bool made_ = false;
  std::atomic<bool> done_{false};
  std::thread releaser_;
};

// While it lives, a process running as root acts with the file rights of an ordinary user
// (nobody), so that permissions hold for it as for a dealer; as anyone else it does nothing.
// active() says whether the rights are an ordinary user's.
class OrdinaryUser {
 public:
  OrdinaryUser();
  ~OrdinaryUser();
  bool active() const;
  // Hands path to the user the test acts as (nobody, when running as root).
  static void giveToUser(const QString& path);

 private:
  bool switched_ = false;
};

}  // namespace testing_support
