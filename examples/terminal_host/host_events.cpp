#include "host_events.h"

#include <chrono>
#include <cstdio>

void HostEvents::record(std::string line, const std::function<void()>& change) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (change) change();
    if (!line.empty()) lines_.push_back(std::move(line));
  }
  changed_.notify_all();
}

bool HostEvents::printUntil(const std::function<bool()>& done, int limitMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    std::deque<std::string> lines;
    lines.swap(lines_);
    const bool reached = done();
    const bool late = std::chrono::steady_clock::now() >= deadline;
    if (!lines.empty()) {
      lock.unlock();
      printAndForget(lines);
      lock.lock();
    }
    if (reached || late) return reached;
    if (lines_.empty()) changed_.wait_until(lock, deadline);
  }
}

void HostEvents::withState(const std::function<void()>& use) {
  std::lock_guard<std::mutex> lock(mutex_);
  use();
}

void HostEvents::printQueued() {
  std::deque<std::string> lines;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    lines.swap(lines_);
  }
  printAndForget(lines);
}

void HostEvents::printAndForget(std::deque<std::string>& lines) {
  for (const std::string& line : lines) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  lines.clear();
}
