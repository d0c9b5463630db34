/*
 * Keeps the bar series in one ordered map per unit and forwards data requests to the host's
 * function. A lookup picks the map by unit, then searches it by code, and a missing series is
 * built on first use. std::map never moves its entries, so pointers handed out survive later
 * insertions.
 */
#include "chart/series/series_store.h"

#include "chart/series/host_request.h"
#include "chart/types/period_unit.h"

CQBSeriesStore& GetSeriesStore() {
  // Never destroyed: series outlive every factory and the host may call in
  // during unload.
  static CQBSeriesStore* store = new CQBSeriesStore();
  return *store;
}

CQBSeriesStore::SeriesMap& CQBSeriesStore::SelectMap(int unit) {
  // Units -1 and 8 both land here, so one code asked for under either gives the same series.
  if (unit < 0 || unit >= kUnitMaps) return maps_[UNIT_MINUTE];
  return maps_[unit];
}

CQBMarketSeries* CQBSeriesStore::FindOrCreateSeries(const char* code, int unit, IQBSeriesOwner* owner) {
  if (code == nullptr) return nullptr;
  SeriesMap& map = SelectMap(unit);
  auto it = map.find(code);
  if (it == map.end()) it = map.emplace(code, CQBMarketSeries(code, unit, owner)).first;
  return &it->second;
}

CQBMarketSeries* CQBSeriesStore::FindSeries(const char* code, int unit) {
  if (code == nullptr) return nullptr;
  SeriesMap& map = SelectMap(unit);
  auto it = map.find(code);
  return it == map.end() ? nullptr : &it->second;
}

void CQBSeriesStore::Request(const std::string& code, int unit, int64_t time, int count, int direction) {
  if (!CanRequest()) return;
  QBDataRequestCallback function = *callback_;
  std::string text = code;  // the host may change the series from inside
  CQBHostRequestScope scope;
  function(text.c_str(), unit, time, count, direction);
}

void CQBSeriesStore::ReplaceOwner(const IQBSeriesOwner* gone,
                                  const std::function<IQBSeriesOwner*(const CQBMarketSeries&)>& successor) {
  if (gone == nullptr) return;
  // There is no index by owner, so a change of owner walks all the maps.
  for (SeriesMap& map : maps_)
    for (auto& entry : map)
      if (entry.second.GetOwner() == gone) entry.second.SetOwner(successor(entry.second));
}
