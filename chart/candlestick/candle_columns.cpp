/*
 * Widens the stale span of each built column, or drops them all, so that Get re-reads what
 * changed.
 */
#include "chart/candlestick/candle_columns.h"

void CQBCandleColumns::Changed(int64_t from, int64_t to) {
  if (from > to) return;
  for (Column& c : columns_) {
    if (!c.built) continue;
    if (from < c.changedFrom) c.changedFrom = from;
    if (to > c.changedTo) c.changedTo = to;
  }
}

void CQBCandleColumns::Reset() {
  for (Column& c : columns_) c.built = false;
}
