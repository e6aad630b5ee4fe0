// The timer control on the wall clock and on a manual clock.
#include "platform/timer.h"
#include "support/dialogs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Timer, TicksOnTheWallClockUntilStopped) {
  platform::Timer timer;
  int ticks = 0;
  QObject::connect(&timer, &platform::Timer::Tick, [&] { ++ticks; });
  timer.setInterval(5);
  timer.start();
  EXPECT_TRUE(testing_support::waitUntil([&] { return ticks >= 2; }, 5000));
  timer.stop();
  const int stopped = ticks;
  testing_support::wait(30);
  EXPECT_EQ(ticks, stopped);
}

TEST(Timer, AManualClockRaisesTicksInTimeOrder) {
  platform::ManualClock clock;
  platform::Timer fast, slow, never;
  std::vector<std::pair<long long, char>> ticks;
  QObject::connect(&fast, &platform::Timer::Tick, [&] { ticks.push_back({clock.now(), 'f'}); });
  QObject::connect(&slow, &platform::Timer::Tick, [&] { ticks.push_back({clock.now(), 's'}); });
  QObject::connect(&never, &platform::Timer::Tick, [&] { ticks.push_back({clock.now(), 'n'}); });
  fast.setInterval(300);
  slow.setInterval(700);
  fast.start();
  slow.start();
  never.start();  // interval 0: never ticks
  clock.advance(1000);
  const std::vector<std::pair<long long, char>> expected{{300, 'f'}, {600, 'f'}, {700, 's'}, {900, 'f'}};
  EXPECT_EQ(ticks, expected);

  ticks.clear();
  fast.start();           // a restart counts afresh from now (1000)
  slow.setInterval(500);  // and so does a new interval of a running timer
  clock.advance(299);
  EXPECT_TRUE(ticks.empty());
  clock.advance(201);
  EXPECT_EQ(ticks, (std::vector<std::pair<long long, char>>{{1300, 'f'}, {1500, 's'}}));

  ticks.clear();
  fast.stop();
  clock.advance(1000);
  EXPECT_EQ(ticks, (std::vector<std::pair<long long, char>>{{2000, 's'}, {2500, 's'}}));
}

}  // namespace
