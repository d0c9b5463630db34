// Revaluation of positions on new market data.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "book_calculation_fixture.h"
#include "book_invariants.h"
#include "books/host_message_code.h"

namespace {

using calctest::instrument;
using calctest::pushDepth;

class Revaluation : public calctest::BookCalculation {
 protected:
  static void SetUpTestSuite() {
    instrument("rv_a", 10, 10, 0.1, 0.12);
    instrument("rv_l", 10, 10, 0.1, 0.1, "DCE", "rvl", '1', '1');
  }
  void SetUp() override {
    BookCalculation::SetUp();
    calctest::marginRate(section.c_str(), "rv_a", '1', 0.1, 0, 0.12, 0);
    calctest::marginRate(section.c_str(), "rv_l", '1', 0.1, 0, 0.1, 0);
  }
};

TEST_F(Revaluation, AtTheLastPriceProfitsAndTodaysMarginsFollowTheMarket) {
  book.MarginPriceType = '2';
  PositionSide* s = side("rv_a", '0', 3, 2, 3000, 2900);
  pushDepth("rv_a", 3100, 2900);
  book.revaluePositions("rv_a", 3100, 3050);
  EXPECT_EQ(s->LastPrice, 3100);
  EXPECT_DOUBLE_EQ(s->TodayPositionProfit, (3100 - 3000) * 10 * 2);
  EXPECT_DOUBLE_EQ(s->HistoryPositionProfit, (3100 - 2900) * 10 * 1);
  EXPECT_DOUBLE_EQ(s->TotalProfit, 4000);
  EXPECT_DOUBLE_EQ(s->TodayMargin, 0.1 * 3100 * 10 * 2);
  EXPECT_DOUBLE_EQ(s->Margin, 6200);
  EXPECT_DOUBLE_EQ(s->TodayExchMargin, 3100 * 2 * 10 * 0.1);
  EXPECT_EQ(s->HistoryMargin, 0);  // the older volume keeps its settlement margin
  const FundRecord f = fund();
  EXPECT_DOUBLE_EQ(f.account.PositionProfit, 4000);
  EXPECT_DOUBLE_EQ(f.account.CurrMargin, 6200);
  EXPECT_DOUBLE_EQ(f.LongMargin, 6200);
  EXPECT_DOUBLE_EQ(f.account.ExchangeMargin, 6200);
  EXPECT_TRUE(qbtest::fundMatchesPositions(book));
  EXPECT_EQ(count(MSG_POSITION), 1);
  EXPECT_EQ(count(MSG_TRADING_ACCOUNT), 1);

  // The average price under MarginPriceType '3'.
  book.MarginPriceType = '3';
  book.revaluePositions("rv_a", 3100, 3050);
  EXPECT_DOUBLE_EQ(s->Margin, 0.1 * 3050 * 10 * 2);
  EXPECT_TRUE(qbtest::fundMatchesPositions(book));
}

TEST_F(Revaluation, AtTheSettlementPriceOnlyProfitsMove) {
  book.MarginPriceType = '1';
  PositionSide* s = side("rv_a", '1', 2, 2, 3000, 2900);
  pushDepth("rv_a", 2950, 2900);
  book.revaluePositions("rv_a", 2950, 2950);
  EXPECT_DOUBLE_EQ(s->PositionProfit, (3000 - 2950) * 10 * 2);
  EXPECT_EQ(s->Margin, 0);
  EXPECT_EQ(fund().account.CurrMargin, 0);
  EXPECT_TRUE(qbtest::fundMatchesPositions(book));
}

TEST_F(Revaluation, ASideWithoutVolumeOnlyTakesTheLastPrice) {
  book.MarginPriceType = '2';
  PositionSide* s = side("rv_a", '0', 0, 0, 3000, 2900);
  pushDepth("rv_a", 3100, 2900);
  book.revaluePositions("rv_a", 3100, 3100);
  EXPECT_EQ(s->LastPrice, 3100);
  EXPECT_EQ(s->PositionProfit, 0);
  EXPECT_EQ(count(MSG_POSITION), 0);
  EXPECT_EQ(count(MSG_TRADING_ACCOUNT), 1);
  posted.clear();
  book.revaluePositions("rv_none", 3100, 3100);  // nothing held: nothing posted
  EXPECT_TRUE(posted.empty());
}

// Under the larger-side rule the fund carries the larger side, and the
// margin orders add above it is frozen: a revaluation that moves the
// larger side moves that frozen part as every other path does.
TEST_F(Revaluation, TheLargerSideRuleMovesTheFrozenMarginToo) {
  book.MarginPriceType = '2';
  double oldExtra, newExtra;
  book.brokerMarginSides.changeOrderMargin("rvl", '1', oldExtra, newExtra, 0, 500);  // a short order of 500
  {
    std::lock_guard<std::mutex> lock(book.fundMutex);
    book.fundBook.fund.account.FrozenMargin = newExtra;
    book.fundBook.fund.account.FrozenCash = newExtra;
  }
  ASSERT_EQ(newExtra, 500);
  PositionSide* s = side("rv_l", '0', 1, 1, 3000, 2900, '1', "rvl");
  pushDepth("rv_l", 3000, 2900);
  book.revaluePositions("rv_l", 3000, 3000);
  EXPECT_DOUBLE_EQ(s->Margin, 3000);
  const FundRecord f = fund();
  EXPECT_DOUBLE_EQ(f.account.CurrMargin, 3000);       // the larger side
  EXPECT_DOUBLE_EQ(f.account.FrozenMargin, 0);        // the order adds nothing above it now
  EXPECT_DOUBLE_EQ(f.account.FrozenCash, 0);
  EXPECT_TRUE(qbtest::fundMatchesPositions(book));
}

// The dispatch thread revalues while the book thread re-margins the same
// sides on a rate change: both change them under positionsMutex, so the
// fund's running totals stay the sums over the sides.
TEST_F(Revaluation, ConcurrentRevaluationAndRateChangesKeepTheFundEqualToTheSides) {
  book.MarginPriceType = '2';
  side("rv_a", '0', 5, 3, 3000, 2900);
  side("rv_a", '1', 4, 1, 3050, 2900);
  std::atomic<bool> stop{false};
  std::thread dispatch([&] {
    for (int i = 0; !stop; ++i) {
      const double price = 3000 + i % 50;
      pushDepth("rv_a", price, 2900);
      book.revaluePositions("rv_a", price, price - 10);
    }
  });
  for (int i = 0; i < 300; ++i) {
    CThostFtdcInstrumentMarginRateField r{};
    platform::copyText(r.InstrumentID, "rv_a");
    r.HedgeFlag = '1';
    r.LongMarginRatioByMoney = 0.1 + (i % 7) * 0.01;
    r.ShortMarginRatioByMoney = 0.12 + (i % 5) * 0.01;
    book.queueBookEvent(BOOK_MARGIN_RATE, copyBookPayload(r));
    book.processBookEvents();
  }
  stop = true;
  dispatch.join();
  EXPECT_TRUE(qbtest::fundMatchesPositions(book));
}

}  // namespace
