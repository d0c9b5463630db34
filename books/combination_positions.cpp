// Combination details (one per leg of every combination trade) and their
// sums per combination instrument and direction. The details are appended
// by the query answers on the front's thread while the book thread looks
// them up: every access holds combinationDetailsMutex.
#include <cstring>
#include <memory>
#include <string>

#include "books/combination_id.h"
#include "books/field_text.h"
#include "books/host_message_code.h"
#include "books/instrument_book.h"
#include "books/trade_calculate.h"
#include "platform/fixed_text.h"

namespace {
template <std::size_t N>
bool sameField(const char (&a)[N], const char (&b)[N]) {
  // Both texts are measured by field width, so a field filled to its last byte compares correctly
  // and bytes after a terminator do not count.
  const std::size_t n = platform::fieldLength(a);
  return n == platform::fieldLength(b) && std::memcmp(a, b, n) == 0;
}

// A null text matches nothing, so a look-up given a null argument finds no detail.
template <std::size_t N>
bool fieldIs(const char (&field)[N], const char* text) {
  return text != nullptr && fieldText(field) == text;
}

// One leg of one combination trade, whatever its volume and margins now.
bool sameCombinationDetail(const CThostFtdcInvestorPositionCombineDetailField& a,
                           const CThostFtdcInvestorPositionCombineDetailField& b) {
  // TotalAmt is left out on purpose: applyCombinationMatch shrinks it, and a re-queried detail
  // would otherwise look new after a close.
  return sameField(a.OpenDate, b.OpenDate) && sameField(a.ExchangeID, b.ExchangeID) &&
         sameField(a.TradeID, b.TradeID) && sameField(a.ComTradeID, b.ComTradeID) &&
         sameField(a.InstrumentID, b.InstrumentID) && sameField(a.CombInstrumentID, b.CombInstrumentID) &&
         a.LegID == b.LegID && a.Direction == b.Direction && a.HedgeFlag == b.HedgeFlag;
}

// The direction is the last character of the key, so the long and the short position of one
// combination are separate entries.
std::string positionKey(const char* combInstrumentId, char direction) {
  return std::string(combInstrumentId != nullptr ? combInstrumentId : "") + direction;
}
}  // namespace

// Returns true when the detail is new and false for a repeat, which changes no sum and posts
// nothing. The two mutexes are taken one after the other, never nested.
bool CTradeCalculate::addCombinationDetail(const CThostFtdcInvestorPositionCombineDetailField& detail) {
  std::unique_ptr<CThostFtdcInvestorPositionCombineDetailField> copy(
      new CThostFtdcInvestorPositionCombineDetailField(detail));
  {
    std::lock_guard<std::mutex> lock(combinationDetailsMutex);
    // A re-query answers every detail again; a second copy would count its
    // volume twice.
    for (const auto* held : combinationDetails)
      if (sameCombinationDetail(*held, detail)) return false;
    // The pointer is released only once the vector holds it. If push_back throws, or a repeat
    // returns early, the unique_ptr still frees the copy.
    combinationDetails.push_back(copy.get());
    copy.release();
  }
  // Both legs are kept as details but only leg 0 is summed. A combination trade of 3 lots brings
  // two details of 3, and the position must grow by 3, not 6.
  if (detail.LegID != 0) return true;
  const std::string combination = fieldText(detail.CombInstrumentID);
  CombinationPosition* position = nullptr;
  {
    std::lock_guard<std::mutex> lock(combinationPositionsMutex);
    position = findCombinationPosition(combination.c_str(), detail.Direction);
    if (position == nullptr) {
      // The parentheses zero the new record, so the additions below start from 0.
      std::unique_ptr<CombinationPosition> fresh(new CombinationPosition());
      platform::copyText(fresh->CombInstrumentID, combination.c_str());
      fresh->Direction = detail.Direction;
      platform::copyField(fresh->ExchangeID, detail.ExchangeID);
      platform::copyField(fresh->InvestorID, detail.InvestorID);
      combinationPositions.emplace(positionKey(combination.c_str(), detail.Direction), fresh.get());
      position = fresh.release();
    }
    position->Position += detail.TotalAmt;
    position->Closeable += detail.TotalAmt;
    position->HedgeFlag = detail.HedgeFlag;
  }
  postMessage(MSG_COMBINATION_POSITION, nullptr, position, true);
  return true;
}

