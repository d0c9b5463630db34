#include "books/rate_manager.h"
#include "gateway/manager.h"
#include "gateway/split_first.h"
#include "gateway/trader_spi.h"

int Manager::saveRates() {
  try {
    getRateManager().writeRateFile(getExPath() + "rate.ini");
  } catch (...) {
    // never fails towards the host
  }
  return 0;
}

void Manager::prioritizeRateQueryAll(const char* instrumentId) {
  for (CTraderSpi* s : sessionList()) s->getBook().prioritizeRateQuery(instrumentId);
}

void Manager::buildRateQueryListAll() {
  for (CTraderSpi* s : sessionList()) s->getBook().buildRateQueryList();
}

// One named session's result (-1 when unknown), or with a null or empty
// UserID every session's: 0, or the last negative result met.
template <typename Op>
int Manager::fanOut(const char* userId, Op op) {
  if (userId != nullptr && userId[0] != '\0') {
    CTraderSpi* s = getTrader(userId);
    return s != nullptr ? op(*s) : -1;
  }
  int result = 0;
  for (CTraderSpi* s : sessionList()) {
    const int r = op(*s);
    if (r < 0) result = r;
  }
  return result;
}

// Only the price mode is refused when negative: a negative exchange filter
// means every exchange.
int Manager::ClearPosition(const char* userId, int basis, int priceMode, int exchangeFilter) {
  if (priceMode < 0) return -1;
  return fanOut(userId, [&](CTraderSpi& s) { return s.ClearPosition(basis, priceMode, exchangeFilter); });
}

int Manager::ClearPositionByExchangeStatus(const char* userId, int basis, int priceMode, int exchangeFilter) {
  if (priceMode < 0) return -1;
  return fanOut(userId, [&](CTraderSpi& s) {
    return s.ClearPositionByExchangeStatus(basis, priceMode, exchangeFilter);
  });
}

int Manager::ClearPositionByProducts(const char* userId, int basis, int priceMode, const char* products) {
  if (priceMode < 0) return -1;
  return fanOut(userId, [&](CTraderSpi& s) { return s.ClearPositionByProducts(basis, priceMode, products); });
}

int Manager::BackHand(const char* userIds, const char* instrumentId, int direction, int hedgeFlag, int mode) {
  if (userIds == nullptr || instrumentId == nullptr || mode < 0) return -1;
  int result = 0;
  forEachListItem(userIds, [&](const char* item) {
    CTraderSpi* s = getTrader(item);
    if (s == nullptr) return;
    if (s->BackHand(instrumentId, static_cast<char>(direction), static_cast<char>(hedgeFlag), mode) != 0)
      result = -1;
  });
  return result;
}
