#include <memory>
#include <string>

#include "books/exchanges.h"
#include "books/field_text.h"
#include "books/trade_calculate.h"
#include "platform/fixed_text.h"

const InstrumentStatusEntry* CTradeCalculate::setInstrumentStatus(const CThostFtdcInstrumentStatusField& push) {
  const std::string id = fieldText(push.InstrumentID);
  const int exchange = exchangeNumber(fieldText(push.ExchangeID).c_str());
  std::lock_guard<std::mutex> lock(instrumentStatusMutex);
  auto it = instrumentStatusMap.find(id);
  if (it == instrumentStatusMap.end()) {
    std::unique_ptr<InstrumentStatusEntry> made(new InstrumentStatusEntry());
    platform::copyText(made->InstrumentID, id.c_str());
    it = instrumentStatusMap.emplace(id, made.get()).first;
    made.release();
  }
  InstrumentStatusEntry* entry = it->second;
  entry->status = push.InstrumentStatus;
  entry->exchange = exchange;
  return entry;
}

std::vector<InstrumentStatusEntry> CTradeCalculate::instrumentStatuses() const {
  std::vector<InstrumentStatusEntry> out;
  std::lock_guard<std::mutex> lock(instrumentStatusMutex);
  out.reserve(instrumentStatusMap.size());
  for (const auto& entry : instrumentStatusMap) out.push_back(*entry.second);
  return out;
}

bool CTradeCalculate::findInstrumentStatus(const char* instrumentId, char& status) const {
  if (instrumentId == nullptr) return false;
  std::lock_guard<std::mutex> lock(instrumentStatusMutex);
  auto it = instrumentStatusMap.find(instrumentId);
  if (it == instrumentStatusMap.end()) return false;
  status = it->second->status;
  return true;
}
