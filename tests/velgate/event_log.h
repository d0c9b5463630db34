#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/time.h"

namespace velgate_test {

// Events recorded by a worker thread and awaited by the test, stamped with
// the time seam's wall clock. Event has `kind` and `wallMs`.
template <typename Event>
class EventLog {
 public:
  void add(Event e) {
    e.wallMs = platform::wallMs();
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(std::move(e));
    changed_.notify_all();
  }
  std::vector<Event> events(const std::string& kind) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Event> out;
    for (const Event& e : events_)
      if (e.kind == kind) out.push_back(e);
    return out;
  }
  bool waitFor(const std::string& kind, size_t count, int timeoutMs = 10000) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
      size_t n = 0;
      for (const Event& e : events_) n += e.kind == kind;
      return n >= count;
    });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Event> events_;
};

}  // namespace velgate_test
