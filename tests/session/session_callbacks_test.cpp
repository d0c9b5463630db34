// The trader callbacks on a session whose front the test plays: what each
// answer or push keeps, queues and posts at the edges.
#include <cfloat>
#include <cstring>
#include <string>
#include <vector>

#include "books/book_event.h"
#include "books/host_message_code.h"
#include "books/instrument_book.h"
#include "ctp/account_fields.h"
#include "ctp/bank_fields.h"
#include "ctp/instrument_fields.h"
#include "ctp/order_fields.h"
#include "session_fixture.h"

namespace sessiontest {
namespace {

CThostFtdcRspInfoField error(int id, const char* text) {
  CThostFtdcRspInfoField e{};
  e.ErrorID = id;
  platform::copyText(e.ErrorMsg, text);
  return e;
}

// An event's data is an untyped pointer, so its size has to follow from its kind. The default
// serves the transfer kinds. A new kind with another record needs a case of its own, or queued()
// copies the wrong number of bytes.
std::size_t payloadSize(int kind) {
  switch (kind) {
    case BOOK_ORDER: return sizeof(CThostFtdcOrderField);
    case BOOK_TRADE: return sizeof(CThostFtdcTradeField);
    case BOOK_ORDER_ACTION_ERROR: return sizeof(CThostFtdcOrderActionField);
    case BOOK_COMMISSION_RATE: return sizeof(CThostFtdcInstrumentCommissionRateField);
    case BOOK_MARGIN_RATE: return sizeof(CThostFtdcInstrumentMarginRateField);
    case BOOK_REPEAL_BANK_TO_FUTURE:
    case BOOK_REPEAL_FUTURE_TO_BANK: return sizeof(CThostFtdcRspRepealField);
    default: return sizeof(CThostFtdcRspTransferField);
  }
}

// The queued events of the book, oldest first.
std::vector<std::pair<int, std::vector<char>>> queued(TestSession& s) {
  // Visiting does not empty the queue: a later call returns the earlier events again, so the sizes
  // that tests compare are running totals. The bytes are copied, so the result does not depend on
  // the events afterwards.
  std::vector<std::pair<int, std::vector<char>>> out;
  s.book.visitQueuedEvents([&](const BookEvent& e) {
    const char* p = static_cast<const char*>(e.data);
    out.emplace_back(e.kind, std::vector<char>(p, p + payloadSize(e.kind)));
  });
  return out;
}

// Record must be the type that payloadSize() measured for the event's kind; a larger one would
// make memcpy read past the vector.
template <typename Record>
Record payload(const std::pair<int, std::vector<char>>& event) {
  Record r{};
  std::memcpy(&r, event.second.data(), sizeof r);
  return r;
}

// Gives each test one logged-in session, 8001, that has not yet run its chain of queries. SetUp
// clears the messages but not the requests, so tests that look at what was sent call api.clear()
// first or read the last entry.
class Callbacks : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    s = &addSession("8001", api);
    login(*s, api);
    clearMessages();
  }
  // Completes the chain and then drops its messages and requests, so later counts belong to the
  // test alone.
  void runToReady() {
    runChain(*s, api);
    clearMessages();
    api.clear();
  }
  TestSession* s = nullptr;
};

// Tests vary the reference alone. The limit price 3810 and the stop price 3700 differ, so a mix-up
// of the two would show when the stop price is checked.
CThostFtdcInputOrderField inputOrder(const char* ref) {
  CThostFtdcInputOrderField in{};
  platform::copyText(in.BrokerID, "9999");
  platform::copyText(in.InvestorID, "8001");
  platform::copyText(in.InstrumentID, "rb2405");
  platform::copyText(in.OrderRef, ref);
  platform::copyText(in.UserID, "8001");
  in.OrderPriceType = '2';
  in.Direction = '1';
  platform::copyText(in.CombOffsetFlag, "3");
  platform::copyText(in.CombHedgeFlag, "1");
  in.LimitPrice = 3810;
  in.VolumeTotalOriginal = 4;
  in.ContingentCondition = '1';
  in.StopPrice = 3700;
  in.ForceCloseReason = '0';
  return in;
}

TEST_F(Callbacks, AnInsertAnswerWithoutErrorDoesNothingAndARefusalBecomesAnOrderOfStatusD) {
  CThostFtdcInputOrderField in = inputOrder("000000000101");
  CThostFtdcRspInfoField ok{};
  // An answer with error number 0 and an answer with no record at all both count as no refusal.
  s->OnRspOrderInsert(&in, &ok, 3, true);
  s->OnRspOrderInsert(nullptr, nullptr, 3, true);
  EXPECT_TRUE(queued(*s).empty());
  {
    std::lock_guard<std::mutex> lock(s->clearingOrderKeysMutex);
    // The key is FrontID, SessionID and OrderRef joined without separators: "1", "77" and
    // "000000000101".
    s->clearingOrderKeys.insert("177000000000101");  // the login's FrontID 1 and SessionID 77
  }
  CThostFtdcRspInfoField refused = error(31, "no money");
  s->OnRspOrderInsert(&in, &refused, 4, true);
  auto events = queued(*s);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, BOOK_ORDER);
  const auto order = payload<CThostFtdcOrderField>(events[0]);
  EXPECT_EQ(order.OrderStatus, 'd');
  EXPECT_STREQ(order.StatusMsg, "no money");
  // The refusal travels inside the order record: the error number in InstallID, its text in
  // StatusMsg.
  EXPECT_EQ(order.InstallID, 31);
  // The input record has no front or session number, so these two come from the login.
  EXPECT_EQ(order.FrontID, 1);
  EXPECT_EQ(order.SessionID, 77);
  // A refused order has no insertion time, so fixed zero texts take the place of date and time.
  EXPECT_STREQ(order.InsertDate, "00000000");
  EXPECT_STREQ(order.InsertTime, "00:00:00");
  EXPECT_STREQ(order.OrderRef, "000000000101");
  EXPECT_STREQ(order.CombOffsetFlag, "3");
  EXPECT_EQ(order.VolumeTotal, 4);
  EXPECT_EQ(order.VolumeTotalOriginal, 4);
  EXPECT_EQ(order.StopPrice, 3700);
  EXPECT_EQ(order.Direction, '1');
  std::lock_guard<std::mutex> lock(s->clearingOrderKeysMutex);
  // The refusal also took the order's key out of the set.
  EXPECT_TRUE(s->clearingOrderKeys.empty());
}

