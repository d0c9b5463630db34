/*
 * Holds one process-wide function pointer through which subscription requests pass; without one, a
 * request simply answers false.
 */
#include "books/market_subscription.h"

#include <atomic>

namespace {
std::atomic<market_subscription::Subscriber> current{nullptr};
}

namespace market_subscription {
void install(Subscriber subscriber) { current.store(subscriber); }

bool subscribeForBook(const char* instrumentId) {
  // Loaded once, so the null test and the call use the same pointer even if install runs in
  // between.
  Subscriber s = current.load();
  return s != nullptr && s(instrumentId);
}
}  // namespace market_subscription
