#include "books/market_data_store.h"

#include <cstring>

#include "books/combination_id.h"
#include "books/field_text.h"
#include "books/instrument_book.h"
#include "platform/fixed_text.h"

namespace {
bool nearZero(double v, double tolerance) { return v > -tolerance && v < tolerance; }

// The record's id as a key; false when it fills the field unterminated.
bool idOf(const CThostFtdcDepthMarketDataField& depth, std::string& id) {
  const std::size_t n = platform::fieldLength(depth.InstrumentID);
  if (n >= sizeof depth.InstrumentID) return false;
  id.assign(depth.InstrumentID, n);
  return true;
}

bool usableId(const char* instrumentId) {
  return instrumentId != nullptr && platform::fitsText<sizeof(CThostFtdcDepthMarketDataField::InstrumentID)>(instrumentId);
}

// Every field but the queued flag, which only the dispatch queue changes.
void copyEntry(const MarketDataRecord& from, MarketDataRecord& to) {
  std::memcpy(&to.depth, &from.depth, sizeof to.depth);
  to.VolumeMultiple = from.VolumeMultiple;
  std::memcpy(to.ExchangeID, from.ExchangeID, sizeof to.ExchangeID);
  storeQueued(to, loadQueued(from));
  std::memcpy(to.leg1, from.leg1, sizeof to.leg1);
  std::memcpy(to.leg2, from.leg2, sizeof to.leg2);
  std::memset(to.padding, 0, sizeof to.padding);
}

// The incoming record takes the entry's exchange, so the stored depth and
// the entry always name the same one.
void storeDepthWithEntryExchange(MarketDataRecord& entry, const CThostFtdcDepthMarketDataField& depth) {
  std::memcpy(&entry.depth, &depth, sizeof entry.depth);
  platform::copyText(entry.depth.ExchangeID, entry.ExchangeID);
}
}  // namespace

marketDataStore::~marketDataStore() {
  for (auto& e : pushedBook) delete e.second;
  for (auto& e : feedBook) delete e.second;
}

marketDataStore& getMarketDataStore() {
  // Never destroyed: the host and the workers keep entry pointers.
  static auto* store = new marketDataStore();
  return *store;
}

void applyStorePriceRules(MarketDataRecord& entry) {
  CThostFtdcDepthMarketDataField& d = entry.depth;
  if (entry.VolumeMultiple > 0 && std::strcmp(entry.ExchangeID, "CZCE") != 0) d.AveragePrice /= entry.VolumeMultiple;
  if (nearZero(d.LastPrice, 1e-7)) d.LastPrice = d.PreSettlementPrice;
  if (!nearZero(d.LowerLimitPrice, 1e-8) &&
      (d.LastPrice < d.LowerLimitPrice - 1e-8 || d.LastPrice > d.UpperLimitPrice + 1e-7))
    d.LastPrice = d.PreSettlementPrice;
}

MarketDataRecord* marketDataStore::entryLocked(Book& book, const CThostFtdcDepthMarketDataField& depth,
                                               bool* created) {
  std::string id;
  if (!idOf(depth, id)) return nullptr;
  auto it = book.find(id);
  if (it != book.end()) return it->second;
  auto* entry = new MarketDataRecord();
  splitCombinationId(id.c_str(), entry->leg1, entry->leg2);
  book.emplace(id, entry);
  if (created != nullptr) *created = true;
  return entry;
}

MarketDataRecord* marketDataStore::findLocked(const Book& book, const char* instrumentId) {
  if (!usableId(instrumentId)) return nullptr;
  auto it = book.find(instrumentId);
  return it != book.end() ? it->second : nullptr;
}

MarketDataRecord* marketDataStore::storeFeedMarketData(const CThostFtdcDepthMarketDataField* depth) {
  if (depth == nullptr) return nullptr;
  std::lock_guard<std::mutex> lock(feedBookMutex);
  MarketDataRecord* entry = entryLocked(feedBook, *depth, nullptr);
  if (entry != nullptr) storeDepthWithEntryExchange(*entry, *depth);
  return entry;
}

MarketDataRecord* marketDataStore::storeCombinationMarketData(const CThostFtdcDepthMarketDataField* depth) {
  if (depth == nullptr) return nullptr;
  std::lock_guard<std::mutex> lock(pushedBookMutex);
  MarketDataRecord* entry = entryLocked(pushedBook, *depth, nullptr);
  if (entry == nullptr) return nullptr;
  storeDepthWithEntryExchange(*entry, *depth);
  applyStorePriceRules(*entry);
  return entry;
}

