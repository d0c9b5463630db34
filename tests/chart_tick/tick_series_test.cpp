// The shared minute series: trading minutes, batches, the latest minute,
// gaps and new days.
#include <gtest/gtest.h>

#include <vector>

#include "chart/tick/tick_series.h"
#include "chart/tick/tick_series_registry.h"
#include "local_zone.h"
#include "tick_time.h"

namespace {

using namespace ticktest;

// One row gives a clock time on a fixed date and the trading minute expected for it.
struct MinuteCase {
  const char* sessions;
  int h, m, s;
  int minute;
};

class MinuteIndex : public ::testing::TestWithParam<MinuteCase> {};

TEST_P(MinuteIndex, CountsTradingMinutes) {
  const MinuteCase& c = GetParam();
  CQBTickSeries series("X");
  ASSERT_TRUE(series.SetSessions(c.sessions));
  EXPECT_EQ(series.MinuteIndex(Cst(2017, 3, 10, c.h, c.m, c.s)), c.minute)
      << c.sessions << " " << c.h << ":" << c.m << ":" << c.s;
}

const char* const kDay = "09:30-11:30,13:00-15:00";
// Evening times count as seconds before midnight: 21:00 is -10800 and 23:30 is -1800. The 150
// evening minutes come first, so 09:00 is minute 150.
const char* const kNight = "21:00-23:30,09:00-15:00";  // night range (-10800, -1800)

// At 22:00 the count is (-7200 + 10800) / 60 = 60, and at 14:59 it is 150 + 359 = 509. 16:00
// becomes -28800, earlier than the evening's start, and is held at 0.
INSTANTIATE_TEST_SUITE_P(
    Table, MinuteIndex,
    ::testing::Values(MinuteCase{kDay, 9, 30, 0, 0}, MinuteCase{kDay, 11, 29, 59, 119},
                      MinuteCase{kDay, 12, 0, 0, 120},  // the break counts the morning
                      MinuteCase{kDay, 13, 0, 59, 120}, MinuteCase{kDay, 14, 59, 0, 239},
                      MinuteCase{kDay, 9, 0, 0, 0}, MinuteCase{kDay, 15, 0, 0, 240},
                      // After the close without a night session: the close, not minute 0.
                      MinuteCase{kDay, 15, 0, 1, 240}, MinuteCase{kDay, 15, 30, 0, 240},
                      MinuteCase{kDay, 23, 59, 59, 240},
                      MinuteCase{kNight, 22, 0, 0, 60},  // taken as -7200 s
                      MinuteCase{kNight, 21, 0, 0, 0}, MinuteCase{kNight, 23, 30, 0, 150},
                      MinuteCase{kNight, 9, 0, 0, 150}, MinuteCase{kNight, 14, 59, 0, 509},
                      MinuteCase{kNight, 16, 0, 0, 0},  // before the evening: wrapped
                      MinuteCase{"", 10, 0, 0, 0}));

// The zone is read when a minute is computed, not when the sessions are set: one series gives two
// answers for the same instant. At UTC+8 it is 22:30, past the close, hence 240. The scoped object
// must stay alive for both later calls.
TEST(MinuteIndexZone, CountsInTheLocalClock) {
  CQBTickSeries series("X");
  series.SetSessions(kDay);
  const int64_t t = Cst(2017, 3, 10, 22, 30);  // 09:30 in New York
  EXPECT_EQ(series.MinuteIndex(t), 240);
  qbtest::ScopedLocalZone zone(qbtest::kWestZone);
  EXPECT_EQ(series.MinuteIndex(t), 0);
  EXPECT_EQ(series.MinuteIndex(t + 3600), 60);
}

class Series : public ::testing::Test {
 protected:
  void SetUp() override { series.SetSessions(kDay); }
  void Batch(const std::vector<QBTickMarketData>& batch) {
    // No index in these tests is -99, so finding it afterwards shows that the call reported no
    // range.
    a = b = -99;
    dayChanged = false;
    series.Update(batch.data(), static_cast<int>(batch.size()), &a, &b, &dayChanged);
  }
  void Last(const QBTickMarketData& t) {
    a = b = -99;
    dayChanged = false;
    series.UpdateLast(t, &a, &b, &dayChanged);
  }
  // A missing index reads as -1.0, a price that no test feeds.
  double PriceAt(int i) const { return series.GetAt(i) ? series.GetAt(i)->price : -1.0; }
  int Size() const { return series.GetLastIndex() - series.GetBeginIndex() + 1; }

