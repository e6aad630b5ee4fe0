/*
 * Sets up filesystem conditions for tests on Linux: a size-limited tmpfs mounted on a temporary
 * folder, a per-process file size limit, a FIFO whose blocked readers a helper thread releases,
 * and a drop from root to uid 65534. Each constructor sets its condition, and the matching
 * destructor undoes it. FullDisk picks between the small disk and the size limit. The disk is full
 * from the start, while the limit applies only after fill().
 */
#include "filesystem_faults.h"

#include <QFile>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {
namespace {

constexpr uid_t kNobody = 65534;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

}  // namespace

SmallDisk::SmallDisk(int kilobytes) {
  const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
  // mounted_ is false when the temporary folder was not made or mount failed, and the destructor
  // then tries no unmount.
  mounted_ = dir_.isValid() &&
             ::mount("tmpfs", native(dir_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                     options.constData()) == 0;
}

SmallDisk::~SmallDisk() {
  if (mounted_) ::umount2(native(dir_.path()).constData(), MNT_DETACH);
}

FileSizeLimit::FileSizeLimit(long bytes) {
  // SIGXFSZ is ignored, so a write past the limit fails with an error instead of ending the
  // process.
  signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
  ::getrlimit(RLIMIT_FSIZE, &before_);
  rlimit limit = before_;
  // Only the soft limit changes, and the hard limit stays, so the destructor can raise it back.
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &before_);
  std::signal(SIGXFSZ, signalBefore_);
}

std::string nameOf(FullDiskWay way) { return way == FullDiskWay::SmallDisk ? "SmallDisk" : "GrowthLimit"; }

FullDisk::FullDisk(FullDiskWay way, const QString& folder) : way_(way), folder_(folder) {
  // room for one data file (12,800 bytes in four pages) and no more
  if (way == FullDiskWay::SmallDisk) disk_.emplace(16);
}

// The growth limit needs no setup. The small disk is ready only once its tmpfs is mounted.
bool FullDisk::ready() const { return way_ == FullDiskWay::GrowthLimit || disk_->mounted(); }

QString FullDisk::path(const QString& name) const {
  return way_ == FullDiskWay::SmallDisk ? disk_->path(name) : folder_ + u'/' + name;
}

void FullDisk::fill() {
  // the small disk is full with the file already on it
  if (way_ == FullDiskWay::GrowthLimit) limit_.emplace(4096);
}

Fifo::Fifo(const QString& path) : path_(path) {
  made_ = ::mkfifo(native(path).constData(), 0644) == 0;
  if (!made_) return;
  releaser_ = std::thread([this] {
    // The thread first waits up to 3 seconds and stops early if the destructor sets done_.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!done_ && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A reader blocked in open() is waiting for a writer: be one, and end at once. (A
    // non-blocking open for writing succeeds only while a reader is there.)
    while (!done_) {
      const int fd = ::open(native(path_).constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
}

Fifo::~Fifo() {
  // done_ must be set before join, or the thread's second loop never ends.
  done_ = true;
  if (releaser_.joinable()) releaser_.join();
  if (made_) ::unlink(native(path_).constData());
}

OrdinaryUser::OrdinaryUser() {
  // The group changes first, because once the effective uid is no longer 0, setegid would be
  // refused.
  if (::geteuid() == 0) switched_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
}

OrdinaryUser::~OrdinaryUser() {
  // The uid goes back to 0 before the gid, because only root may set the gid to 0.
  if (switched_) {
    ::seteuid(0);
    ::setegid(0);
  }
}

// Also true when the tests never ran as root.
bool OrdinaryUser::active() const { return ::geteuid() != 0; }

void OrdinaryUser::giveToUser(const QString& path) {
  if (::geteuid() == 0) {
    // Runs only while still root. After the switch to uid 65534, giveToUser does nothing, and
    // chown's result is ignored.
    const int ignored = ::chown(native(path).constData(), kNobody, kNobody);
    (void)ignored;
  }
}

}  // namespace testing_support
