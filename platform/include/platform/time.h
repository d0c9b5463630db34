#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

// Clocks and sleeps. Every cadence of the libraries sleeps and reads the
// clock through here, so tests can swap the source and run hour-long
// cadences in moments. The shipped source is the system's.
namespace platform {

// Ends waits early: set once (an owner closing), it stays set.
class WakeSignal {
 public:
  void set();
  bool isSet() const;
  // Waits up to `us` microseconds of real time; true once set.
  bool waitRealUs(int64_t us);

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool set_ = false;
};

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // Milliseconds of a monotonic clock (intervals only).
  virtual int64_t monotonicMs() = 0;
  // Wall clock, milliseconds since 1970 UTC.
  virtual int64_t wallMs() = 0;
  virtual void sleepMs(int64_t ms) = 0;
  // Sleeps like sleepMs but ends early once `wake` is set: true when the
  // whole time passed. Sources whose sleeps take no real time need not
  // override it.
  virtual bool sleepMsUnless(int64_t ms, WakeSignal& wake);
};

class SystemTime final : public TimeSource {
 public:
  int64_t monotonicMs() override;
  int64_t wallMs() override;
  void sleepMs(int64_t ms) override;
  bool sleepMsUnless(int64_t ms, WakeSignal& wake) override;
};

// Time that runs `factor` times faster than real time, from `startWallMs`
// on. Thread-safe; sleeps really sleep, just shorter, so threads still
// interleave.
class ScaledTime final : public TimeSource {
 public:
  ScaledTime(double factor, int64_t startWallMs);
  int64_t monotonicMs() override;
  int64_t wallMs() override;
  void sleepMs(int64_t ms) override;
  bool sleepMsUnless(int64_t ms, WakeSignal& wake) override;

 private:
  int64_t virtualElapsedMs();
  double factor_;
  int64_t startWallMs_;
  int64_t realStartMs_;
};

// Time that moves only when somebody sleeps or calls advance(). For
// single-threaded tests of clock rules.
class ManualTime final : public TimeSource {
 public:
  explicit ManualTime(int64_t startWallMs) : wallMs_(startWallMs) {}
  int64_t monotonicMs() override { return wallMs_.load(); }
  int64_t wallMs() override { return wallMs_.load(); }
  void sleepMs(int64_t ms) override;
  void advance(int64_t ms) { wallMs_ += ms; }
  void set(int64_t wallMs) { wallMs_ = wallMs; }

 private:
  std::atomic<int64_t> wallMs_;
};

// The source in force; nullptr restores the system's. The caller keeps the
// source alive while it is installed.
TimeSource& timeSource();
void setTimeSource(TimeSource* source);

inline int64_t monotonicMs() { return timeSource().monotonicMs(); }
inline int64_t wallMs() { return timeSource().wallMs(); }
inline int64_t wallSeconds() {
  int64_t ms = timeSource().wallMs();
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}
inline void sleepMs(int64_t ms) { timeSource().sleepMs(ms); }
inline bool sleepMsUnless(int64_t ms, WakeSignal& wake) { return timeSource().sleepMsUnless(ms, wake); }

// Installs a source for the lifetime of the object (tests).
class ScopedTimeSource {
 public:
  explicit ScopedTimeSource(TimeSource& s) { setTimeSource(&s); }
  ~ScopedTimeSource() { setTimeSource(nullptr); }
  ScopedTimeSource(const ScopedTimeSource&) = delete;
  ScopedTimeSource& operator=(const ScopedTimeSource&) = delete;
};

}  // namespace platform
