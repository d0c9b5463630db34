// Order reports (book events of kind 0): the order's record, its frozen
// margin and commission in the fund, the account's order statistics and
// the closable volume a close order reserves from its position.
#include <string>

#include "books/combination_id.h"
#include "books/exchanges.h"
#include "books/field_text.h"
#include "books/host_message_code.h"
#include "books/instrument_book.h"
#include "books/market_subscription.h"
#include "books/position_arithmetic.h"
#include "books/trade_calculate.h"
#include "platform/fixed_text.h"

namespace {
// An order in this state is stored and posted, but changes no statistics, frozen money or closable
// volume.
constexpr char kUnknown = 'a';
constexpr char kCanceled = '5';
// Like a cancelled one, an order first seen in this state is not counted as placed.
constexpr char kRefusedAtInsert = 'd';

// Character range test: '0' to '4' reserve volume, while a first report in '5', 'a' or 'd'
// reserves nothing.
bool reservesWhenNew(char status) { return status >= '0' && status <= '4'; }

// The books value an order's instrument (for a combination: its legs) from
// market data and rates: ask for both first.
void subscribeOrderInstrument(CTradeCalculate& book, const std::string& instrumentId) {
  char leg1[31] = {}, leg2[31] = {};
  // An id that cannot be split falls through and is handled as a single instrument.
  if (CTradeCalculate::isCombinationInstrument(instrumentId.c_str()) &&
      splitCombinationId(instrumentId.c_str(), leg1, leg2)) {
    market_subscription::subscribeForBook(leg1);
    market_subscription::subscribeForBook(leg2);
    // The combination's own prices are requested as well, but rates are prioritized only for its
    // legs.
    market_subscription::subscribeForBook(instrumentId.c_str());
    book.prioritizeRateQuery(leg1);
    book.prioritizeRateQuery(leg2);
    return;
  }
  market_subscription::subscribeForBook(instrumentId.c_str());
  book.prioritizeRateQuery(instrumentId.c_str());
}
}  // namespace

// Takes no lock itself; onOrderEvent calls it with ordersMutex held. Unlike findOrder, it also
// looks up an order whose OrderRef is empty.
OrderRecord* CTradeCalculate::heldOrder(const CThostFtdcOrderField& order) const {
  auto instrument = ordersByInstrument.find(fieldText(order.InstrumentID));
  if (instrument == ordersByInstrument.end()) return nullptr;
  auto it = instrument->second.find(orderKey(order.FrontID, order.SessionID, fieldText(order.OrderRef).c_str()));
  return it == instrument->second.end() ? nullptr : it->second;
}

