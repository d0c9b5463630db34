// An account's trading day through the exports against the substitute
// front: positions of the query chain, opens, partial and full closes,
// close-today on SHFE, combination legs and the front's replays after a
// reconnection. The book's invariants are checked after every step.
#include <cstdio>
#include <string>
#include <vector>

#include "book_invariants.h"
#include "books/combination_position.h"
#include "books/host_message_code.h"
#include "books/trade_calculate.h"
#include "callback_fixture.h"
#include "gateway/dealbridge_api.h"
#include "requests.h"
#include "platform/fixed_text.h"

namespace callbacktest {
namespace {

// Names its legs in order, m2405 then m2409. Buying it therefore means buying m2405 and selling
// m2409, which is how the leg trades of the combination test are signed.
constexpr const char* kCombination = "SP m2405&m2409";

// Starts from a zeroed record, so a field not set here reaches the book as 0. The exchange is
// fixed to DCE, so the helper does not suit an SHFE contract as it stands.
CThostFtdcInstrumentField instrumentRecord(const char* id, const char* product, char productClass) {
  CThostFtdcInstrumentField r{};
  platform::copyText(r.InstrumentID, id);
  platform::copyText(r.ExchangeID, "DCE");
  platform::copyText(r.ProductID, product);
  platform::copyText(r.ExpireDate, "20240915");
  r.ProductClass = productClass;
  r.VolumeMultiple = 10;
  r.UnderlyingMultiple = 1;
  r.PriceTick = 1;
  r.MaxLimitOrderVolume = 1000;
  r.LongMarginRatio = r.ShortMarginRatio = 0.06;
  return r;
}

// The open date is one day before the trading day, which makes the lot an older one. Its close
// profit then counts from settlement, not from openPrice: the m2405 lots opened at 3050 and
// settled at 3080 earn 30 a lot when sold at 3110.
CThostFtdcInvestorPositionDetailField heldDetail(const char* id, const char* exchange, char direction, int volume,
                                                 double openPrice, double settlement, const char* tradeId) {
  CThostFtdcInvestorPositionDetailField d{};
  platform::copyText(d.InstrumentID, id);
  platform::copyText(d.ExchangeID, exchange);
  platform::copyText(d.TradeID, tradeId);
  platform::copyText(d.OpenDate, "20240101");
  platform::copyText(d.TradingDay, "20240102");
  d.HedgeFlag = '1';
  d.Direction = direction;
  d.Volume = volume;
  d.OpenPrice = openPrice;
  d.LastSettlementPrice = settlement;
  d.TradeType = '0';
  return d;
}

// Each test first calls loginAndRunChain, which brings the records loaded in SetUp into the book,
// then trades through place or push. Both wait for the messages to settle and check the
// invariants, so a test can read the book straight after them. GoogleTest builds a new fixture for
// each test, so neither lastRef nor the positions carry over.
class Trading : public CallbackTest {
 public:
  void SetUp() override {
    CallbackTest::SetUp();
    // Margins at the trade price, so the fund carries them.
    CThostFtdcBrokerTradingParamsField params{};
    params.MarginPriceType = '4';
    params.Algorithm = '1';
    control.qbsub_load_records(QBSUB_REQ_QRY_BROKER_TRADING_PARAMS, &params, 1, sizeof params, 0);
    const CThostFtdcInstrumentField extra[] = {instrumentRecord("m2409", "m", '1'),
                                               instrumentRecord(kCombination, "m", '3')};
    control.qbsub_load_records(QBSUB_REQ_QRY_INSTRUMENT, extra, 2, sizeof extra[0], 1);
    // The starting point of the tests' sums: 3 older m2405 lots held long and 2 older rb2405 lots
    // held short. The settlement prices differ from the open prices on purpose, so a profit
    // counted from the wrong one shows up.
    const CThostFtdcInvestorPositionDetailField held[] = {
        heldDetail("m2405", "DCE", '0', 3, 3050, 3080, "y1"),
        heldDetail("rb2405", "SHFE", '1', 2, 3820, 3810, "y2"),
    };
    control.qbsub_load_records(QBSUB_REQ_QRY_INVESTOR_POSITION_DETAIL, held, 2, sizeof held[0], 0);
  }

