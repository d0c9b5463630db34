/*
 * Checks which records a series accepts, how it numbers trading time, when reading past its newest
 * bar asks the host for data, and how the store shares series. Requests travel from GetBar through
 * the callback registered in the store to Record, which appends them to the global gRequests. That
 * list is shared between tests, so HostCallback empties it on construction and takes the callback
 * out of the store on destruction.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "chart/series/series_store.h"
#include "chart/types/period_unit.h"
#include "chart_time.h"
#include "local_zone.h"

namespace {

using namespace charttest;

struct Request {
  std::string code;
  int unit;
  int64_t time;
  int count;
  int direction;
};

std::vector<Request> gRequests;

void Record(const char* code, int unit, int64_t time, int count, int direction) {
  gRequests.push_back(Request{code, unit, time, count, direction});
}

// Installs the host variable in the store for one test.
class HostCallback {
 public:
  explicit HostCallback(QBDataRequestCallback f) : function(f) {
    gRequests.clear();
    // The store gets the address of the member, not the function itself, so a test can change
    // function later and the store sees it. The destructor must unregister it, or the store would
    // keep a pointer into a dead object.
    GetSeriesStore().SetCallback(&function);
  }
  ~HostCallback() { GetSeriesStore().SetCallback(nullptr); }
  QBDataRequestCallback function;
};

const char* kDay = "09:00-11:30,13:30-15:00";

struct BoundCase {
  int64_t time;
  int64_t tradingDay;
  bool kept;
};

class Bounds : public ::testing::TestWithParam<BoundCase> {};

// A dropped record is not an error: the merge returns true either way and the size tells whether
// it was kept. A day series takes records without sessions, so the bounds alone decide here.
void CheckBounds(const BoundCase& c) {
  CQBMarketSeries s("b", UNIT_DAY, nullptr);
  QBMarketData r = Rec(c.time, 1.0, 1, c.tradingDay);
  int first = 0;
  EXPECT_TRUE(s.MergeMarketData(&r, 1, &first));
  EXPECT_EQ(s.Size(), c.kept ? 1 : 0);
}

TEST_P(Bounds, BothStampsInside1980To2050) { CheckBounds(GetParam()); }

TEST_P(Bounds, WestOfUtcPlus8) {
  qbtest::ScopedLocalZone zone(qbtest::kWestZone);
  CheckBounds(GetParam());
}

// Both limits are inclusive: 315504000 and 2524579200 are kept, one second outside is dropped.
// Some rows pair a good time with a bad trading day or the reverse, since one bad stamp is enough
// to drop the record.
INSTANTIATE_TEST_SUITE_P(Table, Bounds,
                         ::testing::Values(BoundCase{315504000 - 1, 315504000, false},
                                           BoundCase{315504000, 315504000, true},
                                           BoundCase{2524579200LL, 2524579200LL, true},
                                           BoundCase{2524579200LL, 2524579201LL, false},
                                           BoundCase{2524579201LL, 2524579200LL, false},
                                           BoundCase{-1, 315504000, false},
                                           BoundCase{INT64_MAX, INT64_MIN, false}));

TEST(MarketSeries, MinuteWithoutSessionsRefusesInRangeRecords) {
  CQBMarketSeries s("m", UNIT_MINUTE, nullptr);
  bool ok = true;
  Feed(s, {Rec(Cst(2017, 3, 10, 9, 30))}, &ok);
  EXPECT_FALSE(ok);
  // These stamps lie before 1980 and are dropped first, so nothing is left that would need
  // sessions and the merge succeeds.
  Feed(s, {Rec(100), Rec(200)}, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(s.Size(), 0);
}

TEST(MarketSeries, OutOfSessionRecordsAreDropped) {
  CQBMarketSeries s("m", UNIT_HOUR, nullptr);
  ASSERT_TRUE(s.SetOpenCloseTime(kDay, "SHFE"));
  // A session's end is exclusive: 15:00 is out, while 14:59:59 further down is in.
  Feed(s, {Rec(Cst(2017, 3, 10, 15, 0)), Rec(Cst(2017, 3, 10, 12, 0))});
  EXPECT_EQ(s.Size(), 0);
  // the trading-day stamp must lie inside a session as well
  Feed(s, {Rec(Cst(2017, 3, 10, 9, 30), 1, 1, Cst(2017, 3, 10, 0, 0))});
  EXPECT_EQ(s.Size(), 0);
  Feed(s, {Rec(Cst(2017, 3, 10, 14, 59, 59))});
  EXPECT_EQ(s.Size(), 1);
}

TEST(MarketSeries, NullAndEmptyBatchesChangeNothing) {
  CQBMarketSeries s("m", UNIT_DAY, nullptr);
  // The 7 is a marker: a batch with nothing in it must leave the output index alone. A null output
  // pointer is accepted as well.
  int first = 7;
  EXPECT_TRUE(s.MergeMarketData(nullptr, 5, &first));
  QBMarketData r = Rec(Cst(2017, 3, 10, 10));
  EXPECT_TRUE(s.MergeMarketData(&r, 0, &first));
  EXPECT_TRUE(s.MergeMarketData(&r, -3, nullptr));
  EXPECT_EQ(first, 7);
  EXPECT_EQ(s.Size(), 0);
}

TEST(MarketSeries, UnitsWithoutARuleKeepNothing) {
  for (int unit : {static_cast<int>(UNIT_NONE), 9, -1}) {
    CQBMarketSeries s("n", unit, nullptr);
    s.SetOpenCloseTime(kDay, "");
    Feed(s, {Rec(Cst(2017, 3, 10, 10))});
    EXPECT_EQ(s.Size(), 0) << unit;
  }
}

struct OrdinalCase {
  int h, m, s;
  int unit;
  int ordinal;
};

class Ordinal : public ::testing::TestWithParam<OrdinalCase> {};

TEST_P(Ordinal, CountsTradingTime) {
  CQBMarketSeries s("o", UNIT_MINUTE, nullptr);
  ASSERT_TRUE(s.SetOpenCloseTime(kDay, "SHFE"));
  const OrdinalCase& c = GetParam();
  // The ordinal is the trading minutes elapsed, divided by 60 for hours. 11:45 stays at the 150
  // minutes of the morning. 13:59 is 150 + 29 = 179 minutes, hour 2, while 14:00 is 180, hour 3.
  // Before the open the count is 0.
  EXPECT_EQ(s.IntradayOrdinal(Cst(2017, 3, 10, c.h, c.m, c.s), c.unit), c.ordinal);
}

INSTANTIATE_TEST_SUITE_P(Table, Ordinal,
                         ::testing::Values(OrdinalCase{9, 0, 59, UNIT_MINUTE, 0}, OrdinalCase{11, 45, 0, UNIT_MINUTE, 150},
                                           OrdinalCase{13, 31, 0, UNIT_MINUTE, 151}, OrdinalCase{13, 59, 0, UNIT_HOUR, 2},
                                           OrdinalCase{14, 0, 0, UNIT_HOUR, 3}, OrdinalCase{10, 6, 30, UNIT_MINUTE, 66},
                                           OrdinalCase{8, 0, 0, UNIT_MINUTE, 0}, OrdinalCase{10, 0, 0, UNIT_DAY, 0}));

TEST(Ordinal, NightSessionCountsFromTheEvening) {
  CQBMarketSeries s("o", UNIT_MINUTE, nullptr);
  ASSERT_TRUE(s.SetOpenCloseTime("21:00-23:00,09:00-10:15", "SHFE"));
  EXPECT_EQ(s.IntradayOrdinal(Cst(2017, 3, 9, 21, 1), UNIT_MINUTE), 1);
  EXPECT_EQ(s.IntradayOrdinal(Cst(2017, 3, 9, 22, 59, 59), UNIT_MINUTE), 119);
  // The night session's 120 minutes come first, so the morning open is minute 120 and not 0.
  EXPECT_EQ(s.IntradayOrdinal(Cst(2017, 3, 10, 9, 0), UNIT_MINUTE), 120);
  EXPECT_EQ(s.IntradayOrdinal(0, UNIT_MINUTE), 0);
}

// The ordinal's time of day is local: west of UTC+8, 22:30 at UTC+8 is
// 09:30 local (EST) and 09:30 at UTC+8 is evening.
TEST(Ordinal, TimeOfDayIsLocalWestOfUtcPlus8) {
  qbtest::ScopedLocalZone zone(qbtest::kWestZone);
  CQBMarketSeries s("o", UNIT_MINUTE, nullptr);
  ASSERT_TRUE(s.SetOpenCloseTime(kDay, "SHFE"));
  EXPECT_EQ(s.IntradayOrdinal(Cst(2017, 3, 10, 22, 30), UNIT_MINUTE), 30);
  // 03:59 at UTC+8 is 14:59 local on the day before: 150 + 89 = 239 minutes, hour 3.
  EXPECT_EQ(s.IntradayOrdinal(Cst(2017, 3, 11, 3, 59), UNIT_HOUR), 3);
  EXPECT_EQ(s.IntradayOrdinal(Cst(2017, 3, 10, 9, 30), UNIT_MINUTE), 0);
}

// A series with one bar at 10:05 and a fake owner.
class NewerRequest : public ::testing::Test {
 protected:
  NewerRequest() : series("IF1703", UNIT_MINUTE, &owner), host(Record) {
    series.SetOpenCloseTime(kDay, "");
    Feed(series, {Rec(Cst(2017, 3, 10, 10, 5))});
  }
  // Declaration order matters: members die in reverse, so the callback is removed first and the
  // owner outlives the series that points to it.
  FakeOwner owner;
  CQBMarketSeries series;
  HostCallback host;
};

TEST_F(NewerRequest, PastTheNewestBarAsksOncePerBlock) {
  owner.period = 5;
  EXPECT_EQ(series.GetBar(1), nullptr);
  ASSERT_EQ(gRequests.size(), 1u);
  EXPECT_EQ(gRequests[0].code, "IF1703");
  EXPECT_EQ(gRequests[0].unit, UNIT_MINUTE);
  EXPECT_EQ(gRequests[0].time, Cst(2017, 3, 10, 10, 5));
  EXPECT_EQ(gRequests[0].count, 1000);
  EXPECT_EQ(gRequests[0].direction, REQUEST_NEWER);
  // The request covers indices 1 to 1000. Reads up to 1000 wait for that block, and 1001 is the
  // first that asks again.
  EXPECT_EQ(series.GetLastRequestedIndex(), 1000);
  EXPECT_EQ(series.GetBar(1000), nullptr);
  EXPECT_EQ(gRequests.size(), 1u);
  EXPECT_EQ(series.GetBar(1001), nullptr);
  EXPECT_EQ(gRequests.size(), 2u);
}

TEST_F(NewerRequest, CountCoversTheMissingBars) {
  EXPECT_EQ(series.GetBar(500), nullptr);
  ASSERT_EQ(gRequests.size(), 1u);
  EXPECT_EQ(gRequests[0].count, 500);
}

TEST_F(NewerRequest, HugePeriodIsClamped) {
  owner.period = INT_MAX;
  EXPECT_EQ(series.GetBar(1), nullptr);
  ASSERT_EQ(gRequests.size(), 1u);
  // The block for this period would not fit an int, so the count and the last requested index stop
  // at INT_MAX, and the read at INT_MAX below sends nothing.
  EXPECT_EQ(gRequests[0].count, INT_MAX);
  EXPECT_EQ(series.GetLastRequestedIndex(), INT_MAX);
  EXPECT_EQ(series.GetBar(INT_MAX), nullptr);
  EXPECT_EQ(gRequests.size(), 1u);
}

TEST_F(NewerRequest, BeforeTheOldestBarAsksNothing) {
  EXPECT_EQ(series.GetBar(-1), nullptr);
  EXPECT_EQ(series.GetBar(INT_MIN), nullptr);
  EXPECT_TRUE(gRequests.empty());
  EXPECT_NE(series.GetBar(0), nullptr);
}

TEST_F(NewerRequest, NoRequestWithoutCallbackOrBars) {
  owner.callback = false;
  // A refusal by the owner leaves the throttle where it was. The block is then counted from index
  // 2, and its 200 bars end at the 201 checked below.
  EXPECT_EQ(series.GetBar(1), nullptr);
  owner.callback = true;
  host.function = nullptr;  // the host cleared its variable
  EXPECT_EQ(series.GetBar(2), nullptr);
  EXPECT_TRUE(gRequests.empty());
  // the throttle moves on even when no function was called
  EXPECT_EQ(series.GetLastRequestedIndex(), 201);
  CQBMarketSeries empty("e", UNIT_MINUTE, &owner);
  // The callback works again, so what holds requests back now is the missing bar in one series and
  // the missing owner in the other.
  host.function = Record;
  EXPECT_EQ(empty.GetBar(0), nullptr);
  CQBMarketSeries orphan("o", UNIT_MINUTE, nullptr);
  orphan.SetOpenCloseTime(kDay, "");
  Feed(orphan, {Rec(Cst(2017, 3, 10, 10, 5))});
  EXPECT_EQ(orphan.GetBar(1), nullptr);
  EXPECT_TRUE(gRequests.empty());
}

TEST(SeriesStore, OneSeriesPerCodeAndUnit) {
  CQBSeriesStore& store = GetSeriesStore();
  FakeOwner a, b;
  CQBMarketSeries* m = store.FindOrCreateSeries("store-x", UNIT_MINUTE, &a);
  EXPECT_EQ(store.FindOrCreateSeries("store-x", UNIT_MINUTE, &b), m);
  // The first caller stays the owner; asking for an existing series with &b does not change it.
  EXPECT_EQ(m->GetOwner(), &a);
  EXPECT_NE(store.FindOrCreateSeries("store-x", UNIT_DAY, &b), m);
  EXPECT_NE(store.FindOrCreateSeries("STORE-X", UNIT_MINUTE, &b), m);
  EXPECT_EQ(store.FindOrCreateSeries("store-x", 9, &b), m);  // other units share the minute map
  EXPECT_EQ(store.FindOrCreateSeries("store-x", -4, &b), m);
  EXPECT_EQ(store.FindOrCreateSeries(nullptr, UNIT_MINUTE, &b), nullptr);
  store.ReplaceOwner(&a, [&](const CQBMarketSeries&) -> IQBSeriesOwner* { return &b; });
  EXPECT_EQ(m->GetOwner(), &b);
  // Both owners are locals while the store lives on, so the series must let go of them before the
  // test ends.
  store.ReplaceOwner(&b, [](const CQBMarketSeries&) -> IQBSeriesOwner* { return nullptr; });
  EXPECT_EQ(m->GetOwner(), nullptr);
}

}  // namespace