TEST_F(Callbacks, APushedOrderForgetsTheStrategyKeyOfItsOwnFrontAndSession) {
  {
    std::lock_guard<std::mutex> lock(s->clearingOrderKeysMutex);
    // Both keys have the same OrderRef. The first is front 2 with session 5, the order pushed
    // below; the second is front 1 with session 77 and has to stay.
    s->clearingOrderKeys = {"25000000000007", "177000000000007"};
  }
  CThostFtdcOrderField order{};
  platform::copyText(order.InstrumentID, "rb2405");
  platform::copyText(order.OrderRef, "000000000007");
  order.FrontID = 2;
  order.SessionID = 5;
  order.OrderStatus = '3';
  platform::copyText(order.CombOffsetFlag, "01");
  s->OnRtnOrder(&order);
  {
    std::lock_guard<std::mutex> lock(s->clearingOrderKeysMutex);
    EXPECT_EQ(s->clearingOrderKeys, (std::set<std::string>{"177000000000007"}));
  }
  auto events = queued(*s);
  ASSERT_EQ(events.size(), 1u);
  const auto copy = payload<CThostFtdcOrderField>(events[0]);
  // The flag text "01" is cut to its first character in the queued copy.
  EXPECT_STREQ(copy.CombOffsetFlag, "0");
  // InstallID carries the error number of a refused insert, so it has to stay 0 for an ordinary
  // push.
  EXPECT_EQ(copy.InstallID, 0);
}

TEST_F(Callbacks, ErrorPushesOfOrdersWaitUntilTheOrderReplayPassed) {
  CThostFtdcOrderField order{};
  platform::copyText(order.OrderRef, "000000000007");
  order.FrontID = 1;
  order.SessionID = 77;
  order.OrderStatus = '3';
  s->OnRtnOrder(&order);  // remembered
  // From here on the session takes order pushes for a replay until the remembered order comes
  // again.
  s->OnFrontDisconnected(4097);
  clearMessages();
  CThostFtdcInputOrderField in = inputOrder("000000000102");
  CThostFtdcRspInfoField refused = error(31, "no money");
  CThostFtdcOrderActionField action{};
  s->OnErrRtnOrderInsert(&in, &refused);
  s->OnErrRtnOrderAction(&action, &refused);
  // The two errors are dropped, not held back for later: after the replay only the second pair
  // shows up.
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(queued(*s).size(), 1u);  // only the order
  // This push ends the replay but is itself dropped, so the queue still holds one order.
  s->OnRtnOrder(&order);  // the remembered one again: the replay has passed
  s->OnErrRtnOrderInsert(&in, &refused);
  s->OnErrRtnOrderAction(&action, &refused);
  // Without a record there is nothing to queue, and the error is not posted either.
  s->OnErrRtnOrderAction(nullptr, &refused);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].code, MSG_ORDER);
  EXPECT_EQ(messages()[0].data, 0);
  EXPECT_EQ(messages()[0].errorId, 31);
  EXPECT_TRUE(messages()[0].isLast);
  auto events = queued(*s);
  // The first order and the action error. The insert error went to the host as a message instead.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].first, BOOK_ORDER_ACTION_ERROR);
}

TEST_F(Callbacks, AnOrderActionAnswerPostsOnlyItsError) {
  CThostFtdcInputOrderActionField action{};
  CThostFtdcRspInfoField ok{};
  s->OnRspOrderAction(&action, &ok, 5, true);
  s->OnRspOrderAction(&action, nullptr, 5, true);
  EXPECT_TRUE(messages().empty());
  CThostFtdcRspInfoField refused = error(25, "unknown order");
  // The error is posted even without a record, and marked as last although the answer said
  // otherwise.
  s->OnRspOrderAction(nullptr, &refused, 6, false);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].code, MSG_ORDER_ACTION_ERROR);
  EXPECT_EQ(messages()[0].errorId, 25);
  EXPECT_TRUE(messages()[0].isLast);
}

CThostFtdcParkedOrderField parked(const char* id) {
  CThostFtdcParkedOrderField p{};
  platform::copyText(p.ParkedOrderID, id);
  platform::copyText(p.InstrumentID, "rb2405");
  p.Status = '1';
  return p;
}

