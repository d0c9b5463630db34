#include "gateway/export_guard.h"
#include "gateway/manager.h"
#include "gateway/trader_spi.h"
#include "gateway/worker_threads.h"
#include "platform/time.h"

namespace {
// About one pass a second, so each account sends at most one group of
// rate queries per second.
constexpr int kSleepsPerPass = 11;
constexpr int kSleepMs = 100;
// In operator mode only the instruments that orders and subscriptions
// prioritized are asked for.
constexpr char kOperatorMode = '1';
}  // namespace

void workers::rateQueryThread(Manager& m, unsigned generation) {
  while (m.keepWorking(generation)) {
    for (int i = 0; i < kSleepsPerPass; ++i) {
      if (!m.keepWorking(generation)) return;
      platform::sleepMs(kSleepMs);
    }
    const bool prioritizedOnly = m.operatorMode.load() == kOperatorMode;
    for (CTraderSpi* s : m.sessionList()) {
      if (!m.keepWorking(generation)) return;
      if (!s->isReady()) continue;
      guardedVoid([&] { s->rateQueryPass(prioritizedOnly); });
      guardedVoid([&] { s->reloginPass(); });
    }
  }
}
