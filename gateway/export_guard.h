#pragma once
#include <memory>

#include "gateway/manager.h"

// No exception crosses an export: each body runs through one of these.
template <typename R, typename Fn>
R guarded(R fallback, Fn&& fn) noexcept {
  try {
    return fn();
  } catch (...) {
    return fallback;
  }
}

template <typename Fn>
void guardedVoid(Fn&& fn) noexcept {
  try {
    fn();
  } catch (...) {
  }
}

// fn(Manager&) with the singleton, or `fallback` while there is none.
template <typename R, typename Fn>
R withManager(R fallback, Fn&& fn) noexcept {
  return guarded(fallback, [&]() -> R {
    std::shared_ptr<Manager> m = Manager::current();
    return m ? static_cast<R>(fn(*m)) : fallback;
  });
}

// fn(CTraderSpi&) on the UserID's session; -1 (or `fallback`) without the
// singleton or the session.
template <typename Fn, typename R = int>
R onSession(const char* userId, Fn&& fn, R fallback = -1) noexcept {
  return withManager(fallback, [&](Manager& m) -> R {
    CTraderSpi* s = m.getTrader(userId);
    return s != nullptr ? static_cast<R>(fn(*s)) : fallback;
  });
}
