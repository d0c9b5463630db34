#pragma once
// The host's input record, passed as an array.

#include <cstddef>
#include <cstdint>

struct QBMarketData {
  double high;
  double low;
  double open;
  double close;
  int32_t volume;      // cumulative over the trading day up to the record
  int32_t position;    // open interest
  int64_t time;        // seconds since 1970 UTC
  int64_t tradingDay;  // any stamp on the record's trading day
};

static_assert(sizeof(QBMarketData) == 56, "QBMarketData is a 56-byte host record");
static_assert(offsetof(QBMarketData, volume) == 32, "QBMarketData layout");
static_assert(offsetof(QBMarketData, time) == 40, "QBMarketData layout");
static_assert(offsetof(QBMarketData, tradingDay) == 48, "QBMarketData layout");
