#pragma once
// One minute of the intraday tick chart as the host passes it.

#include <cstddef>
#include <cstdint>

struct QBTickMarketData {
  int64_t time;         // stamp of the minute, seconds since 1970 UTC
  double price;         // last price of the minute
  double averagePrice;  // 0 (within 1e-9) means none
  int32_t volume;       // volume of the minute
  int32_t position;     // open interest
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(QBTickMarketData) == 32, "QBTickMarketData layout");
static_assert(offsetof(QBTickMarketData, price) == 8, "QBTickMarketData layout");
static_assert(offsetof(QBTickMarketData, averagePrice) == 16, "QBTickMarketData layout");
static_assert(offsetof(QBTickMarketData, volume) == 24, "QBTickMarketData layout");
static_assert(offsetof(QBTickMarketData, position) == 28, "QBTickMarketData layout");
#endif
