#include "platform/timer.h"

#include <QTimer>

#include <vector>

namespace platform {
namespace {

ManualClock* g_clock = nullptr;

// Every timer that exists, oldest first (ticks due at the same moment come in this order).
std::vector<Timer*>& allTimers() {
  static std::vector<Timer*> timers;
  return timers;
}

}  // namespace

Timer::Timer(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
  allTimers().push_back(this);
  connect(timer_, &QTimer::timeout, this, &Timer::Tick);
}

Timer::~Timer() {
  auto& timers = allTimers();
  std::erase(timers, this);
}

void Timer::setInterval(int ms) {
  interval_ = ms;
  if (enabled_) arm();
}

void Timer::start() {
  enabled_ = true;
  arm();
}

void Timer::stop() {
  enabled_ = false;
  timer_->stop();
}

void Timer::arm() {
  timer_->stop();
  if (g_clock) {
    due_ = g_clock->now() + interval_;
    return;
  }
  if (interval_ > 0) timer_->start(interval_);
}

ManualClock::ManualClock() {
  g_clock = this;
  for (Timer* t : allTimers())
    if (t->enabled_) t->arm();
}

ManualClock::~ManualClock() {
  g_clock = nullptr;
  for (Timer* t : allTimers())
    if (t->enabled_) t->arm();
}

void ManualClock::advance(int ms) {
  const long long end = now_ + ms;
  for (;;) {
    // The earliest tick due by the end; the list is looked at afresh after every tick, since a
    // tick may make, stop or delete timers.
    Timer* next = nullptr;
    for (Timer* t : allTimers())
      if (t->enabled_ && t->interval_ > 0 && t->due_ <= end && (!next || t->due_ < next->due_))
        next = t;
    if (!next) break;
    now_ = next->due_;
    next->due_ += next->interval_;
    emit next->Tick();
  }
  now_ = end;
}

}  // namespace platform