  CQBTickSeries series{"X"};
  int a = -99, b = -99;
  bool dayChanged = false;
};

int64_t At(int h, int m) { return Cst(2017, 3, 10, h, m); }

TEST_F(Series, BatchesFillAndExtendInFront) {
  Batch(MinuteRun(At(10, 0), 10, 100.0));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 9);
  // 10:00 is 30 minutes after the open. An index is the trading minute less this base, so 9:57 is
  // 27 - 30 = -3, and extending in front leaves existing indices alone.
  EXPECT_EQ(series.GetBaseMinute(), 30);
  Batch(MinuteRun(At(9, 57), 5, 200.0));  // three minutes earlier
  EXPECT_EQ(a, -3);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(series.GetBeginIndex(), -3);
  EXPECT_EQ(series.GetLastIndex(), 9);
  EXPECT_EQ(PriceAt(-3), 200.0);
  EXPECT_EQ(PriceAt(1), 204.0);
  // The second batch ended at index 1, so index 2 still has the first batch's 102.
  EXPECT_EQ(PriceAt(2), 102.0);
  Batch(MinuteRun(At(9, 55), 20, 300.0));  // reaches past both ends
  EXPECT_EQ(series.GetBeginIndex(), -5);
  EXPECT_EQ(series.GetLastIndex(), 14);
  for (int i = -5; i <= 14; ++i) EXPECT_EQ(PriceAt(i), 305.0 + i) << i;
}

TEST_F(Series, LatestMinuteAppendsReplacesOrIsIgnored) {
  Batch(MinuteRun(At(10, 0), 10, 100.0));
  Last(Tick(At(10, 10), 1.0));
  EXPECT_EQ(series.GetLastIndex(), 10);
  EXPECT_EQ(a, 10);
  EXPECT_EQ(b, 10);
  // Thirty seconds later is still 10:10, so the record is replaced and the run does not grow.
  Last(Tick(At(10, 10) + 30, 2.0));
  EXPECT_EQ(series.GetLastIndex(), 10);
  EXPECT_EQ(PriceAt(10), 2.0);
  // Index 12 would leave 11 empty. The run has to stay unbroken, so the record is dropped and a
  // and b are not written.
  Last(Tick(At(10, 12), 3.0));  // skips a minute
  EXPECT_EQ(series.GetLastIndex(), 10);
  EXPECT_EQ(a, -99);
  EXPECT_EQ(b, -99);
  Last(Tick(At(10, 4), 4.0));  // a late minute inside the run reports its own index
  EXPECT_EQ(PriceAt(4), 4.0);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 4);
  Last(Tick(At(9, 59), 5.0));  // just in front
  EXPECT_EQ(series.GetBeginIndex(), -1);
  EXPECT_EQ(a, -1);
}

TEST_F(Series, RecordsThatWouldLeaveAGapAreIgnored) {
  Batch(MinuteRun(At(10, 0), 10, 100.0));
  Batch(MinuteRun(At(10, 12), 3, 200.0));  // two past the last
  EXPECT_EQ(series.GetLastIndex(), 9);
  Batch(MinuteRun(At(9, 50), 3, 300.0));  // ends two below the begin
  EXPECT_EQ(series.GetBeginIndex(), 0);
  Last(Tick(At(9, 58), 4.0));
  EXPECT_EQ(series.GetBeginIndex(), 0);
  EXPECT_EQ(a, -99);
  // SetAt goes by the index passed in, not by the record's time. Index 11 would leave 10 missing,
  // and -2 would leave -1 missing.
  EXPECT_FALSE(series.SetAt(Tick(At(10, 20), 5.0), 11));
  EXPECT_FALSE(series.SetAt(Tick(At(10, 20), 5.0), -2));
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(PriceAt(i), 100.0 + i) << i;
}

