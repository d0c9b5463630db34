#include "gateway/trader_api_slot.h"

#include <algorithm>
#include <vector>

namespace {
// Slots this thread is inside a request of: a detach from inside a request
// (the host tearing an account down from a callback) must not wait for
// itself.
thread_local std::vector<const TraderApiSlot*> activeSlots;
}  // namespace

CThostFtdcTraderApi* TraderApiSlot::enter() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (api_ == nullptr) return nullptr;
  ++inFlight_;
  activeSlots.push_back(this);
  return api_;
}

void TraderApiSlot::leave() {
  auto it = std::find(activeSlots.rbegin(), activeSlots.rend(), this);
  if (it != activeSlots.rend()) activeSlots.erase(std::next(it).base());
  std::lock_guard<std::mutex> lock(mutex_);
  if (--inFlight_ == 0) idle_.notify_all();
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
  const auto own = std::count(activeSlots.begin(), activeSlots.end(), this);
  std::unique_lock<std::mutex> lock(mutex_);
  CThostFtdcTraderApi* api = api_;
  api_ = nullptr;
  idle_.wait(lock, [&] { return inFlight_ <= own; });
  return api;
}
