/*
 * Runs posted functions one after another on a worker thread and keeps a library-wide count of the
 * work still outstanding. post adds one to Activity and queues the function, the worker gives that
 * one back after running it, and stop gives back whatever it discards, so the count can return to
 * zero. start has to come before post, and a stopped object cannot be started again.
 */
#include "callback_thread.h"

#include <algorithm>
#include <chrono>

namespace qbsub {

struct CallbackThread::State {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> queue;
  bool started = false;
  bool stopping = false;
};

CallbackThread::CallbackThread() : state_(std::make_shared<State>()) {}

CallbackThread::~CallbackThread() { stop(); }

void CallbackThread::start() {
  std::lock_guard<std::mutex> lock(state_->mutex);
  if (state_->started || state_->stopping) return;
  state_->started = true;
  // The worker holds its own reference to State and does not capture this, so once stop has
  // detached it, it can finish even after the CallbackThread is destroyed.
  std::shared_ptr<State> state = state_;
  thread_ = std::thread([state] {
    Activity::instance().enterCallbackThread();
    std::unique_lock<std::mutex> lock(state->mutex);
    for (;;) {
      state->wake.wait(lock, [&] { return state->stopping || !state->queue.empty(); });
      if (state->stopping) break;
      std::function<void()> fn = std::move(state->queue.front());
      state->queue.pop_front();
      // fn runs unlocked, so a callback can itself call post or stop without deadlocking on this
      // mutex.
      lock.unlock();
      try {
        fn();
      } catch (...) {
        // a throwing callback must not end the front
      }
      // Destroys what the callback captured before the count drops, so those destructors have
      // finished when a waiter sees 0.
      fn = nullptr;
      Activity::instance().add(-1);
      lock.lock();
    }
    lock.unlock();
    Activity::instance().leaveCallbackThread();
  });
}

void CallbackThread::post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  if (!state_->started || state_->stopping) return;
  Activity::instance().add(1);
  state_->queue.push_back(std::move(fn));
  state_->wake.notify_one();
}

void CallbackThread::stop() {
  std::size_t dropped = 0;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->stopping) return;
    state_->stopping = true;
    dropped = state_->queue.size();
    state_->queue.clear();
    state_->wake.notify_one();
  }
  // With 3 queued and 1 running the count goes from 4 to 1; the worker returns the last one
  // itself.
  if (dropped > 0) Activity::instance().add(-static_cast<int>(dropped));
  if (!thread_.joinable()) return;
  if (thread_.get_id() == std::this_thread::get_id())
    thread_.detach();
  else
    thread_.join();
}

Activity& Activity::instance() {
  static Activity activity;
  return activity;
}

void Activity::add(int n) {
  std::lock_guard<std::mutex> lock(mutex_);
  count_ += n;
  if (count_ <= 0) idle_.notify_all();
}

bool Activity::waitIdle(int timeoutMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  const std::thread::id self = std::this_thread::get_id();
  if (std::find(callbackThreads_.begin(), callbackThreads_.end(), self) != callbackThreads_.end()) return false;
  return idle_.wait_for(lock, std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs),
                        [&] { return count_ <= 0; });
}

void Activity::enterCallbackThread() {
  std::lock_guard<std::mutex> lock(mutex_);
  callbackThreads_.push_back(std::this_thread::get_id());
}

void Activity::leaveCallbackThread() {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = std::find(callbackThreads_.begin(), callbackThreads_.end(), std::this_thread::get_id());
  // Thread ids can be reused, so a stale entry would make waitIdle refuse an unrelated later
  // thread.
  if (it != callbackThreads_.end()) callbackThreads_.erase(it);
}

}  // namespace qbsub
