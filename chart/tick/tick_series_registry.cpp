/*
 * Finds and enters series in one map under a mutex; the returned pointers remain usable after the
 * lock is released because neither method removes or replaces an entry.
 */
#include "chart/tick/tick_series_registry.h"

CQBTickSeriesRegistry& CQBTickSeriesRegistry::Instance() {
  // Never destroyed: the host may still call in while the library unloads.
  static CQBTickSeriesRegistry* registry = new CQBTickSeriesRegistry();
  return *registry;
}

CQBTickSeries* CQBTickSeriesRegistry::Find(const char* code) {
  if (code == nullptr) return nullptr;
  std::lock_guard<std::mutex> lock(seriesMapMutex_);
  auto it = series_.find(code);
  return it == series_.end() ? nullptr : it->second.get();
}

CQBTickSeries* CQBTickSeriesRegistry::AddIfAbsent(const char* code, std::unique_ptr<CQBTickSeries> series) {
  if (code == nullptr || !series) return nullptr;
  std::lock_guard<std::mutex> lock(seriesMapMutex_);
  // emplace leaves an existing entry alone and the series passed in is then destroyed, so callers
  // must continue with the returned pointer.
  auto it = series_.emplace(code, std::move(series)).first;
  return it->second.get();
}
