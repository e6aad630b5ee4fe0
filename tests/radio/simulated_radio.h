#pragma once
// A simulated radio on a pseudo-terminal. It speaks the radio's side of the link: it holds a
// 64 KB flash, the internal RAM (256 bytes) and the external RAM (2,816 bytes), answers every
// command of the command set (hello, mode entry, page writes and reads with the scrambler,
// memory reads and writes, control frames), stays silent on bad frames (wrong marker, block,
// length, sum, mode or page command), and keeps its state while the program opens and closes
// the port. It records every frame it receives.
//
// Faults on request: no answer to the first N hellos, delayed replies, a changed reply byte
// (a wrong echo, a page sum off by one, a wrong plain sum), going silent after some frames,
// a different identity (stamp, model code, signature, special flag). Replies can be paced at
// a real line rate (8N2).
//
//   radio::SimulatedRadio radio;             // answers from now on
//   settings: [Config] Device1=<radio.devicePath()>
//
// All members may be called from any thread; the radio answers on a thread of its own.
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

namespace radio {

// One frame as the radio received it.
struct Frame {
  QByteArray bytes;
  std::uint8_t command = 0;  // 0: bytes that made no frame (dropped)
  bool answered = false;
  qint64 atMs = 0;           // milliseconds since the radio started
};

// A control command (0x38) the radio carried out.
struct Control {
  enum Kind { EndOfWriteA, EndOfWriteB, Release, PowerAdjust, SideKey, KeypadKey } kind;
  bool nonZeroSelector = false;  // power adjust: the selector block for a non-zero selector
  std::uint8_t value = 0;        // power value, key mask or key code
};

// A key event the radio carried out (a side-key or keypad control frame with a right sum).
struct KeyEvent {
  bool keypad = false;     // a keypad key (its code came three times) or a function key
  std::uint8_t code = 0;   // the key's code
  std::uint8_t ptt = 0;    // a function key's PTT bits (code & 0x03: 0x01 or 0x02), else 0
};

// Where the identification bytes sit in the external RAM.
inline constexpr int kStampAddress = 0x02F6;      // 5 bytes: the firmware stamp
inline constexpr int kModelCodeAddress = 0x02FF;  // 1 byte
inline constexpr int kSignatureAddress = 0x0388;  // 6 bytes
inline constexpr int kSpecialFlagAddress = 0x00F1;

class SimulatedRadio {
 public:
  SimulatedRadio();
  ~SimulatedRadio();
  SimulatedRadio(const SimulatedRadio&) = delete;
  SimulatedRadio& operator=(const SimulatedRadio&) = delete;

  // The pseudo-terminal the program opens.
  QString devicePath() const;

  // ---- memory
  QByteArray flash() const;  // 65,536 bytes
  QByteArray page(int n) const;
  void setFlash(int address, const QByteArray& bytes);
  QByteArray inRam() const;   // 256 bytes
  void setInRam(int address, const QByteArray& bytes);
  QByteArray extRam() const;  // 2,816 bytes
  void setExtRam(int address, const QByteArray& bytes);

  // ---- identity (external RAM). By default the radio carries the stamp 10 3A 07 68 76,
  // model code 118 (0x76), the model signature 5B 32 3E 3E 3E 3E and the special flag 0x00.
  void setStamp(const QByteArray& fiveBytes);
  void setModelCode(std::uint8_t code);
  void setSignature(const QByteArray& sixBytes);
  void setSpecialFlag(std::uint8_t flag);

  // ---- faults
  // The next `count` hellos get no answer.
  void ignoreHellos(int count);
  // Every reply to `command` (0: to every command) waits `ms` before it goes out.
  void setReplyDelay(int ms, std::uint8_t command = 0);
  // The next `times` replies to `command` (0: any), after `skip` good ones, get `delta` added
  // to their byte at `offset` (negative: counted from the end, -1 the last byte).
  void changeReplyByte(std::uint8_t command, int offset, int delta, int times = 1, int skip = 0);
  // Answers `frames` more frames, then hears nothing (as if unplugged) until silence is lifted
  // (a negative count lifts it).
  void silenceAfter(int frames);
  // Paces replies at this line rate, 8N2 (0: replies go out at once).
  void setLineRate(int baud);

  // ---- what happened
  QList<Frame> frames() const;
  // Frames of one command (answered or not).
  QList<Frame> frames(std::uint8_t command) const;
  int frameCount(std::uint8_t command) const;
  // The pages the frames of a page command asked for, in the order they came.
  QList<int> pages(std::uint8_t command) const;
  QList<Control> controls() const;
  // Every key event carried out, in the order the frames came.
  QList<KeyEvent> keyEvents() const;
  // Bytes of the replies the radio gave.
  qint64 repliedBytes() const;
  void clearLog();

 private:
  struct State;
  std::unique_ptr<State> d;
};

}  // namespace radio
