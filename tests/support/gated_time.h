#pragma once
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>

#include "platform/time.h"

namespace qbtest {

// A time source for threads with cadences. Sleeps of a gated length wait
// until the test allows them, so a test can let a worker run exactly n
// passes; other sleeps take a hundredth of their time. The clock moves only
// by advance().
class GatedTime final : public platform::TimeSource {
 public:
  explicit GatedTime(int64_t startWallMs) : wallMs_(startWallMs) {}
  ~GatedTime() override { openAll(); }

  int64_t monotonicMs() override;
  int64_t wallMs() override;
  void sleepMs(int64_t ms) override;

  // Sleeps of this length wait for allow() from now on.
  void gate(int64_t ms);
  // Lets `count` more sleeps of a gated length through.
  void allow(int64_t ms, int64_t count);
  // For the one thread that sleeps this gated length: waits until it stands
  // at the gate, lets `count` sleeps through and waits until it stands at
  // the gate again. False on a time-out (real time, timeoutMs each).
  bool pass(int64_t ms, int64_t count, int timeoutMs = 30000);
  // Sleeps of this length begun so far.
  int64_t begun(int64_t ms);
  // Every gate open for good (before the threads are stopped).
  void openAll();
  void advance(int64_t ms);

 private:
  struct Gate {
    bool gated = false;
    int64_t allowed = 0;
    int64_t begun = 0;
  };
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<int64_t, Gate> gates_;
  bool open_ = false;
  int64_t wallMs_;
};

}  // namespace qbtest
