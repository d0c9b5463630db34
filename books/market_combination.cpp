#include "books/market_combination.h"

#include "books/combination_id.h"
#include "books/field_text.h"
#include "books/market_data_store.h"

namespace {
// The feed stores "no value" as 0, so a leg that has not traded reads 0:
// such a leg gives no spread (nor does one above the largest double).
bool usableLastPrice(double price) { return !(price > -1e-7 && price < 1e-7) && price < 1.7e308; }
}  // namespace

marketCombination& getMarketCombination() {
  static auto* book = new marketCombination(getMarketDataStore());
  return *book;
}

void marketCombination::registerCombination(const char* combinationId) {
  char leg1[31] = {};
  char leg2[31] = {};
  if (!splitCombinationId(combinationId, leg1, leg2)) return;
  std::lock_guard<std::mutex> lock(mutex_);
  addLocked(leg1, combinationId);
  addLocked(leg2, combinationId);
}

void marketCombination::unregisterCombination(const char* combinationId) {
  char leg1[31] = {};
  char leg2[31] = {};
  if (!splitCombinationId(combinationId, leg1, leg2)) return;
  std::lock_guard<std::mutex> lock(mutex_);
  removeLocked(leg1, combinationId);
  removeLocked(leg2, combinationId);
}

bool marketCombination::addLegCombination(const char* leg, const char* combinationId) {
  if (leg == nullptr || combinationId == nullptr) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  return addLocked(leg, combinationId);
}

bool marketCombination::removeLegCombination(const char* leg, const char* combinationId) {
  if (leg == nullptr || combinationId == nullptr) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  return removeLocked(leg, combinationId);
}

bool marketCombination::addLocked(const std::string& leg, const char* combinationId) {
  byLeg_[leg][combinationId].record = store_.findMarketData(combinationId);
  return true;
}

bool marketCombination::removeLocked(const std::string& leg, const char* combinationId) {
  auto it = byLeg_.find(leg);
  if (it != byLeg_.end()) it->second.erase(combinationId);  // the leg's map stays
  return true;
}

bool marketCombination::listCombinationsOfLeg(const char* leg, std::vector<MarketDataRecord*>* out) {
  if (leg == nullptr || out == nullptr) return false;
  out->clear();
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = byLeg_.find(leg);
  if (it == byLeg_.end()) return true;
  // An entry registered before its record existed (the subscription
  // registers first) finds it here as well as when it is priced.
  for (auto& e : it->second) {
    if (e.second.record == nullptr) e.second.record = store_.findMarketData(e.first.c_str());
    if (e.second.record != nullptr) out->push_back(e.second.record);
  }
  return true;
}

bool marketCombination::spreadOf(const char* leg1, const char* leg2, double* spread) const {
  MarketDataRecord a;
  MarketDataRecord b;
  if (!store_.copyFeedMarketData(leg1, &a) || !store_.copyFeedMarketData(leg2, &b)) return false;
  if (!usableLastPrice(a.depth.LastPrice) || !usableLastPrice(b.depth.LastPrice)) return false;
  *spread = a.depth.LastPrice - b.depth.LastPrice;
  return true;
}

void marketCombination::priceCombination(MarketDataRecord* record) {
  if (record == nullptr) return;
  const std::string id = fieldText(record->depth.InstrumentID);
  char leg1[31] = {};
  char leg2[31] = {};
  double spread = 0;
  if (splitCombinationId(id.c_str(), leg1, leg2)) {
    if (spreadOf(leg1, leg2, &spread)) record->depth.LastPrice = spread;
    return;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = byLeg_.find(id);
  if (it == byLeg_.end()) return;
  for (auto& e : it->second) {
    if (e.second.record == nullptr) e.second.record = store_.findMarketData(e.first.c_str());
    if (e.second.record == nullptr) continue;
    MarketDataRecord combination;
    store_.copyPushedEntry(e.second.record, &combination);
    if (spreadOf(combination.leg1, combination.leg2, &spread)) store_.setPushedLastPrice(e.second.record, spread);
  }
}
