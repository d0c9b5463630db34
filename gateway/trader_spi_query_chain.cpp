#include <memory>
#include <vector>

#include "gateway/manager.h"
#include "gateway/trader_spi.h"

bool CTraderSpi::canRetry() const {
  // The chain waits on the library's callback thread, so a disconnection
  // may not reach this flag before the loop ends; a removed account or a
  // released interface object ends it as well.
  return !disconnected.load() && tradingApi.present() && !isRetired();
}

void CTraderSpi::runQueryStep(const char* userIdText, int step, bool clearKey) {
  if (step < 0 || step > 10) return;
  CTraderSpi* session = nullptr;
  bool openOff = false;
  std::vector<CTraderSpi*> sessions;
  {
    // Looked up, then let go: the waits below must not hold the gateway.
    std::shared_ptr<Manager> manager = Manager::current();
    if (!manager || manager->threadsStarted.load()) return;
    session = manager->getTrader(userIdText);
    if (session == nullptr) return;
    openOff = manager->openOff.load();
    if (step == 2) sessions = manager->sessionList();
  }
  CTraderSpi& s = *session;
  if (step == 0) {
    s.sendWithRetry([&] { return s.ReqQryInstrument(); });
    return;
  }
  if (clearKey) s.replay.clearKey(RESUME_QUERY);
  switch (step) {
    case 1:
      s.sendWithRetry([&] { return s.ReqQryExchangeMarginRate(); });
      break;
    case 2:
      for (CTraderSpi* other : sessions) {
        if (!other->hasTradingApi()) continue;
        if (other == &s)
          s.sendWithRetry([&] { return s.ReqQryInvestor(); });
        else
          other->sendWithRetry([&] { return other->ReqQryInvestorForOtherChain(); });
      }
      break;
    case 3:
      s.sendWithRetry([&] { return s.ReqQryBrokerTradingParams(); });
      break;
    case 4:
      s.sendWithRetry([&] { return s.ReqQryContractBank(); });
      break;
    case 5:
      s.sendWithRetry([&] { return s.ReqQryTradingAccount(); });
      break;
    case 6:
      s.sendWithRetry([&] { return s.ReqQryInvestorPositionCombineDetail(); });
      break;
    case 7:
      s.sendWithRetry([&] { return s.ReqQryParkedOrder(); });
      break;
    case 8:
      s.sendWithRetry([&] { return s.ReqQryParkedOrderAction(); });
      break;
    case 9:
      s.sendWithRetry([&] { return s.ReqQryInvestorPositionDetail(); });
      break;
    case 10:
      if (openOff) s.sendWithRetry([&] { return s.ReqQryNotice(); });
      s.queryStep.store(11);
      if (std::shared_ptr<Manager> manager = Manager::current()) manager->startWorkers();
      break;
  }
}