// Takes no lock itself. The caller holds combinationPositionsMutex, and since that mutex is not
// recursive, locking here would hang the callers above and below.
CombinationPosition* CTradeCalculate::findCombinationPosition(const char* combInstrumentId, char direction) const {
  auto it = combinationPositions.find(positionKey(combInstrumentId, direction));
  return it == combinationPositions.end() ? nullptr : it->second;
}

// Moves Position and Closeable together. A negative volume lowers both, and an unknown combination
// is ignored rather than created.
void CTradeCalculate::addCombinationPositionVolume(const char* combInstrumentId, char direction, int volume) {
  std::lock_guard<std::mutex> lock(combinationPositionsMutex);
  if (CombinationPosition* p = findCombinationPosition(combInstrumentId, direction)) {
    p->Position += volume;
    p->Closeable += volume;
  }
}

bool CTradeCalculate::isCombinationInstrument(const char* instrumentId) {
  const CThostFtdcInstrumentField* instrument = getDataInstrument().getInstrument(instrumentId);
  return instrument != nullptr && instrument->ProductClass == '3';
}

// Returns 0 or 1 for the matching leg and -1 for a null instrument, an ID that does not split, or
// an instrument in neither leg. The comparison is exact, case included.
int CTradeCalculate::legIndexOf(const char* combInstrumentId, const char* instrumentId) {
  char leg1[31] = {}, leg2[31] = {};
  if (instrumentId == nullptr || !splitCombinationId(combInstrumentId, leg1, leg2)) return -1;
  if (std::strcmp(leg1, instrumentId) == 0) return 0;
  if (std::strcmp(leg2, instrumentId) == 0) return 1;
  return -1;
}

// The first match in order of arrival wins. It is copied out under the lock, so the caller's
// record is unaffected by later changes to the list. On false, `out` is left untouched.
bool CTradeCalculate::findCombinationLeg(const char* tradeId, const char* exchangeId, const char* openDate,
                                         CThostFtdcInvestorPositionCombineDetailField& out) const {
  std::lock_guard<std::mutex> lock(combinationDetailsMutex);
  for (const auto* held : combinationDetails) {
    if (fieldIs(held->TradeID, tradeId) && fieldIs(held->ExchangeID, exchangeId) && fieldIs(held->OpenDate, openDate)) {
      out = *held;
      return true;
    }
  }
  return false;
}

// Without a match the caller's buffer keeps what it held, so it has to be initialised before the
// call.
void CTradeCalculate::findCombinationOfDetail(const char* openDate, const char* tradeId, const char* exchangeId,
                                              char (&combInstrumentId)[31]) const {
  std::lock_guard<std::mutex> lock(combinationDetailsMutex);
  for (const auto* held : combinationDetails) {
    if (fieldIs(held->OpenDate, openDate) && fieldIs(held->TradeID, tradeId) && fieldIs(held->ExchangeID, exchangeId)) {
      platform::copyField(combInstrumentId, held->CombInstrumentID);
      return;
    }
  }
}

// Returns a pointer into the live list without locking, so the caller must hold
// combinationDetailsMutex for as long as it uses the result. The volume must equal TotalAmt
// exactly.
CThostFtdcInvestorPositionCombineDetailField* CTradeCalculate::findCombinationLegForMatch(
    const char* instrumentId, char direction, char hedgeFlag, int volume, const char* combInstrumentId) const {
  CThostFtdcInvestorPositionCombineDetailField* best = nullptr;
  for (auto* held : combinationDetails) {
    if (!fieldIs(held->InstrumentID, instrumentId) || held->Direction != direction || held->HedgeFlag != hedgeFlag ||
        held->TotalAmt != volume || !fieldIs(held->CombInstrumentID, combInstrumentId))
      continue;
    if (best == nullptr) {
      best = held;
      continue;
    }
    // Among equal candidates the oldest OpenDate wins, then the smallest TradeID as text, so "10"
    // comes before "9". The comparisons stop at the field width, and a full tie keeps the detail
    // that arrived first.
    const int byDate = std::strncmp(held->OpenDate, best->OpenDate, sizeof held->OpenDate);
    if (byDate < 0 || (byDate == 0 && std::strncmp(held->TradeID, best->TradeID, sizeof held->TradeID) < 0))
      best = held;
  }
  return best;
}
