/*
 * Runs the radio's side of the serial link on a pseudo-terminal for tests. A worker thread started
 * by the constructor polls the master side, gathers bytes in `pending`, cuts them into frames by
 * marker, command head and per-command length, and hands each frame to `handle`, which checks
 * sums, mode and bounds and either builds a reply or returns empty to stay silent. The public
 * setters and getters share the memory arrays, fault settings and frame log with that thread under
 * one mutex, while `pending` and `lastByteMs` belong to the worker alone. Reply faults are applied
 * after a reply is built, and `send` then paces it onto the line.
 */
#include "simulated_radio.h"

#include "link/modEncode.h"
#include "link/protocol.h"

#include <QElapsedTimer>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <random>
#include <stdexcept>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace radio {

using protocol::Byte;

namespace {

// 64 pages of `kPage` bytes; `pageWrite` accepts page numbers 0..63 to match.
constexpr int kFlashSize = 0x10000;
constexpr int kInRamSize = 256;
constexpr int kExtRamSize = 2816;
// One flash page; `pageRead` also requires this exact count and an address that is a multiple of
// it.
constexpr int kPage = 0x400;
// A frame that stays incomplete this long is dropped.
constexpr int kStaleMs = 300;

// Adds the bytes in [from, to) to `seed` and keeps the low 16 bits. Every checksum the radio
// checks or sends uses this with `protocol::kSumSeed`.
std::uint16_t sumOf(const QByteArray& bytes, qsizetype from, qsizetype to, std::uint32_t seed) {
  std::uint32_t s = seed;
  for (qsizetype i = from; i < to; ++i) s += static_cast<Byte>(bytes[i]);
  return static_cast<std::uint16_t>(s % 65536);
}

// Reads a big-endian 16-bit value: bytes 0x04 0x00 give 1024.
std::uint16_t word(const QByteArray& b, qsizetype at) {
  return static_cast<std::uint16_t>(static_cast<Byte>(b[at]) * 256 + static_cast<Byte>(b[at + 1]));
}

// Appends `v` high byte first, the inverse of `word`.
void putWord(QByteArray& b, std::uint16_t v) {
  b.append(static_cast<char>(v >> 8));
  b.append(static_cast<char>(v & 0xFF));
}

// Turns a fixed array of protocol bytes (command heads, replies, selector blocks) into a
// QByteArray for comparing and appending.
template <class Array>
QByteArray bytesOf(const Array& a) {
  QByteArray b;
  for (Byte x : a) b.append(static_cast<char>(x));
  return b;
}

// True when the bytes of `frame` starting at `at` equal `a`. A frame too short to hold all of `a`
// yields a shorter slice, so it does not match.
template <class Array>
bool matches(const QByteArray& frame, qsizetype at, const Array& a) {
  return frame.mid(at, static_cast<qsizetype>(a.size())) == bytesOf(a);
}

// A pending reply change set by `changeReplyByte`. `times` counts the changes still to make and
// `skip` counts the matching replies to let through unchanged first; `command` 0 matches any
// command.
struct ReplyFault {
  Byte command;
  int offset;
  int delta;
  int times;
  int skip;
};

}  // namespace

// Everything the radio thread and the public API share. Fields from `lock` down are touched by
// both threads only while `lock` is held.
struct SimulatedRadio::State {
  // Master side of the pseudo-terminal; the worker reads requests from it and writes replies to
  // it, and it is set non-blocking.
  int master = -1;
  int slave = -1;  // kept open so the line survives the program's open/close cycles
  QString path;
  std::thread worker;
  std::atomic<bool> stop{false};
  QElapsedTimer clock;

