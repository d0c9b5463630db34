#include "stress_driver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace stress {

long setting(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  return (end != text && value > 0) ? value : fallback;
}

Watchdog::Watchdog() : thread_([this] { loop(); }) {}

Watchdog::~Watchdog() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void Watchdog::stage(const char* label, long seconds) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    label_ = label;
    deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    armed_ = true;
    ++generation_;
  }
  changed_.notify_all();
}

void Watchdog::finish() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    armed_ = false;
    ++generation_;
  }
  changed_.notify_all();
}

void Watchdog::watch(std::function<std::string()> describe) {
  std::lock_guard<std::mutex> lock(mutex_);
  describe_ = std::move(describe);
}

void Watchdog::loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_) {
    if (!armed_) {
      changed_.wait(lock);
      continue;
    }
    const unsigned generation = generation_;
    const auto deadline = deadline_;
    if (changed_.wait_until(lock, deadline, [&] { return stopping_ || generation_ != generation; })) continue;
    std::string report = describe_ ? describe_() : std::string();
    std::fprintf(stderr, "stress: stage \"%s\" did not end in time\n%s", label_, report.c_str());
    std::fflush(stderr);
    // Not abort(): under Wine it starts a debugger that waits for ever.
    std::_Exit(3);
  }
}

const Action& Driver::choose(Worker& w) const {
  int total = 0;
  for (const Action& a : actions_) total += a.weight;
  int roll = w.below(total);
  for (const Action& a : actions_) {
    if (roll < a.weight) return a;
    roll -= a.weight;
  }
  return actions_.back();
}

std::string Driver::describe() const {
  std::lock_guard<std::mutex> lock(workersMutex_);
  std::string text;
  for (const auto& w : workers_) text += "  host thread " + std::to_string(w->index()) + ": " + w->current_.load() + "\n";
  return text;
}

void Driver::run(int threads, long milliseconds, std::uint32_t seed, Watchdog* watchdog) {
  {
    std::lock_guard<std::mutex> lock(workersMutex_);
    workers_.clear();
    for (int i = 0; i < threads; ++i) workers_.emplace_back(new Worker(i, seed + static_cast<std::uint32_t>(i) * 7919u));
  }
  if (watchdog != nullptr) watchdog->watch([this] { return describe(); });
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  std::vector<std::thread> running;
  for (auto& worker : workers_) {
    Worker* w = worker.get();
    running.emplace_back([this, w, end] {
      std::map<std::string, long> done;
      while (std::chrono::steady_clock::now() < end) {
        const Action& a = choose(*w);
        w->current_ = a.name;
        a.run(*w);
        ++done[a.name];
      }
      w->current_ = "(done)";
      std::lock_guard<std::mutex> lock(countsMutex_);
      for (const auto& entry : done) counts_[entry.first] += entry.second;
    });
  }
  for (auto& t : running) t.join();
}

std::map<std::string, long> Driver::counts() const {
  std::lock_guard<std::mutex> lock(countsMutex_);
  return counts_;
}

}  // namespace stress
