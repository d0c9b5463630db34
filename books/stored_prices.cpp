/*
 * Reads one price field, chosen by member pointer, from a copy of the instrument's market data
 * record.
 */
#include "books/stored_prices.h"

#include "books/market_data_store.h"

namespace {
constexpr double kNoPrice = 1.7e308;
}

double storedPrice(const char* instrumentId, double CThostFtdcDepthMarketDataField::*field) {
  MarketDataRecord record;
  if (!getMarketDataStore().copyMarketData(instrumentId, &record)) return 0;
  const double price = record.depth.*field;
  // NaN fails this comparison too and becomes 0.
  return price <= kNoPrice ? price : 0;
}