TEST_F(Callbacks, ParkedOrdersAreKeptMarkedRemovedOnceAndReplacedByTheirQuery) {
  CThostFtdcParkedOrderField a = parked("P1"), b = parked("P1");
  s->OnRspParkedOrderInsert(&a, nullptr, 1, true);
  s->OnRspParkedOrderInsert(&b, nullptr, 2, true);  // a second one of the same id is kept too
  CThostFtdcRspInfoField refused = error(12, "closed");
  // The refused answer posts its error and adds nothing to the list; the null answer after it does
  // neither.
  s->OnRspParkedOrderInsert(&a, &refused, 3, true);
  s->OnRspParkedOrderInsert(nullptr, nullptr, 4, true);
  ASSERT_EQ(s->book.parkedOrders.size(), 2u);
  auto m = messages();
  ASSERT_EQ(m.size(), 3u);
  // The host receives the address of the book's own record, so an entry must stay where it is
  // while the host may still use it.
  EXPECT_EQ(m[0].data, reinterpret_cast<std::intptr_t>(s->book.parkedOrders[0]));
  EXPECT_EQ(m[2].errorId, 12);
  EXPECT_EQ(m[2].data, 0);

  clearMessages();
  CThostFtdcRemoveParkedOrderField removal{};
  platform::copyText(removal.ParkedOrderID, "P1");
  // Each removal marks the first entry with this id that is not yet removed: index 0, then index
  // 1. The third finds none and posts nothing.
  s->OnRspRemoveParkedOrder(&removal, nullptr, 5, true);
  s->OnRspRemoveParkedOrder(&removal, nullptr, 6, true);
  s->OnRspRemoveParkedOrder(&removal, nullptr, 7, true);  // none left to remove
  m = messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].code, MSG_REMOVE_PARKED_ORDER);
  EXPECT_EQ(m[0].data, reinterpret_cast<std::intptr_t>(s->book.parkedOrders[0]));
  EXPECT_EQ(m[1].data, reinterpret_cast<std::intptr_t>(s->book.parkedOrders[1]));
  // A removed order stays in the list with status '3', so the address the host holds still leads
  // to a record.
  EXPECT_EQ(s->book.parkedOrders[1]->Status, '3');

  clearMessages();
  CThostFtdcParkedOrderField queried = parked("P1");
  queried.Status = '2';
  // The answer overwrites the first P1 in place, which brings its status from '3' to '2'. P2 is
  // unknown and is appended, which makes three entries.
  s->OnRspQryParkedOrder(&queried, nullptr, 8, false);
  CThostFtdcParkedOrderField other = parked("P2");
  s->OnRspQryParkedOrder(&other, nullptr, 8, false);
  EXPECT_EQ(s->book.parkedOrders.size(), 3u);
  EXPECT_EQ(s->book.parkedOrders[0]->Status, '2');
}

TEST_F(Callbacks, ParkedActionsFollowTheSameRules) {
  CThostFtdcParkedOrderActionField a{};
  platform::copyText(a.ParkedOrderActionID, "A1");
  s->OnRspParkedOrderAction(&a, nullptr, 1, true);
  CThostFtdcRemoveParkedOrderActionField removal{};
  platform::copyText(removal.ParkedOrderActionID, "A1");
  CThostFtdcRspInfoField refused = error(90, "not found");
  // The refusal posts its error and leaves the entry unmarked, so the removal that follows can
  // still find it.
  s->OnRspRemoveParkedOrderAction(&removal, &refused, 2, true);
  s->OnRspRemoveParkedOrderAction(&removal, nullptr, 3, true);
  auto m = messages();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].code, MSG_PARKED_ORDER_ACTION);
  EXPECT_EQ(m[1].code, MSG_REMOVE_PARKED_ORDER_ACTION);
  EXPECT_EQ(m[1].errorId, 90);
  EXPECT_EQ(m[2].data, reinterpret_cast<std::intptr_t>(s->book.parkedOrderActions[0]));
  EXPECT_EQ(s->book.parkedOrderActions[0]->Status, '3');
}

CThostFtdcSettlementInfoField settlementLine(const char* text) {
  CThostFtdcSettlementInfoField info{};
  platform::copyText(info.Content, text);
  return info;
}

// Lines are joined under their request number. Number 9 comes after 10 and is ignored, while 11
// discards the text gathered so far and begins again.
TEST_F(Callbacks, SettlementAnswersOfAnOlderRequestAreIgnoredAndANewerOneStartsAFreshText) {
  auto a = settlementLine("first ");
  auto b = settlementLine("part");
  s->OnRspQrySettlementInfo(&a, nullptr, 10, false);
  s->OnRspQrySettlementInfo(&b, nullptr, 10, true);
  auto later = settlementLine("older");
  s->OnRspQrySettlementInfo(&later, nullptr, 9, true);  // ignored
  auto fresh = settlementLine("new");
  s->OnRspQrySettlementInfo(&fresh, nullptr, 11, false);
  CThostFtdcRspInfoField refused = error(7, "busy");
  // The last answer closes the text even when it carries an error. Its own line is not added, so
  // the host reads "new" once.
  s->OnRspQrySettlementInfo(&fresh, &refused, 11, true);  // shows the text, not the error
  auto m = messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].code, MSG_SETTLEMENT_INFO);
  EXPECT_TRUE(m[0].isLast);
  EXPECT_EQ(m[1].errorId, 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m[1].data)), "new");
}

