#pragma once
// Steps every merge rule shares.

#include <algorithm>

#include "chart/series/unit_bar.h"
#include "chart/types/market_data.h"

// The bar's range takes in the record, and its stamp becomes the later one.
inline void QBWidenBar(QBUnitBar& bar, const QBMarketData& r) {
  bar.high = std::max(bar.high, r.high);
  bar.low = std::min(bar.low, r.low);
  bar.time = std::max(bar.time, r.time);
}

// Close and counters from the record.
inline void QBTakeCloseAndCounts(QBUnitBar& bar, const QBMarketData& r) {
  bar.close = r.close;
  bar.volume = r.volume;
  bar.position = r.position;
}
