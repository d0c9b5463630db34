/*
 * Keeps the booked position details in sorted lists, one per instrument and direction, and answers
 * lookups in them. pushDetail places a new copy by comparePositionDetails and refuses one that
 * compares equal, so a list stays ordered and without duplicates. The lookups build on that order,
 * in which combination-derived details stand at the end. Of the members here only holdsDetail
 * locks detailsMutex itself; bookPositionDetail holds it around pushDetail.
 */
#include <algorithm>
#include <cstring>

#include "books/trade_calculate.h"
#include "books/field_text.h"
#include "platform/fixed_text.h"

namespace {
// Compares the common prefix bytewise and lets the shorter text win a tie, so "rb10" sorts before
// "rb1001". Lengths come from fieldLength, so bytes behind the text do not count.
template <std::size_t N>
int compareField(const char (&a)[N], const char (&b)[N]) {
  std::size_t la = platform::fieldLength(a), lb = platform::fieldLength(b);
  int c = std::memcmp(a, b, std::min(la, lb));
  if (c != 0) return c < 0 ? -1 : 1;
  return la == lb ? 0 : (la < lb ? -1 : 1);
}

// Must give the same key as the one pushDetail builds: "rb2510" with direction '0' becomes
// "rb25100".
std::string detailKey(const char* instrumentId, char direction) {
  return std::string(instrumentId) + direction;
}
}  // namespace

int comparePositionDetails(const CThostFtdcInvestorPositionDetailField* a,
                           const CThostFtdcInvestorPositionDetailField* b) {
  if (int c = compareField(a->InstrumentID, b->InstrumentID)) return c;
  if (a->Direction != b->Direction) {
    // '0' is tested on its own so that it sorts before every other direction, whatever the
    // character codes.
    if (a->Direction == '0') return -1;
    if (b->Direction == '0') return 1;
    return static_cast<unsigned char>(a->Direction) < static_cast<unsigned char>(b->Direction) ? -1 : 1;
  }
  bool combinedA = a->TradeType == '4', combinedB = b->TradeType == '4';
  if (combinedA != combinedB) return combinedA ? 1 : -1;
  if (int c = compareField(a->OpenDate, b->OpenDate)) return c;
  // Length goes first so that unpadded numbers sort by value: "99" comes before "100", which a
  // bytewise comparison would reverse.
  std::size_t la = platform::fieldLength(a->TradeID), lb = platform::fieldLength(b->TradeID);
  if (la != lb) return la < lb ? -1 : 1;
  if (int c = compareField(a->TradeID, b->TradeID)) return c;
  // Keeps apart derived details that agree in everything above but belong to different
  // combinations. Volume and prices take no part in the order, so a detail that differs only in
  // those counts as equal.
  return compareField(a->CombInstrumentID, b->CombInstrumentID);
}

// The caller holds detailsMutex. On true the list keeps the pointer; on false it stays with the
// caller.
bool CTradeCalculate::pushDetail(PositionDetailCopy* detail) {
  auto& details = positionDetails[fieldText(detail->detail.InstrumentID) + detail->detail.Direction];
  auto place = std::lower_bound(details.begin(), details.end(), detail,
                                [](const PositionDetailCopy* held, const PositionDetailCopy* added) {
                                  return comparePositionDetails(&held->detail, &added->detail) < 0;
                                });
  // lower_bound gives the first detail that is not smaller, so an equal one can only be at this
  // place.
  if (place != details.end() && comparePositionDetails(&(*place)->detail, &detail->detail) == 0) return false;
  details.insert(place, detail);
  return true;
}

PositionDetailCopy* CTradeCalculate::getDetail(const char* instrumentId, char direction, int index) const {
  if (instrumentId == nullptr || index < 0) return nullptr;
  auto it = positionDetails.find(detailKey(instrumentId, direction));
  if (it == positionDetails.end() || static_cast<std::size_t>(index) >= it->second.size()) return nullptr;
  return it->second[static_cast<std::size_t>(index)];
}

// The date only fixes where the search starts. If the first detail of that date has no volume
// left, the search runs on into later ones: volumes 0, 0, 3 with the date of the second detail
// give index 2. A null or empty date starts at the front.
PositionDetailCopy* CTradeCalculate::findDetailByOpenDate(const char* instrumentId, char direction, int& index,
                                                          const char* openDate) const {
  if (instrumentId == nullptr) return nullptr;
  auto it = positionDetails.find(detailKey(instrumentId, direction));
  if (it == positionDetails.end()) return nullptr;
  const auto& details = it->second;
  std::size_t start = 0;
  if (openDate != nullptr && openDate[0] != '\0') {
    while (start < details.size() && fieldText(details[start]->detail.OpenDate) != openDate) ++start;
    if (start == details.size()) return nullptr;
  }
  for (std::size_t i = start; i < details.size(); ++i) {
    if (details[i]->detail.Volume > 0) {
      index = static_cast<int>(i);
      return details[i];
    }
  }
  index = -1;
  return nullptr;
}

PositionDetailCopy* CTradeCalculate::findDetailByTradeId(const char* instrumentId, char direction,
                                                         const char* tradeId, int& index) const {
  index = -1;
  if (instrumentId == nullptr || tradeId == nullptr) return nullptr;
  auto it = positionDetails.find(detailKey(instrumentId, direction));
  if (it == positionDetails.end()) return nullptr;
  for (PositionDetailCopy* detail : it->second) {
    // Ends the search instead of skipping, which is right only while the sort order puts these
    // details last.
    if (detail->detail.TradeType == '4') return nullptr;  // combination-derived details come last
    ++index;
    if (fieldText(detail->detail.TradeID) == tradeId) return detail;
  }
  return nullptr;
}

// Takes detailsMutex, which is not recursive, so it must not be called with that mutex held.
bool CTradeCalculate::holdsDetail(const CThostFtdcInvestorPositionDetailField& detail) const {
  std::lock_guard<std::mutex> lock(detailsMutex);
  auto it = positionDetails.find(fieldText(detail.InstrumentID) + detail.Direction);
  if (it == positionDetails.end()) return false;
  // bookPositionDetail may have filled in the combination of the held copy, so a detail that names
  // none is matched without regard to it.
  const bool anyCombination = detail.CombInstrumentID[0] == '\0';
  for (const PositionDetailCopy* held : it->second) {
    CThostFtdcInvestorPositionDetailField probe = detail;
    // Borrowing the held combination makes the last comparison step equal; the probe is a fresh
    // copy for each held detail.
    if (anyCombination) std::memcpy(probe.CombInstrumentID, held->detail.CombInstrumentID, sizeof probe.CombInstrumentID);
    if (comparePositionDetails(&held->detail, &probe) == 0) return true;
  }
  return false;
}
