// Trades into the book: opening details, oldest-first close matching, the
// commission split, and what the side, the fund and the statistics keep.
// Invariants are checked after every event.
#include <gtest/gtest.h>

#include "trading_book_fixture.h"

namespace tradetest {
namespace {

using calctest::commissionRate;
using calctest::instrument;
using calctest::marginRate;
using calctest::pushDepth;

// The two instruments have the same figures and differ by exchange, so a different result between
// tt_x and tt_s comes from the exchange rules.
class TradeEvents : public TradingBook {
 protected:
  // Runs once for the suite. The last price is 105 and the settlement price 98; the profits
  // expected below are computed from these two and a multiplier of 10.
  static void SetUpTestSuite() {
    instrument("tt_x", 10, 10, 0.1, 0.1, "DCE", "tt");
    instrument("tt_s", 10, 10, 0.1, 0.1, "SHFE", "tts");
    pushDepth("tt_x", 105, 98);
    pushDepth("tt_s", 105, 98);
  }
  // The rates are entered under section, the text that the base SetUp also logs in with as UserID.
  void SetUp() override {
    TradingBook::SetUp();
    // Margin 0.1 of the money, so 100 per lot at 100; commission per lot:
    // open 2, close 3, close today 5.
    for (const char* id : {"tt_x", "tt_s"}) {
      marginRate(section.c_str(), id, '1', 0.1, 0, 0.1, 0);
      commissionRate(section.c_str(), id, 0, 2, 0, 3, 0, 5);
    }
  }
};

// First a trade without an order, then two fills of an order the book knows.
TEST_F(TradeEvents, AnOpeningTradeBecomesADetailAndItsSide) {
  std::size_t from = mark();
  deliver(tradeReport(TradeSpec{"tt_x", "1", '0', '0', 3, 100}));
  // The sequence is part of the contract: the trade and its summary go out before the detail, the
  // side, the fund and the statistics. No order is known for this trade, so no MSG_ORDER leads.
  EXPECT_EQ(codesFrom(from), (std::vector<int>{MSG_TRADE, MSG_TRADE_SUMMARY, MSG_POSITION_DETAIL, MSG_POSITION,
                                               MSG_TRADING_ACCOUNT, MSG_STATISTICS}));
  const std::vector<PositionDetailCopy> details = detailsOf("tt_x", '0');
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(details[0].detail.Volume, 3);
  EXPECT_EQ(details[0].detail.OpenPrice, 100);
  EXPECT_STREQ(details[0].detail.OpenDate, kTradingDay);
  EXPECT_EQ(details[0].detail.LastSettlementPrice, 98);
  EXPECT_STREQ(details[0].ProductID, "tt");
  const PositionSide s = sideOf("tt_x", '0');
  EXPECT_EQ(s.Position, 3);
  EXPECT_EQ(s.TodayPosition, 3);
  // Today's 3 lots are counted here as well, despite the field's name.
  EXPECT_EQ(s.HistoryCloseable, 3);
  EXPECT_EQ(s.OpenAvgPrice, 100);
  EXPECT_DOUBLE_EQ(s.Margin, 300);
  EXPECT_DOUBLE_EQ(s.ExchMargin, 300);
  EXPECT_DOUBLE_EQ(s.PositionProfit, 150);  // (105 - 100) x 10 x 3
  EXPECT_DOUBLE_EQ(s.LastPrice, 105);
  const FundRecord f = fund();
  // 3 lots at the opening commission of 2.
  EXPECT_DOUBLE_EQ(f.account.Commission, 6);
  EXPECT_DOUBLE_EQ(f.account.CurrMargin, 300);
  EXPECT_DOUBLE_EQ(f.account.PositionProfit, 150);
  EXPECT_EQ(statisticsOf("tt_x").OpenTradeVolume, 3);
  EXPECT_EQ(statisticsOf("tt_x").TradeVolume, 3);

  // With its order in the book the order comes first, with its fills.
  OrderSpec o{"tt_x", "1", '0', '0', 2, 101, 'a', ""};
  deliver(orderReport(o));
  o.status = '3';
  o.sysId = "500";
  // The second report gives the order its exchange number. The trades below carry the same "500",
  // and through it the book finds the order to fill.
  deliver(orderReport(o));
  TradeSpec t{"tt_x", "2", '0', '0', 1, 100};
  t.sysId = "500";
  from = mark();
  deliver(tradeReport(t));
  t.tradeId = "3";
  t.price = 103;
  deliver(tradeReport(t));
  EXPECT_EQ(codesFrom(from).front(), MSG_ORDER);
  const OrderRecord r = orderOf("tt_x", "1");
  EXPECT_EQ(r.TradedVolume, 2);
  // One lot at 100 and one at 103 average 101.5. The difference is the limit price less that
  // average, 101 - 101.5, so paying above the limit of this buy order shows as negative.
  EXPECT_DOUBLE_EQ(r.AvgTradePrice, 101.5);
  EXPECT_DOUBLE_EQ(r.PriceDifference, -0.5);
}

// The close of 4 takes all 3 of yesterday's lots and then 1 of today's 5. Lots from before today
// earn from the settlement price, today's from their open price.
TEST_F(TradeEvents, AClosingTradeMatchesTheOldestDetailsFirst) {
  queried("tt_x", '0', 3, 97, 98, "1");
  deliver(tradeReport(TradeSpec{"tt_x", "2", '0', '0', 5, 101}));
  closeThrough(TradeSpec{"tt_x", "3", '1', '1', 4, 104});
  const std::vector<PositionDetailCopy> details = detailsOf("tt_x", '0');
  ASSERT_EQ(details.size(), 2u);
  // A fully closed detail stays in the list with volume 0, so the indexes of the later ones do not
  // shift.
  EXPECT_EQ(details[0].detail.Volume, 0);  // the older one, whole
  EXPECT_EQ(details[0].detail.Margin, 0);
  EXPECT_EQ(details[0].detail.CloseVolume, 3);
  EXPECT_DOUBLE_EQ(details[0].detail.CloseProfitByDate, 180);  // (104 - 98) x 10 x 3 from the settlement
  EXPECT_EQ(details[1].detail.Volume, 4);
  EXPECT_DOUBLE_EQ(details[1].detail.CloseProfitByDate, 30);  // (104 - 101) x 10, from its open price
  const PositionSide s = sideOf("tt_x", '0');
  EXPECT_EQ(s.Position, 4);
  EXPECT_EQ(s.TodayPosition, 4);
  EXPECT_EQ(s.CloseVolume, 4);
  EXPECT_DOUBLE_EQ(s.CloseProfit, 210);
  // With the older lots gone, the average is the open price of the remaining ones alone.
  EXPECT_DOUBLE_EQ(s.OpenAvgPrice, 101);
  EXPECT_DOUBLE_EQ(s.TodayOpenAvgPrice, 101);
  EXPECT_DOUBLE_EQ(s.PositionProfit, 160);  // (105 - 101) x 10 x 4
  EXPECT_DOUBLE_EQ(fund().account.CloseProfit, 210);
  EXPECT_EQ(statisticsOf("tt_x").CloseTradeVolume, 4);
}

// The commission split does not follow the oldest-first matching of details. It charges today's 2
// lots first at 5 each and the remaining 3 at 3 each, 19 in all.
TEST_F(TradeEvents, OutsideShfeTodaysLotsAreClosedFirstAtTheCloseTodayRatios) {
  queried("tt_x", '1', 3, 100, 100, "1");
  deliver(tradeReport(TradeSpec{"tt_x", "2", '1', '0', 2, 100}));
  // Taken after the opening trade, so its commission of 2 x 2 stays out of the difference.
  const double before = fund().account.Commission;
  closeThrough(TradeSpec{"tt_x", "3", '0', '1', 5, 100});
  EXPECT_DOUBLE_EQ(fund().account.Commission - before, 2 * 5 + 3 * 3);
  // The summaries are read through pointers into the book, so the lock is kept until the last of
  // them has been read.
  std::lock_guard<std::mutex> lock(book.tradeSummaryMutex);
  // The close uses up the today volume of the opening summary, 2 down to 0, so a later close would
  // not be charged as close-today for the same lots again.
  EXPECT_EQ(book.findTradeSummary("tt_x", '1', '0', '1')->TodayVolume, 0);
  const TradeSummaryRecord* closing = book.findTradeSummary("tt_x", '0', '1', '1');
  EXPECT_EQ(closing->TodayVolume, 2);
  EXPECT_EQ(closing->HistoryVolume, 3);
  EXPECT_DOUBLE_EQ(closing->Commission, 19);
}

// The side can give up just the 3 lots it holds and must not go negative, while commission and
// statistics count the 5 traded. The profit is (104 - 98) x 10 x 3, as the lots are yesterday's.
TEST_F(TradeEvents, AClosingTradeBeyondTheDetailsClosesWhatTheyHoldAndChargesItAll) {
  queried("tt_x", '0', 3, 100, 98, "1");
  closeThrough(TradeSpec{"tt_x", "2", '1', '1', 5, 104});
  const PositionSide s = sideOf("tt_x", '0');
  EXPECT_EQ(s.Position, 0);
  EXPECT_EQ(s.CloseVolume, 3);
  EXPECT_DOUBLE_EQ(s.CloseProfit, 180);
  const FundRecord f = fund();
  EXPECT_DOUBLE_EQ(f.account.CloseProfit, 180);
  EXPECT_DOUBLE_EQ(f.account.Commission, 15);  // all 5 lots, as the host was shown
  EXPECT_EQ(statisticsOf("tt_x").CloseTradeVolume, 5);
}

// Offset '3' reaches only today's lots on SHFE, and both lots held are yesterday's. The trade is
// still stored and charged, but no detail changes, so MSG_POSITION_DETAIL is absent from the
// codes.
TEST_F(TradeEvents, CloseTodayOnShfeWithoutTodaysDetailChangesNoPosition) {
  queried("tt_s", '0', 2, 100, 98, "1", kYesterday, "SHFE");
  const PositionSide before = sideOf("tt_s", '0');
  TradeSpec t{"tt_s", "2", '1', '3', 1, 104, "SHFE"};
  // The order is placed on its own, not through closeThrough, so that the commission and the mark
  // can be taken between the order and its trade.
  placeClose(t);
  const double commission = fund().account.Commission;
  const std::size_t from = mark();
  deliver(tradeReport(t));
  EXPECT_EQ(codesFrom(from), (std::vector<int>{MSG_ORDER, MSG_TRADE, MSG_TRADE_SUMMARY, MSG_POSITION,
                                               MSG_TRADING_ACCOUNT, MSG_STATISTICS}));
  const PositionSide after = sideOf("tt_s", '0');
  EXPECT_EQ(after.Position, before.Position);
  EXPECT_EQ(after.CloseProfit, before.CloseProfit);
  EXPECT_EQ(detailsOf("tt_s", '0')[0].detail.Volume, 2);
  EXPECT_DOUBLE_EQ(fund().account.Commission - commission, 5);  // the close-today ratio on SHFE
}

// Matching skips yesterday's detail and takes 2 of today's 3 lots. Starting at the oldest would
// have given (98 - 101) x 10 x 2 = -60 instead of 20.
TEST_F(TradeEvents, CloseTodayOnShfeStartsAtTodaysDetails) {
  queried("tt_s", '1', 2, 100, 98, "1", kYesterday, "SHFE");
  deliver(tradeReport(TradeSpec{"tt_s", "2", '1', '0', 3, 102, "SHFE"}));
  closeThrough(TradeSpec{"tt_s", "3", '0', '3', 2, 101, "SHFE"});
  const std::vector<PositionDetailCopy> details = detailsOf("tt_s", '1');
  EXPECT_EQ(details[0].detail.Volume, 2);
  EXPECT_EQ(details[1].detail.Volume, 1);
  const PositionSide s = sideOf("tt_s", '1');
  EXPECT_EQ(s.Position, 3);
  EXPECT_EQ(s.TodayPosition, 1);
  EXPECT_DOUBLE_EQ(s.CloseProfit, 20);  // (102 - 101) x 10 x 2, short
}

// A trade report can arrive again. The repeat must not open a second detail, or the margin would
// read 600 and the position 6.
TEST_F(TradeEvents, TheSameTradeTwiceBooksOneDetailAndItsMarginOnce) {
  const CThostFtdcTradeField t = tradeReport(TradeSpec{"tt_x", "1", '0', '0', 3, 100});
  deliver(t);
  deliver(t);
  EXPECT_EQ(detailsOf("tt_x", '0').size(), 1u);
  EXPECT_EQ(sideOf("tt_x", '0').Position, 3);
  const FundRecord f = fund();
  EXPECT_DOUBLE_EQ(f.account.CurrMargin, 300);
  EXPECT_DOUBLE_EQ(f.LongMargin, 300);
  EXPECT_DOUBLE_EQ(f.account.PositionProfit, 150);
}

// The detail with flag '1' is the older one, so oldest-first matching alone would take it. The
// close with flag '3' has to pass over it and empty the second detail.
TEST_F(TradeEvents, AClosingTradeTakesOnlyDetailsOfItsHedgeFlag) {
  queried("tt_x", '0', 2, 100, 98, "1", "20231229", "DCE", '1');
  queried("tt_x", '0', 2, 100, 98, "2", kYesterday, "DCE", '3');
  TradeSpec close{"tt_x", "3", '1', '1', 2, 104};
  close.hedge = '3';
  closeThrough(close);
  EXPECT_EQ(sideOf("tt_x", '0', '1').Position, 2);
  EXPECT_EQ(sideOf("tt_x", '0', '3').Position, 0);
  // The list holds details of both hedge flags in one sequence; index 0 is the older one with flag
  // '1'.
  EXPECT_EQ(detailsOf("tt_x", '0')[0].detail.Volume, 2);
}

// Without instrument data, profit and margin stay 0 rather than being guessed. Volumes need no
// such data, so 2 opened less 1 closed leaves 1.
TEST_F(TradeEvents, ATradeOfAnUnknownInstrumentIsStoredAndBookedWithoutValues) {
  deliver(tradeReport(TradeSpec{"tt_unknown", "1", '0', '0', 2, 100}));
  closeThrough(TradeSpec{"tt_unknown", "2", '1', '1', 1, 110});
  const PositionSide s = sideOf("tt_unknown", '0');
  EXPECT_EQ(s.Position, 1);
  EXPECT_EQ(s.CloseProfit, 0);
  EXPECT_EQ(s.Margin, 0);
  std::lock_guard<std::mutex> lock(book.tradesMutex);
  EXPECT_EQ(book.tradesByInstrument["tt_unknown"].size(), 2u);
}

// The comparison goes by direction, then trade type, then open date, then trade id. Each pair
// below has a lower-ranking key pointing the other way, which shows the rank.
TEST(DetailOrder, OrdinaryBeforeCombinedOlderFirstShorterTradeIdFirst) {
  auto detail = [](char direction, char type, const char* date, const char* tradeId) {
    CThostFtdcInvestorPositionDetailField d{};
    platform::copyText(d.InstrumentID, "tt_x");
    d.Direction = direction;
    d.TradeType = type;
    platform::copyText(d.OpenDate, date);
    platform::copyText(d.TradeID, tradeId);
    return d;
  };
  // As plain text "100" would sort before "99". Putting the shorter id first gives numeric order
  // for ids without leading zeros.
  const auto a = detail('0', '0', "20240102", "100"), b = detail('0', '0', "20240102", "99");
  EXPECT_EQ(comparePositionDetails(&b, &a), -1);
  // The combined detail is older, yet the ordinary one comes first, so the type outranks the date.
  const auto older = detail('0', '4', "20231229", "1"), plain = detail('0', '0', "20240102", "1");
  EXPECT_EQ(comparePositionDetails(&plain, &older), -1);
  const auto shortSide = detail('1', '0', "20231229", "1");
  EXPECT_EQ(comparePositionDetails(&plain, &shortSide), -1);
  EXPECT_EQ(comparePositionDetails(&a, &a), 0);
}

}  // namespace
}  // namespace tradetest
