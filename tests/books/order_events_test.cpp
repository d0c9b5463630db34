// Order reports into the book: the order record, its statistics, its
// frozen margin and commission, and the closable volume a close order
// reserves. Invariants are checked after every event.
#include <gtest/gtest.h>

#include "books/combination_position.h"
#include "trading_book_fixture.h"

namespace tradetest {
namespace {

using calctest::commissionRate;
using calctest::instrument;
using calctest::marginRate;

constexpr const char* kCombination = "SP to_a&to_b";

class OrderEvents : public TradingBook {
 protected:
  // Instruments are stored once for the suite, while the rates in SetUp are stored again for every
  // test under its section, the account name.
  static void SetUpTestSuite() {
    instrument("to_x", 10, 10, 0.1, 0.1, "DCE", "to");
    instrument("to_s", 10, 10, 0.1, 0.1, "SHFE", "ts");
    instrument("to_a", 10, 10, 0.1, 0.1, "DCE", "ta");
    instrument("to_b", 10, 10, 0.1, 0.1, "DCE", "ta");
    instrument(kCombination, 10, 10, 0, 0, "DCE", "ta", '3');
    instrument("to_l", 10, 10, 0.1, 0.1, "DCE", "tl", '1', '1');  // larger-side rule
  }
  void SetUp() override {
    TradingBook::SetUp();
    for (const char* id : {"to_x", "to_s", "to_l"}) {
      // With a multiple of 10 and a price of 100, the rate of 0.1 makes a margin of 100 per lot;
      // opening commission is 2 per lot.
      marginRate(section.c_str(), id, '1', 0.1, 0, 0.1, 0);
      commissionRate(section.c_str(), id, 0, 2, 0, 3, 0, 5);
    }
  }
};

TEST_F(OrderEvents, UnknownThenQueueingThenCancelled) {
  queried("to_x", '0', 5, 100, 100, "1");
  // A sell closing 3 of the 5 long lots.
  OrderSpec s{"to_x", "1", '1', '1', 3, 100, 'a', ""};
  std::size_t from = mark();
  deliver(orderReport(s));
  EXPECT_EQ(codesFrom(from), (std::vector<int>{MSG_ORDER}));
  // Status 'a' is stored and posted but not counted; counting waits for a status that shows the
  // order was accepted.
  EXPECT_EQ(statisticsOf("to_x").OrderCount, 0);

  s.status = '3';
  s.sysId = "77";
  from = mark();
  deliver(orderReport(s));
  EXPECT_EQ(codesFrom(from), (std::vector<int>{MSG_ORDER, MSG_STATISTICS, MSG_TRADING_ACCOUNT, MSG_POSITION}));
  StatisticsRecord st = statisticsOf("to_x");
  EXPECT_EQ(st.OrderCount, 1);
  EXPECT_EQ(st.CloseOrderCount, 1);
  EXPECT_EQ(st.CloseOrderVolume, 3);
  EXPECT_STREQ(st.Account, section.c_str());
  // A sell closes the long side, so the 3 lots are taken from '0': 5 - 3 = 2.
  EXPECT_EQ(sideOf("to_x", '0').HistoryCloseable, 2);
  // A closing order freezes the commission of its open volume at the open
  // ratios, and no margin.
  EXPECT_DOUBLE_EQ(orderOf("to_x", "1").FrozenCommission, 6);
  EXPECT_DOUBLE_EQ(orderOf("to_x", "1").FrozenMargin, 0);
  EXPECT_DOUBLE_EQ(fund().account.FrozenCommission, 6);
  EXPECT_DOUBLE_EQ(fund().account.FrozenCash, 6);

  // One lot traded, then the rest cancelled.
  s.status = '5';
  s.traded = 1;
  from = mark();
  deliver(orderReport(s));
  EXPECT_EQ(codesFrom(from), (std::vector<int>{MSG_ORDER, MSG_STATISTICS, MSG_TRADING_ACCOUNT, MSG_POSITION}));
  st = statisticsOf("to_x");
  EXPECT_EQ(st.CancelCount, 1);
  EXPECT_EQ(st.CancelVolume, 2);
  // 2 of 3 lots were cancelled, and the percentage is cut to 66, not rounded to 67. The traded lot
  // stays reserved, so closable volume returns to 2 + 2 = 4 and not to 5.
  EXPECT_EQ(st.CancelVolumePercent, 66);
  EXPECT_EQ(st.CancelCountPercent, 100);
  EXPECT_EQ(sideOf("to_x", '0').HistoryCloseable, 4);  // the 2 lots still open are released
  EXPECT_DOUBLE_EQ(fund().account.FrozenCommission, 0);
}

TEST_F(OrderEvents, ARepeatedCancelIsNeitherCountedNorReleasedAgain) {
  queried("to_x", '0', 5, 100, 100, "1");
  OrderSpec s{"to_x", "1", '1', '1', 3, 100, '3', "77"};
  deliver(orderReport(s));
  s.status = '5';
  deliver(orderReport(s));
  const std::size_t from = mark();
  deliver(orderReport(s));  // the front reports it again
  deliver(orderReport(s));
  EXPECT_EQ(statisticsOf("to_x").CancelCount, 1);
  EXPECT_EQ(statisticsOf("to_x").CancelVolume, 3);
  EXPECT_EQ(sideOf("to_x", '0').HistoryCloseable, 5);
  // A repeat may still post the order and the account, but not statistics or a position, since
  // neither changed. Releasing 3 lots again would have left 8 closable out of 5.
  for (int code : codesFrom(from)) EXPECT_TRUE(code == MSG_ORDER || code == MSG_TRADING_ACCOUNT) << code;
}

struct FirstReportCase {
  // Becomes part of the test's name, where GoogleTest does not accept blanks or punctuation.
  const char* name;
  char status;
};

class FirstReports : public OrderEvents, public ::testing::WithParamInterface<FirstReportCase> {};

// When the first report seen is already final, no reservation was made, so there is nothing to
// give back. Releasing the 2 lots anyway would raise the closable volume from 5 to 7.
TEST_P(FirstReports, AreStoredAndPostedButNotCountedNorReserved) {
  queried("to_x", '0', 5, 100, 100, "1");
  const std::size_t from = mark();
  deliver(orderReport(OrderSpec{"to_x", "9", '1', '1', 2, 100, GetParam().status, "78"}));
  EXPECT_EQ(codesFrom(from), (std::vector<int>{MSG_ORDER, MSG_TRADING_ACCOUNT}));
  EXPECT_EQ(orderOf("to_x", "9").order.OrderStatus, GetParam().status);
  EXPECT_STREQ(orderOf("to_x", "9").ProductID, "to");
  EXPECT_STREQ(orderOf("to_x", "9").UserID, section.c_str());
  EXPECT_EQ(statisticsOf("to_x").OrderCount, 0);
  EXPECT_EQ(statisticsOf("to_x").CancelCount, 0);
  EXPECT_EQ(sideOf("to_x", '0').HistoryCloseable, 5);
}

INSTANTIATE_TEST_SUITE_P(Statuses, FirstReports,
                         ::testing::Values(FirstReportCase{"cancelledUnseen", '5'}, FirstReportCase{"refused", 'd'}),
                         [](const ::testing::TestParamInfo<FirstReportCase>& i) { return std::string(i.param.name); });

TEST(OrderStatistics, PercentagesAreWholePercentOfWhatWasCounted) {
  statistics s;
  StatisticsRecord* r = s.getStatisticsRecord("DCE", "to_x", "to");
  EXPECT_EQ(r->CancelVolumePercent, 0);
  EXPECT_EQ(r->CancelCountPercent, 0);
  // The cancel comes before any order, so the divisor is 0 and the percentages have to stay 0. The
  // counting calls return the same record, which lets r be read throughout.
  EXPECT_EQ(s.countCancel("DCE", "to_x", "to", 1), r);  // nothing ordered yet: still 0
  EXPECT_EQ(r->CancelVolumePercent, 0);
  s.countOrder("DCE", "to_x", "to", '0', 3);
  // 1 of 3 lots is 33 percent, and 1 cancel for 1 order is 100. The next order brings the volume
  // to 2000000003 and the count to 2, which gives 0 and 50.
  EXPECT_EQ(r->CancelVolumePercent, 33);
  EXPECT_EQ(r->CancelCountPercent, 100);
  EXPECT_EQ(r->OpenOrderCount, 1);
  EXPECT_EQ(r->OpenOrderVolume, 3);
  s.countOrder("DCE", "to_x", "to", '1', 2000000000);  // no overflow in the percentage
  EXPECT_EQ(r->CancelVolumePercent, 0);
  EXPECT_EQ(r->CancelCountPercent, 50);
  // The exchange is part of the key, so the same instrument under another exchange has its own
  // record.
  EXPECT_NE(s.getStatisticsRecord("SHFE", "to_x", "to"), r);
}

struct CloseTodayCase {
  const char* instrument;
  const char* exchange;
  int todayCloseable;
  int historyCloseable;
};

class CloseToday : public OrderEvents, public ::testing::WithParamInterface<CloseTodayCase> {};

// A buy with offset '3' closes 1 of the 4 short lots opened today. On SHFE it comes off today's
// volume, 4 - 1 = 3. On DCE today's lots are held in the history count, so the same order leaves 3
// there and today at 0.
TEST_P(CloseToday, ReservesTodayOnlyWhereTodayIsKeptApart) {
  const CloseTodayCase& c = GetParam();
  deliver(tradeReport(TradeSpec{c.instrument, "1", '1', '0', 4, 100, c.exchange}));  // opened short today
  deliver(orderReport(OrderSpec{c.instrument, "2", '0', '3', 1, 100, '3', "79", c.exchange}));
  const PositionSide s = sideOf(c.instrument, '1');
  EXPECT_EQ(s.TodayCloseable, c.todayCloseable);
  EXPECT_EQ(s.HistoryCloseable, c.historyCloseable);
}

INSTANTIATE_TEST_SUITE_P(Exchanges, CloseToday,
                         ::testing::Values(CloseTodayCase{"to_s", "SHFE", 3, 0}, CloseTodayCase{"to_x", "DCE", 0, 3}));

TEST_F(OrderEvents, ACloseWithoutPositionMakesAnEmptySideWithNegativeCloseable) {
  const std::size_t from = mark();
  deliver(orderReport(OrderSpec{"to_x", "1", '0', '1', 2, 100, '3', "80"}));
  EXPECT_EQ(codesFrom(from), (std::vector<int>{MSG_ORDER, MSG_STATISTICS, MSG_TRADING_ACCOUNT, MSG_POSITION}));
  const PositionSide s = sideOf("to_x", '1');
  // The side exists just to carry the reservation: its id is empty, and 0 - 2 gives -2. Code that
  // reads closable volume must therefore expect negative values.
  EXPECT_STREQ(s.InstrumentID, "");
  EXPECT_EQ(s.HistoryCloseable, -2);
}

// Reserving is stricter than counting. The conditional order, the one without an exchange number
// and the opening one leave the 5 lots alone, yet the order count reaches 3.
TEST_F(OrderEvents, AConditionalOrOpeningOrderReservesNothing) {
  queried("to_x", '0', 5, 100, 100, "1");
  deliver(orderReport(OrderSpec{"to_x", "1", '1', '1', 2, 100, '3', "81", "DCE", 0, '5'}));
  deliver(orderReport(OrderSpec{"to_x", "2", '1', '1', 2, 100, '3', ""}));  // not at the exchange yet
  deliver(orderReport(OrderSpec{"to_x", "3", '1', '0', 2, 100, '3', "82"}));
  EXPECT_EQ(sideOf("to_x", '0').HistoryCloseable, 5);
  EXPECT_EQ(statisticsOf("to_x").OrderCount, 3);
}

TEST_F(OrderEvents, OwnSessionOnlyForTheLoginsFrontAndSession) {
  deliver(orderReport(OrderSpec{"to_x", "1", '0', '0', 1, 100, '3', "83"}));
  OrderSpec other{"to_x", "1", '0', '0', 1, 100, '3', "84"};
  // The session is part of an order's identity: the same reference from another session makes a
  // second record and does not overwrite the first.
  other.sessionId = kSessionId + 1;
  deliver(orderReport(other));
  EXPECT_EQ(orderOf("to_x", "1").OwnSession, 1);
  EXPECT_EQ(orderOf("to_x", "1", kSessionId + 1).OwnSession, 0);
}

TEST_F(OrderEvents, AnOpeningOrderFreezesMarginUntilItTrades) {
  OrderSpec s{"to_x", "1", '0', '0', 2, 100, '3', "85"};
  deliver(orderReport(s));
  // 0.1 x 100 x 10 per lot; commission 2 per lot.
  EXPECT_DOUBLE_EQ(orderOf("to_x", "1").FrozenMargin, 200);
  FundRecord f = fund();
  EXPECT_DOUBLE_EQ(f.account.FrozenMargin, 200);
  EXPECT_DOUBLE_EQ(f.account.FrozenCommission, 4);
  EXPECT_DOUBLE_EQ(f.account.FrozenCash, 204);
  // The order report alone releases the frozen amounts; no trade report is delivered here. Before
  // it, frozen cash was margin plus commission, 200 + 4 = 204.
  s.status = '0';
  s.traded = 2;
  deliver(orderReport(s));
  f = fund();
  EXPECT_DOUBLE_EQ(f.account.FrozenMargin, 0);
  EXPECT_DOUBLE_EQ(f.account.FrozenCash, 0);
}

// The fund compares side totals, not single orders. The first long order, 200, fits under the
// short position's 300; with the second the long side is 400, and 400 - 300 = 100 is frozen.
TEST_F(OrderEvents, UnderTheLargerSideRuleTheFundFreezesOnlyWhatOrdersAdd) {
  deliver(tradeReport(TradeSpec{"to_l", "1", '1', '0', 3, 100}));  // short position margin 300
  deliver(orderReport(OrderSpec{"to_l", "1", '0', '0', 2, 100, '3', "86"}));  // long order 200
  EXPECT_DOUBLE_EQ(fund().account.FrozenMargin, 0);  // within the larger side
  deliver(orderReport(OrderSpec{"to_l", "2", '0', '0', 2, 100, '3', "87"}));  // 400 long: 100 above
  EXPECT_DOUBLE_EQ(fund().account.FrozenMargin, 100);
}

TEST_F(OrderEvents, ACombinationCloseReservesItsLegsAndItsPosition) {
  // Long the combination: first leg long, second leg short, as query
  // answers leave it; the second leg holds no detail.
  CThostFtdcInvestorPositionCombineDetailField leg{};
  platform::copyText(leg.CombInstrumentID, kCombination);
  platform::copyText(leg.InstrumentID, "to_a");
  platform::copyText(leg.TradeID, "5");
  platform::copyText(leg.OpenDate, kYesterday);
  platform::copyText(leg.ExchangeID, "DCE");
  leg.Direction = '0';
  leg.HedgeFlag = '1';
  leg.TotalAmt = 4;
  book.addCombinationDetail(leg);
  queried("to_a", '0', 4, 100, 100, "5");

  const std::size_t from = mark();
  deliver(orderReport(OrderSpec{kCombination, "1", '1', '1', 3, 10, '3', "88"}));
  // A combination order posts one message more than a plain close, because the combination's own
  // position changes along with its legs.
  EXPECT_EQ(codesFrom(from),
            (std::vector<int>{MSG_ORDER, MSG_STATISTICS, MSG_TRADING_ACCOUNT, MSG_POSITION, MSG_COMBINATION_POSITION}));
  EXPECT_EQ(sideOf("to_a", '0').HistoryCloseable, 1);
  EXPECT_STREQ(sideOf("to_b", '1').InstrumentID, "");
  // The second leg has no position, and its closable volume stays 0. A plain close without a
  // position would have gone to -3.
  EXPECT_EQ(sideOf("to_b", '1').HistoryCloseable, 0);
  // The lookup leaves locking to its caller, so the lock is held while the results are read.
  std::lock_guard<std::mutex> lock(book.combinationPositionsMutex);
  EXPECT_EQ(book.findCombinationPosition(kCombination, '0')->Closeable, 1);
  // Reserving lowers the closable volume, 4 - 3 = 1, but the position remains 4 because nothing
  // has traded.
  EXPECT_EQ(book.findCombinationPosition(kCombination, '0')->Position, 4);
}

}  // namespace
}  // namespace tradetest
