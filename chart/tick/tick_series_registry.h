#pragma once
// CQBTickSeriesRegistry: the process-wide home of the tick series, one per
// instrument code (compared byte for byte). Created on first use and never
// destroyed, nor are its series: charts come and go, the day's minutes stay.

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "chart/tick/tick_series.h"

class CQBTickSeriesRegistry {
 public:
  static CQBTickSeriesRegistry& Instance();

  // The code's series or null.
  CQBTickSeries* Find(const char* code);
  // Enters the series only when the code has none yet; returns the code's
  // series either way.
  CQBTickSeries* AddIfAbsent(const char* code, std::unique_ptr<CQBTickSeries> series);

 private:
  CQBTickSeriesRegistry() = default;

  // Guards the map only; a series itself belongs to the thread of its charts.
  std::mutex seriesMapMutex_;
  std::map<std::string, std::unique_ptr<CQBTickSeries>> series_;
};
