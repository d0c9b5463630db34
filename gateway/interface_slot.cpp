#include "gateway/interface_slot.h"

#include <algorithm>

// Calls in flight are kept by thread id, not in a thread_local list: the
// libraries' callback threads make calls, and a thread_local with a
// destructor is freed twice when such a thread ends under the MinGW
// runtime. A detach from inside a call (the host tearing an account down
// from a callback) must not wait for its own thread.
void* InterfaceSlotBase::enter() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (object_ == nullptr) return nullptr;
  inFlight_.push_back(std::this_thread::get_id());
  return object_;
}

void InterfaceSlotBase::leave() {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = std::find(inFlight_.begin(), inFlight_.end(), std::this_thread::get_id());
  if (it != inFlight_.end()) inFlight_.erase(it);
  idle_.notify_all();
}

bool InterfaceSlotBase::installObject(void* object) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (object_ != nullptr) return false;
  object_ = object;
  return true;
}

bool InterfaceSlotBase::present() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return object_ != nullptr;
}

void* InterfaceSlotBase::detachObject() {
  const std::thread::id self = std::this_thread::get_id();
  std::unique_lock<std::mutex> lock(mutex_);
  void* object = object_;
  object_ = nullptr;
  idle_.wait(lock, [&] {
    return std::all_of(inFlight_.begin(), inFlight_.end(), [&](std::thread::id t) { return t == self; });
  });
  return object;
}