TEST_F(Callbacks, TheSettlementConfirmation) {
  CThostFtdcSettlementInfoConfirmField confirm{};
  CThostFtdcRspInfoField ok{};
  s->OnRspSettlementInfoConfirm(&confirm, &ok, 1, true);
  CThostFtdcRspInfoField refused = error(3, "no");
  // An error on an answer that is not the last posts nothing, so one refused confirmation gives
  // one message.
  s->OnRspSettlementInfoConfirm(&confirm, &refused, 2, false);  // not the last: nothing
  s->OnRspSettlementInfoConfirm(&confirm, &refused, 2, true);
  auto m = messages();
  ASSERT_EQ(m.size(), 2u);
  // Success or failure is told by the data field alone, 1 or 0; the error number is left out of
  // the message.
  EXPECT_EQ(m[0].data, 1);
  EXPECT_EQ(m[1].data, 0);
  EXPECT_EQ(m[1].errorId, 0);
  EXPECT_TRUE(m[1].isLast);

  clearMessages();
  api.clear();
  // A confirmation dated on the trading day means that the settlement is already confirmed, so its
  // text is not requested.
  platform::copyText(confirm.ConfirmDate, "20260102");  // the login's trading day
  s->OnRspQrySettlementInfoConfirm(&confirm, &ok, 3, true);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].code, MSG_SETTLEMENT_CONFIRM);
  EXPECT_EQ(messages()[0].data, 0);
  EXPECT_TRUE(api.sent().empty());
}

TEST_F(Callbacks, AnUnconfirmedSettlementAsksForItsTextTenMoreTimesWhileRefused) {
  api.clear();
  // With 100 refusals scripted it is the session's own limit that ends the loop: one first request
  // and ten repeats make 11.
  api.refuse("ReqQrySettlementInfo", 100);
  s->OnRspQrySettlementInfoConfirm(nullptr, nullptr, 3, true);
  EXPECT_EQ(api.sent().size(), 11u);
  EXPECT_EQ(time.now - kStartMs, 12000);
  api.clear();
  api.refuse("ReqQrySettlementInfo", 1);
  CThostFtdcSettlementInfoConfirmField old{};
  // A date before the trading day counts as unconfirmed, just like the null record above.
  platform::copyText(old.ConfirmDate, "20260101");
  s->OnRspQrySettlementInfoConfirm(&old, nullptr, 4, true);
  // The "!" marks the refused request. The first accepted one ends the retries.
  EXPECT_EQ(api.names(), (std::vector<std::string>{"ReqQrySettlementInfo!", "ReqQrySettlementInfo"}));
}

TEST_F(Callbacks, OnlyTheLoginPasswordChangeIsUsedByTheNextLogin) {
  CThostFtdcTradingAccountPasswordUpdateField account{};
  platform::copyText(account.NewPassword, "account-pw");
  // This accepted change is posted to the host, but the login password is left alone.
  s->OnRspTradingAccountPasswordUpdate(&account, nullptr, 1, true);
  CThostFtdcRspInfoField refused = error(4, "weak");
  CThostFtdcUserPasswordUpdateField user{};
  platform::copyText(user.NewPassword, "refused-pw");
  s->OnRspUserPasswordUpdate(&user, &refused, 2, true);
  // With no record the error is still posted, with 0 as its data.
  s->OnRspUserPasswordUpdate(nullptr, &refused, 3, true);
  platform::copyText(user.NewPassword, "new-login-pw");
  s->OnRspUserPasswordUpdate(&user, nullptr, 4, true);
  auto m = messages();
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(m[0].code, MSG_ACCOUNT_PASSWORD_UPDATE);
  EXPECT_EQ(m[1].errorId, 4);
  EXPECT_EQ(m[2].errorId, 4);
  EXPECT_EQ(m[2].data, 0);
  EXPECT_EQ(m[3].code, MSG_USER_PASSWORD_UPDATE);
  EXPECT_NE(m[3].data, 0);
  api.clear();
  // A new connection makes the session log in again, and that request shows which password it now
  // holds.
  s->OnFrontDisconnected(4097);
  s->OnFrontConnected();
  CThostFtdcReqUserLoginField sent;
  std::memcpy(&sent, api.sent().back().record.data(), sizeof sent);
  EXPECT_STREQ(sent.Password, "new-login-pw");
  // The new password must not be written to the log.
  EXPECT_EQ(logText().find("new-login-pw"), std::string::npos);
}

// These records differ in FutureSerial and ErrorID alone, so a replay filter has to use
// FutureSerial to tell them apart.
CThostFtdcRspTransferField transfer(int futureSerial, int errorId) {
  CThostFtdcRspTransferField t{};
  t.FutureSerial = futureSerial;
  platform::copyText(t.BankSerial, "B");
  t.TradeAmount = 100;
  t.ErrorID = errorId;
  return t;
}

