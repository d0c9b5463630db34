#pragma once
// One bar of a series: a record's eight fields plus its ordinal.

#include <cstdint>

#include "chart/types/market_data.h"

struct QBUnitBar {
  double high;
  double low;
  double open;
  double close;
  int32_t volume;  // as the unit's merge rule keeps it
  int32_t position;
  int64_t time;        // stamp of the bar's latest record
  int64_t tradingDay;  // a stamp on the bar's trading day
  int32_t ordinal;     // number within its trading day, year, week or month run
};

inline QBUnitBar QBMakeBar(const QBMarketData& r, int32_t ordinal) {
  return QBUnitBar{r.high, r.low, r.open, r.close, r.volume, r.position, r.time, r.tradingDay, ordinal};
}
