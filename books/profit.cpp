// Profit of a position against the last price of the pushed market-data book.
#include "books/market_data_store.h"
#include "books/market_prices.h"
#include "books/trade_calculate.h"

namespace {
// CTP marks an absent price with the largest double, about 1.797e308, which lies above this bound.
constexpr double kNoPrice = 1.7e308;
}

// Returns false, with profit left at 0, when the id is empty, the multipliers are unknown, no
// session is present, or the store has no usable last price.
bool CTradeCalculate::calcProfitAtStorePrice(char direction, const char* instrumentId, double& profit,
                                             double price, double volume) const {
  profit = 0;
  double underlying, volumeMultiple;
  if (instrumentId == nullptr || instrumentId[0] == '\0') return false;
  if (!getInstrumentMultipliers(instrumentId, underlying, volumeMultiple)) return false;
  if (!market_prices::sessionPresent()) return false;
  MarketDataRecord record;
  if (!getMarketDataStore().copyMarketData(instrumentId, &record)) return false;
  const double last = record.depth.LastPrice;
  if (last > kNoPrice) return false;
  return trade_formulas::profitAgainst(direction, last, price, volume, underlying, profit);
}
