/*
 * Runs a worker loop that lets each ready session's book process its events, then sleeps 10 ms,
 * until its generation is told to stop.
 */
#include "gateway/export_guard.h"
#include "gateway/manager.h"
#include "gateway/trader_spi.h"
#include "gateway/worker_threads.h"
#include "platform/time.h"

namespace {
constexpr int kPassSleepMs = 10;
}

void workers::bookEventThread(Manager& m, unsigned generation) {
  while (m.keepWorking(generation)) {
    for (CTraderSpi* s : m.sessionList()) {
      // Asked again for each session, so a stop need not wait for the whole list.
      if (!m.keepWorking(generation)) return;
      if (s->isReady()) guardedVoid([&] { s->getBook().processBookEvents(); });
    }
    platform::sleepMs(kPassSleepMs);
  }
}
