#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

// What the libraries' callbacks report, from any of their threads, handed
// to the main thread, which alone prints. A callback changes the section's
// state and queues its line in one step; the main thread waits, bounded,
// for the state it needs and prints the lines meanwhile.
class HostEvents {
 public:
  // Runs `change` (may be empty) and queues `line` (empty: none) under the lock.
  void record(std::string line, const std::function<void()>& change = {});
  // Prints queued lines until `done` (run under the lock) holds or
  // `limitMs` has passed; true when it holds.
  bool printUntil(const std::function<bool()>& done, int limitMs);
  // Runs `use` under the lock: the main thread's reads and writes of the
  // state the callbacks change.
  void withState(const std::function<void()>& use);
  // Prints what is queued.
  void printQueued();

 private:
  void printAndForget(std::deque<std::string>& lines);
  std::mutex mutex_;  // guards lines_ and the state the callbacks change
  std::condition_variable changed_;
  std::deque<std::string> lines_;
};