TEST_F(Callbacks, RepealsWithAnErrorAreDroppedTransfersWithOneAreQueuedAndReplaysDropped) {
  CThostFtdcRspRepealField repeal{};
  repeal.FutureSerial = 1;
  repeal.ErrorID = 9;
  // This repeal carries an error and leaves no event, while the transfer with error 31 further
  // down is queued.
  s->OnRtnRepealFromBankToFutureByBank(&repeal);
  repeal.ErrorID = 0;
  s->OnRtnRepealFromFutureToBankByBank(&repeal);
  CThostFtdcRspTransferField failed = transfer(2, 31);
  s->OnRtnFromBankToFutureByBank(&failed);
  CThostFtdcRspTransferField t3 = transfer(3, 0), t4 = transfer(4, 0), t5 = transfer(5, 0);
  s->OnRtnFromFutureToBankByBank(&t3);
  s->OnRtnFromBankToFutureByFuture(&t4);
  s->OnRtnFromFutureToBankByFuture(&t5);
  std::vector<int> kinds;
  for (const auto& e : queued(*s)) kinds.push_back(e.first);
  EXPECT_EQ(kinds, (std::vector<int>{BOOK_REPEAL_FUTURE_TO_BANK, BOOK_BANK_TO_FUTURE_BY_BANK,
                                     BOOK_FUTURE_TO_BANK_BY_BANK, BOOK_BANK_TO_FUTURE_BY_FUTURE,
                                     BOOK_FUTURE_TO_BANK_BY_FUTURE}));
  // The front replays the day after a reconnection: each kind up to its
  // last one delivered is dropped.
  s->OnFrontDisconnected(4097);
  login(*s, api);
  // t4 was the last one delivered of its kind, so the replay drops it and ends there. t6 is new
  // and brings the queue from five events to six.
  s->OnRtnFromBankToFutureByFuture(&t4);
  CThostFtdcRspTransferField t6 = transfer(6, 0);
  s->OnRtnFromBankToFutureByFuture(&t6);
  EXPECT_EQ(queued(*s).size(), 6u);
}

TEST_F(Callbacks, StatusesBeforeReadyAreKeptAndPostedAllAtOnceLater) {
  CThostFtdcInstrumentStatusField status{};
  platform::copyText(status.ExchangeID, "DCE");
  platform::copyText(status.InstrumentID, "m");
  status.InstrumentStatus = '2';
  // Statuses are taken from one session, the one in manager->statusSession. Until this session is
  // stored there, its pushes are ignored.
  s->OnRtnInstrumentStatus(&status);  // not the status session
  EXPECT_TRUE(s->book.instrumentStatuses().empty());
  manager->statusSession.store(s);
  s->OnRtnInstrumentStatus(&status);
  platform::copyText(status.ExchangeID, "SHFE");
  platform::copyText(status.InstrumentID, "rb");
  status.InstrumentStatus = '3';
  s->OnRtnInstrumentStatus(&status);
  // The session is not ready, so the statuses are kept in the book without a message to the host.
  EXPECT_TRUE(messages().empty());
  char kept = 0;
  EXPECT_TRUE(s->book.findInstrumentStatus("m", kept));
  EXPECT_EQ(kept, '2');
  // Posts one message for each kept status, m and rb, and each is marked as last.
  s->replayInstrumentStatus();
  auto m = messages();
  ASSERT_EQ(m.size(), 2u);
  for (const Message& msg : m) {
    EXPECT_EQ(msg.code, MSG_INSTRUMENT_STATUS);
    EXPECT_TRUE(msg.isLast);
  }
  runToReady();
  status.InstrumentStatus = '6';
  s->OnRtnInstrumentStatus(&status);
  ASSERT_EQ(messages().size(), 1u);
  // The message's data is the address of a status entry in which the exchange is a number, 1 for
  // SHFE.
  const auto* entry = reinterpret_cast<const InstrumentStatusEntry*>(messages()[0].data);
  EXPECT_EQ(entry->exchange, 1);
  EXPECT_EQ(entry->status, '6');
  EXPECT_STREQ(entry->InstrumentID, "rb");
  // Takes back the pointer stored above, so the manager does not keep it beyond the test.
  manager->statusSession.store(nullptr);
}

TEST_F(Callbacks, RateAnswersAreFiledUnderTheInstrumentAskedForWhenTheBookAwaitsThem) {
  CThostFtdcInstrumentField instrument{};
  platform::copyText(instrument.InstrumentID, "cbr2409");
  platform::copyText(instrument.ProductID, "cbr");
  instrument.ProductClass = '1';
  // The instrument book is reached through a free function and not through the session, so this
  // test uses an id that no other test here stores.
  getDataInstrument().storeInstrument(&instrument);
  s->book.buildRateQueryList();
  ASSERT_EQ(s->ReqQryInstrumentMarginRate("cbr2409", '1'), 0);
  // The request number ties an answer to the instrument asked for, because the answer itself may
  // name the product instead.
  const int number = api.sent().back().number;
  CThostFtdcInstrumentMarginRateField rate{};
  platform::copyText(rate.InstrumentID, "cbr");  // named by its product
  rate.LongMarginRatioByMoney = 0.1;
  // DBL_MAX is the interface's way of saying that there is no value. It has to become 0, or it
  // would enter later sums as a huge rate.
  rate.ShortMarginRatioByVolume = DBL_MAX;
  s->OnRspQryInstrumentMarginRate(&rate, nullptr, number + 1, true);  // not asked for
  EXPECT_TRUE(queued(*s).empty());
  s->OnRspQryInstrumentMarginRate(&rate, nullptr, number, true);
  auto events = queued(*s);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, BOOK_MARGIN_RATE);
  const auto filed = payload<CThostFtdcInstrumentMarginRateField>(events[0]);
  // Filed under cbr2409, which was asked for, and not under cbr, which the answer named.
  EXPECT_STREQ(filed.InstrumentID, "cbr2409");
  EXPECT_EQ(filed.LongMarginRatioByMoney, 0.1);
  EXPECT_EQ(filed.ShortMarginRatioByVolume, 0);
  // Answered: the same number is no request any more.
  s->OnRspQryInstrumentMarginRate(&rate, nullptr, number, true);
  EXPECT_EQ(queued(*s).size(), 1u);
  ASSERT_EQ(s->ReqQryInstrumentCommissionRate("cbr2409"), 0);
  CThostFtdcInstrumentCommissionRateField commission{};
  commission.CloseTodayRatioByMoney = DBL_MAX;
  CThostFtdcRspInfoField refused = error(5, "none");
  // Refused and not the last answer: nothing is filed, but the number stays open, so the next
  // answer with it is accepted.
  s->OnRspQryInstrumentCommissionRate(&commission, &refused, api.sent().back().number, false);
  EXPECT_EQ(queued(*s).size(), 1u);
  s->OnRspQryInstrumentCommissionRate(&commission, nullptr, api.sent().back().number, true);
  events = queued(*s);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].first, BOOK_COMMISSION_RATE);
  EXPECT_EQ(payload<CThostFtdcInstrumentCommissionRateField>(events[1]).CloseTodayRatioByMoney, 0);
}