TEST_F(Series, AMinuteAfterTheCloseKeepsTheFirstMinute) {
  Batch(MinuteRun(At(9, 30), 120, 100.0));
  Batch(MinuteRun(At(13, 0), 121, 300.0));  // up to 15:00, index 240
  EXPECT_EQ(series.GetLastIndex(), 240);
  // 15:05 counts as the close, minute 240, so it replaces the last record. Counted as minute 0 it
  // would overwrite the opening price.
  Last(Tick(At(15, 5), 7.0));
  EXPECT_EQ(PriceAt(0), 100.0);
  EXPECT_EQ(PriceAt(240), 7.0);
  EXPECT_EQ(series.GetLastIndex(), 240);
}

TEST_F(Series, ANewDayEmptiesTheSeries) {
  Batch(MinuteRun(At(10, 0), 10, 100.0));
  const uint64_t day = series.GetDay();
  // UpdateLast empties the series on a new date without storing the record, whereas the batch
  // further down empties and fills it in one call.
  Last(Tick(Cst(2017, 3, 11, 9, 30), 1.0));  // dropped: the next batch starts the day
  EXPECT_TRUE(dayChanged);
  EXPECT_TRUE(series.Empty());
  EXPECT_EQ(series.GetDay(), day + 1);
  Batch(MinuteRun(At(10, 0), 3, 100.0));
  Batch(MinuteRun(Cst(2017, 3, 12, 9, 45), 4, 500.0));
  EXPECT_TRUE(dayChanged);
  EXPECT_EQ(series.GetBeginIndex(), 0);
  EXPECT_EQ(series.GetLastIndex(), 3);
  // The new day takes its base from its own first minute: 9:45 is 15 minutes after the open.
  EXPECT_EQ(series.GetBaseMinute(), 15);
  EXPECT_EQ(PriceAt(0), 500.0);
}

// The series compares calendar dates, so midnight empties it in the middle of a night session. The
// base is then 180, the minutes from 21:00 to midnight, and indices restart at 0.
TEST(SeriesNight, TheFirstMinuteAfterMidnightStartsANewDay) {
  CQBTickSeries series("X");
  series.SetSessions(kNightSessions);
  int a = 0, b = 0;
  bool dayChanged = false;
  std::vector<QBTickMarketData> evening = MinuteRun(Cst(2017, 3, 9, 21, 0), 60, 100.0);
  series.Update(evening.data(), 60, &a, &b, &dayChanged);
  EXPECT_EQ(series.GetBaseMinute(), 0);
  EXPECT_FALSE(dayChanged);
  std::vector<QBTickMarketData> late = MinuteRun(Cst(2017, 3, 10, 0, 0), 4, 200.0);  // same trading day
  series.Update(late.data(), 4, &a, &b, &dayChanged);
  EXPECT_TRUE(dayChanged);  // the evening minutes are gone
  EXPECT_EQ(series.GetBeginIndex(), 0);
  EXPECT_EQ(series.GetLastIndex(), 3);
  EXPECT_EQ(series.GetBaseMinute(), 180);
  EXPECT_EQ(series.GetAt(0)->price, 200.0);
}

TEST(SeriesRegistry, OneSeriesPerCode) {
  CQBTickSeriesRegistry& registry = CQBTickSeriesRegistry::Instance();
  // The registry lives as long as the process, so a fixed code could already be taken by another
  // test.
  const std::string code = FreshCode();
  EXPECT_EQ(registry.Find(code.c_str()), nullptr);
  CQBTickSeries* first = registry.AddIfAbsent(code.c_str(), std::unique_ptr<CQBTickSeries>(new CQBTickSeries("a")));
  // The first entry wins: the caller gets the existing series back and the one passed in is not
  // registered. The code "a" shows that a series' own code is independent of its key.
  CQBTickSeries* second = registry.AddIfAbsent(code.c_str(), std::unique_ptr<CQBTickSeries>(new CQBTickSeries("b")));
  EXPECT_EQ(first, second);
  EXPECT_EQ(registry.Find(code.c_str()), first);
  EXPECT_EQ(first->GetCode(), "a");
  EXPECT_EQ(registry.Find((code + "x").c_str()), nullptr);
}

}  // namespace
