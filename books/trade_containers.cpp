/*
 * Keeps an account's trades, trade summaries and position sides reachable by instrument. Records
 * come in as pointers and are filed in maps under the length-bounded text of their InstrumentID; a
 * summary lookup answers null instead of creating an entry. Taking copies of the sides locks for
 * itself, while the other methods rely on the mutex their caller holds.
 */
#include "books/trade_calculate.h"
#include "platform/fixed_text.h"

namespace {
std::string summaryKey(char direction, char offsetFlag, char hedgeFlag) {
  return std::string{direction, offsetFlag, hedgeFlag};
}
}  // namespace

void CTradeCalculate::addTradeRecord(TradeRecord* record) {
  const auto& id = record->trade.InstrumentID;
  tradesByInstrument[std::string(id, platform::fieldLength(id))].push_back(record);
}

TradeSummaryRecord* CTradeCalculate::findTradeSummary(const char* instrumentId, char direction, char offsetFlag,
                                                      char hedgeFlag) const {
  if (instrumentId == nullptr) return nullptr;
  auto instrument = tradeSummaries.find(instrumentId);
  if (instrument == tradeSummaries.end()) return nullptr;
  auto it = instrument->second.find(summaryKey(direction, offsetFlag, hedgeFlag));
  return it == instrument->second.end() ? nullptr : it->second;
}

bool CTradeCalculate::insertTradeSummary(TradeSummaryRecord* record) {
  auto& summaries =
      tradeSummaries[std::string(record->InstrumentID, platform::fieldLength(record->InstrumentID))];
  std::string key = summaryKey(record->Direction, record->OffsetFlag, record->HedgeFlag);
  auto it = summaries.find(key);
  if (it != summaries.end()) {
    // Copying the contents keeps the address of the held record, so pointers handed out earlier
    // see the new figures. False tells the caller that its own record was not taken over.
    if (it->second != record) *it->second = *record;  // the caller keeps its record
    return false;
  }
  summaries.emplace(key, record);
  return true;
}

std::vector<PositionSide> CTradeCalculate::filledSideCopies() const {
  std::lock_guard<std::mutex> lock(positionsMutex);
  std::vector<PositionSide*> sides;
  positions.listAllPositions(sides);
  std::vector<PositionSide> copies;
  copies.reserve(sides.size());
  for (const PositionSide* side : sides) copies.push_back(*side);
  return copies;
}