  mutable std::mutex lock;  // guards everything below
  QByteArray flash = QByteArray(kFlashSize, char(0xFF));
  QByteArray inRam = QByteArray(kInRamSize, 0);
  QByteArray extRam = QByteArray(kExtRamSize, 0);
  // `Program` enables memory reads and writes, page writes and power adjust; `FlashRead` enables
  // page reads. A hello, an end-of-write or a release returns to `None`.
  enum class Mode { None, Program, FlashRead } mode = Mode::None;
  int hellosToIgnore = 0;
  int replyDelayMs = 0;
  Byte replyDelayCommand = 0;
  QList<ReplyFault> faults;
  // 0 makes the radio ignore every frame, and a positive value is decremented per reply given, not
  // per frame received.
  int answerBudget = -1;  // -1: unlimited
  // Baud rate used by `send` to pace replies; 0 writes each reply at once.
  int lineRate = 0;
  QList<Frame> log;
  QList<Control> controls;
  // Total length of the replies handed to `send`, counted before they are written.
  qint64 repliedBytes = 0;
  std::mt19937 random{std::random_device{}()};

  QByteArray pending;  // received bytes not yet making a frame (worker thread only)
  qint64 lastByteMs = 0;

  void run();
  void process();
  // Length of the frame at the start of `pending`: 0 while unknown, -1 when it makes none.
  qsizetype frameLength() const;
  QByteArray handle(const QByteArray& frame, Byte command);  // lock held; empty: silent
  QByteArray memoryRead(const QByteArray& f);
  QByteArray memoryWrite(const QByteArray& f);
  QByteArray control(const QByteArray& f);
  QByteArray pageWrite(const QByteArray& f, Byte command);
  QByteArray pageRead(const QByteArray& f, Byte command);
  QByteArray* area(Byte code, int address, int count);
  void send(const QByteArray& reply, qsizetype requestLength, int delayMs, int rate);
  void writeAll(const char* data, qsizetype size);
};

