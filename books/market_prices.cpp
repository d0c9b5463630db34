/*
 * Answers price questions from a local copy of the instrument's market record, taken from the
 * store on each call, so a calculation works on one snapshot. The simple getters share one field
 * reader, the buy and sell prices share one calculation, and the two limit tests share another.
 * The session flag is the only state kept here; the price functions do not consult it, so callers
 * that care have to ask for it.
 */
#include "books/market_prices.h"

#include <atomic>
#include <cstring>
#include <string>

#include "books/field_text.h"
#include "books/instrument_book.h"
#include "books/market_data_store.h"

namespace {
// Atomic because it is set and read without a mutex; false until a session is first reported.
std::atomic<bool> sessionIsPresent{false};

// Sits just below DBL_MAX (about 1.798e308), which CTP puts in a price field that has no value, so
// the tests compare with greater-than instead of equality.
constexpr double kNoPrice = 1.7e308;

bool nearZero(double v) { return v > -1e-7 && v < 1e-7; }
bool usableLimit(double v) { return !(v > kNoPrice) && !nearZero(v); }
bool emptyId(const char* id) { return id == nullptr || id[0] == '\0'; }

void setOut(double* out, double v) {
  if (out != nullptr) *out = v;
}

// The member pointer selects which price to read. A stored price of 0 is still a success; false
// means an empty id, no record or an absent price.
bool readField(const char* id, double CThostFtdcDepthMarketDataField::*field, double* out) {
  setOut(out, 0);
  MarketDataRecord r;
  if (emptyId(id) || !getMarketDataStore().copyMarketData(id, &r)) return false;
  const double v = r.depth.*field;
  if (v > kNoPrice) return false;
  setOut(out, v);
  return true;
}

// The match is exact; an exchange outside this list is priced from the best price first and uses
// the limit only as a bound.
bool limitExchange(const std::string& exchange) {
  for (const char* e : {"SHFE", "CZCE", "DCE", "CFFEX", "INE"})
    if (exchange == e) return true;
  return false;
}

// One side of the aggressive price; buy mirrors sell with the other best
// price, the other limit and the other sign.
bool marketPrice(const char* id, bool buy, double* out) {
  setOut(out, 0);
  MarketDataRecord r;
  if (emptyId(id) || !getMarketDataStore().copyMarketData(id, &r)) return false;
  const CThostFtdcInstrumentField* instrument = getDataInstrument().getInstrument(id);
  if (instrument == nullptr) return false;
  const double tick = instrument->PriceTick;
  // Number of ticks added to the ask or taken from the bid.
  const double ticks = fieldText(instrument->ProductID) == "ES" ? 20 : 40;
  const double limit = buy ? r.depth.UpperLimitPrice : r.depth.LowerLimitPrice;
  const double insideLimit = buy ? limit - tick : limit + tick;
  const double offsetPrice = buy ? r.depth.AskPrice1 + ticks * tick : r.depth.BidPrice1 - ticks * tick;
  double price = offsetPrice;
  // With tick 1, ask 3580 and upper limit 3600, a buy here is priced 3599. If the limit is absent
  // or zero, the offset price 3620 stands.
  if (limitExchange(fieldText(instrument->ExchangeID))) {
    if (usableLimit(limit)) price = insideLimit;
  } else if (usableLimit(limit) && (buy ? offsetPrice > limit : offsetPrice < limit)) {
    price = insideLimit;
  }
  setOut(out, price);
  return true;
}

bool atLimit(const char* id, bool upper) {
  if (emptyId(id)) return true;
  MarketDataRecord r;
  if (!getMarketDataStore().copyMarketData(id, &r)) return false;
  const CThostFtdcDepthMarketDataField& d = r.depth;
  // Both limits must be non-zero, although only one is compared below.
  if (nearZero(d.UpperLimitPrice) || nearZero(d.LowerLimitPrice)) return false;
  const double limit = upper ? d.UpperLimitPrice : d.LowerLimitPrice;
  const int volume = upper ? d.AskVolume1 : d.BidVolume1;
  const double best = upper ? d.AskPrice1 : d.BidPrice1;
  // Prices are doubles, so equality with the limit is tested within a small tolerance.
  const double gap = d.LastPrice - limit;
  return (gap > -1e-7 && gap < 1e-7) || volume == 0 || best < 1e-7;
}
}  // namespace

namespace market_prices {
bool getBidPrice(const char* id, double* out) { return readField(id, &CThostFtdcDepthMarketDataField::BidPrice1, out); }
bool getAskPrice(const char* id, double* out) { return readField(id, &CThostFtdcDepthMarketDataField::AskPrice1, out); }
bool getPreSettlementPrice(const char* id, double* out) {
  return readField(id, &CThostFtdcDepthMarketDataField::PreSettlementPrice, out);
}
bool getLastPrice(const char* id, double* out) { return readField(id, &CThostFtdcDepthMarketDataField::LastPrice, out); }
bool getAveragePrice(const char* id, double* out) {
  return readField(id, &CThostFtdcDepthMarketDataField::AveragePrice, out);
}
bool getMarketBuyPrice(const char* id, double* out) { return marketPrice(id, true, out); }
bool getMarketSellPrice(const char* id, double* out) { return marketPrice(id, false, out); }
bool isAtUpperLimit(const char* id) { return atLimit(id, true); }
bool isAtLowerLimit(const char* id) { return atLimit(id, false); }

void setSessionPresent(bool present) { sessionIsPresent.store(present); }
bool sessionPresent() { return sessionIsPresent.load(); }
}  // namespace market_prices
