#include <memory>
#include <vector>

#include "gateway/manager.h"
#include "gateway/trader_spi.h"

namespace {
// What the interface returns for a request it could not send for want of a
// connection.
constexpr int kLinkLost = -1;
constexpr int kRetryPauseMs = 1000;
constexpr int kRetrySliceMs = 100;
}  // namespace

bool CTraderSpi::canRetry(int result) const {
  // The chain waits on the library's callback thread, so a disconnection
  // cannot reach the flags before the loop ends; the interface's refusal
  // for the lost link ends it instead.
  return result != kLinkLost && !disconnected.load() && loggedIn.load() && tradingApi.present() &&
         !isRetired();
}

bool CTraderSpi::waitBeforeRetry() const {
  // In slices, so a removal that waits for this thread is not held a second.
  for (int waited = 0; waited < kRetryPauseMs; waited += kRetrySliceMs) {
    platform::sleepMs(kRetrySliceMs);
    if (!canRetry(0)) return false;
  }
  return true;
}

void CTraderSpi::runQueryStep(const char* userIdText, int step, bool clearKey) {
  if (step < 0 || step > 10) return;
  bool openOff = false;
  std::vector<CTraderSpi*> sessions;
  {
    // Looked up, then let go: the waits below must not hold the gateway.
    std::shared_ptr<Manager> manager = Manager::current();
    if (!manager || manager->threadsStarted.load()) return;
    if (manager->getTrader(userIdText) != this) return;
    openOff = manager->openOff.load();
    if (step == 2) sessions = manager->sessionList();
  }
  if (step == 0) {
    sendWithRetry([&] { return ReqQryInstrument(); });
    return;
  }
  if (clearKey) replay.clearKey(RESUME_QUERY);
  switch (step) {
    case 1:
      sendWithRetry([&] { return ReqQryExchangeMarginRate(); });
      break;
    case 2:
      for (CTraderSpi* other : sessions) {
        if (other == this) {
          sendWithRetry([&] { return ReqQryInvestor(); });
        } else if (other->isLoggedIn()) {
          // Asked once: a retry here would wait on another account's link
          // on this account's thread. That account's own chain asks for itself.
          other->ReqQryInvestorForOtherChain();
        }
      }
      break;
    case 3:
      sendWithRetry([&] { return ReqQryBrokerTradingParams(); });
      break;
    case 4:
      sendWithRetry([&] { return ReqQryContractBank(); });
      break;
    case 5:
      sendWithRetry([&] { return ReqQryTradingAccount(); });
      break;
    case 6:
      sendWithRetry([&] { return ReqQryInvestorPositionCombineDetail(); });
      break;
    case 7:
      sendWithRetry([&] { return ReqQryParkedOrder(); });
      break;
    case 8:
      sendWithRetry([&] { return ReqQryParkedOrderAction(); });
      break;
    case 9:
      sendWithRetry([&] { return ReqQryInvestorPositionDetail(); });
      break;
    case 10:
      if (openOff) sendWithRetry([&] { return ReqQryNotice(); });
      queryStep.store(11);
      if (std::shared_ptr<Manager> manager = Manager::current()) manager->startWorkers();
      break;
  }
}