MarketDataRecord* marketDataStore::storePushedMarketData(const CThostFtdcDepthMarketDataField* depth) {
  if (depth == nullptr) return nullptr;
  std::string id;
  if (!idOf(*depth, id)) return nullptr;
  bool created = false;
  bool moved = false;
  bool lookedUp = false;
  const CThostFtdcInstrumentField* instrument = nullptr;
  MarketDataRecord* entry = nullptr;
  for (;;) {
    std::unique_lock<std::mutex> lock(pushedBookMutex);
    entry = findLocked(pushedBook, id.c_str());
    // The instrument book is asked outside this mutex, and only until the
    // entry knows its instrument: records pushed before the instrument
    // query get the multiple and exchange at the first store after it.
    if ((entry == nullptr || entry->ExchangeID[0] == '\0') && !lookedUp) {
      lock.unlock();
      instrument = getDataInstrument().getInstrument(id.c_str());
      lookedUp = true;
      continue;
    }
    // Created only now, so no reader ever finds an entry before its first store.
    if (entry == nullptr) entry = entryLocked(pushedBook, *depth, &created);
    const double oldLast = entry->depth.LastPrice;
    std::memcpy(&entry->depth, depth, sizeof entry->depth);
    if (entry->ExchangeID[0] == '\0' && instrument != nullptr) {
      entry->VolumeMultiple = instrument->VolumeMultiple;
      platform::copyText(entry->ExchangeID, instrument->ExchangeID);
    }
    applyStorePriceRules(*entry);
    moved = !nearZero(oldLast - depth->LastPrice, 1e-7) && depth->Volume > 0;
    break;
  }
  if (created || moved) queue(entry);
  return entry;
}

void marketDataStore::queue(MarketDataRecord* entry) {
  std::lock_guard<std::mutex> lock(dispatchQueueMutex);
  if (loadQueued(*entry) != 0) return;
  storeQueued(*entry, 1);
  dispatchQueue.push_back(entry);
}

MarketDataRecord* marketDataStore::popPushedMarketData() {
  std::lock_guard<std::mutex> lock(dispatchQueueMutex);
  if (dispatchQueue.empty()) return nullptr;
  MarketDataRecord* entry = dispatchQueue.front();
  dispatchQueue.pop_front();
  storeQueued(*entry, 0);
  return entry;
}

std::size_t marketDataStore::queuedCount() const {
  std::lock_guard<std::mutex> lock(dispatchQueueMutex);
  return dispatchQueue.size();
}

MarketDataRecord* marketDataStore::findMarketData(const char* instrumentId) {
  std::lock_guard<std::mutex> lock(pushedBookMutex);
  return findLocked(pushedBook, instrumentId);
}

MarketDataRecord* marketDataStore::findFeedMarketData(const char* instrumentId) {
  std::lock_guard<std::mutex> lock(feedBookMutex);
  return findLocked(feedBook, instrumentId);
}

bool marketDataStore::copyMarketData(const char* instrumentId, MarketDataRecord* out) const {
  std::lock_guard<std::mutex> lock(pushedBookMutex);
  const MarketDataRecord* entry = findLocked(pushedBook, instrumentId);
  if (entry == nullptr || out == nullptr) return false;
  copyEntry(*entry, *out);
  return true;
}

bool marketDataStore::copyFeedMarketData(const char* instrumentId, MarketDataRecord* out) const {
  std::lock_guard<std::mutex> lock(feedBookMutex);
  const MarketDataRecord* entry = findLocked(feedBook, instrumentId);
  if (entry == nullptr || out == nullptr) return false;
  copyEntry(*entry, *out);
  return true;
}

void marketDataStore::copyPushedEntry(const MarketDataRecord* entry, MarketDataRecord* out) const {
  if (entry == nullptr || out == nullptr) return;
  std::lock_guard<std::mutex> lock(pushedBookMutex);
  copyEntry(*entry, *out);
}

void marketDataStore::setPushedLastPrice(MarketDataRecord* entry, double lastPrice) {
  if (entry == nullptr) return;
  std::lock_guard<std::mutex> lock(pushedBookMutex);
  entry->depth.LastPrice = lastPrice;
}

void marketDataStore::setPushedExchangeId(MarketDataRecord* entry, const char* exchangeId) {
  if (entry == nullptr) return;
  std::lock_guard<std::mutex> lock(pushedBookMutex);
  platform::copyText(entry->depth.ExchangeID, exchangeId);
}

bool marketDataStore::checkPriceInBand(const char* instrumentId, double price) const {
  MarketDataRecord r;
  if (!copyMarketData(instrumentId, &r)) return true;
  const double upper = r.depth.UpperLimitPrice;
  const double lower = r.depth.LowerLimitPrice;
  if (upper > 1e14 || lower > 1e14 || nearZero(upper, 1e-7) || nearZero(lower, 1e-7)) return true;
  if (price - upper > 1e-7) return false;
  if (lower - price > 1e-7) return false;
  return true;
}

double marketDataStore::readField(const char* instrumentId, double CThostFtdcDepthMarketDataField::*field) const {
  std::lock_guard<std::mutex> lock(pushedBookMutex);
  const MarketDataRecord* entry = findLocked(pushedBook, instrumentId);
  return entry != nullptr ? entry->depth.*field : 0.0;
}

double marketDataStore::readUpperLimitPrice(const char* instrumentId) const {
  return readField(instrumentId, &CThostFtdcDepthMarketDataField::UpperLimitPrice);
}
double marketDataStore::readLowerLimitPrice(const char* instrumentId) const {
  return readField(instrumentId, &CThostFtdcDepthMarketDataField::LowerLimitPrice);
}
double marketDataStore::readPreSettlementPrice(const char* instrumentId) const {
  return readField(instrumentId, &CThostFtdcDepthMarketDataField::PreSettlementPrice);
}
