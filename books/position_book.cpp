/*
 * Keeps one heap record per instrument and hedge flag, holding a long and a short side that point
 * to each other and to a common part. Records are created on first request, listed as raw pointers
 * and revalued in place. The mutex guards the map and the revaluation, but not what callers do
 * through the returned pointers. Code needing the fund's mutex as well must take that one first.
 */
#include "books/position_book.h"

#include <cstring>
#include <memory>

#include "books/fund_book.h"
#include "books/instrument_book.h"
#include "books/trade_dates.h"
#include "platform/fixed_text.h"

namespace {
// Searches by instrument try these flags; a record under another flag shows up only in the lists
// of everything.
constexpr char kHedgeFlags[] = {'1', '2', '3'};

// The length check ensures that the id fits the record's fixed text field, so the copy on creation
// cannot shorten it.
bool validId(const char* instrumentId) {
  return instrumentId != nullptr && instrumentId[0] != '\0' &&
         platform::fitsText<sizeof(PositionCommon::InstrumentID)>(instrumentId);
}

// Instrument "rb2410" with hedge flag '1' gives "rb2410|1".
std::string recordKey(const char* instrumentId, char hedgeFlag) {
  std::string key(instrumentId);
  key += '|';
  key += hedgeFlag;
  return key;
}

// A side can exist without ever being used, because both are created together; an empty instrument
// id marks such a side.
bool filled(const PositionSide& side) { return side.InstrumentID[0] != '\0'; }

// Days from the host trading day to the instrument's expiry and to the
// first day of its expiry month; 0 where unknown, invalid or not ahead.
void dayCounts(const char* instrumentId, const std::string& hostDay, int& toExpiry, int& toExpiryMonth) {
  toExpiry = toExpiryMonth = 0;
  char date[9];
  if (!getDataInstrument().getExpireDate(instrumentId, date)) return;
  // Expiry 10 days ahead gives 10; a day count of zero or less leaves the 0 set above.
  const int n = daysBetween(hostDay.c_str(), date);
  if (n > 0) toExpiry = n;
  getDataInstrument().getExpireMonthStart(instrumentId, date);
  const int m = daysBetween(hostDay.c_str(), date);
  if (m > 0) toExpiryMonth = m;
}
}  // namespace

// The map owns its records, so pointers handed out must not be used after the book is gone.
data_position::~data_position() {
  for (auto& entry : records_) delete entry.second;
}

void data_position::setTradingDaySource(TradingDaySource source) {
  std::lock_guard<std::mutex> lock(mutex_);
  tradingDay_ = std::move(source);
}

// Returns the long side for '0' and the short side for any other direction, or null for an invalid
// id. Creating a record leaves both sides' own instrument ids empty, so the lists skip them until
// they are filled.
PositionSide* data_position::findOrCreatePosition(char direction, char hedgeFlag, const char* instrumentId) {
  if (!validId(instrumentId)) return nullptr;
  const std::string key = recordKey(instrumentId, hedgeFlag);
  auto pick = [direction](PositionRecord* r) { return direction == '0' ? &r->Long : &r->Short; };
  TradingDaySource source;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = records_.find(key);
    if (it != records_.end()) return pick(it->second);
    // Copied under the lock so that it can be called after the lock is released, even if the
    // source is replaced meanwhile.
    source = tradingDay_;
  }
  // The day counts read the gateway and the instrument book: not under
  // this book's mutex.
  int toExpiry = 0, toExpiryMonth = 0;
  dayCounts(instrumentId, source ? source() : std::string(), toExpiry, toExpiryMonth);

  std::unique_ptr<PositionRecord> record(new PositionRecord());
  // These pointers lead into the record itself, so a record must stay at its address and not be
  // copied as a whole.
  record->Long.Other = &record->Short;
  record->Short.Other = &record->Long;
  record->Long.Common = record->Short.Common = &record->common;
  platform::copyText(record->common.InstrumentID, instrumentId);
  record->common.HedgeFlag = hedgeFlag;
  for (PositionSide* side : {&record->Long, &record->Short}) {
    side->DaysToExpire = toExpiry;
    side->DaysToExpireMonth = toExpiryMonth;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  auto inserted = records_.emplace(key, record.get());
  // The map takes ownership only if the insert succeeded. Otherwise the unique_ptr frees the spare
  // and the caller gets the other thread's record.
  if (inserted.second) record.release();  // else another thread made it meanwhile
  return pick(inserted.first->second);
}

