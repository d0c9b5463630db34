// Rates arriving for what the book already holds: margins of positions and
// queueing orders, commissions of trades, summaries and orders.
#include <gtest/gtest.h>

#include "book_calculation_fixture.h"
#include "book_invariants.h"
#include "books/host_message_code.h"

namespace {

using calctest::commissionRecord;
using calctest::instrument;

// The ratios by volume stay zero, so each expected margin is just ratio x price x multiple x lots.
CThostFtdcInstrumentMarginRateField marginAnswer(const char* id, double longMoney, double shortMoney) {
  CThostFtdcInstrumentMarginRateField r{};
  platform::copyText(r.InstrumentID, id);
  r.HedgeFlag = '1';
  r.LongMarginRatioByMoney = longMoney;
  r.ShortMarginRatioByMoney = shortMoney;
  return r;
}

class RateRecalc : public calctest::BookCalculation {
 protected:
  static void SetUpTestSuite() {
    instrument("rr_a", 10, 10, 0.1, 0.1);
    instrument("rr_s", 5, 5, 0.1, 0.1, "SHFE");
    instrument("SP rr_a&rr_b", 10, 10, 0, 0, "DCE", "SP", '3');
    instrument("rr_b", 10, 10, 0.1, 0.1);
  }
  void onMargin(const CThostFtdcInstrumentMarginRateField& r) {
    // The answer takes the same path as an event from outside: it is queued, then processed at
    // once on the test's thread, so all effects are visible when the helper returns.
    book.queueBookEvent(BOOK_MARGIN_RATE, copyBookPayload(r));
    book.processBookEvents();
  }
  void onCommission(const CThostFtdcInstrumentCommissionRateField& r) {
    book.queueBookEvent(BOOK_COMMISSION_RATE, copyBookPayload(r));
    book.processBookEvents();
  }
};

// After a restart the file already holds the rate, so the front's answer
// changes nothing; the sides booked with margin 0 are margined all the same.
TEST_F(RateRecalc, TheFirstAnswerAfterARestartMarginsSidesBookedWithoutRates) {
  book.MarginPriceType = '1';
  const std::string file = "[" + section + "]\r\nrr_a1=0.1|0|0.1|0\r\n";
  getRateManager().loadRateText(file.data(), file.size());
  // Two lots from earlier days at 3000 and none from today, so the whole margin has to appear as
  // HistoryMargin: 0.1 x 3000 x 10 x 2 = 6000.
  PositionSide* s = side("rr_a", '0', 2, 0, 0, 3000);
  OrderRecord* o = order("rr_a", "000000000007", '1', '0', 1, 3100);
  onMargin(marginAnswer("rr_a", 0.1, 0.1));
  EXPECT_DOUBLE_EQ(s->HistoryMargin, 0.1 * 3000 * 10 * 2);
  EXPECT_DOUBLE_EQ(s->Margin, 6000);
  EXPECT_DOUBLE_EQ(s->ExchMargin, 6000);
  EXPECT_DOUBLE_EQ(o->FrozenMargin, 0.1 * 3100 * 10);
  const FundRecord f = fund();
  EXPECT_DOUBLE_EQ(f.account.CurrMargin, 6000);
  EXPECT_DOUBLE_EQ(f.account.FrozenMargin, 3100);
  // Frozen cash is frozen margin plus frozen commission. No commission rate is known yet, so it
  // equals the 3100 of margin.
  EXPECT_DOUBLE_EQ(f.account.FrozenCash, 3100);
  EXPECT_TRUE(qbtest::fundMatchesPositions(book));
  EXPECT_EQ(count(MSG_POSITION), 1);
  EXPECT_EQ(count(MSG_ORDER), 2);
  EXPECT_EQ(count(MSG_TRADING_ACCOUNT), 1);
  // The same answer again changes nothing and posts nothing.
  posted.clear();
  onMargin(marginAnswer("rr_a", 0.1, 0.1));
  // Only the first answer of a run counts as a change when its ratios equal the stored ones.
  // Repeats must stay silent, or each query would post every side and order again.
  EXPECT_TRUE(posted.empty());
  // A changed one moves the sides by the difference.
  onMargin(marginAnswer("rr_a", 0.15, 0.1));
  // 0.15 x 3000 x 10 x 2 = 9000. The account moves from 6000 by the 3000 difference; adding the
  // new margin whole would leave 15000.
  EXPECT_DOUBLE_EQ(s->Margin, 9000);
  EXPECT_DOUBLE_EQ(fund().account.CurrMargin, 9000);
  EXPECT_TRUE(qbtest::fundMatchesPositions(book));
}

TEST_F(RateRecalc, CombinationOrdersOfALegAreFrozenAgain) {
  calctest::pushDepth("rr_b", 3000, 2800);
  // The order is booked under the combination's id, so an answer for rr_b reaches it only by way
  // of its legs. Neither the order's price of 100 nor the 3000 pushed with the depth enters the
  // result.
  OrderRecord* o = order("SP rr_a&rr_b", "000000000008", '0', '0', 2, 100);
  onMargin(marginAnswer("rr_b", 0.2, 0.2));
  EXPECT_DOUBLE_EQ(o->FrozenMargin, 0.2 * 2800 * 10 * 2);  // the second leg at its settlement price
  EXPECT_DOUBLE_EQ(fund().account.FrozenMargin, 11200);
}

TEST_F(RateRecalc, CommissionsOfTradesSummariesAndOrders) {
  TradeRecord* open = new TradeRecord();
  platform::copyText(open->trade.InstrumentID, "rr_a");
  platform::copyText(open->trade.ExchangeID, "DCE");
  open->trade.OffsetFlag = '0';
  open->trade.Price = 3000;
  open->trade.Volume = 2;
  TradeRecord* close = new TradeRecord(*open);
  // The copy keeps price and volume and becomes a close of one lot opened today and one older lot,
  // so that both pairs of close ratios are used in one trade.
  close->trade.OffsetFlag = '1';
  close->TodayVolume = 1;
  close->HistoryVolume = 1;
  TradeRecord* shfe = new TradeRecord();
  platform::copyText(shfe->trade.InstrumentID, "rr_s");
  platform::copyText(shfe->trade.ExchangeID, "SHFE");
  shfe->trade.OffsetFlag = '3';
  shfe->trade.Price = 100;
  shfe->trade.Volume = 3;
  TradeSummaryRecord* summary = new TradeSummaryRecord();
  platform::copyText(summary->InstrumentID, "rr_a");
  platform::copyText(summary->ExchangeID, "DCE");
  summary->Direction = '0';
  summary->OffsetFlag = '0';
  summary->HedgeFlag = '1';
  summary->Price = 3000;
  summary->Volume = 2;
  {
    std::lock_guard<std::mutex> lock(book.tradesMutex);
    book.addTradeRecord(open);
    book.addTradeRecord(close);
    book.addTradeRecord(shfe);
  }
  {
    std::lock_guard<std::mutex> lock(book.tradeSummaryMutex);
    ASSERT_TRUE(book.insertTradeSummary(summary));
  }
  OrderRecord* o = order("rr_a", "000000000009", '0', '1', 4, 3000);
  onCommission(commissionRecord("rr_a", 0.0001, 1, 0.0002, 2, 0.0003, 3));
  // 0.0001 x 3000 x 10 + 1 = 4 per lot: 8 for the open trade and the summary, 16 for the order of
  // four lots.
  const double openPerLot = 0.0001 * 3000 * 10 + 1;
  EXPECT_DOUBLE_EQ(open->Commission, 2 * openPerLot);
  // Today's lot costs 9 + 3 = 12 and the older one 6 + 2 = 8, together 20.
  EXPECT_DOUBLE_EQ(close->Commission, (0.0003 * 3000 * 10 + 3) + (0.0002 * 3000 * 10 + 2));
  EXPECT_DOUBLE_EQ(summary->Commission, 2 * openPerLot);
  EXPECT_DOUBLE_EQ(o->FrozenCommission, 4 * openPerLot);  // open ratios, also for a close order
  EXPECT_EQ(o->FrozenMargin, 0);
  FundRecord f = fund();
  // The account takes the trades only, 8 + 20 = 28. The summary describes trades as well, and
  // adding its 8 would count them twice.
  EXPECT_DOUBLE_EQ(f.account.Commission, open->Commission + close->Commission);
  EXPECT_DOUBLE_EQ(f.account.FrozenCommission, o->FrozenCommission);
  EXPECT_DOUBLE_EQ(f.account.FrozenCash, o->FrozenCommission);
  // The rr_s trade is not posted, since the answer was for rr_a.
  EXPECT_EQ(count(MSG_TRADE), 2);
  EXPECT_EQ(count(MSG_TRADE_SUMMARY), 1);
  // On SHFE the offset flag picks the pair for the whole volume.
  onCommission(commissionRecord("rr_s", 0, 1, 0, 2, 0, 3));
  // Offset flag '3' picks the close-today pair, although the trade's TodayVolume was never filled
  // in. With nothing by money and 3 by volume, three lots cost 9.
  EXPECT_DOUBLE_EQ(shfe->Commission, 3 * (3.0 * 5 / 5));
  EXPECT_DOUBLE_EQ(fund().account.Commission, f.account.Commission + 9);
}

struct FrozenCase {
  const char* name;
  const char* id;
  const char* exchange;
  char offset;
  char status;
  double margin;
  double commission;
};

TEST_F(RateRecalc, WhatAnOrderInTheQueueFreezes) {
  calctest::marginRate(section.c_str(), "rr_s", '1', 0.1, 0, 0.1, 0);
  calctest::commissionRate(section.c_str(), "rr_s", 0.001, 1, 0.002, 2, 0.003, 3);
  calctest::marginRate(section.c_str(), "rr_a", '1', 0.1, 0, 0.1, 0);
  calctest::commissionRate(section.c_str(), "rr_a", 0.001, 1, 0.002, 2, 0.003, 3);
  // Rates are set for both instruments first, so a zero below comes from the order's offset or
  // status, except for rr_x, which has no rates. Opening on SHFE freezes 0.1 x 200 x 5 x 2 = 200
  // of margin and 2 x (1 + 1) = 4 of commission. A close freezes no margin but the same 4, at the
  // open ratios.
  const FrozenCase cases[] = {
      {"open on SHFE", "rr_s", "SHFE", '0', '3', 0.1 * 200 * 5 * 2, 2 * (0.001 * 200 * 5 + 1)},
      {"close on SHFE", "rr_s", "SHFE", '1', '1', 0, 2 * (0.001 * 200 * 5 + 1)},
      {"open elsewhere", "rr_a", "DCE", '0', '3', 0.1 * 200 * 10 * 2, 2 * (0.001 * 200 * 10 + 1)},
      {"all traded", "rr_a", "DCE", '0', '0', 0, 0},
      {"canceled", "rr_a", "DCE", '0', '5', 0, 0},
      {"unknown instrument", "rr_x", "DCE", '0', '3', 0, 0},
  };
  int ref = 100;
  for (const FrozenCase& c : cases) {
    OrderRecord* o = order(c.id, std::to_string(++ref).c_str(), '0', c.offset, 2, 200, c.exchange, c.status);
    // Starting from -1 shows that the call writes both results even when they are zero.
    double margin = -1, commission = -1;
    book.calcOrderFrozen(o, margin, commission);
    EXPECT_DOUBLE_EQ(margin, c.margin) << c.name;
    EXPECT_DOUBLE_EQ(commission, c.commission) << c.name;
  }
}

TEST_F(RateRecalc, SideMarginsLeaveCombinationLegsToTheirCombination) {
  calctest::marginRate(section.c_str(), "rr_a", '1', 0.1, 0, 0.1, 0);
  PositionSide* s = side("rr_a", '0', 5, 3, 3000, 2900);
  // One of the three lots of today and one of the two older lots belong to a combination, which
  // leaves two and one for this side to margin.
  s->CombTodayVolume = 1;
  s->CombHistoryVolume = 1;
  s->CombTodayAvgPrice = 2990;
  // sideMargins is called with the positions lock already held by the caller.
  std::lock_guard<std::mutex> lock(book.positionsMutex);
  // At the open price (inside the tolerance) today's legs go at their own price.
  book.sideMargins(*s, 3000, 1e-7, true);
  EXPECT_DOUBLE_EQ(s->HistoryMargin, 0.1 * 2900 * 10 * (2 - 1));
  // The 3000 is an average over all three lots, so taking out the leg at its own 2990 leaves
  // exactly what the other two cost: 9000 - 2990 = 6010. With 2900 for the older lot the side
  // needs 8910.
  EXPECT_DOUBLE_EQ(s->TodayMargin, 0.1 * 3000 * 10 * 3 - 0.1 * 2990 * 10 * 1);
  EXPECT_DOUBLE_EQ(s->Margin, s->TodayMargin + s->HistoryMargin);
  EXPECT_DOUBLE_EQ(s->ExchMargin, 0.1 * 10 * (2900 * 1 + 3000 * 3 - 2990));
  book.sideMargins(*s, 3100, 1e-7, true);
  // 3100 lies outside the tolerance around the open price, so the leg's own price no longer
  // matters and two lots are margined at 3100: 6200.
  EXPECT_DOUBLE_EQ(s->TodayMargin, 0.1 * 3100 * 10 * (3 - 1));
}

}  // namespace