TEST_F(Callbacks, TheLastInstrumentAnswerClosesTheHostsListWhateverBecameOfIt) {
  // Sends the instrument query that the answer below belongs to, so the chain has a next step to
  // go on to.
  ASSERT_EQ(s->ReqQryInstrument(), 0);
  CThostFtdcInstrumentField option{};
  platform::copyText(option.InstrumentID, "cbo2405-C-3000");
  option.ProductClass = '5';
  s->OnRspQryInstrument(&option, nullptr, 1, true);
  auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].code, MSG_INSTRUMENT);
  // A message with 0 as its data marks the end of the list. It is posted although this instrument
  // was not stored, since the host would otherwise go on waiting.
  EXPECT_EQ(m[0].data, 0);
  EXPECT_TRUE(m[0].isLast);
  EXPECT_EQ(getDataInstrument().getInstrument("cbo2405-C-3000"), nullptr);
  // The last answer also moves the chain on to its next query.
  EXPECT_EQ(api.sent().back().name, "ReqQryExchangeMarginRate");

  clearMessages();
  CThostFtdcRspInfoField refused = error(8, "busy");
  s->OnRspQryInstrument(&option, &refused, 2, true);
  m = messages();
  // The error comes first and the end of the list follows as a message of its own, without an
  // error number.
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].errorId, 8);
  EXPECT_EQ(m[1].errorId, 0);
  EXPECT_TRUE(m[1].isLast);
}

TEST_F(Callbacks, AReplayedLastInstrumentStillClosesTheList) {
  ASSERT_EQ(s->ReqQryInstrument(), 0);
  CThostFtdcInstrumentField rb{};
  platform::copyText(rb.InstrumentID, "cbq2601");
  rb.ProductClass = '1';
  s->OnRspQryInstrument(&rb, nullptr, 1, false);
  // The disconnection arms the replay filter with cbq2601 as the remembered instrument.
  s->OnFrontDisconnected(0);
  login(*s, api);
  clearMessages();
  // The filter drops the record, but the last flag still has to be acted on, or the list would
  // stay open.
  s->OnRspQryInstrument(&rb, nullptr, 2, true);  // replayed, and the last one
  auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].code, MSG_INSTRUMENT);
  EXPECT_EQ(m[0].data, 0);
  EXPECT_TRUE(m[0].isLast);
}

TEST_F(Callbacks, ExchangeMarginRatiosOfNoValueAreStoredAsZeroAndRefusedAnswersChangeNothing) {
  CThostFtdcInstrumentField instrument{};
  platform::copyText(instrument.InstrumentID, "cbx2405");
  instrument.LongMarginRatio = instrument.ShortMarginRatio = 0.1;
  getDataInstrument().storeInstrument(&instrument);
  CThostFtdcExchangeMarginRateField rate{};
  platform::copyText(rate.InstrumentID, "cbx2405");
  rate.LongMarginRatioByMoney = 0.5;
  rate.ShortMarginRatioByMoney = 0.5;
  CThostFtdcRspInfoField refused = error(3, "no");
  s->OnRspQryExchangeMarginRate(&rate, &refused, 1, false);
  // The refused answer offered 0.5, yet the ratio from the instrument record stays.
  EXPECT_EQ(getDataInstrument().getInstrument("cbx2405")->LongMarginRatio, 0.1);
  rate.LongMarginRatioByMoney = DBL_MAX;
  rate.ShortMarginRatioByMoney = 0.09;
  s->OnRspQryExchangeMarginRate(&rate, nullptr, 1, false);
  // DBL_MAX is stored as 0, while the short side takes its real value, 0.09, from the same answer.
  EXPECT_EQ(getDataInstrument().getInstrument("cbx2405")->LongMarginRatio, 0);
  EXPECT_EQ(getDataInstrument().getInstrument("cbx2405")->ShortMarginRatio, 0.09);
}

