/*
 * Checks the price readers that work on the process-wide market data store. A test pushes a depth
 * record, stores an instrument where tick size matters, and then asks by id. Nothing is reset
 * between tests, so ids are kept distinct, and pushing an id again replaces its earlier prices.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "books/market_data_store.h"
#include "books/market_prices.h"
#include "market_data_test_records.h"

namespace {

void push(const CThostFtdcDepthMarketDataField& d) { getMarketDataStore().storePushedMarketData(&d); }

TEST(MarketPrices, SimpleReadersAnswerFromThePushedBook) {
  CThostFtdcDepthMarketDataField d = depthOf("mp_simple1", 3600);
  // DBL_MAX is how a CTP record says a price is absent. The reader then returns false and sets the
  // output to 0.
  d.AskPrice1 = DBL_MAX;  // no value
  push(d);
  double out = -1;
  EXPECT_TRUE(market_prices::getBidPrice("mp_simple1", &out));
  EXPECT_DOUBLE_EQ(out, 3599);
  EXPECT_FALSE(market_prices::getAskPrice("mp_simple1", &out));
  EXPECT_DOUBLE_EQ(out, 0);
  EXPECT_TRUE(market_prices::getLastPrice("mp_simple1", &out));
  EXPECT_DOUBLE_EQ(out, 3600);
  EXPECT_TRUE(market_prices::getPreSettlementPrice("mp_simple1", &out));
  EXPECT_DOUBLE_EQ(out, 3500);
  out = -1;
  EXPECT_FALSE(market_prices::getLastPrice("mp_absent", &out));
  EXPECT_DOUBLE_EQ(out, 0);
  EXPECT_FALSE(market_prices::getLastPrice("", &out));
  EXPECT_FALSE(market_prices::getLastPrice(nullptr, nullptr));
}

TEST(MarketPrices, AggressivePricesByExchange) {
  knowInstrument("mp_sh1", "SHFE", 10, 1);
  knowInstrument("mp_es1", "CME", 50, 0.25, "ES");
  knowInstrument("mp_ot1", "CME", 50, 0.5);
  // Buying takes the ask plus 40 ticks, or 20 for product "ES", and stops one tick inside the
  // upper limit; selling mirrors this from the bid. With a tick of 0.25, 2500 + 5 = 2505 stands
  // under a limit of 9000, but a limit of 2503 brings it to 2502.75. A limit of 0 counts as none,
  // hence 3601 + 40 = 3641.
  struct Case {
    const char* id;
    double ask, bid, upper, lower;
    double buy, sell;
  } cases[] = {
      {"mp_sh1", 3601, 3599, 4000, 3000, 3999, 3001},   // a tick inside the limits
      {"mp_sh1", 3601, 3599, 0, 0, 3641, 3559},         // no limits: 40 ticks
      {"mp_es1", 2500, 2499, 9000, 1000, 2505, 2494},   // "ES": 20 ticks
      {"mp_es1", 2500, 2499, 2503, 2497, 2502.75, 2497.25},  // beyond the limits
      {"mp_ot1", 100, 99, 1e300, 1.0, 120, 79},         // a 1e300 limit is still a limit
  };
  for (const Case& c : cases) {
    CThostFtdcDepthMarketDataField d = depthOf(c.id, 0);
    d.AskPrice1 = c.ask;
    d.BidPrice1 = c.bid;
    d.UpperLimitPrice = c.upper;
    d.LowerLimitPrice = c.lower;
    push(d);
    double buy = 0;
    double sell = 0;
    ASSERT_TRUE(market_prices::getMarketBuyPrice(c.id, &buy)) << c.id;
    ASSERT_TRUE(market_prices::getMarketSellPrice(c.id, &sell)) << c.id;
    EXPECT_DOUBLE_EQ(buy, c.buy) << c.id << " " << c.upper;
    EXPECT_DOUBLE_EQ(sell, c.sell) << c.id << " " << c.lower;
  }
  push(depthOf("mp_unknown1", 3600));
  double out = -1;
  EXPECT_FALSE(market_prices::getMarketBuyPrice("mp_unknown1", &out));  // not in the instrument book
  EXPECT_DOUBLE_EQ(out, 0);
  // The opposite gap: the instrument is known, but no prices were pushed.
  knowInstrument("mp_norecord1", "SHFE", 10);
  EXPECT_FALSE(market_prices::getMarketSellPrice("mp_norecord1", &out));
}

TEST(MarketPrices, LimitTests) {
  // Besides a last price on the limit, an empty side of the book counts: no ask volume means upper
  // limit, no bid price means lower limit. With both limits 0 neither holds, even though mp_lim6
  // has no quotes at all.
  struct Case {
    const char* id;
    double last, upper, lower;
    int askVolume, bidVolume;
    double ask, bid;
    bool atUpper, atLower;
  } cases[] = {
      {"mp_lim1", 4000, 4000, 3000, 5, 5, 4001, 3999, true, false},
      {"mp_lim2", 3000, 4000, 3000, 5, 5, 3001, 2999, false, true},
      {"mp_lim3", 3500, 4000, 3000, 0, 5, 3501, 3499, true, false},   // nothing offered
      {"mp_lim4", 3500, 4000, 3000, 5, 5, 3501, 0, false, true},      // no bid price
      {"mp_lim5", 3500, 4000, 3000, 5, 5, 3501, 3499, false, false},
      {"mp_lim6", 0, 0, 0, 0, 0, 0, 0, false, false},                 // no limits
  };
  for (const Case& c : cases) {
    CThostFtdcDepthMarketDataField d = depthOf(c.id, c.last);
    d.UpperLimitPrice = c.upper;
    d.LowerLimitPrice = c.lower;
    // Equal to the last price, so that mp_lim6 keeps 0 even where the store falls back to the
    // pre-settlement price.
    d.PreSettlementPrice = c.last;
    d.AskVolume1 = c.askVolume;
    d.BidVolume1 = c.bidVolume;
    d.AskPrice1 = c.ask;
    d.BidPrice1 = c.bid;
    push(d);
    EXPECT_EQ(market_prices::isAtUpperLimit(c.id), c.atUpper) << c.id;
    EXPECT_EQ(market_prices::isAtLowerLimit(c.id), c.atLower) << c.id;
  }
  // An empty or null id answers true, whereas an id without a record answers false.
  EXPECT_TRUE(market_prices::isAtUpperLimit(""));
  EXPECT_TRUE(market_prices::isAtLowerLimit(nullptr));
  EXPECT_FALSE(market_prices::isAtUpperLimit("mp_absent"));
}

}  // namespace