// The code tables are built before anything can use them in a page read or write. The slave end is
// set raw so line bytes pass unchanged, and the master is made non-blocking so the worker's read
// loop stops once the buffer is empty.
SimulatedRadio::SimulatedRadio() : d(std::make_unique<State>()) {
  modEncode::InitFlashCodeTbl();
  d->clock.start();
  d->master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (d->master < 0 || ::grantpt(d->master) != 0 || ::unlockpt(d->master) != 0)
    throw std::runtime_error(std::string("pseudo-terminal: ") + std::strerror(errno));
  char name[128];
  if (::ptsname_r(d->master, name, sizeof name) != 0)
    throw std::runtime_error(std::string("pseudo-terminal name: ") + std::strerror(errno));
  d->path = QString::fromLocal8Bit(name);
  d->slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (d->slave < 0) throw std::runtime_error(std::string("pseudo-terminal slave: ") + std::strerror(errno));
  termios t{};
  ::tcgetattr(d->slave, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(d->slave, TCSANOW, &t);
  ::fcntl(d->master, F_SETFL, ::fcntl(d->master, F_GETFL) | O_NONBLOCK);

  // The defaults go through the public setters, which take the lock; the worker is not running
  // yet, so this order is only for uniformity.
  setStamp(QByteArray::fromHex("103A076876"));
  setModelCode(118);
  setSignature(QByteArray::fromHex("5B323E3E3E3E"));
  setSpecialFlag(0x00);

  // The thread gets the raw `State` pointer; it stays valid because the destructor joins the
  // thread before `d` is destroyed.
  d->worker = std::thread([s = d.get()] { s->run(); });
}

// Joining before closing keeps the worker from reading or writing a closed descriptor. The worker
// notices `stop` within one poll timeout of about 10 ms, or within a second if it is stuck in
// `writeAll`.
SimulatedRadio::~SimulatedRadio() {
  d->stop = true;
  if (d->worker.joinable()) d->worker.join();
  if (d->slave >= 0) ::close(d->slave);
  if (d->master >= 0) ::close(d->master);
}

QString SimulatedRadio::devicePath() const { return d->path; }

QByteArray SimulatedRadio::flash() const {
  std::lock_guard g(d->lock);
  return d->flash;
}

QByteArray SimulatedRadio::page(int n) const {
  std::lock_guard g(d->lock);
  // Page `n` starts at `n * 1024`; a page beyond the flash yields a short or empty array.
  return d->flash.mid(n * kPage, kPage);
}

void SimulatedRadio::setFlash(int address, const QByteArray& bytes) {
  std::lock_guard g(d->lock);
  // `replace` may lengthen the array when `bytes` runs past the end; the truncate restores the
  // fixed size, so the excess is dropped.
  d->flash.replace(address, bytes.size(), bytes);
  d->flash.truncate(kFlashSize);
}

QByteArray SimulatedRadio::inRam() const {
  std::lock_guard g(d->lock);
  return d->inRam;
}

void SimulatedRadio::setInRam(int address, const QByteArray& bytes) {
  std::lock_guard g(d->lock);
  d->inRam.replace(address, bytes.size(), bytes);
  d->inRam.truncate(kInRamSize);
}

QByteArray SimulatedRadio::extRam() const {
  std::lock_guard g(d->lock);
  return d->extRam;
}

void SimulatedRadio::setExtRam(int address, const QByteArray& bytes) {
  std::lock_guard g(d->lock);
  d->extRam.replace(address, bytes.size(), bytes);
  d->extRam.truncate(kExtRamSize);
}

void SimulatedRadio::setStamp(const QByteArray& fiveBytes) { setExtRam(kStampAddress, fiveBytes.left(5)); }
void SimulatedRadio::setModelCode(std::uint8_t code) {
  setExtRam(kModelCodeAddress, QByteArray(1, static_cast<char>(code)));
}
void SimulatedRadio::setSignature(const QByteArray& sixBytes) {
  setExtRam(kSignatureAddress, sixBytes.left(6));
}
void SimulatedRadio::setSpecialFlag(std::uint8_t flag) {
  setExtRam(kSpecialFlagAddress, QByteArray(1, static_cast<char>(flag)));
}

void SimulatedRadio::ignoreHellos(int count) {
  std::lock_guard g(d->lock);
  d->hellosToIgnore = count;
}

void SimulatedRadio::setReplyDelay(int ms, std::uint8_t command) {
  std::lock_guard g(d->lock);
  d->replyDelayMs = ms;
  d->replyDelayCommand = command;
}

void SimulatedRadio::changeReplyByte(std::uint8_t command, int offset, int delta, int times, int skip) {
  std::lock_guard g(d->lock);
  d->faults.append({command, offset, delta, times, skip});
}

void SimulatedRadio::silenceAfter(int frames) {
  std::lock_guard g(d->lock);
  // Any negative count becomes -1, which means unlimited.
  d->answerBudget = frames < 0 ? -1 : frames;
}

void SimulatedRadio::setLineRate(int baud) {
  std::lock_guard g(d->lock);
  d->lineRate = baud;
}

QList<Frame> SimulatedRadio::frames() const {
  std::lock_guard g(d->lock);
  return d->log;
}

QList<Frame> SimulatedRadio::frames(std::uint8_t command) const {
  std::lock_guard g(d->lock);
  QList<Frame> out;
  for (const Frame& f : d->log)
    if (f.command == command) out.append(f);
  return out;
}

// For a read, an address of 0x0C00 has a high byte of 12, and 12 * 256 / 1024 gives page 3. For a
// write, byte 6 is already the page number.
QList<int> SimulatedRadio::pages(std::uint8_t command) const {
  // a read names the page's first address (high byte first), a write the page number
  const bool read = command == protocol::kDataPageRead || command == protocol::kProgramPageRead;
  QList<int> out;
  for (const Frame& f : frames(command)) {
    const int b = static_cast<Byte>(f.bytes[6]);
    out << (read ? b * 256 / kPage : b);
  }
  return out;
}

int SimulatedRadio::frameCount(std::uint8_t command) const { return static_cast<int>(frames(command).size()); }

QList<Control> SimulatedRadio::controls() const {
  std::lock_guard g(d->lock);
  return d->controls;
}

QList<KeyEvent> SimulatedRadio::keyEvents() const {
  QList<KeyEvent> out;
  for (const Control& c : controls()) {
    if (c.kind == Control::KeypadKey) out.append({true, c.value, 0});
    // A side key's PTT bits are the low two bits of its mask value.
    if (c.kind == Control::SideKey) out.append({false, c.value, static_cast<std::uint8_t>(c.value & 0x03)});
  }
  return out;
}

// Clears the frame log, the control list and the reply byte count together. Memory, mode and fault
// settings are kept.
void SimulatedRadio::clearLog() {
  std::lock_guard g(d->lock);
  d->log.clear();
  d->controls.clear();
  d->repliedBytes = 0;
}

qint64 SimulatedRadio::repliedBytes() const {
  std::lock_guard g(d->lock);
  return d->repliedBytes;
}

// ---------------------------------------------------------------- the radio's thread

void SimulatedRadio::State::run() {
  // Polls for 10 ms at a time so that `stop` is checked often. Bytes are drained until `read`
  // returns 0 or fails, which for a non-blocking master includes EAGAIN once the buffer is empty.
  char buffer[4096];
  while (!stop) {
    pollfd p{master, POLLIN, 0};
    const int r = ::poll(&p, 1, 10);
    if (r > 0 && (p.revents & POLLIN)) {
      for (;;) {
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0) break;
        pending.append(buffer, n);
        lastByteMs = clock.elapsed();
      }
    }
    process();
    // Leftover bytes that get no new data for 300 ms are logged as one unanswered entry with
    // command 0 and then discarded, so a half frame cannot block later frames.
    if (!pending.isEmpty() && clock.elapsed() - lastByteMs > kStaleMs) {
      std::lock_guard g(lock);
      log.append({pending, 0, false, clock.elapsed()});
      pending.clear();
    }
  }
}