TEST_F(Callbacks, FundsAnswersAfterTheChainAreTheHostsOwnOrTheRefreshsDeposits) {
  runToReady();
  const FundRecord* fund = &s->book.fundBook.fund;
  CThostFtdcTradingAccountField answer{};
  answer.PreBalance = 1000;
  answer.Deposit = 200;
  answer.CurrMargin = 50;
  s->OnRspQryTradingAccount(&answer, nullptr, 1, true);
  ASSERT_EQ(messages().size(), 1u);
  const auto* queried = reinterpret_cast<const FundRecord*>(messages()[0].data);
  // An answer the host asked for goes into a record of its own, so the book's running funds are
  // not overwritten.
  EXPECT_EQ(queried, &s->book.queriedFunds);
  // Static equity is 1000 + 200 = 1200, and taking off the margin of 50 leaves 1150 available.
  EXPECT_DOUBLE_EQ(queried->StaticEquity, 1200);
  EXPECT_DOUBLE_EQ(queried->account.Available, 1150);
  EXPECT_EQ(fund->account.Deposit, 0);

  clearMessages();
  // Marks the next answer as the refresh's: it updates the deposit in the book's own funds and
  // leaves the margin there alone.
  s->setFundsRefreshPending(true);
  s->OnRspQryTradingAccount(&answer, nullptr, 2, true);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].data, reinterpret_cast<std::intptr_t>(fund));
  EXPECT_EQ(fund->account.Deposit, 200);
  EXPECT_EQ(fund->account.CurrMargin, 0);  // the book's own
  // One answer uses up the mark, so this one goes to the queried record again.
  s->OnRspQryTradingAccount(&answer, nullptr, 3, true);  // the mark is used up
  EXPECT_EQ(messages().back().data, reinterpret_cast<std::intptr_t>(&s->book.queriedFunds));
}

// One lot of this position is already closed: two are open and CloseVolume is 1. Margin and profit
// are not zero, so a test can see them reset.
CThostFtdcInvestorPositionDetailField detail(const char* tradeId, const char* openDate) {
  CThostFtdcInvestorPositionDetailField d{};
  platform::copyText(d.InstrumentID, "rb2405");
  platform::copyText(d.TradeID, tradeId);
  platform::copyText(d.OpenDate, openDate);
  platform::copyText(d.ExchangeID, "SHFE");
  d.Direction = '0';
  d.HedgeFlag = '1';
  d.Volume = 2;
  d.CloseVolume = 1;
  d.Margin = 999;
  d.PositionProfitByDate = 55;
  d.OpenPrice = 3700;
  return d;
}

// Takes detailsMutex itself, so a caller must not hold that lock; the test below releases it in an
// inner block before it counts again.
std::size_t detailCount(TestSession& s) {
  std::lock_guard<std::mutex> lock(s.book.detailsMutex);
  std::size_t n = 0;
  for (const auto& entry : s.book.positionDetails) n += entry.second.size();
  return n;
}

TEST_F(Callbacks, PositionDetailsAreBookedFromTheStartOfTheDayAndOnlyOnce) {
  ASSERT_EQ(s->ReqQryInstrument(), 0);
  while (api.sent().back().name != "ReqQryInvestorPositionDetail") answerLast(*s, api);
  // Opened before the trading day 20260102, so this one is booked; the one opened on that day is
  // not.
  auto older = detail("T1", "20251231");
  auto today = detail("T2", "20260102");
  s->OnRspQryInvestorPositionDetail(&older, nullptr, 1, false);
  s->OnRspQryInvestorPositionDetail(&today, nullptr, 1, true);
  EXPECT_TRUE(s->isReady());
  ASSERT_EQ(detailCount(*s), 1u);
  {
    std::lock_guard<std::mutex> lock(s->book.detailsMutex);
    const auto& booked = s->book.positionDetails.begin()->second[0]->detail;
    // The position is put back to the start of the day: 2 open lots and 1 closed make 3, and the
    // day's margin and profit go to 0.
    EXPECT_EQ(booked.Volume, 3);  // the closed lot back in
    EXPECT_EQ(booked.CloseVolume, 0);
    EXPECT_EQ(booked.Margin, 0);
    EXPECT_EQ(booked.PositionProfitByDate, 0);
  }
  // The host asks again after the chain: nothing is booked twice, and its
  // list ends as the chain's did.
  clearMessages();
  s->OnRspQryInvestorPositionDetail(&older, nullptr, 9, false);
  s->OnRspQryInvestorPositionDetail(&today, nullptr, 9, true);
  EXPECT_EQ(detailCount(*s), 1u);
  // Neither record is posted again; the single message marks the end of the list.
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].code, MSG_POSITION_DETAIL);
  EXPECT_EQ(messages()[0].data, 0);
  EXPECT_TRUE(messages()[0].isLast);
}

