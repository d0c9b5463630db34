/*
 * Sets up and frees an account's books, guards the login answer and sends the messages out. The
 * login answer is read and written under loginMutex_ and leaves only as a copy. Messages collected
 * in PendingPosts go out through postMessage, which adds the UserID to each.
 */
#include "books/trade_calculate.h"

#include <cstring>

#include "books/field_text.h"
#include "platform/fixed_text.h"

// The empty initializers zero the login answer, so UserID and TradingDay are empty texts until a
// login fills them.
CTradeCalculate::CTradeCalculate()
    : queriedFunds(), bankToFutureCopy(), futureToBankCopy(), bankBalance(), loginAnswer_() {}

CTradeCalculate::CTradeCalculate(const std::atomic<MsgCallBack>* callbackSource,
                                 data_position::TradingDaySource tradingDay)
    : CTradeCalculate() {
  // Only the address is kept, so the atomic must outlive this object. A null source or an empty
  // trading day source leaves the default in place.
  if (callbackSource != nullptr) callback_ = callbackSource;
  if (tradingDay) positions.setTradingDaySource(std::move(tradingDay));
}

// These containers hold raw pointers, so their records are deleted one by one.
CTradeCalculate::~CTradeCalculate() {
  for (auto& instrument : ordersByInstrument)
    for (auto& entry : instrument.second) delete entry.second;
  for (auto& instrument : tradesByInstrument)
    for (TradeRecord* record : instrument.second) delete record;
  for (auto& instrument : tradeSummaries)
    for (auto& entry : instrument.second) delete entry.second;
  for (auto& key : positionDetails)
    for (PositionDetailCopy* detail : key.second) delete detail;
  for (auto& entry : transferSerials) delete entry.second;
  for (auto* record : parkedOrders) delete record;
  for (auto* record : parkedOrderActions) delete record;
  for (auto* record : combinationDetails) delete record;
  for (auto& entry : combinationPositions) delete entry.second;
  for (auto& entry : instrumentStatusMap) delete entry.second;
  // Events still queued own their payload, which must be freed while the event that points to it
  // exists.
  for (BookEvent* event : eventQueue_) {
    freeBookPayload(event->data);
    delete event;
  }
}

void CTradeCalculate::setLoginAnswer(const CThostFtdcRspUserLoginField& answer) {
  std::lock_guard<std::mutex> lock(loginMutex_);
  loginAnswer_ = answer;
  // The front's texts may fill their fields.
  loginAnswer_.UserID[sizeof(loginAnswer_.UserID) - 1] = '\0';
  loginAnswer_.TradingDay[sizeof(loginAnswer_.TradingDay) - 1] = '\0';
  loginAnswer_.BrokerID[sizeof(loginAnswer_.BrokerID) - 1] = '\0';
  loginAnswer_.MaxOrderRef[sizeof(loginAnswer_.MaxOrderRef) - 1] = '\0';
}

// Replaces only these two texts; the rest of the login answer stays.
void CTradeCalculate::setLoginIdentity(const char* userId, const char* brokerId) {
  std::lock_guard<std::mutex> lock(loginMutex_);
  platform::copyText(loginAnswer_.UserID, userId);
  platform::copyText(loginAnswer_.BrokerID, brokerId);
}

std::string CTradeCalculate::tradingDay() const {
  std::lock_guard<std::mutex> lock(loginMutex_);
  return fieldText(loginAnswer_.TradingDay);
}

CThostFtdcRspUserLoginField CTradeCalculate::loginAnswerCopy() const {
  std::lock_guard<std::mutex> lock(loginMutex_);
  return loginAnswer_;
}

void CTradeCalculate::setStatisticsAccount() {
  std::lock_guard<std::mutex> lock(loginMutex_);
  platform::copyText(stats.account, loginAnswer_.UserID);
}

void CTradeCalculate::postMessage(int code, const CThostFtdcRspInfoField* rspInfo, void* data, bool isLast) {
  // Loaded anew for each message, so a callback exchanged meanwhile takes effect with the next
  // one.
  MsgCallBack callback = callback_->load();
  if (callback == nullptr) return;  // dropped; the books are updated all the same
  char userId[sizeof(loginAnswer_.UserID)];
  {
    // The UserID is copied so that the lock is released before the callback runs; a callback that
    // reads the login data would otherwise block on it. The copy lives only for the duration of
    // the call.
    std::lock_guard<std::mutex> lock(loginMutex_);
    std::memcpy(userId, loginAnswer_.UserID, sizeof(userId));
  }
  ::postMessage(callback, code, data, rspInfo, isLast, userId);
}

void PendingPosts::flush(CTradeCalculate& book) {
  // Sends in the order the posts were added; the list is then emptied, so flushing again sends
  // nothing twice.
  for (const Post& post : posts_) book.postMessage(post.code, nullptr, post.data, post.isLast);
  posts_.clear();
}