// Byte 0 must be the marker, byte 1 a known command, and bytes 2..5 that command's head. The head
// is checked as far as bytes have arrived, so a bad head is rejected early. A memory write's
// length depends on its count word: a count of 16 gives 13 + 16 = 29.
qsizetype SimulatedRadio::State::frameLength() const {
  if (pending.isEmpty()) return 0;
  if (static_cast<Byte>(pending[0]) != protocol::kMarker) return -1;
  if (pending.size() < 2) return 0;
  const Byte command = static_cast<Byte>(pending[1]);
  const protocol::Command* c = protocol::command(command);
  if (!c) return -1;
  for (qsizetype i = 2; i < 6 && i < pending.size(); ++i)
    if (static_cast<Byte>(pending[i]) != c->head[static_cast<std::size_t>(i)]) return -1;
  switch (command) {
    case protocol::kHello: return 6;
    case protocol::kModeEntry: return 9;
    case protocol::kMemoryRead: return 13;
    case protocol::kMemoryWrite: return pending.size() < 11 ? 0 : 13 + word(pending, 9);
    case protocol::kControl: return 14;
    case protocol::kProgramPageWrite:
    case protocol::kDataPageWrite: return 1034;
    case protocol::kProgramPageRead:
    case protocol::kDataPageRead: return 12;
    default: return -1;
  }
}

