#pragma once
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Holder of an outside interface object that calls on host threads use and
// that one owner takes away before the object is released or destroyed.
// Calls run on the live object through call(); detach() takes the object
// away and waits until the calls in flight have returned, so the caller may
// free it while later calls get the missing value.
class InterfaceSlotBase {
 public:
  InterfaceSlotBase() = default;
  InterfaceSlotBase(const InterfaceSlotBase&) = delete;
  InterfaceSlotBase& operator=(const InterfaceSlotBase&) = delete;

  bool present() const;

 protected:
  void* enter();
  void leave();
  bool installObject(void* object);
  void* detachObject();

 private:
  mutable std::mutex mutex_;
  std::condition_variable idle_;
  void* object_ = nullptr;
  std::vector<std::thread::id> inFlight_;  // one entry per call running
};

template <typename Api, int Missing>
class InterfaceSlot : public InterfaceSlotBase {
 public:
  // fn(Api*) -> int on the live object; Missing without one.
  template <typename Fn>
  int call(Fn&& fn) {
    Api* api = static_cast<Api*>(enter());
    if (api == nullptr) return Missing;
    struct Leave {
      InterfaceSlot* slot;
      ~Leave() { slot->leave(); }
    } leave{this};
    return fn(api);
  }

  // Puts a freshly created object in place. False when one is held already.
  bool install(Api* api) { return installObject(api); }
  // Takes the object away; null when there was none.
  Api* detach() { return static_cast<Api*>(detachObject()); }
};