// Works in stages: record and frozen amounts under ordersMutex, then the fund under fundMutex,
// then closable volume under the position locks. Each stage releases its lock before its messages
// are posted, since the host may call exports from inside the callback.
void CTradeCalculate::onOrderEvent(CThostFtdcOrderField* order) {
  if (order == nullptr) return;
  const std::string instrumentId = fieldText(order->InstrumentID);
  subscribeOrderInstrument(*this, instrumentId);

  const CThostFtdcRspUserLoginField login = loginAnswerCopy();
  const char status = order->OrderStatus;
  OrderRecord* record = nullptr;
  bool isNew = false;
  char previousStatus = 0;
  StatisticsRecord* counted = nullptr;
  double oldMargin = 0, oldCommission = 0, newMargin = 0, newCommission = 0;
  {
    std::lock_guard<std::mutex> lock(ordersMutex);
    record = heldOrder(*order);
    if (record == nullptr) {
      // Value initialization zeroes the record, so the first frozen amounts are measured against
      // 0. The unique_ptr frees it if anything throws before the index has taken it.
      std::unique_ptr<OrderRecord> fresh(new OrderRecord());
      if (const CThostFtdcInstrumentField* instrument = getDataInstrument().getInstrument(instrumentId.c_str()))
        platform::copyText(fresh->ProductID, instrument->ProductID);
      fresh->order = *order;
      insertOrder(fresh.get());
      record = fresh.release();
      isNew = true;
    } else {
      // Must be read before the report overwrites the record; the cancel tests below depend on the
      // change of state.
      previousStatus = record->order.OrderStatus;
      // An order known so far only in the unknown state still counts as new, so its first definite
      // report does the counting and reserving.
      isNew = previousStatus == kUnknown;
      record->order = *order;
      // The system id can arrive after the first report, so the second index is refreshed on each
      // later one.
      insertOrderBySysId(record);
    }
    // The report has just replaced the whole order, so an empty user id has to be filled in again
    // each time.
    if (record->order.UserID[0] == '\0') platform::copyField(record->order.UserID, login.UserID);
    if (status != kUnknown) {
      registerInstrument(record);
      const std::string exchangeId = fieldText(order->ExchangeID);
      // An order whose first definite report is already cancelled or refused never enters the
      // order count.
      if (isNew && status != kCanceled && status != kRefusedAtInsert) {
        counted = stats.countOrder(exchangeId.c_str(), instrumentId.c_str(), record->ProductID,
                                   order->CombOffsetFlag[0], order->VolumeTotalOriginal);
      } else if (!isNew && status == kCanceled && previousStatus != kCanceled) {
        // A front repeats its last report after a reconnection: only the
        // change into the cancelled state is a cancel.
        counted = stats.countCancel(exchangeId.c_str(), instrumentId.c_str(), record->ProductID,
                                    order->VolumeTotalOriginal - order->VolumeTraded);
      }
      // The old amounts are kept so that the fund can be moved by the difference. An order that
      // leaves the queue gets new amounts of 0, which releases what it froze: 1000 before and 0
      // now gives -1000.
      oldMargin = record->FrozenMargin;
      oldCommission = record->FrozenCommission;
      calcOrderFrozen(record, newMargin, newCommission);
      record->FrozenMargin = newMargin;
      record->FrozenCommission = newCommission;
      // Front and session must both match the current login. The flag is only ever set here, so a
      // later login does not clear it.
      if (order->SessionID == login.SessionID && order->FrontID == login.FrontID) record->OwnSession = 1;
      platform::copyField(record->UserID, login.UserID);
    }
  }
  postMessage(MSG_ORDER, nullptr, record, true);
  // The host has been told about the order; nothing after this point applies until its state is
  // known.
  if (status == kUnknown) return;
  if (counted != nullptr) postMessage(MSG_STATISTICS, nullptr, counted, true);

  // Under the larger-side rule the fund freezes only what the orders add
  // above the product's larger side.
  if (getDataInstrument().getMaxMarginSideAlgorithm(instrumentId.c_str()) == '1') {
    double oldExtra = 0, newExtra = 0;
    // Replaces the order's own margins with the old and new extra amounts, so the difference below
    // covers only what the fund has to freeze.
    brokerMarginSides.changeOrderMargin(record->ProductID, order->Direction, oldExtra, newExtra, oldMargin,
                                        newMargin);
    oldMargin = oldExtra;
    newMargin = newExtra;
  }
  {
    std::lock_guard<std::mutex> lock(fundMutex);
    CThostFtdcTradingAccountField& a = fundBook.fund.account;
    const double margin = newMargin - oldMargin, commission = newCommission - oldCommission;
    a.FrozenMargin += margin;
    // Frozen cash takes both the margin and the commission change, then the derived fund values
    // are recalculated under the same lock.
    a.FrozenCash += margin;
    a.FrozenCommission += commission;
    a.FrozenCash += commission;
    recalcFund();
  }
  postMessage(MSG_TRADING_ACCOUNT, nullptr, &fundBook.fund, true);

  // Closable volume: only a close order at the exchange that is not waiting
  // for a condition.
  const char offsetFlag = order->CombOffsetFlag[0];
  // An order without a system id has not been accepted by the exchange, and offset '0' is an
  // opening order; neither reserves anything.
  if (offsetFlag == '0' || order->OrderSysID[0] == '\0' || order->ContingentCondition != '1') return;
  int volume = 0;
  if (isNew && reservesWhenNew(status))
    volume = order->VolumeTotalOriginal;
  else if (!isNew && status == kCanceled && previousStatus != kCanceled)
    volume = -order->VolumeTotal;  // what was still open when it was cancelled
  if (volume == 0) return;
  // Only a close-today order on an exchange that separates today's positions draws on today's
  // volume; any other close draws on the history volume.
  const bool today = offsetFlag == '3' && isTodayPositionExchange(fieldText(order->ExchangeID).c_str());
  // Messages are collected while the position locks are held and posted after they are released.
  PendingPosts posts;
  applyFrozenCloseVolumes(order->CombHedgeFlag[0], order->Direction, instrumentId.c_str(), today ? 0 : volume,
                          today ? volume : 0, posts);
  posts.flush(*this);
}

// Positive volumes reserve and negative ones give back. The caller passes one of the two as 0.
void CTradeCalculate::applyFrozenCloseVolumes(char hedgeFlag, char direction, const char* instrumentId,
                                              int historyVolume, int todayVolume, PendingPosts& posts) {
  // A sell ('1') closes the long side ('0') and a buy closes the short side.
  const char closed = oppositeDirection(direction);
  auto reserve = [&](PositionSide* side, const char* id) {
    side->TodayCloseable -= todayVolume;
    side->HistoryCloseable -= historyVolume;
    updatePositionValue(hedgeFlag, id);
    posts.add(MSG_POSITION, side, true);
  };
  std::lock_guard<std::mutex> lock(positionsMutex);
  char leg1[31] = {}, leg2[31] = {};
  if (!isCombinationInstrument(instrumentId) || !splitCombinationId(instrumentId, leg1, leg2)) {
    // Null comes back only for an invalid instrument id; then nothing is reserved.
    if (PositionSide* side = positions.findOrCreatePosition(closed, hedgeFlag, instrumentId)) reserve(side, instrumentId);
    return;
  }
  // A combination closes its first leg's opposite side and its second
  // leg's own; only legs that have held a position are touched.
  PositionSide* first = positions.findOrCreatePosition(closed, hedgeFlag, leg1);
  if (first != nullptr && first->InstrumentID[0] != '\0') reserve(first, leg1);
  PositionSide* second = positions.findOrCreatePosition(direction, hedgeFlag, leg2);
  if (second != nullptr && second->InstrumentID[0] != '\0') reserve(second, leg2);
  // Taken while positionsMutex is held; code that needs both must keep this order to avoid a
  // deadlock.
  std::lock_guard<std::mutex> combinations(combinationPositionsMutex);
  if (CombinationPosition* p = findCombinationPosition(instrumentId, closed)) {
    p->Closeable -= historyVolume;
    posts.add(MSG_COMBINATION_POSITION, p, true);
  }
}