// Frames are handled strictly in order of arrival. The lock is released before `send`, so getters
// are not blocked while a reply is paced out.
void SimulatedRadio::State::process() {
  for (;;) {
    const qsizetype length = frameLength();
    if (length < 0) {
      // Not the start of a frame: the byte is dropped and the search goes on.
      std::lock_guard g(lock);
      // Consecutive dropped bytes are collected into one command-0 log entry. A real frame in
      // between starts a new entry.
      if (log.isEmpty() || log.last().command != 0 || log.last().answered)
        log.append({QByteArray(), 0, false, clock.elapsed()});
      log.last().bytes.append(pending[0]);
      pending.remove(0, 1);
      continue;
    }
    // 0 means too few bytes to decide the length, so the loop waits for the next read.
    if (length == 0 || pending.size() < length) return;
    const QByteArray frame = pending.left(length);
    pending.remove(0, length);
    const Byte command = static_cast<Byte>(frame[1]);

    QByteArray reply;
    int delay = 0;
    int rate = 0;
    {
      std::lock_guard g(lock);
      Frame entry{frame, command, false, clock.elapsed()};
      // A radio that has fallen silent neither answers nor acts on what it hears.
      if (answerBudget != 0) reply = handle(frame, command);
      if (!reply.isEmpty() && answerBudget > 0) --answerBudget;
      if (!reply.isEmpty()) {
        // At most one fault acts per reply: the first live one for this command either uses up one
        // of its skips, leaving the reply untouched, or changes one byte. For example, offset -1
        // on a 4-byte reply changes byte 3. An offset outside the reply still uses up one of the
        // fault's `times`.
        for (ReplyFault& f : faults) {
          if (f.times <= 0 || (f.command != 0 && f.command != command)) continue;
          if (f.skip > 0) {
            --f.skip;
            break;
          }
          const qsizetype at = f.offset < 0 ? reply.size() + f.offset : f.offset;
          if (at >= 0 && at < reply.size())
            reply[at] = static_cast<char>(static_cast<Byte>(reply[at]) + f.delta);
          --f.times;
          break;
        }
        faults.removeIf([](const ReplyFault& f) { return f.times <= 0; });
        // The delay and the line rate are read under the lock and applied later in `send`; they
        // affect only frames that get a reply.
        if (replyDelayCommand == 0 || replyDelayCommand == command) delay = replyDelayMs;
        rate = lineRate;
      }
      entry.answered = !reply.isEmpty();
      log.append(entry);
      repliedBytes += reply.size();
    }
    if (!reply.isEmpty()) send(reply, length, delay, rate);
  }
}

// The dereference is safe only because `frameLength` already rejected commands that
// `protocol::command` does not know. An empty result means no reply, and the frame is logged as
// unanswered.
QByteArray SimulatedRadio::State::handle(const QByteArray& f, Byte command) {
  const protocol::Command& c = *protocol::command(command);
  const QByteArray echo = bytesOf(c.reply);
  switch (command) {
    case protocol::kHello:
      if (hellosToIgnore > 0) {
        --hellosToIgnore;
        return {};
      }
      mode = Mode::None;
      return echo;
    case protocol::kModeEntry:
      // The mode block starts at byte 6. An unknown block gets no answer and leaves the mode
      // unchanged.
      if (matches(f, 6, protocol::kModeProgram)) {
        mode = Mode::Program;
        return echo;
      }
      if (matches(f, 6, protocol::kModeFlashRead)) {
        mode = Mode::FlashRead;
        return echo;
      }
      return {};
    case protocol::kMemoryRead: return mode == Mode::Program ? memoryRead(f) : QByteArray();
    case protocol::kMemoryWrite: return mode == Mode::Program ? memoryWrite(f) : QByteArray();
    case protocol::kControl: return control(f);
    case protocol::kProgramPageWrite:
    case protocol::kDataPageWrite: return mode == Mode::Program ? pageWrite(f, command) : QByteArray();
    case protocol::kProgramPageRead:
    case protocol::kDataPageRead: return mode == Mode::FlashRead ? pageRead(f, command) : QByteArray();
    default: return {};
  }
}

// Returns the RAM selected by `code`, or null for any other code, a non-positive count, a negative
// address or a range past the end. For example, external RAM at address 2810 with a count of 8
// ends at 2818, which is past 2816, so the result is null.
QByteArray* SimulatedRadio::State::area(Byte code, int address, int count) {
  QByteArray* memory = code == protocol::kAreaExtRam  ? &extRam
                       : code == protocol::kAreaInRam ? &inRam
                                                      : nullptr;
  if (!memory || count <= 0 || address < 0 || address + count > memory->size()) return nullptr;
  return memory;
}

