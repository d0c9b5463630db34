/*
 * Turns short order and trade specs into CTP reports and drives an account book with them. A
 * report passes through deliver, which queues it, has the book process it at once and then checks
 * the invariants, so a test can read results as soon as the call returns. closeThrough chains
 * these steps into the life of a closing order, while queried bypasses the queue and books a
 * detail directly. The reading helpers return copies, so tests can compare states from before and
 * after an event.
 */
#include "trading_book_fixture.h"

#include "books/field_text.h"

namespace tradetest {

// Fields not set here stay zero. The front id is fixed, and together with session, reference and
// instrument it is what orderOf searches by.
CThostFtdcOrderField orderReport(const OrderSpec& s) {
  CThostFtdcOrderField o{};
  platform::copyText(o.BrokerID, "9999");
  platform::copyText(o.InvestorID, "inv");
  platform::copyText(o.InstrumentID, s.instrument);
  platform::copyText(o.OrderRef, s.ref);
  platform::copyText(o.ExchangeID, s.exchange);
  platform::copyText(o.OrderSysID, s.sysId);
  o.OrderPriceType = '2';
  o.Direction = s.direction;
  o.CombOffsetFlag[0] = s.offset;
  o.CombHedgeFlag[0] = s.hedge;
  o.LimitPrice = s.price;
  o.VolumeTotalOriginal = s.volume;
  o.VolumeTraded = s.traded;
  // The open remainder is derived, so the three volumes always agree: 5 ordered with 2 traded
  // leaves 3.
  o.VolumeTotal = s.volume - s.traded;
  o.ContingentCondition = s.contingent;
  o.OrderStatus = s.status;
  o.FrontID = kFrontId;
  o.SessionID = s.sessionId;
  return o;
}

CThostFtdcTradeField tradeReport(const TradeSpec& s) {
  CThostFtdcTradeField t{};
  platform::copyText(t.BrokerID, "9999");
  platform::copyText(t.InvestorID, "inv");
  platform::copyText(t.InstrumentID, s.instrument);
  platform::copyText(t.ExchangeID, s.exchange);
  platform::copyText(t.TradeID, s.tradeId);
  platform::copyText(t.OrderSysID, s.sysId);
  t.Direction = s.direction;
  t.OffsetFlag = s.offset;
  t.HedgeFlag = s.hedge;
  t.Price = s.price;
  t.Volume = s.volume;
  t.TradeType = s.tradeType;
  platform::copyText(t.TradingDay, kTradingDay);
  return t;
}

// The login's trading day decides which lots count as today's: details opened on kTradingDay do,
// those of kYesterday do not. Front and session ids match those that orderReport puts into its
// reports.
void TradingBook::SetUp() {
  BookCalculation::SetUp();
  CThostFtdcRspUserLoginField login{};
  platform::copyText(login.UserID, section.c_str());
  platform::copyText(login.BrokerID, "9999");
  platform::copyText(login.TradingDay, kTradingDay);
  login.FrontID = kFrontId;
  login.SessionID = kSessionId;
  book.setLoginAnswer(login);
  book.setStatisticsAccount();
}

// Events are handled on the calling thread, so nothing is left pending when the check runs.
void TradingBook::deliver(const CThostFtdcOrderField& order) {
  book.queueBookEvent(BOOK_ORDER, copyBookPayload(order));
  book.processBookEvents();
  checkAfterEvent();
}

void TradingBook::deliver(const CThostFtdcTradeField& trade) {
  book.queueBookEvent(BOOK_TRADE, copyBookPayload(trade));
  book.processBookEvents();
  checkAfterEvent();
}

// Reports the order twice, first as submitted without an exchange number, then as accepted with
// one. The caller's trade is changed as well, so it must be delivered after this call.
OrderSpec TradingBook::placeClose(TradeSpec& trade) {
  // The specs keep bare pointers into these strings. A deque does not move its elements on
  // push_back, so earlier pointers stay valid; a vector could move them.
  refs_.push_back(std::string("c") + trade.tradeId);
  const char* ref = refs_.back().c_str();
  OrderSpec order{trade.instrument, ref, trade.direction, trade.offset, trade.volume, trade.price, 'a', "",
                  trade.exchange};
  order.hedge = trade.hedge;
  deliver(orderReport(order));
  order.status = '3';
  // One text serves as order reference and exchange number. Trade id "3" gives "c3", so closes
  // within a test need different trade ids.
  order.sysId = ref;
  deliver(orderReport(order));
  trade.sysId = ref;
  return order;
}

// Works on its own copy of the order; traded equals volume, so the reported remainder is 0.
void TradingBook::filled(OrderSpec order) {
  order.status = '0';
  order.traded = order.volume;
  deliver(orderReport(order));
}

// The trade comes before the filled report, so the order is still open when the book matches the
// trade.
void TradingBook::closeThrough(TradeSpec trade) {
  const OrderSpec order = placeClose(trade);
  deliver(tradeReport(trade));
  filled(order);
}

void TradingBook::queried(const char* instrument, char direction, int volume, double openPrice, double settlement,
                          const char* tradeId, const char* openDate, const char* exchange, char hedge) {
  CThostFtdcInvestorPositionDetailField d{};
  platform::copyText(d.InstrumentID, instrument);
  platform::copyText(d.BrokerID, "9999");
  platform::copyText(d.InvestorID, "inv");
  platform::copyText(d.ExchangeID, exchange);
  platform::copyText(d.TradeID, tradeId);
  platform::copyText(d.OpenDate, openDate);
  d.HedgeFlag = hedge;
  d.Direction = direction;
  d.Volume = volume;
  d.OpenPrice = openPrice;
  d.LastSettlementPrice = settlement;
  d.TradeType = '0';
  book.addPositionDetail(&d, false);
  checkAfterEvent();
}

// Asking for a side that does not exist creates an empty one, so the answer is a zero position and
// not a failure.
PositionSide TradingBook::sideOf(const char* instrument, char direction, char hedge) {
  std::lock_guard<std::mutex> lock(book.positionsMutex);
  return *book.positions.findOrCreatePosition(direction, hedge, instrument);
}

std::vector<PositionDetailCopy> TradingBook::detailsOf(const char* instrument, char direction) {
  std::vector<PositionDetailCopy> out;
  std::lock_guard<std::mutex> lock(book.detailsMutex);
  // getDetail returns null past the last detail, which ends the loop.
  for (int i = 0; PositionDetailCopy* d = book.getDetail(instrument, direction, i); ++i) out.push_back(*d);
  return out;
}

StatisticsRecord TradingBook::statisticsOf(const char* instrument, const char* exchange) {
  return *book.stats.getStatisticsRecord(exchange, instrument, "");
}

OrderRecord TradingBook::orderOf(const char* instrument, const char* ref, int sessionId) {
  std::lock_guard<std::mutex> lock(book.ordersMutex);
  const OrderRecord* r = book.findOrder(kFrontId, sessionId, ref, instrument);
  // A missing order gives a default record, so the test fails on its comparisons instead of
  // reading through null.
  return r != nullptr ? *r : OrderRecord();
}

std::vector<int> TradingBook::codesFrom(std::size_t mark) const {
  std::vector<int> out;
  for (std::size_t i = mark; i < posted.size(); ++i) out.push_back(posted[i].code);
  return out;
}

}  // namespace tradetest
