/*
 * Supplies clocks and sleeps through one replaceable time source. Callers reach it through
 * timeSource(), which returns what setTimeSource() installed or, when that is null, the static
 * system clock. The scaled source runs a virtual clock at a multiple of real time, while the
 * manual one answers a sleep by adding it to its clock without waiting. WakeSignal lets another
 * thread cut a sleep short.
 */
#include "platform/time.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {
SystemTime systemTime;
std::atomic<TimeSource*> current{nullptr};

int64_t realMonotonicMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void WakeSignal::set() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    set_ = true;
  }
  changed_.notify_all();
}

bool WakeSignal::isSet() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return set_;
}

// The predicate makes an already set signal return at once and ignores spurious wakeups. A zero or
// negative wait is just a check.
bool WakeSignal::waitRealUs(int64_t us) {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, std::chrono::microseconds(us > 0 ? us : 0), [this] { return set_; });
}

// For sources whose sleep can't be interrupted: a wake during sleepMs() is noticed only after it
// ends, but still gives false.
bool TimeSource::sleepMsUnless(int64_t ms, WakeSignal& wake) {
  if (wake.isSet()) return false;
  sleepMs(ms);
  return !wake.isSet();
}

int64_t SystemTime::monotonicMs() { return realMonotonicMs(); }

int64_t SystemTime::wallMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void SystemTime::sleepMs(int64_t ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool SystemTime::sleepMsUnless(int64_t ms, WakeSignal& wake) { return !wake.waitRealUs(ms * 1000); }

ScaledTime::ScaledTime(double factor, int64_t startWallMs)
    : factor_(factor > 0 ? factor : 1), startWallMs_(startWallMs), realStartMs_(realMonotonicMs()) {}

int64_t ScaledTime::virtualElapsedMs() {
  return static_cast<int64_t>(static_cast<double>(realMonotonicMs() - realStartMs_) * factor_);
}

int64_t ScaledTime::monotonicMs() { return virtualElapsedMs(); }
int64_t ScaledTime::wallMs() { return startWallMs_ + virtualElapsedMs(); }

void ScaledTime::sleepMs(int64_t ms) {
  if (ms <= 0) return;
  // Sleep until the virtual clock has moved by ms, so clock and sleep agree.
  const int64_t until = virtualElapsedMs() + ms;
  // At factor 10, 1000 virtual ms become 100000 real us. The loop below covers what truncation or
  // clock rounding leaves over.
  const auto realUs = static_cast<int64_t>(static_cast<double>(ms) * 1000.0 / factor_);
  std::this_thread::sleep_for(std::chrono::microseconds(realUs > 0 ? realUs : 1));
  while (virtualElapsedMs() < until) std::this_thread::sleep_for(std::chrono::microseconds(50));
}

bool ScaledTime::sleepMsUnless(int64_t ms, WakeSignal& wake) {
  if (ms <= 0) return !wake.isSet();
  const int64_t until = virtualElapsedMs() + ms;
  const auto realUs = static_cast<int64_t>(static_cast<double>(ms) * 1000.0 / factor_);
  if (wake.waitRealUs(realUs > 0 ? realUs : 1)) return false;
  while (virtualElapsedMs() < until)
    if (wake.waitRealUs(50)) return false;
  return true;
}

void ManualTime::sleepMs(int64_t ms) {
  if (ms > 0) wallMs_ += ms;
  std::this_thread::yield();
}

TimeSource& timeSource() {
  // Acquire pairs with the release in setTimeSource(), so a thread that sees the pointer also sees
  // the object behind it fully built. The source isn't owned here and must outlive its use.
  TimeSource* s = current.load(std::memory_order_acquire);
  return s != nullptr ? *s : systemTime;
}

void setTimeSource(TimeSource* source) { current.store(source, std::memory_order_release); }

}  // namespace platform
