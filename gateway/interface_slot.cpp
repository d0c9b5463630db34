#include "gateway/interface_slot.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {
// Slots this thread is inside a call of: a detach from inside a call (the
// host tearing an account down from a callback) must not wait for itself.
thread_local std::vector<const InterfaceSlotBase*> activeSlots;
}  // namespace

void* InterfaceSlotBase::enter() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (object_ == nullptr) return nullptr;
  ++inFlight_;
  activeSlots.push_back(this);
  return object_;
}

void InterfaceSlotBase::leave() {
  auto it = std::find(activeSlots.rbegin(), activeSlots.rend(), this);
  if (it != activeSlots.rend()) activeSlots.erase(std::next(it).base());
  std::lock_guard<std::mutex> lock(mutex_);
  if (--inFlight_ == 0) idle_.notify_all();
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
  const auto own = std::count(activeSlots.begin(), activeSlots.end(), this);
  std::unique_lock<std::mutex> lock(mutex_);
  void* object = object_;
  object_ = nullptr;
  idle_.wait(lock, [&] { return inFlight_ <= own; });
  return object;
}
