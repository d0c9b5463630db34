#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/time.h"

using namespace platform;

TEST(TimeSeam, SystemSourceIsDefaultAndRestored) {
  EXPECT_NE(dynamic_cast<SystemTime*>(&timeSource()), nullptr);
  ManualTime manual(1'000'000);
  {
    ScopedTimeSource scope(manual);
    EXPECT_EQ(&timeSource(), &manual);
  }
  EXPECT_NE(dynamic_cast<SystemTime*>(&timeSource()), nullptr);
  // The system wall clock is in this century.
  EXPECT_GT(wallSeconds(), 1'700'000'000);
}

TEST(TimeSeam, ManualTimeMovesOnlyBySleepAndAdvance) {
  ManualTime manual(1'767'225'600'000);  // 2026-01-01 00:00 UTC
  ScopedTimeSource scope(manual);
  EXPECT_EQ(wallSeconds(), 1'767'225'600);
  sleepMs(1100);
  EXPECT_EQ(wallMs(), 1'767'225'601'100);
  const int64_t m0 = monotonicMs();
  manual.advance(30'000);
  EXPECT_EQ(monotonicMs() - m0, 30'000);
}

TEST(TimeSeam, ScaledTimeRunsLongCadencesQuickly) {
  // 31 passes of 1.1 s at 1000x take about 34 ms of real time.
  ScaledTime fast(1000.0, 0);
  ScopedTimeSource scope(fast);
  const auto realStart = std::chrono::steady_clock::now();
  const int64_t v0 = monotonicMs();
  for (int i = 0; i < 31; ++i) sleepMs(1100);
  const int64_t virtualMs = monotonicMs() - v0;
  const auto realMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - realStart).count();
  EXPECT_GE(virtualMs, 31 * 1100);
  EXPECT_LT(realMs, 31 * 1100 / 4);  // far below real time, even on a loaded machine
}

TEST(TimeSeam, ScaledTimeIsSharedByThreads) {
  ScaledTime fast(500.0, 5'000);
  ScopedTimeSource scope(fast);
  std::atomic<int> passes{0};
  std::thread worker([&] {
    for (int i = 0; i < 20; ++i) {
      sleepMs(1000);
      ++passes;
    }
  });
  worker.join();
  EXPECT_EQ(passes.load(), 20);
  EXPECT_GE(wallMs(), 5'000 + 20'000);
}

TEST(TimeSeam, NegativeWallSecondsRoundDown) {
  ManualTime manual(-1500);
  ScopedTimeSource scope(manual);
  EXPECT_EQ(wallSeconds(), -2);
}

// A wait that can be ended runs its full time when nobody ends it and stops
// once the signal is set: before it waits on every source, and while it
// waits on the sources whose sleeps take real time.
TEST(TimeSeam, SleepUnlessEndsOnceTheSignalIsSet) {
  ManualTime manual(0);
  ScaledTime scaled(1000.0, 0);
  SystemTime system;
  TimeSource* const sources[] = {&manual, &scaled, &system};
  for (TimeSource* source : sources) {
    ScopedTimeSource scope(*source);
    WakeSignal quiet;
    const int64_t before = monotonicMs();
    EXPECT_TRUE(sleepMsUnless(source == &system ? 5 : 2000, quiet));
    EXPECT_GE(monotonicMs() - before, source == &system ? 5 : 2000);

    WakeSignal early;
    early.set();
    EXPECT_FALSE(sleepMsUnless(3'600'000, early));

    if (source == &manual) continue;
    WakeSignal late;
    std::thread closer([&] { late.set(); });
    EXPECT_FALSE(sleepMsUnless(3'600'000, late));  // an hour, ended by the other thread
    closer.join();
    EXPECT_TRUE(late.isSet());
  }
}
