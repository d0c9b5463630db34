#pragma once
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class CThostFtdcTraderApi;

// Result of a request on a session whose trading interface object is gone.
constexpr int kNoTradingApi = -8888;

// Holder of a session's trading interface object. Requests run on the live
// object through call(); detach() takes the object away and waits until the
// requests in flight have returned, so the caller may Release it safely while
// later requests answer kNoTradingApi.
class TraderApiSlot {
 public:
  TraderApiSlot() = default;
  TraderApiSlot(const TraderApiSlot&) = delete;
  TraderApiSlot& operator=(const TraderApiSlot&) = delete;

  // fn(CThostFtdcTraderApi*) -> int on the live object; kNoTradingApi without one.
  template <typename Fn>
  int call(Fn&& fn) {
    CThostFtdcTraderApi* api = enter();
    if (api == nullptr) return kNoTradingApi;
    struct Leave {
      TraderApiSlot* slot;
      ~Leave() { slot->leave(); }
    } leave{this};
    return fn(api);
  }

  // Puts a freshly created object in place (before its Init, so callbacks
  // already find it). False when an object is held already.
  bool install(CThostFtdcTraderApi* api);
  bool present() const;
  // Takes the object away; null when there was none.
  CThostFtdcTraderApi* detach();

 private:
  CThostFtdcTraderApi* enter();
  void leave();

  mutable std::mutex mutex_;
  std::condition_variable idle_;
  CThostFtdcTraderApi* api_ = nullptr;
  std::vector<std::thread::id> inFlight_;  // one entry per request running
};
