/*
 * Checks how depth records are stored, corrected, queued and read back, and how a spread is priced
 * from its two legs. Pushed records go through price rules and a dispatch queue, while feed
 * records are kept apart from them and unchanged in price. The combination tests tie the two
 * together: a leg's feed record is stored, copied out and handed to the pricing, which writes the
 * spread into the combination's own entry. Instruments come from a process-wide book, so a test
 * that needs a volume multiple has to store its instrument before the push.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "books/combination_id.h"
#include "books/market_combination.h"
#include "books/market_data_store.h"
#include "market_data_test_records.h"

namespace {

// A split needs both the blank and the ampersand. Otherwise leg1 receives the whole id and leg2 is
// not touched, which is why leg2 starts as "keep" and is expected back unchanged.
TEST(CombinationId, SplitsAtTheBlankAndTheAmpersand) {
  struct Case {
    const char* id;
    bool combination;
    const char* leg1;
    const char* leg2;
  } cases[] = {
      {"SP j1801&j1805", true, "j1801", "j1805"},
      {"rb1805", false, "rb1805", "keep"},
      {"SP j1801", false, "SP j1801", "keep"},
      {"j1801&j1805", false, "j1801&j1805", "keep"},
      {"", false, "", "keep"},
  };
  for (const Case& c : cases) {
    char leg1[31] = "old";
    char leg2[31] = "keep";
    EXPECT_EQ(splitCombinationId(c.id, leg1, leg2), c.combination) << c.id;
    EXPECT_STREQ(leg1, c.leg1) << c.id;
    EXPECT_STREQ(leg2, c.leg2) << c.id;
  }
  char leg1[31];
  char leg2[31];
  // A null id still writes leg1: the buffer is uninitialised here, so the empty string must come
  // from the call.
  EXPECT_FALSE(splitCombinationId(nullptr, leg1, leg2));
  EXPECT_STREQ(leg1, "");
}

TEST(MarketDataStore, NewEntryCarriesItsLegsAndStaysAtOneAddress) {
  marketDataStore store;
  CThostFtdcDepthMarketDataField d = depthOf("SP j1801&j1805", 10);
  MarketDataRecord* entry = store.storeCombinationMarketData(&d);
  ASSERT_NE(entry, nullptr);
  EXPECT_STREQ(entry->leg1, "j1801");
  EXPECT_STREQ(entry->leg2, "j1805");
  CThostFtdcDepthMarketDataField plain = depthOf("rb1805", 3600);
  MarketDataRecord* rb = store.storePushedMarketData(&plain);
  EXPECT_STREQ(rb->leg1, "rb1805");
  EXPECT_STREQ(rb->leg2, "");
  // A second push of the same id updates the entry in place, so a pointer handed out earlier
  // remains valid and sees the new content.
  plain.LastPrice = 3601;
  EXPECT_EQ(store.storePushedMarketData(&plain), rb);
  EXPECT_EQ(store.findMarketData("rb1805"), rb);
  EXPECT_EQ(store.findMarketData("RB1805"), nullptr);  // case kept
  EXPECT_EQ(store.findFeedMarketData("rb1805"), nullptr);
  EXPECT_EQ(store.findMarketData(nullptr), nullptr);
  EXPECT_EQ(store.storePushedMarketData(nullptr), nullptr);
  EXPECT_EQ(store.storeFeedMarketData(nullptr), nullptr);
  EXPECT_EQ(store.storeCombinationMarketData(nullptr), nullptr);
}

TEST(MarketDataStore, IdFillingItsWholeFieldIsNotStored) {
  marketDataStore store;
  CThostFtdcDepthMarketDataField d = depthOf("x", 1);
  // An id without room for its terminator is refused, not cut short. The two lookups below confirm
  // that neither the first 30 characters nor the full 31 became a key.
  std::memset(d.InstrumentID, 'A', sizeof d.InstrumentID);  // no terminator
  EXPECT_EQ(store.storePushedMarketData(&d), nullptr);
  EXPECT_EQ(store.storeFeedMarketData(&d), nullptr);
  EXPECT_EQ(store.findMarketData(std::string(30, 'A').c_str()), nullptr);
  EXPECT_EQ(store.findMarketData(std::string(31, 'A').c_str()), nullptr);
}

// The price rules of pushed records, by table.
TEST(MarketDataStore, PushedPriceRules) {
  knowInstrument("st_cz1", "CZCE", 10);
  knowInstrument("st_sh1", "SHFE", 10);
  // A last price that is 0 or outside the limits is replaced by the pre-settlement price, 3500
  // from depthOf. The limits have a small tolerance: 0.00000005 above 4000 is kept, 0.0000002
  // above is not. A lower limit of 0 turns the test off, so 5000 stays despite the upper limit of
  // 4000. The average is divided by the volume multiple, 36000 / 10 = 3600, except for CZCE or an
  // unknown instrument.
  struct Case {
    const char* id;
    double last, lower, upper, average;
    double storedLast, storedAverage;
  } cases[] = {
      {"st_sh1", 3600, 3000, 4000, 36000, 3600, 3600},      // average per lot
      {"st_cz1", 3600, 3000, 4000, 36000, 3600, 36000},     // CZCE keeps its average
      {"st_none", 3600, 3000, 4000, 36000, 3600, 36000},    // unknown: no multiple
      {"st_sh1", 0, 3000, 4000, 0, 3500, 0},                // no last price
      {"st_sh1", 4000.0000002, 3000, 4000, 0, 3500, 0},     // above the upper limit
      {"st_sh1", 4000.00000005, 3000, 4000, 0, 4000.00000005, 0},
      {"st_sh1", 2999.9999999, 3000, 4000, 0, 3500, 0},     // below the lower limit
      {"st_sh1", 5000, 0, 4000, 0, 5000, 0},                // no lower limit: kept
  };
  for (const Case& c : cases) {
    // A fresh store per case keeps one row's entry from affecting the next, since several rows
    // share an id.
    marketDataStore store;
    CThostFtdcDepthMarketDataField d = depthOf(c.id, c.last);
    d.LowerLimitPrice = c.lower;
    d.UpperLimitPrice = c.upper;
    d.AveragePrice = c.average;
    const MarketDataRecord* r = store.storePushedMarketData(&d);
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r->depth.LastPrice, c.storedLast) << c.id << " " << c.last;
    EXPECT_DOUBLE_EQ(r->depth.AveragePrice, c.storedAverage) << c.id << " " << c.last;
  }
}

TEST(MarketDataStore, FeedRecordIsStoredUnchangedWithTheEntrysExchange) {
  marketDataStore store;
  CThostFtdcDepthMarketDataField d = depthOf("st_feed1", 0);
  // The incoming exchange is overwritten by the one the entry holds. This id was not put in the
  // instrument book, so the entry's exchange is empty and "SHFE" does not survive.
  platform::copyText(d.ExchangeID, "SHFE");
  d.AveragePrice = 100;
  const MarketDataRecord* r = store.storeFeedMarketData(&d);
  EXPECT_DOUBLE_EQ(r->depth.LastPrice, 0);
  EXPECT_DOUBLE_EQ(r->depth.AveragePrice, 100);
  EXPECT_STREQ(r->depth.ExchangeID, "");
  // The pushed lookup does not see feed entries, even under the same id.
  EXPECT_EQ(store.findMarketData("st_feed1"), nullptr);
}

TEST(MarketDataStore, PushedBeforeTheInstrumentIsKnownGetsItsMultipleLater) {
  marketDataStore store;
  CThostFtdcDepthMarketDataField d = depthOf("st_late1", 3600);
  d.AveragePrice = 36000;
  const MarketDataRecord* r = store.storePushedMarketData(&d);
  // A multiple of 0 marks an instrument not yet known, and the average is then stored as it came.
  // The next push looks the instrument up again and fills the same entry, so r shows 36000 / 10 =
  // 3600 without being fetched anew.
  EXPECT_EQ(r->VolumeMultiple, 0);
  EXPECT_DOUBLE_EQ(r->depth.AveragePrice, 36000);
  knowInstrument("st_late1", "DCE", 10);
  store.storePushedMarketData(&d);
  EXPECT_EQ(r->VolumeMultiple, 10);
  EXPECT_STREQ(r->ExchangeID, "DCE");
  EXPECT_DOUBLE_EQ(r->depth.AveragePrice, 3600);
}

// An entry joins the queue when it is new, or when its last price has moved and its volume is not
// 0, provided it is not waiting already. The queue holds the entry itself and not a copy, so
// several pushes before a pop collapse into one item with the latest prices.
TEST(MarketDataStore, DispatchQueueHoldsEachEntryOnce) {
  marketDataStore store;
  CThostFtdcDepthMarketDataField d = depthOf("st_q1", 3600, 0);
  MarketDataRecord* r = store.storePushedMarketData(&d);  // new: queued whatever its volume
  EXPECT_EQ(r->queued, 1);
  EXPECT_EQ(store.queuedCount(), 1u);
  d.LastPrice = 3601;
  d.Volume = 5;
  store.storePushedMarketData(&d);  // already queued
  EXPECT_EQ(store.queuedCount(), 1u);
  // Popping clears the queued flag, which lets a later push queue the entry again.
  EXPECT_EQ(store.popPushedMarketData(), r);
  EXPECT_EQ(r->queued, 0);
  EXPECT_EQ(store.popPushedMarketData(), nullptr);
  store.storePushedMarketData(&d);  // same last price
  EXPECT_EQ(store.queuedCount(), 0u);
  d.LastPrice = 3602;
  d.Volume = 0;
  store.storePushedMarketData(&d);  // moved, but not traded
  EXPECT_EQ(store.queuedCount(), 0u);
  d.LastPrice = 3603;
  d.Volume = 6;
  store.storePushedMarketData(&d);
  EXPECT_EQ(store.popPushedMarketData(), r);
  EXPECT_DOUBLE_EQ(r->depth.LastPrice, 3603);  // the worker sees the latest content
}

TEST(MarketDataStore, PriceBandAndLimitReaders) {
  marketDataStore store;
  CThostFtdcDepthMarketDataField d = depthOf("st_band1", 3600);
  store.storePushedMarketData(&d);
  // The band has the same kind of tolerance as the push rules: 0.00000005 beyond a limit is
  // inside, 0.001 beyond is outside.
  struct Case {
    double price;
    bool inside;
  } cases[] = {{4000.00000005, true}, {2999.99999995, true}, {4000.001, false}, {2999.999, false}, {3500, true}};
  for (const Case& c : cases) EXPECT_EQ(store.checkPriceInBand("st_band1", c.price), c.inside) << c.price;
  // Without a record there is no band to break, so the price passes. A lower limit of 0, as for
  // st_band2, likewise lets 1e9 through although the upper limit is 4000.
  EXPECT_TRUE(store.checkPriceInBand("st_absent", 1e9));
  d = depthOf("st_band2", 3600);
  d.LowerLimitPrice = 0;
  store.storePushedMarketData(&d);
  EXPECT_TRUE(store.checkPriceInBand("st_band2", 1e9));
  d = depthOf("st_band3", 3600);
  d.UpperLimitPrice = 1e15;
  store.storePushedMarketData(&d);
  EXPECT_TRUE(store.checkPriceInBand("st_band3", 1e9));
  EXPECT_DOUBLE_EQ(store.readUpperLimitPrice("st_band1"), 4000);
  EXPECT_DOUBLE_EQ(store.readLowerLimitPrice("st_band1"), 3000);
  EXPECT_DOUBLE_EQ(store.readPreSettlementPrice("st_band1"), 3500);
  // The readers return 0 for an unknown or null id, so a caller can't tell that from a stored 0.
  EXPECT_DOUBLE_EQ(store.readUpperLimitPrice("st_absent"), 0);
  EXPECT_DOUBLE_EQ(store.readPreSettlementPrice(nullptr), 0);
}

TEST(MarketDataStore, ConcurrentWritersNeverTearACopy) {
  marketDataStore store;
  std::vector<std::thread> writers;
  for (int w = 0; w < 3; ++w)
    writers.emplace_back([&store, w] {
      for (int i = 0; i < 2000; ++i) {
        // The marks 3100 to 3102 lie inside depthOf's limits of 3000 to 4000, so the price rules
        // leave the last price as written.
        CThostFtdcDepthMarketDataField d = depthOf("st_tear1", 3100 + w);
        // Every price field of one write carries the writer's mark.
        d.BidPrice1 = d.AskPrice1 = d.PreSettlementPrice = 3100 + w;
        d.Volume = w + 1;
        store.storePushedMarketData(&d);
      }
    });
  int torn = 0;
  for (int i = 0; i < 2000; ++i) {
    MarketDataRecord copy;
    // Until some writer has stored its first record there is nothing to copy, and the round is
    // skipped.
    if (!store.copyMarketData("st_tear1", &copy)) continue;
    const double mark = copy.depth.LastPrice;
    // Volume is w + 1 and the price 3100 + w, so a whole copy satisfies volume = price - 3099, for
    // example 2 with 3101. A mix of two writers' fields breaks one of these equalities.
    torn += copy.depth.BidPrice1 != mark || copy.depth.AskPrice1 != mark ||
            copy.depth.Volume != static_cast<int>(mark) - 3099;
  }
  // The threads use store by reference and must end before it is destroyed; destroying a
  // std::thread that was not joined would also end the program.
  for (auto& t : writers) t.join();
  EXPECT_EQ(torn, 0);
}

class Combinations : public ::testing::Test {
 protected:
  // Pricing works from a copy taken out of the store, not from the live entry, so the record must
  // be stored before it is copied.
  void feed(const char* id, double last) {
    CThostFtdcDepthMarketDataField d = depthOf(id, last);
    MarketDataRecord* r = store.storeFeedMarketData(&d);
    MarketDataRecord copy;
    store.copyFeedMarketData(id, &copy);
    combos.priceCombination(&copy);
    (void)r;
  }
  MarketDataRecord* combination(const char* id) {
    CThostFtdcDepthMarketDataField d{};
    platform::copyText(d.InstrumentID, id);
    return store.storeCombinationMarketData(&d);
  }
  // Members are constructed in order of declaration, and combos is built from store, so store has
  // to come first.
  marketDataStore store;
  marketCombination combos{store};
};

TEST_F(Combinations, LegPricesTheStoredCombinationFromTheFeed) {
  // Registration takes the id alone, so it may come before the record; the spread is priced once
  // both exist. First leg minus second: 3600 - 3500 = 100, then 3650 - 3500 = 150.
  combos.registerCombination("SP a1&b1");  // before the combination has a record
  MarketDataRecord* spread = combination("SP a1&b1");
  feed("a1", 3600);
  EXPECT_DOUBLE_EQ(spread->depth.LastPrice, 0);  // the other leg never traded
  feed("b1", 3500);
  EXPECT_DOUBLE_EQ(spread->depth.LastPrice, 100);
  feed("a1", 3650);
  EXPECT_DOUBLE_EQ(spread->depth.LastPrice, 150);
  std::vector<MarketDataRecord*> list;
  EXPECT_TRUE(combos.listCombinationsOfLeg("b1", &list));
  EXPECT_EQ(list, std::vector<MarketDataRecord*>{spread});
}

TEST_F(Combinations, ALegWithoutATradedPriceLeavesTheSpreadAlone) {
  MarketDataRecord* spread = combination("SP c1&d1");
  combos.registerCombination("SP c1&d1");
  feed("c1", 3600);
  feed("d1", 3500);
  ASSERT_DOUBLE_EQ(spread->depth.LastPrice, 100);
  feed("d1", 0);  // no value from the feed reads 0
  EXPECT_DOUBLE_EQ(spread->depth.LastPrice, 100);

  MarketDataRecord copy;
  store.copyPushedEntry(spread, &copy);
  copy.depth.LastPrice = 7;
  // Given the combination's own record, pricing works on the copy passed in. The feed's d1 is
  // still 0, so the 7 stays; after d1 trades at 3400 the result is 3600 - 3400 = 200.
  combos.priceCombination(&copy);  // the combination's own record: legs c1 and d1
  EXPECT_DOUBLE_EQ(copy.depth.LastPrice, 7);
  feed("d1", 3400);
  store.copyPushedEntry(spread, &copy);
  combos.priceCombination(&copy);
  EXPECT_DOUBLE_EQ(copy.depth.LastPrice, 200);
}

TEST_F(Combinations, UnregisteredCombinationIsNoLongerPriced) {
  MarketDataRecord* spread = combination("SP e1&f1");
  combos.registerCombination("SP e1&f1");
  combos.unregisterCombination("SP e1&f1");
  feed("e1", 10);
  feed("f1", 4);
  EXPECT_DOUBLE_EQ(spread->depth.LastPrice, 0);
  // The list starts filled to show that the call clears it when the leg has no combinations.
  std::vector<MarketDataRecord*> list{spread};
  EXPECT_TRUE(combos.listCombinationsOfLeg("e1", &list));
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(combos.listCombinationsOfLeg(nullptr, &list));
  EXPECT_FALSE(combos.addLegCombination(nullptr, "SP e1&f1"));
  EXPECT_FALSE(combos.removeLegCombination("e1", nullptr));
  // Removing a pair that was never added still succeeds; false is the answer to null arguments.
  EXPECT_TRUE(combos.removeLegCombination("zz", "SP e1&f1"));
  combos.registerCombination("plain");  // no combination: ignored
  EXPECT_TRUE(combos.listCombinationsOfLeg("plain", &list));
  EXPECT_TRUE(list.empty());
}

}  // namespace
