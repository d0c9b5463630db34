#include "gateway/trader_api_slot.h"

#include <algorithm>

// Requests in flight are kept by thread id, not in a thread_local list: the
// library's callback threads make requests, and a thread_local with a
// destructor is freed twice when such a thread ends under the MinGW
// runtime. A detach from inside a request (the host tearing an account down
// from a callback) must not wait for its own thread.
CThostFtdcTraderApi* TraderApiSlot::enter() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (api_ == nullptr) return nullptr;
  inFlight_.push_back(std::this_thread::get_id());
  return api_;
}

void TraderApiSlot::leave() {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = std::find(inFlight_.begin(), inFlight_.end(), std::this_thread::get_id());
  if (it != inFlight_.end()) inFlight_.erase(it);
  idle_.notify_all();
}

bool TraderApiSlot::install(CThostFtdcTraderApi* api) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (api_ != nullptr) return false;
  api_ = api;
  return true;
}

bool TraderApiSlot::present() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return api_ != nullptr;
}

CThostFtdcTraderApi* TraderApiSlot::detach() {
  const std::thread::id self = std::this_thread::get_id();
  std::unique_lock<std::mutex> lock(mutex_);
  CThostFtdcTraderApi* api = api_;
  api_ = nullptr;
  idle_.wait(lock, [&] {
    return std::all_of(inFlight_.begin(), inFlight_.end(), [&](std::thread::id t) { return t == self; });
  });
  return api;
}
