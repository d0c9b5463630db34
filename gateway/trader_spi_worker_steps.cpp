// What the worker threads do with one session on each of their passes.
#include <cstring>

#include "gateway/trader_spi.h"

namespace {
// The re-login is sent on the pass after this many.
constexpr int kReloginPasses = 30;
// Re-logins between two disconnections.
constexpr int kReloginTries = 50;
}  // namespace

int CTraderSpi::queryPeriodicFunds() {
  fundsRefreshPending.store(true);
  const int result = ReqQryTradingAccount();
  if (result != 0) fundsRefreshPending.store(false);
  return result;
}

bool CTraderSpi::reloginPass() {
  if (loggedIn.load() || disconnected.load() || loginPending.load()) return false;
  if (reloginTries.load() >= kReloginTries) return false;
  if (reloginPasses.fetch_add(1) + 1 <= kReloginPasses) return false;
  char password[sizeof(loginPassword)];
  {
    std::lock_guard<std::mutex> lock(loginTextMutex);
    std::memcpy(password, loginPassword, sizeof(password));
  }
  const CThostFtdcRspUserLoginField login = book.loginAnswerCopy();
  ReqUserLogin(login.UserID, password, login.BrokerID);
  std::memset(password, 0, sizeof(password));
  ++reloginTries;
  reloginPasses.store(0);
  return true;
}

void CTraderSpi::rateQueryPass(bool prioritizedOnly) {
  char instrumentId[31] = {};
  int type = RATE_QUERY_NONE;
  book.nextRateQuery(instrumentId, &type, prioritizedOnly);
  if (type == RATE_QUERY_MARGIN) {
    for (char hedgeFlag : {'1', '2', '3'}) ReqQryInstrumentMarginRate(instrumentId, hedgeFlag);
  } else if (type == RATE_QUERY_COMMISSION) {
    ReqQryInstrumentCommissionRate(instrumentId);
  }
}
