/*
 * Keeps one shared record of the live factories and of which factory lists each indicator, so a
 * pointer can be looked up without being dereferenced. The vector gives creation order for
 * walking, the set answers liveness by address alone, and adding or removing a factory changes
 * both together.
 */
#include "chart/factory/factory_list.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

struct Registry {
  std::vector<CQBFactory*> factories;
  std::unordered_set<const CQBFactory*> live;
  std::unordered_map<const IQBChartIndicator*, CQBFactory*> owners;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

const std::vector<CQBFactory*>& QBFactoryList() { return TheRegistry().factories; }

void QBAddFactory(CQBFactory* factory) {
  Registry& r = TheRegistry();
  if (!factory || !r.live.insert(factory).second) return;
  r.factories.push_back(factory);
}

bool QBRemoveFactory(CQBFactory* factory) {
  Registry& r = TheRegistry();
  // The set and the vector hold the same factories, so a successful erase here means the find
  // below cannot return end.
  if (r.live.erase(factory) == 0) return false;
  r.factories.erase(std::find(r.factories.begin(), r.factories.end(), factory));
  return true;
}

bool QBIsLiveFactory(const CQBFactory* factory) {
  return factory != nullptr && TheRegistry().live.count(factory) != 0;
}

void QBListIndicator(const IQBChartIndicator* indicator, CQBFactory* factory) {
  if (indicator && factory) TheRegistry().owners[indicator] = factory;
}

void QBUnlistIndicator(const IQBChartIndicator* indicator) { TheRegistry().owners.erase(indicator); }

CQBFactory* QBIndicatorOwner(const IQBChartIndicator* indicator) {
  if (!indicator) return nullptr;
  const Registry& r = TheRegistry();
  auto it = r.owners.find(indicator);
  // Removing a factory leaves its owner entries in place, so an entry counts only while its
  // factory is live.
  if (it == r.owners.end() || r.live.count(it->second) == 0) return nullptr;
  return it->second;
}
