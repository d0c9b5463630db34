#pragma once
// A small load driver: host threads pick actions from a weighted table at
// random until the run's time is up, and a watchdog aborts with every
// thread's current action when one does not come back.
//
// Runs longer or wider through the environment:
//   QB_STRESS_SECONDS=60 QB_STRESS_THREADS=16 QB_STRESS_SEED=7 bin/stress_tests
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace stress {

// An integer setting from the environment, or `fallback`.
long setting(const char* name, long fallback);

// One host thread of the run.
class Worker {
 public:
  Worker(int index, std::uint32_t seed) : index_(index), rng_(seed) {}
  int index() const { return index_; }
  // A number in [0, n).
  int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(int percent) { return below(100) < percent; }
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
  }

 private:
  friend class Driver;
  int index_;
  std::mt19937 rng_;
  std::atomic<const char*> current_{"(starting)"};
};

struct Action {
  const char* name;
  int weight;
  std::function<void(Worker&)> run;
};

// Aborts the process, naming the stage and what each worker was doing, when
// a stage does not end before its deadline.
class Watchdog {
 public:
  Watchdog();
  ~Watchdog();
  // Starts a stage that must end (next stage or finish) within `seconds`.
  void stage(const char* label, long seconds);
  void finish();
  // Names the workers' current actions in a report.
  void watch(std::function<std::string()> describe);

 private:
  void loop();
  std::mutex mutex_;
  std::condition_variable changed_;
  const char* label_ = "";
  std::chrono::steady_clock::time_point deadline_{};
  unsigned generation_ = 0;
  bool armed_ = false;
  bool stopping_ = false;
  std::function<std::string()> describe_;
  std::thread thread_;
};

class Driver {
 public:
  explicit Driver(std::vector<Action> actions) : actions_(std::move(actions)) {}
  // Runs `threads` host threads for `milliseconds`, each its own seed from
  // `seed`; the watchdog (when given) reports their actions if one hangs.
  void run(int threads, long milliseconds, std::uint32_t seed, Watchdog* watchdog);
  // How often each action ran.
  std::map<std::string, long> counts() const;

 private:
  const Action& choose(Worker& w) const;
  std::string describe() const;
  std::vector<Action> actions_;
  mutable std::mutex countsMutex_;
  std::map<std::string, long> counts_;
  std::vector<std::unique_ptr<Worker>> workers_;
  mutable std::mutex workersMutex_;
};

}  // namespace stress