TEST_F(Callbacks, ACombinationDetailAskedForAgainIsKeptOnce) {
  CThostFtdcInvestorPositionCombineDetailField leg{};
  platform::copyText(leg.OpenDate, "20251230");
  platform::copyText(leg.TradeID, "C1");
  platform::copyText(leg.InstrumentID, "m2405");
  platform::copyText(leg.CombInstrumentID, "SP m2405&m2409");
  leg.TotalAmt = 2;
  s->OnRspQryInvestorPositionCombineDetail(&leg, nullptr, 1, true);
  // The same leg again under a new request number: no second detail is kept, and just the end of
  // the answer is posted.
  s->OnRspQryInvestorPositionCombineDetail(&leg, nullptr, 2, true);
  // Another leg of the same combination is a detail of its own, but it adds no position message.
  leg.LegID = 1;
  platform::copyText(leg.InstrumentID, "m2409");
  s->OnRspQryInvestorPositionCombineDetail(&leg, nullptr, 2, true);
  EXPECT_EQ(s->book.combinationDetails.size(), 2u);
  // The first leg's position once, then the end of each answer.
  auto m = messages();
  ASSERT_EQ(m.size(), 4u);
  for (const Message& msg : m) EXPECT_EQ(msg.code, MSG_COMBINATION_POSITION);
  EXPECT_NE(m[0].data, 0);
  EXPECT_EQ(m[1].data, 0);
  EXPECT_EQ(m[2].data, 0);
  EXPECT_EQ(m[3].data, 0);
  // Held while the position is read, because the pointer leads into the book's own data.
  std::lock_guard<std::mutex> lock(s->book.combinationPositionsMutex);
  const CombinationPosition* held = s->book.findCombinationPosition("SP m2405&m2409", leg.Direction);
  ASSERT_NE(held, nullptr);
  // The volume is 2 and not 4 or 6: neither the repeated leg nor the second leg is added to it.
  EXPECT_EQ(held->Position, 2);
  EXPECT_EQ(held->Closeable, 2);
}

TEST_F(Callbacks, BankAnswersAndTheBalanceNotice) {
  CThostFtdcRspInfoField ok{};
  CThostFtdcRspInfoField refused = error(31, "no funds");
  CThostFtdcReqTransferField request{};
  // Success of these two requests is not posted; the host hears of them here when they fail.
  s->OnRspFromBankToFutureByFuture(&request, &ok, 1, true);
  s->OnRspQueryBankAccountMoneyByFuture(nullptr, &ok, 1, true);
  EXPECT_TRUE(messages().empty());
  s->OnRspFromFutureToBankByFuture(&request, &ok, 2, true);  // every answer with a result
  // Without a result record this direction posts nothing, whereas a result of error 0 in the call
  // above does.
  s->OnRspFromFutureToBankByFuture(&request, nullptr, 2, true);
  s->OnRspFromBankToFutureByFuture(&request, &refused, 3, true);
  s->OnRspFromFutureToBankByFuture(&request, &refused, 3, true);
  s->OnRspQueryBankAccountMoneyByFuture(nullptr, &refused, 3, true);
  CThostFtdcNotifyQueryAccountField balance{};
  balance.BankUseAmount = 12.5;
  s->OnRtnQueryBankBalanceByFuture(&balance);
  s->OnRtnQueryBankBalanceByFuture(nullptr);
  auto m = messages();
  // The successful and the refused transfer to the bank, the two other refusals, and one balance;
  // the null balance adds nothing.
  ASSERT_EQ(m.size(), 5u);
  EXPECT_EQ(m[0].code, MSG_FUTURE_TO_BANK_RSP);
  EXPECT_EQ(m[0].errorId, 0);
  EXPECT_EQ(m[1].code, MSG_BANK_TO_FUTURE_ERROR);
  EXPECT_EQ(m[2].code, MSG_FUTURE_TO_BANK_RSP);
  EXPECT_EQ(m[2].errorId, 31);
  EXPECT_EQ(m[3].code, MSG_BANK_BALANCE_ERROR);
  EXPECT_EQ(m[4].code, MSG_BANK_BALANCE);
  // The host gets the address of the book's own balance record, which holds a copy of the notice.
  EXPECT_EQ(m[4].data, reinterpret_cast<std::intptr_t>(&s->book.bankBalance));
  for (const Message& msg : m) {
    EXPECT_TRUE(msg.isLast);
    if (msg.code != MSG_BANK_BALANCE) {
      EXPECT_EQ(msg.data, 0);
    }
  }
  EXPECT_EQ(s->book.bankBalance.BankUseAmount, 12.5);
}

TEST_F(Callbacks, ExchangesAreShownAsAnsweredAndTheKeyIsKept) {
  // Even an empty answer is posted, with 0 as its data. The exchange rate answer after it posts
  // nothing.
  s->OnRspQryExchange(nullptr, nullptr, 1, true);
  s->OnRspQryExchangeRate(nullptr, nullptr, 2, true);
  CThostFtdcCFMMCTradingAccountKeyField key{};
  platform::copyText(key.CurrentKey, "SECRETKEY1");
  CThostFtdcRspInfoField refused = error(2, "no");
  s->OnRspQryCFMMCTradingAccountKey(&key, &refused, 3, true);
  // The key is kept and posted as last although the answer was not marked so.
  s->OnRspQryCFMMCTradingAccountKey(&key, nullptr, 4, false);
  auto m = messages();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].code, MSG_EXCHANGE);
  EXPECT_EQ(m[0].data, 0);
  EXPECT_EQ(m[1].code, MSG_CFMMC_KEY);
  EXPECT_EQ(m[1].errorId, 2);
  EXPECT_STREQ(reinterpret_cast<const CThostFtdcCFMMCTradingAccountKeyField*>(m[2].data)->CurrentKey, "SECRETKEY1");
  EXPECT_TRUE(m[2].isLast);
  // The key goes to the host but must not be written to the log.
  EXPECT_EQ(logText().find("SECRETKEY1"), std::string::npos);
}

}  // namespace
}  // namespace sessiontest
