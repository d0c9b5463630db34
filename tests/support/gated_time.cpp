/*
 * Each sleep length has its own count of sleeps begun and sleeps allowed, and a gated sleep waits
 * until the allowed count reaches its own number. One mutex guards the counts and the clock. One
 * condition variable signals both ways: sleepers announce their arrival, tests announce
 * permission.
 */
#include "gated_time.h"

#include <chrono>
#include <thread>

namespace qbtest {

int64_t GatedTime::monotonicMs() {
  std::lock_guard<std::mutex> lock(mutex_);
  return wallMs_;
}

int64_t GatedTime::wallMs() {
  std::lock_guard<std::mutex> lock(mutex_);
  return wallMs_;
}

void GatedTime::sleepMs(int64_t ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  Gate& g = gates_[ms];
  const int64_t number = ++g.begun;
  changed_.notify_all();
  if (!g.gated || open_) {
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::microseconds(ms * 10));
    return;
  }
  changed_.wait(lock, [&] { return open_ || number <= gates_[ms].allowed; });
}

void GatedTime::gate(int64_t ms) {
  std::lock_guard<std::mutex> lock(mutex_);
  Gate& g = gates_[ms];
  g.gated = true;
  // Sleeps already begun stay allowed: with 3 begun, the fourth is the first to wait.
  g.allowed = g.begun;
}

void GatedTime::allow(int64_t ms, int64_t count) {
  std::lock_guard<std::mutex> lock(mutex_);
  gates_[ms].allowed += count;
  changed_.notify_all();
}

bool GatedTime::pass(int64_t ms, int64_t count, int timeoutMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto waiting = [&] { return gates_[ms].begun > gates_[ms].allowed; };
  if (!changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), waiting)) return false;
  // With 4 begun and 3 allowed, a count of 2 allows 5, so the second wait ends when sleep 6
  // begins.
  gates_[ms].allowed += count;
  changed_.notify_all();
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), waiting);
}

int64_t GatedTime::begun(int64_t ms) {
  std::lock_guard<std::mutex> lock(mutex_);
  return gates_[ms].begun;
}

void GatedTime::openAll() {
  std::lock_guard<std::mutex> lock(mutex_);
  open_ = true;
  changed_.notify_all();
}

void GatedTime::advance(int64_t ms) {
  std::lock_guard<std::mutex> lock(mutex_);
  wallMs_ += ms;
}

}  // namespace qbtest
