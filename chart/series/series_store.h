#pragma once
// CQBSeriesStore: the process-wide home of every bar series, one per
// (instrument code, unit), created on first use and never destroyed. Series
// are never removed, so their addresses stay valid for the library's life.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "chart/series/market_series.h"
#include "chart/types/data_request.h"

class CQBSeriesStore {
 public:
  static const int kUnitMaps = 8;

  // The series of (code, unit); created with that owner when missing (an
  // existing series keeps its owner). Null for a null code.
  CQBMarketSeries* FindOrCreateSeries(const char* code, int unit, IQBSeriesOwner* owner);
  // Null when there is none.
  CQBMarketSeries* FindSeries(const char* code, int unit);

  void SetCallback(QBDataRequestCallback* callback) { callback_ = callback; }
  QBDataRequestCallback* GetCallback() const { return callback_; }
  // Whether a request would reach a host function now.
  bool CanRequest() const { return callback_ != nullptr && *callback_ != nullptr; }
  // Asks the host (nothing when no function is registered).
  void Request(const std::string& code, int unit, int64_t time, int count, int direction);

  // Every series owned by `gone` gets the owner `successor` picks (may be null).
  void ReplaceOwner(const IQBSeriesOwner* gone,
                    const std::function<IQBSeriesOwner*(const CQBMarketSeries&)>& successor);

 private:
  using SeriesMap = std::map<std::string, CQBMarketSeries>;
  // Units 0..7 have a map each; any other unit shares the minute map.
  SeriesMap& SelectMap(int unit);

  SeriesMap maps_[kUnitMaps];
  QBDataRequestCallback* callback_ = nullptr;
};

CQBSeriesStore& GetSeriesStore();