// Frame layout: area code at byte 6, address at bytes 7-8, count at bytes 9-10, and a sum over
// bytes 0..10 at bytes 11-12. The reply is the echo, the five request bytes from 6 to 10, the
// data, and a sum over the data alone.
QByteArray SimulatedRadio::State::memoryRead(const QByteArray& f) {
  if (sumOf(f, 0, 11, protocol::kSumSeed) != word(f, 11)) return {};
  const int address = word(f, 7), count = word(f, 9);
  QByteArray* memory = area(static_cast<Byte>(f[6]), address, count);
  if (!memory) return {};
  const QByteArray data = memory->mid(address, count);
  QByteArray reply = bytesOf(protocol::command(protocol::kMemoryRead)->reply) + f.mid(6, 5) + data;
  putWord(reply, sumOf(data, 0, data.size(), protocol::kSumSeed));
  return reply;
}

QByteArray SimulatedRadio::State::memoryWrite(const QByteArray& f) {
  const int address = word(f, 7), count = word(f, 9);
  // Unlike a read, the sum covers only the data bytes, and it sits right after them at `11 +
  // count`.
  if (sumOf(f, 11, 11 + count, protocol::kSumSeed) != word(f, 11 + count)) return {};
  QByteArray* memory = area(static_cast<Byte>(f[6]), address, count);
  if (!memory) return {};
  memory->replace(address, count, f.mid(11, count));
  return bytesOf(protocol::command(protocol::kMemoryWrite)->reply);
}

QByteArray SimulatedRadio::State::control(const QByteArray& f) {
  const QByteArray echo = bytesOf(protocol::command(protocol::kControl)->reply);
  // A control frame is 14 bytes with a sum over bytes 0..11 at bytes 12-13. Every accepted branch
  // requires this sum, and the release branch also requires the sum bytes to equal a fixed value.
  const bool frameSumRight = sumOf(f, 0, 12, protocol::kSumSeed) == word(f, 12);
  if (matches(f, 6, protocol::kEndOfWriteA) && frameSumRight) {
    controls.append({Control::EndOfWriteA, false, 0});
    mode = Mode::None;
    return echo;
  }
  if (matches(f, 6, protocol::kEndOfWriteB) && frameSumRight) {
    controls.append({Control::EndOfWriteB, false, 0});
    mode = Mode::None;
    return echo;
  }
  if (!frameSumRight) return {};
  const Byte value = static_cast<Byte>(f[11]);
  if (matches(f, 6, protocol::kParam2)) {
    if (matches(f, 9, protocol::kReleaseTail)) {
      if (!matches(f, 12, protocol::kReleaseSum)) return {};
      controls.append({Control::Release, false, 0});
      mode = Mode::None;
      return echo;
    }
    // Power adjust is carried out only in program mode. The selector block decides
    // `nonZeroSelector`, and byte 11 carries the power value.
    if (matches(f, 9, protocol::kPowerSelectorNonZero) || matches(f, 9, protocol::kPowerSelectorZero)) {
      if (mode != Mode::Program) return {};
      controls.append({Control::PowerAdjust, matches(f, 9, protocol::kPowerSelectorNonZero), value});
      return echo;
    }
    if (matches(f, 9, protocol::kSideKeyBlock)) {
      controls.append({Control::SideKey, false, value});
      return echo;
    }
    return {};
  }
  // A keypad key counts only when its code is repeated in bytes 9, 10 and 11.
  if (matches(f, 6, protocol::kParam5) && f[9] == f[10] && f[10] == f[11]) {
    controls.append({Control::KeypadKey, false, value});
    return echo;
  }
  return {};
}

