/*
 * Keeps running counts of orders, cancels and trades for each instrument of one account. Each
 * counting method fetches its record through getStatisticsRecord, which makes it on first use,
 * adds to it and returns it. The map's raw pointers own the records until the destructor deletes
 * them, so callers must not. The account has to be set before the first count, because it is
 * copied into a record only when that is made.
 */
#include "books/statistics.h"

#include <cstdint>
#include <memory>

#include "platform/fixed_text.h"

namespace {
// Lets null and empty texts lead to the same key and the same record.
const char* text(const char* s) { return s != nullptr ? s : ""; }

// part x 100 / whole, 0 while nothing was counted; the product is taken
// wide so large volumes do not overflow.
int32_t percent(int32_t part, int32_t whole) {
  if (whole < 1) return 0;
  // The division drops the fraction: 2 of 3 gives 66.
  return static_cast<int32_t>(static_cast<int64_t>(part) * 100 / whole);
}

void recomputePercentages(StatisticsRecord& r) {
  r.CancelVolumePercent = percent(r.CancelVolume, r.OrderVolume);
  r.CancelCountPercent = percent(r.CancelCount, r.OrderCount);
}
}  // namespace

statistics::~statistics() {
  for (auto& entry : records) delete entry.second;
}

StatisticsRecord* statistics::getStatisticsRecord(const char* exchangeId, const char* instrumentId,
                                                  const char* productId) {
  // The product is not part of the key, so a later call with another productId gets the existing
  // record with its first product.
  const std::string key = std::string(text(exchangeId)) + "|" + text(instrumentId);
  auto it = records.find(key);
  if (it != records.end()) return it->second;
  // The pointer keeps ownership until the map holds the record, so nothing leaks if emplace
  // throws.
  std::unique_ptr<StatisticsRecord> record(new StatisticsRecord());
  platform::copyText(record->Account, account);
  platform::copyText(record->ExchangeID, text(exchangeId));
  platform::copyText(record->InstrumentID, text(instrumentId));
  platform::copyText(record->ProductID, text(productId));
  records.emplace(key, record.get());
  return record.release();
}

StatisticsRecord* statistics::countOrder(const char* exchangeId, const char* instrumentId, const char* productId,
                                         char offsetFlag, int volume) {
  StatisticsRecord* r = getStatisticsRecord(exchangeId, instrumentId, productId);
  ++r->OrderCount;
  r->OrderVolume += volume;
  if (offsetFlag == '0') {
    ++r->OpenOrderCount;
    r->OpenOrderVolume += volume;
  } else {
    ++r->CloseOrderCount;
    r->CloseOrderVolume += volume;
  }
  // A new order changes the base of the percentages: 1 cancel in 2 orders is 50, and a third order
  // lowers it to 33.
  recomputePercentages(*r);
  return r;
}

StatisticsRecord* statistics::countCancel(const char* exchangeId, const char* instrumentId, const char* productId,
                                          int volume) {
  StatisticsRecord* r = getStatisticsRecord(exchangeId, instrumentId, productId);
  r->CancelVolume += volume;
  // OrderCount stays as it is; a cancelled order still counts as an order.
  ++r->CancelCount;
  recomputePercentages(*r);
  return r;
}

StatisticsRecord* statistics::countTrade(const char* exchangeId, const char* instrumentId, const char* productId,
                                         char offsetFlag, int volume) {
  StatisticsRecord* r = getStatisticsRecord(exchangeId, instrumentId, productId);
  // Trades feed neither percentage, so none is recomputed.
  r->TradeVolume += volume;
  (offsetFlag == '0' ? r->OpenTradeVolume : r->CloseTradeVolume) += volume;
  return r;
}
