#pragma once
// One record of a tick chart's indicator: the minute and the index it sits at.

#include <cstddef>
#include <cstdint>

#include "chart/tick/tick_market_data.h"

struct QBTickChartData {
  QBTickMarketData tick;
  int32_t minuteIndex;  // the indicator index of the record
  uint8_t valid;        // 1 for every stored record
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(QBTickChartData) == 40, "QBTickChartData layout");
static_assert(offsetof(QBTickChartData, minuteIndex) == 32, "QBTickChartData layout");
static_assert(offsetof(QBTickChartData, valid) == 36, "QBTickChartData layout");
#endif
