// The account's list of instruments still waiting for rates: the rate
// thread asks for one at a time, prioritized instruments first.
#include <cstring>
#include <vector>

#include "books/field_text.h"
#include "books/instrument_book.h"
#include "books/trade_calculate.h"
#include "platform/fixed_text.h"
#include "platform/time.h"

namespace {

// An entry is asked again only when more than this many whole seconds passed.
constexpr int64_t kRequestSpacingSeconds = 5;

bool bothReceived(const RateQueryEntry& e) { return e.CommissionReceived != 0 && e.MarginReceived != 0; }

void mark(RateQueryEntry& e, int type) {
  if (type == RATE_QUERY_MARGIN) e.MarginReceived = 1;
  if (type == RATE_QUERY_COMMISSION) e.CommissionReceived = 1;
}

// True (with the id and type filled) when the entry is due now.
bool takeIfDue(RateQueryEntry& e, int64_t now, char (&instrumentId)[31], int* type) {
  if (now - e.LastRequest <= kRequestSpacingSeconds) return false;
  e.LastRequest = now;
  platform::copyText(instrumentId, e.InstrumentID);
  *type = e.MarginReceived != 0 ? RATE_QUERY_COMMISSION : RATE_QUERY_MARGIN;
  return true;
}

}  // namespace

std::string CTradeCalculate::rateSection() const {
  const CThostFtdcRspUserLoginField login = loginAnswerCopy();
  return fieldText(login.UserID);
}

void CTradeCalculate::buildRateQueryList() {
  std::vector<const CThostFtdcInstrumentField*> instruments;
  getDataInstrument().listInstruments(&instruments);
  std::lock_guard<std::mutex> lock(rateQueryMutex);
  for (const CThostFtdcInstrumentField* r : instruments) {
    if (r->ProductClass != '1' && r->ProductClass != 'z') continue;
    const std::string id = fieldText(r->InstrumentID);
    if (id.empty() || rateQueries.count(id) != 0) continue;
    auto entry = std::make_unique<RateQueryEntry>();
    std::memset(entry.get(), 0, sizeof(RateQueryEntry));
    platform::copyText(entry->InstrumentID, id.c_str());
    rateQueries.emplace(id, std::move(entry));
  }
}

void CTradeCalculate::prioritizeRateQuery(const char* instrumentId) {
  if (instrumentId == nullptr) return;
  std::lock_guard<std::mutex> lock(rateQueryMutex);
  auto it = rateQueries.find(instrumentId);
  if (it == rateQueries.end()) return;
  rateQueryPriority.push_back(std::move(it->second));
  rateQueries.erase(it);
}

void CTradeCalculate::nextRateQuery(char (&instrumentId)[31], int* type, bool prioritizedOnly) {
  if (type == nullptr) return;
  *type = RATE_QUERY_NONE;
  const int64_t now = platform::wallSeconds();
  std::lock_guard<std::mutex> lock(rateQueryMutex);
  for (auto it = rateQueryPriority.begin(); it != rateQueryPriority.end();) {
    if (bothReceived(**it)) {
      it = rateQueryPriority.erase(it);
      continue;
    }
    if (takeIfDue(**it, now, instrumentId, type)) return;
    ++it;
  }
  if (prioritizedOnly) return;
  for (auto it = rateQueries.begin(); it != rateQueries.end();) {
    if (bothReceived(*it->second)) {
      it = rateQueries.erase(it);
      continue;
    }
    if (takeIfDue(*it->second, now, instrumentId, type)) return;
    ++it;
  }
}

bool CTradeCalculate::markRateReceived(const char* instrumentId, int type) {
  if (instrumentId == nullptr) return false;
  std::lock_guard<std::mutex> lock(rateQueryMutex);
  bool found = false;
  auto it = rateQueries.find(instrumentId);
  if (it != rateQueries.end()) {
    mark(*it->second, type);
    found = true;
  }
  // A list built again after an instrument query can hold the instrument
  // in the map and in the priority list: both are answered.
  for (auto& entry : rateQueryPriority) {
    if (std::strcmp(entry->InstrumentID, instrumentId) != 0) continue;
    mark(*entry, type);
    found = true;
  }
  return found;
}