// Frame layout: page number at byte 6, 1024 scrambled bytes at 7..1030, key byte at 1031, and a
// sum over bytes 7..1031 (so the key is included) at 1032-1033. The command must be the one
// `pageWriteCommand` assigns to the page. The reply carries the sum of the descrambled page, so a
// wrong descramble shows up as a wrong plain sum.
QByteArray SimulatedRadio::State::pageWrite(const QByteArray& f, Byte command) {
  const int page = static_cast<Byte>(f[6]);
  if (page > 63 || protocol::pageWriteCommand(page) != command) return {};
  if (sumOf(f, 7, 1032, protocol::kSumSeed) != word(f, 1032)) return {};
  const Byte k = static_cast<Byte>(f[1031]);
  const Byte offset = gbytFlashCodeDec[k];
  QByteArray plain(kPage, 0);
  for (int i = 0; i < kPage; ++i) {
    const Byte s = static_cast<Byte>(f[7 + i]);
    // The key table is indexed by each byte's position in the frame, modulo 256.
    plain[i] = static_cast<char>(gbytFlashCodeDec[static_cast<Byte>(s - gbytFlashCodeKey[(i + 7) % 256] + offset)]);
  }
  flash.replace(page * kPage, kPage, plain);
  QByteArray reply = bytesOf(protocol::command(command)->reply);
  putWord(reply, sumOf(plain, 0, kPage, protocol::kSumSeed));
  return reply;
}

// Frame layout: start address at bytes 6-7, count at 8-9 (it must be 1024), and a sum over bytes
// 0..9 at 10-11. Address 0x0C00 is page 3, and the command must be the one `pageReadCommand` gives
// for that page.
QByteArray SimulatedRadio::State::pageRead(const QByteArray& f, Byte command) {
  if (sumOf(f, 0, 10, protocol::kSumSeed) != word(f, 10)) return {};
  const int address = word(f, 6);
  if (address % kPage != 0 || word(f, 8) != kPage) return {};
  const int page = address / kPage;
  if (protocol::pageReadCommand(page) != command) return {};
  // A fresh random key is drawn for every read, so the same page never has to read back as the
  // same bytes. The key is appended after the page and is covered by the reply sum.
  const Byte k = static_cast<Byte>(std::uniform_int_distribution<int>(0, 255)(random));
  const Byte offset = gbytFlashCodeDec[k];
  QByteArray reply = bytesOf(protocol::command(command)->reply) + f.mid(6, 4);
  QByteArray scrambled(kPage, 0);
  for (int i = 0; i < kPage; ++i) {
    const Byte p = static_cast<Byte>(flash[address + i]);
    scrambled[i] = static_cast<char>(static_cast<Byte>(gbytFlashCodeEnc[p] - offset + gbytFlashCodeKey[(i + 10) % 256]));
  }
  scrambled.append(static_cast<char>(k));
  reply += scrambled;
  putWord(reply, sumOf(scrambled, 0, scrambled.size(), protocol::kSumSeed));
  return reply;
}

// Writes until every byte is out, `stop` is set, a real error occurs, or 1000 ms (100 polls of 10
// ms) pass with no progress.
void SimulatedRadio::State::writeAll(const char* data, qsizetype size) {
  // When nobody reads the line (the program has closed the port) the reply is given up.
  qsizetype done = 0;
  int idleMs = 0;
  while (done < size && !stop && idleMs < 1000) {
    const ssize_t n = ::write(master, data + done, static_cast<size_t>(size - done));
    if (n > 0) {
      done += n;
      idleMs = 0;
    } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
      return;
    } else {
      pollfd p{master, POLLOUT, 0};
      ::poll(&p, 1, 10);
      idleMs += 10;
    }
  }
}

void SimulatedRadio::State::send(const QByteArray& reply, qsizetype requestLength, int delayMs, int rate) {
  using namespace std::chrono;
  auto at = steady_clock::now();
  // On a real line the request is still arriving for its length in byte times.
  const auto byteTime = rate > 0 ? nanoseconds(11'000'000'000LL / rate) : nanoseconds(0);
  at += byteTime * requestLength + milliseconds(delayMs);
  if (rate <= 0) {
    std::this_thread::sleep_until(at);
    writeAll(reply.constData(), reply.size());
    return;
  }
  // Each byte is sent on its own deadline measured from the same start, so time lost in one write
  // does not add up over the reply.
  for (qsizetype i = 0; i < reply.size() && !stop; ++i) {
    std::this_thread::sleep_until(at + byteTime * i);
    writeAll(reply.constData() + i, 1);
  }
}

}  // namespace radio