  void expectBook() { EXPECT_TRUE(qbtest::bookInvariantsHold(book())); }
  // A limit order at its own price; the front fills it as its order mode says.
  void place(const char* id, char direction, const char* offset, int volume, double price) {
    // Twelve zero-padded digits and the terminator fill the buffer exactly. The counter is raised
    // first, so a test's first order has 000000000101, and no two orders of a test share a
    // reference.
    char ref[13];
    std::snprintf(ref, sizeof ref, "%012d", ++lastRef);
    CThostFtdcInputOrderField r = limitOrder(kUser, ref);
    platform::copyText(r.InstrumentID, id);
    r.Direction = direction;
    platform::copyText(r.CombOffsetFlag, offset);
    r.VolumeTotalOriginal = volume;
    r.LimitPrice = price;
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after a
    // rejected send still run and fail in turn.
    ASSERT_EQ(send([&](CThostFtdcTraderApi* api, int n) { return api->ReqOrderInsert(&r, n); }), 0);
    settle();
    expectBook();
  }
  int lastRef = 100;
  // Returns a copy made under the lock, so a test can keep it as a snapshot while the book moves
  // on. The direction is that of the position, not of the order: selling to close the long side is
  // place with '1' and side with '0'. The caller must not already hold positionsMutex.
  PositionSide side(const char* id, char direction) {
    std::lock_guard<std::mutex> lock(book().positionsMutex);
    return *book().positions.findOrCreatePosition(direction, '1', id);
  }
  FundRecord fund() {
    std::lock_guard<std::mutex> lock(book().fundMutex);
    return book().fundBook.fund;
  }
  StatisticsRecord statistics(const char* id, const char* exchange = "DCE") {
    return *book().stats.getStatisticsRecord(exchange, id, "");
  }
  // The report of the account's last order that the host was shown.
  OrderRecord lastOrder() { return messages(MSG_ORDER).back().as<OrderRecord>(); }
  // For records the front sends unasked. The size must be that of the record's own struct, as the
  // pointer carries no type.
  void push(int kind, const void* record, int size) {
    ASSERT_EQ(control.qbsub_push(kUser, kind, record, size, nullptr), 0);
    settle();
    expectBook();
  }
};

TEST_F(Trading, OpensThenPartialAndFullClosesAgainstTheChainsPositions) {
  loginAndRunChain();
  expectBook();
  PositionSide s = side("m2405", '0');
  EXPECT_EQ(s.Position, 3);
  EXPECT_EQ(s.HistoryCloseable, 3);
  EXPECT_EQ(s.PreSettlementPrice, 3080);
  EXPECT_EQ(messages(MSG_POSITION_DETAIL).size(), 3u);  // two details and the end of the list

  // Drops the messages of the login and the chain, so that the list compared below holds those of
  // the one opening order only.
  clearMessages();
  place("m2405", '0', "0", 2, 3100);
  std::vector<int> expected = {MSG_ORDER, MSG_ORDER, MSG_STATISTICS, MSG_TRADING_ACCOUNT,
                               MSG_ORDER, MSG_TRADING_ACCOUNT, MSG_ORDER, MSG_TRADE, MSG_TRADE_SUMMARY,
                               MSG_POSITION_DETAIL, MSG_POSITION, MSG_TRADING_ACCOUNT, MSG_STATISTICS};
  std::vector<int> seen;
  for (int code : codes())
    if (code != MSG_INSTRUMENT) seen.push_back(code);
  // Compares order and count at once: a repeated MSG_ORDER that goes missing fails just as a
  // swapped pair does. MSG_INSTRUMENT is filtered out first, so its number and place are left
  // open.
  EXPECT_EQ(seen, expected);
  s = side("m2405", '0');
  EXPECT_EQ(s.Position, 5);
  EXPECT_EQ(s.TodayPosition, 2);
  // On DCE today's 2 lots join the 3 older ones in HistoryCloseable, so a plain close can draw on
  // all 5. On SHFE they are counted apart, in TodayCloseable.
  EXPECT_EQ(s.HistoryCloseable, 5);
  // The rb2405 lots held short are expected to add nothing to CurrMargin in this setup, so the
  // account's margin must equal that of this one side.
  EXPECT_DOUBLE_EQ(fund().account.CurrMargin, side("m2405", '0').Margin);

  // A close of 4, 2 of them filled at once: the order holds all 4 back.
  control.qbsub_set_order_mode(QBSUB_ORDER_PARTIAL, 2, 0, nullptr, 1);
  place("m2405", '1', "1", 4, 3110);
  const OrderRecord resting = lastOrder();
  EXPECT_EQ(resting.TradedVolume, 2);
  s = side("m2405", '0');
  EXPECT_EQ(s.Position, 3);
  // 5 closeable less the whole order of 4 leaves 1, although only 2 lots are gone from the
  // position. Holding back just the filled part would give 3 and let the resting lots be closed
  // twice.
  EXPECT_EQ(s.HistoryCloseable, 1);
  EXPECT_DOUBLE_EQ(s.CloseProfit, 60);  // (3110 - 3080) x 2 of the older lots

  // Fills the other 2 lots of the resting order. One is the last older lot and one is from today,
  // so a single fill is priced from two different bases: 60 + 30 + 10 = 100.
  ASSERT_EQ(control.qbsub_fill_resting(kUser, resting.order.OrderSysID, 0, 0), 0);
  settle();
  expectBook();
  s = side("m2405", '0');
  EXPECT_EQ(s.Position, 1);
  EXPECT_EQ(s.TodayPosition, 1);
  EXPECT_DOUBLE_EQ(s.CloseProfit, 100);  // + (3110 - 3080) for the last older lot, + (3110 - 3100) today

  place("m2405", '1', "1", 1, 3120);
  s = side("m2405", '0');
  EXPECT_EQ(s.Position, 0);
  EXPECT_EQ(s.HistoryCloseable, 0);
  // The last lot was opened today at 3100 and closed at 3120, which adds 20 to the 100 before it.
  EXPECT_DOUBLE_EQ(s.CloseProfit, 120);
  EXPECT_DOUBLE_EQ(fund().account.CloseProfit, 120);
  // Margin that is added and taken off in steps can leave a rounding remainder, hence a tolerance
  // and not an exact zero.
  EXPECT_NEAR(fund().account.CurrMargin, 0, 1e-9);
  const StatisticsRecord st = statistics("m2405");
  // Three orders, though one was filled in two parts. The closes add up to 2 + 2 + 1 = 5 lots,
  // while the 3 lots held from the day before do not count as opened.
  EXPECT_EQ(st.OrderCount, 3);
  EXPECT_EQ(st.OpenTradeVolume, 2);
  EXPECT_EQ(st.CloseTradeVolume, 5);
}

TEST_F(Trading, ACancelledCloseGivesItsVolumeBackOnce) {
  loginAndRunChain();
  // The close must stay unfilled, or there would be nothing to cancel. While it rests, its 2 lots
  // are held back from the 3 closeable ones.
  control.qbsub_set_order_mode(QBSUB_ORDER_REST, 0, 0, nullptr, 1);
  place("m2405", '1', "1", 2, 3200);
  EXPECT_EQ(side("m2405", '0').HistoryCloseable, 1);
  const OrderRecord resting = lastOrder();
  CThostFtdcInputOrderActionField cancel = cancelOf(kUser, resting.order.OrderSysID);
  platform::copyText(cancel.ExchangeID, "DCE");
  platform::copyText(cancel.InstrumentID, "m2405");
  ASSERT_EQ(send([&](CThostFtdcTraderApi* api, int n) { return api->ReqOrderAction(&cancel, n); }), 0);
  settle();
  expectBook();
  EXPECT_EQ(side("m2405", '0').HistoryCloseable, 3);
  EXPECT_EQ(statistics("m2405").CancelCount, 1);

  // The front reports the cancelled order again.
  CThostFtdcOrderField again = lastOrder().order;
  // Makes sure the report sent again really is the cancelled one ('5'). With any other status the
  // checks below would not test a repeated cancel.
  ASSERT_EQ(again.OrderStatus, '5');
  push(QBSUB_PUSH_ORDER, &again, sizeof again);
  // Giving the 2 lots back a second time would show 5 closeable lots on a position of 3.
  EXPECT_EQ(side("m2405", '0').HistoryCloseable, 3);
  EXPECT_EQ(statistics("m2405").CancelCount, 1);
  EXPECT_EQ(statistics("m2405").CancelVolume, 2);
}

TEST_F(Trading, CloseTodayOnShfeTakesTodaysLotsAndACloseTheOlderOnes) {
  loginAndRunChain();
  place("rb2405", '1', "0", 3, 3800);
  PositionSide s = side("rb2405", '1');
  EXPECT_EQ(s.TodayCloseable, 3);
  EXPECT_EQ(s.HistoryCloseable, 2);

  // Offset "3" closes today's lots and leaves the 2 older ones alone, so Position falls from 5 to
  // 3 and TodayPosition from 3 to 1.
  place("rb2405", '0', "3", 2, 3790);
  s = side("rb2405", '1');
  EXPECT_EQ(s.Position, 3);
  EXPECT_EQ(s.TodayPosition, 1);
  EXPECT_EQ(s.TodayCloseable, 1);
  EXPECT_DOUBLE_EQ(s.CloseProfit, 20);  // (3800 - 3790) x 2, short

  place("rb2405", '0', "1", 2, 3795);
  s = side("rb2405", '1');
  EXPECT_EQ(s.Position, 1);
  EXPECT_EQ(s.TodayPosition, 1);
  EXPECT_EQ(s.HistoryCloseable, 0);
  // The older lots add 30 to the 20 before. Counted from their open price of 3820 they would add
  // 50, and the total would be 70.
  EXPECT_DOUBLE_EQ(s.CloseProfit, 50);  // + (3810 - 3795) x 2 from the settlement price
}

TEST_F(Trading, CombinationLegsAndTheSettlementOfTheOtherLeg) {
  loginAndRunChain();
  // A combination order the front reports, then its two leg trades.
  CThostFtdcOrderField order{};
  platform::copyText(order.BrokerID, "9999");
  platform::copyText(order.InvestorID, kUser);
  platform::copyText(order.InstrumentID, kCombination);
  platform::copyText(order.OrderRef, "900");
  platform::copyText(order.ExchangeID, "DCE");
  order.Direction = '0';
  order.CombOffsetFlag[0] = '0';
  order.CombHedgeFlag[0] = '1';
  order.VolumeTotalOriginal = order.VolumeTotal = 2;
  order.ContingentCondition = '1';
  order.FrontID = 1;
  order.SessionID = 77;
  order.OrderStatus = 'a';
  // The first report has no OrderSysID yet; the second brings C900 for the same reference, front
  // and session. The leg trades carry only that id, so the order must have it before they arrive.
  push(QBSUB_PUSH_ORDER, &order, sizeof order);
  platform::copyText(order.OrderSysID, "C900");
  order.OrderStatus = '3';
  push(QBSUB_PUSH_ORDER, &order, sizeof order);
  // Builds one leg's trade. TradeType '4' marks it as derived from a combination, and the two
  // trades need different TradeIDs to count as separate ones.
  auto legTrade = [&](const char* id, const char* tradeId, char direction, double price) {
    CThostFtdcTradeField t{};
    platform::copyText(t.BrokerID, "9999");
    platform::copyText(t.InvestorID, kUser);
    platform::copyText(t.InstrumentID, id);
    platform::copyText(t.ExchangeID, "DCE");
    platform::copyText(t.TradeID, tradeId);
    platform::copyText(t.OrderSysID, "C900");
    platform::copyText(t.TradingDay, "20240102");
    t.Direction = direction;
    t.OffsetFlag = '0';
    t.HedgeFlag = '1';
    t.Price = price;
    t.Volume = 2;
    t.TradeType = '4';
    return t;
  };
  CThostFtdcTradeField first = legTrade("m2405", "L1", '0', 3100), second = legTrade("m2409", "L2", '1', 3150);
  push(QBSUB_PUSH_TRADE, &first, sizeof first);
  push(QBSUB_PUSH_TRADE, &second, sizeof second);
  const CombinationPosition held = messages(MSG_COMBINATION_POSITION).back().as<CombinationPosition>();
  EXPECT_STREQ(held.CombInstrumentID, kCombination);
  EXPECT_EQ(held.Direction, '0');
  // Two trades of 2 lots each make 2 combinations, not 4: a combination needs one lot of each leg.
  EXPECT_EQ(held.Position, 2);
  EXPECT_EQ(side("m2405", '0').CombTodayVolume, 2);

  // Closing the second leg frees the first leg's lots from the combination.
  place("m2409", '0', "1", 1, 3140);
  EXPECT_EQ(messages(MSG_COMBINATION_POSITION).back().as<CombinationPosition>().Position, 1);
  EXPECT_EQ(side("m2405", '0').CombTodayVolume, 1);
  // The first leg loses its tie, not its lots: the 3 older and 2 new ones are all still there, but
  // only 1 of them still belongs to a combination.
  EXPECT_EQ(side("m2405", '0').Position, 5);
  // Taken after the last call of place and side and held to the end of the test. A std::mutex is
  // not recursive, so calling a helper that locks it again from here on would hang.
  std::lock_guard<std::mutex> lock(book().combinationDetailsMutex);
  for (const auto* d : book().combinationDetails) EXPECT_EQ(d->TotalAmt, 1) << d->InstrumentID;
}

TEST_F(Trading, TheFrontsReplayAfterAReconnectionChangesNothing) {
  loginAndRunChain();
  place("m2405", '0', "0", 2, 3100);
  place("m2405", '1', "1", 1, 3110);
  place("rb2405", '1', "0", 1, 3800);
  // Snapshots by value, taken before the connection drops. m2405 stands at 3 + 2 - 1 = 4 lots
  // here.
  const PositionSide m = side("m2405", '0'), rb = side("rb2405", '1');
  const FundRecord f = fund();
  const StatisticsRecord st = statistics("m2405");

  control.qbsub_disconnect(QBSUB_SIDE_TRADER, kUser, 4097);
  control.qbsub_reconnect(QBSUB_SIDE_TRADER, kUser);
  settle();
  settle();
  expectBook();
  EXPECT_EQ(side("m2405", '0').Position, m.Position);
  EXPECT_EQ(side("m2405", '0').HistoryCloseable, m.HistoryCloseable);
  EXPECT_EQ(side("rb2405", '1').TodayCloseable, rb.TodayCloseable);
  EXPECT_DOUBLE_EQ(fund().account.Commission, f.account.Commission);
  EXPECT_DOUBLE_EQ(fund().account.CloseProfit, f.account.CloseProfit);
  // Two m2405 orders were placed, so booking the replayed ones as new would make this 4.
  // Commission and TradeVolume would grow in the same way if the trades were booked again.
  EXPECT_EQ(statistics("m2405").OrderCount, st.OrderCount);
  EXPECT_EQ(statistics("m2405").TradeVolume, st.TradeVolume);

  // Trading goes on on the new login.
  place("m2405", '1', "1", 1, 3120);
  // Proves that the book still takes new trades and does not discard them along with the replayed
  // ones: 4 lots become 3.
  EXPECT_EQ(side("m2405", '0').Position, m.Position - 1);
}

}  // namespace
}  // namespace callbacktest