bool data_position::hasPosition(const char* instrumentId) const {
  if (!validId(instrumentId)) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  // Tests for a record only; one whose sides were never filled counts too.
  for (char hedge : kHedgeFlags)
    if (records_.count(recordKey(instrumentId, hedge)) != 0) return true;
  return false;
}

void data_position::listPositions(const char* instrumentId, std::vector<PositionSide*>& out) const {
  out.clear();
  if (!validId(instrumentId)) return;
  std::lock_guard<std::mutex> lock(mutex_);
  for (char hedge : kHedgeFlags) {
    auto it = records_.find(recordKey(instrumentId, hedge));
    if (it == records_.end()) continue;
    // The pointers outlive the lock, because code here deletes records only in the destructor.
    if (filled(it->second->Long)) out.push_back(&it->second->Long);
    if (filled(it->second->Short)) out.push_back(&it->second->Short);
  }
}

void data_position::listAllPositions(std::vector<PositionSide*>& out) const {
  out.clear();
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& entry : records_) {
    if (filled(entry.second->Long)) out.push_back(&entry.second->Long);
    if (filled(entry.second->Short)) out.push_back(&entry.second->Short);
  }
}

void data_position::listRecords(std::vector<PositionRecord*>& out) const {
  out.clear();
  std::lock_guard<std::mutex> lock(mutex_);
  // Unlike the side lists, this includes records with no filled side.
  for (const auto& entry : records_) out.push_back(entry.second);
}

// Revalues both sides and moves the fund's totals by the change. The fund may be null; then only
// the position values are updated.
void data_position::updatePositionValue(char hedgeFlag, data_AccountFund* fund, const char* instrumentId,
                                        std::mutex& fundMutex, bool fundMutexHeld) {
  if (!validId(instrumentId)) return;
  const CThostFtdcInstrumentField* instrument = getDataInstrument().getInstrument(instrumentId);
  if (instrument == nullptr) return;
  const double multiple = instrument->UnderlyingMultiple;
  // The fund's mutex comes before this book's: read the balance first.
  double balance = 0;
  if (fund != nullptr) {
    std::unique_lock<std::mutex> fundLock(fundMutex, std::defer_lock);
    // A std::mutex cannot be locked twice by one thread, so a caller already holding it must pass
    // fundMutexHeld as true.
    if (!fundMutexHeld) fundLock.lock();
    balance = fund->fund.Balance;
  }
  double longChange = 0, shortChange = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = records_.find(recordKey(instrumentId, hedgeFlag));
    if (it == records_.end()) return;
    PositionRecord& r = *it->second;
    const double oldLong = r.Long.MarketValue, oldShort = r.Short.MarketValue;
    // Two lots at 3500 with a multiple of 10 are worth 70000. If the old value was 60000, the
    // fund's long total rises by 10000.
    r.Long.MarketValue = r.Long.Position * r.Long.PositionPrice * multiple;
    r.Short.MarketValue = r.Short.Position * r.Short.PositionPrice * multiple;
    r.common.NetValue = r.Long.MarketValue - r.Short.MarketValue;
    r.common.GrossValue = r.Long.MarketValue + r.Short.MarketValue;
    // The ratio is a percentage: margin 5000 on a balance of 100000 gives 5. With a balance near
    // or below zero the previous ratio stays, which avoids dividing by zero.
    if (fund != nullptr && balance > 0.01) {
      r.Long.MarginRatio = r.Long.Margin * 100 / balance;
      r.Short.MarginRatio = r.Short.Margin * 100 / balance;
    }
    longChange = r.Long.MarketValue - oldLong;
    shortChange = r.Short.MarketValue - oldShort;
  }
  if (fund == nullptr) return;
  // Locked only after this book's mutex has been released, which keeps the lock order.
  std::unique_lock<std::mutex> fundLock(fundMutex, std::defer_lock);
  if (!fundMutexHeld) fundLock.lock();
  fund->fund.LongMarketValue += longChange;
  fund->fund.ShortMarketValue += shortChange;
}
