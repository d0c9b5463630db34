/*
 * Checks the margin, commission, exchange margin and profit calculations of CTradeCalculate
 * against amounts worked out by hand. The reference records are loaded once for the suite into
 * process-wide books, while each test gets a new CTradeCalculate whose login name equals the
 * section of the rates. Most checks run through tables of cases that also cover the failing
 * lookups. The last test stands apart: it runs a writer thread against a reading loop on one
 * instrument's ratios.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "books/market_prices.h"
#include "books/trade_calculate.h"
#include "calculation_records.h"

namespace {

using calctest::instrument;
// These two wrappers fix the section to "calc", the same string that SetUp passes to
// setLoginIdentity. Change one and the other must follow.
void marginRate(const char* id, char hedge, double longMoney, double longVolume, double shortMoney = 0,
                double shortVolume = 0) {
  calctest::marginRate("calc", id, hedge, longMoney, longVolume, shortMoney, shortVolume);
}
void commissionRate(const char* id, double openMoney, double openVolume, double closeMoney, double closeVolume,
                    double todayMoney, double todayVolume) {
  calctest::commissionRate("calc", id, openMoney, openVolume, closeMoney, closeVolume, todayMoney, todayVolume);
}

class Calculators : public ::testing::Test {
 protected:
  // The gaps are deliberate, because the failing rows depend on them: cl_c has no margin rate,
  // cl_m has no commission rate, and cl_arb has rates for flags '2' and '3' but none for '1'.
  // Adding a record here can turn an expected failure into a success.
  static void SetUpTestSuite() {
    instrument("cl_m", 10, 10, 0.07, 0.09);
    marginRate("cl_m", '1', 0.1, 5, 0.2, 7);
    instrument("cl_c", 1, 10);
    commissionRate("cl_c", 0.0001, 3, 0.0002, 4, 0.0003, 5);
    instrument("cl_vm0", 10, 0);
    marginRate("cl_vm0", '1', 0.1, 5);
    commissionRate("cl_vm0", 0.0001, 3, 0, 0, 0, 0);
    instrument("cl_arb", 10, 10);
    marginRate("cl_arb", '2', 0.3, 0);
    marginRate("cl_arb", '3', 0.4, 0);
  }
  void SetUp() override { book.setLoginIdentity("calc", "9999"); }
  CTradeCalculate book;
};

// The margin is checked on failing rows too, where it has to be 0.
struct MarginCase {
  const char* id;
  char hedge;
  char direction;
  double price, volume;
  bool ok;
  double margin;
};

TEST_F(Calculators, MarginFromTheAccountRates) {
  // In the cl_arb rows the '3' rate gives 0.4 x 100 x 10 = 400 and the '2' rate would give 300, so
  // the amount shows which rate was taken.
  const MarginCase cases[] = {
      {"cl_m", '1', '0', 3000, 2, true, 6010},            // (10 x 5 / 10 + 0.1 x 3000 x 10) x 2
      {"cl_m", '1', '1', 3000, 2, true, 12014},           // short pair: (7 + 6000) x 2
      {"cl_m", '3', '0', 3000, 2, true, 6010},            // hedge without rates: speculation stands in
      {"cl_m", '2', '0', 3000, 1, true, 3005},            // arbitrage: speculation first
      {"cl_arb", '1', '0', 100, 1, true, 400},            // speculation: hedge before arbitrage
      {"cl_arb", '3', '0', 100, 1, true, 400},            // its own
      {"cl_m", '0', '0', 3000, 2, true, 0},               // other flags: no ratios, success
      {"cl_m", '1', '5', 3000, 2, false, 0},              // no such direction
      {"cl_c", '1', '0', 3000, 2, false, 0},              // no margin rate
      {"cl_none", '1', '0', 3000, 2, false, 0},           // unknown instrument
      {"cl_vm0", '1', '0', 3000, 2, true, 6000},          // no VolumeMultiple: no by-volume part
  };
  for (const MarginCase& c : cases) {
    // Starts at -1 so that an expected 0 proves the call wrote its output.
    double margin = -1;
    EXPECT_EQ(book.calcMargin(c.hedge, c.direction, c.id, margin, c.price, c.volume), c.ok)
        << c.id << " " << c.hedge << c.direction;
    EXPECT_DOUBLE_EQ(margin, c.margin) << c.id << " " << c.hedge << c.direction;
  }
  double margin = -1;
  EXPECT_FALSE(book.calcMargin('1', '0', nullptr, margin, 1, 1));
  EXPECT_EQ(margin, 0);
}

struct CommissionCase {
  const char* id;
  char offset;
  double price, volume;
  bool ok;
  double commission;
};

TEST_F(Calculators, CommissionByOffsetFlag) {
  // The close pair gives 1 x 4 / 10 + 0.0002 x 5000 x 1 = 1.4 a lot, and the close-today pair 0.5
  // + 1.5 = 2.0.
  const CommissionCase cases[] = {
      {"cl_c", '0', 5000, 4, true, 3.2},    // (1 x 3 / 10 + 0.0001 x 5000 x 1) x 4
      {"cl_c", '1', 5000, 1, true, 1.4},    // close pair
      {"cl_c", '2', 5000, 1, true, 1.4},
      {"cl_c", '4', 5000, 1, true, 1.4},
      {"cl_c", '3', 5000, 1, true, 2.0},    // close-today pair
      {"cl_c", '5', 5000, 4, false, 0},     // no pair
      {"cl_m", '0', 5000, 4, false, 0},     // no commission rate
      {"cl_none", '0', 5000, 4, false, 0},  // unknown instrument
      {"cl_vm0", '0', 1000, 2, true, 2},    // no VolumeMultiple: money part only
  };
  for (const CommissionCase& c : cases) {
    double commission = -1;
    EXPECT_EQ(book.calcCommission(c.offset, c.id, commission, c.price, c.volume), c.ok) << c.id << c.offset;
    EXPECT_NEAR(commission, c.commission, 1e-9) << c.id << c.offset;
  }
}

TEST_F(Calculators, ExchangeMarginFromTheInstrumentRatios) {
  double margin = -1;
  // The instrument's own ratios count here, not the account's 0.1 and 0.2, and there is no
  // by-volume part: 4200 long and 5400 short.
  EXPECT_TRUE(book.calcExchangeMargin('0', "cl_m", margin, 3000, 2));
  EXPECT_DOUBLE_EQ(margin, 3000 * 2 * 10 * 0.07);
  EXPECT_TRUE(book.calcExchangeMargin('1', "cl_m", margin, 3000, 2));
  EXPECT_DOUBLE_EQ(margin, 3000 * 2 * 10 * 0.09);
  EXPECT_FALSE(book.calcExchangeMargin('0', "cl_none", margin, 3000, 2));
  EXPECT_EQ(margin, 0);
}

TEST_F(Calculators, TradeCommissionSplitsCloseVolumeIntoTodayAndHistory) {
  TradeRecord open{};
  platform::copyText(open.trade.InstrumentID, "cl_c");
  open.trade.OffsetFlag = '0';
  open.trade.Price = 5000;
  open.trade.Volume = 4;
  ASSERT_TRUE(book.calcTradeCommission(&open));
  EXPECT_NEAR(open.Commission, 3.2, 1e-9);

  // The copy brings along the commission of 3.2. The expected 6.2 therefore also shows that the
  // call replaces the old amount instead of adding to it.
  TradeRecord close = open;
  close.trade.OffsetFlag = '1';
  close.TodayVolume = 1;
  close.HistoryVolume = 3;
  ASSERT_TRUE(book.calcTradeCommission(&close));
  EXPECT_NEAR(close.Commission, 2.0 + 3 * 1.4, 1e-9);
  EXPECT_FALSE(book.calcTradeCommission(nullptr));
}

TEST_F(Calculators, ProfitAgainstTheStoredLastPrice) {
  // Has an instrument of its own, since a pushed price stays in the process-wide store and cl_m
  // must remain without one.
  instrument("cl_p", 10, 10);
  calctest::pushDepth("cl_p", 3100, 3000, 0, 2000, 4000);
  double profit = -1;
  market_prices::setSessionPresent(false);
  EXPECT_FALSE(book.calcProfitAtStorePrice('0', "cl_p", profit, 3000, 2));  // no market-data session
  market_prices::setSessionPresent(true);
  EXPECT_TRUE(book.calcProfitAtStorePrice('0', "cl_p", profit, 3000, 2));
  // (3100 - 3000) x 2 lots x 10; the short side gets the same amount with the sign turned.
  EXPECT_DOUBLE_EQ(profit, 2000);
  EXPECT_TRUE(book.calcProfitAtStorePrice('1', "cl_p", profit, 3000, 2));
  EXPECT_DOUBLE_EQ(profit, -2000);
  EXPECT_FALSE(book.calcProfitAtStorePrice('2', "cl_p", profit, 3000, 2));
  EXPECT_FALSE(book.calcProfitAtStorePrice('0', "cl_m", profit, 3000, 2));  // no pushed record
  EXPECT_FALSE(book.calcProfitAtStorePrice('0', "", profit, 3000, 2));
  EXPECT_EQ(profit, 0);
  market_prices::setSessionPresent(false);
}

}  // namespace

namespace {

// The exchange-margin answer changes an instrument's ratios in place while
// the margin calculations read them on other threads: a reader gets both
// ratios of one answer, never one of each.
TEST(InstrumentMarginRatios, ReadersNeverSeeHalfAnUpdate) {
  // Both ratios start equal and the writer stores equal pairs, so two different values in one read
  // can only come from two updates.
  calctest::instrument("cl_ratio", 10, 10, 0.1, 0.1);
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    for (int i = 0; !stop; ++i) {
      const double r = i % 2 == 0 ? 0.1 : 0.2;
      getDataInstrument().setMarginRatios("cl_ratio", r, r);
    }
  });
  for (int i = 0; i < 20000; ++i) {
    double longRatio = 0, shortRatio = 0;
    ASSERT_TRUE(getDataInstrument().getMarginRatios("cl_ratio", longRatio, shortRatio));
    ASSERT_EQ(longRatio, shortRatio);
  }
  // Must come before the join, as the writer loops until it sees the flag.
  stop = true;
  writer.join();
}

}  // namespace
