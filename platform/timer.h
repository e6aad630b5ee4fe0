#pragma once
// A window's timer control: while it is enabled it raises Tick() every Interval milliseconds; an
// interval of 0 never ticks. start() (re)starts the count from now, stop() ends it.
//
// Tests can hold the time in their hands: while a platform::ManualClock exists, timers do not
// follow the wall clock but tick only when the test moves that clock forward, so a test of
// "closes 1,000 ms after the last key" neither waits nor depends on the machine's speed.
#include <QObject>

class QTimer;

namespace platform {

class Timer : public QObject {
  Q_OBJECT
 public:
  explicit Timer(QObject* parent = nullptr);
  ~Timer() override;

  int Interval() const { return interval_; }
  // A running timer starts its count afresh with the new interval.
  void setInterval(int ms);
  bool Enabled() const { return enabled_; }
  void start();
  void stop();

 signals:
  void Tick();

 private:
  friend class ManualClock;
  void arm();

  QTimer* timer_;
  int interval_ = 0;
  bool enabled_ = false;
  long long due_ = 0;  // on a manual clock: when the next tick falls due
};

// Replaces the wall clock for every timer while it lives (one at a time).
class ManualClock {
 public:
  ManualClock();
  ~ManualClock();
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  // Moves the time forward by ms, raising each tick that falls due on the way, earliest first.
  void advance(int ms);
  long long now() const { return now_; }

 private:
  long long now_ = 0;
};

}  // namespace platform
