#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace qbsub {

// One serialized callback thread. Callbacks are queued, run one at a time
// in order, and never inside the call that queued them. Every queued or
// running callback counts in the library-wide activity count that
// qbsub_wait_idle waits on.
class CallbackThread {
 public:
  CallbackThread();
  ~CallbackThread();  // stops
  CallbackThread(const CallbackThread&) = delete;
  CallbackThread& operator=(const CallbackThread&) = delete;

  void start();
  // Queues fn; dropped when the thread is not started or stopped.
  void post(std::function<void()> fn);
  // Drops what is queued and joins; after it no callback runs. On the
  // thread itself it only detaches (the running callback finishes).
  void stop();

 private:
  struct State;
  std::shared_ptr<State> state_;
  std::thread thread_;
};

// Library-wide count of queued and running callbacks.
class Activity {
 public:
  static Activity& instance();
  void add(int n);
  // True when the count reached 0 within timeoutMs; false at once on a
  // callback thread of this library (it would wait for itself).
  bool waitIdle(int timeoutMs);
  // The running callback threads, kept by id: a thread_local in a loaded
  // library trips the leak checker's scan of dynamic thread storage.
  void enterCallbackThread();
  void leaveCallbackThread();

 private:
  std::mutex mutex_;
  std::condition_variable idle_;
  long count_ = 0;
  std::vector<std::thread::id> callbackThreads_;
};

}  // namespace qbsub
