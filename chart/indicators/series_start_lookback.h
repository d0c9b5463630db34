#pragma once
// The look-back of a window indicator whose first record lies a fixed number
// of positions after the series' first bar: the first index worth trying is
// known at once, so starting far before the bars (or inside the warm-up)
// costs no search. Like every window, it still reads the bar just before the
// first one, the read that may ask the host for older history.

#include <algorithm>
#include <climits>
#include <cstdint>

#include "chart/indicator/bar_source.h"
#include "chart/indicators/kernel_common.h"

inline int QBSeriesStartLookback(IQBBarSource* bars, int index, int64_t firstPosition) {
  if (!bars || firstPosition < 0) return INT_MAX;
  const int64_t barBegin = bars->GetBarBeginIndex();
  const int64_t first = barBegin + firstPosition;
  if (index >= first) return 0;
  if (barBegin > INT_MIN) bars->GetBar(static_cast<int>(barBegin - 1));
  return static_cast<int>(std::min<int64_t>(first - index, INT_MAX));
}
