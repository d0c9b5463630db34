#include "gateway/session_prices.h"

#include "books/market_prices.h"

namespace {
using PriceReader = bool (*)(const char*, double*);

bool read(PriceReader reader, const char* instrumentId, double* out) {
  if (out != nullptr) *out = 0;
  return market_prices::sessionPresent() && reader(instrumentId, out);
}
}  // namespace

namespace session_prices {
bool bid(const char* id, double* out) { return read(market_prices::getBidPrice, id, out); }
bool ask(const char* id, double* out) { return read(market_prices::getAskPrice, id, out); }
bool marketBuy(const char* id, double* out) { return read(market_prices::getMarketBuyPrice, id, out); }
bool marketSell(const char* id, double* out) { return read(market_prices::getMarketSellPrice, id, out); }
bool aggressive(const char* id, char direction, double* out) {
  return direction == '0' ? marketBuy(id, out) : marketSell(id, out);
}
bool atUpperLimit(const char* id) { return market_prices::sessionPresent() && market_prices::isAtUpperLimit(id); }
bool atLowerLimit(const char* id) { return market_prices::sessionPresent() && market_prices::isAtLowerLimit(id); }
}  // namespace session_prices
