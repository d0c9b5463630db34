/*
 * Feeds minute series a held batch and then a second one, and checks what is replaced, appended,
 * prepended or ignored. Check runs that sequence for the table rows; the detail tests cover
 * ordinals, field merging, a day fed record by record and a different local zone. Two minutes of a
 * trading day are neighbours when their trading-time ordinals follow each other, so breaks between
 * sessions leave no hole.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chart/types/period_unit.h"
#include "chart_time.h"
#include "local_zone.h"

namespace {

using namespace charttest;

int64_t T(int h, int m, int s = 0) { return Cst(2017, 3, 10, h, m, s); }
// 10 March 2017 is a Friday, so the next trading day is Monday the 13th.
int64_t Next(int h, int m, int s = 0) { return Cst(2017, 3, 13, h, m, s); }

std::vector<QBMarketData> Join(std::vector<QBMarketData> a, const std::vector<QBMarketData>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Index 0 stays on the bar that came first when the series was filled. Prepending 30 bars
// therefore gives base 30 and a first changed index of -30.
struct MinuteCase {
  const char* name;
  const char* sessions;
  std::vector<QBMarketData> held;
  std::vector<QBMarketData> batch;
  int size;
  int base;
  int first;
  int64_t firstTime;
  int64_t lastTime;
};

std::ostream& operator<<(std::ostream& os, const MinuteCase& c) { return os << c.name; }

const char* kDay = "09:00-11:30,13:30-15:00";
// These sessions hold 120 + 75 + 60 + 90 = 345 trading minutes, ordinals 0 to 344.
const char* kFull = "21:00-23:00,09:00-10:15,10:30-11:30,13:30-15:00";

// Night records belong to the next trading day.
std::vector<QBMarketData> OnDay(std::vector<QBMarketData> records, int64_t tradingDay) {
  for (QBMarketData& r : records) r.tradingDay = tradingDay;
  return records;
}

QBMarketData WithVolume(QBMarketData r, int32_t v) {
  r.volume = v;
  return r;
}

std::vector<MinuteCase> Cases() {
  std::vector<QBMarketData> held = Minutes(T(9, 30), T(10, 5), 30);  // 36 bars, each at :30
  // Volume 50 decides between records of one minute: at 10:05:10, before the held 10:05:30, volume
  // 50 is stale and 51 replaces the bar. A later stamp replaces it even with volume 1.
  for (QBMarketData& r : held) r.volume = 50;
  std::vector<QBMarketData> plain = Minutes(T(9, 30), T(10, 5));
  // From 11:29 to 13:30 the ordinal goes from 149 to 150, so the bar is appended; 13:31 is 151 and
  // leaves a hole. A new trading day is taken whatever the gap. The covering batch from 09:20 to
  // 10:10 has 51 records: 10 go in front of the 36 bars and 5 behind. In the out-of-order row
  // 09:00 is dropped after 10:06, yet 10:07 still follows, which gives 38 bars.
  return {
      {"LiveLaterInTheMinuteReplacesTheBar", kDay, held, {WithVolume(Rec(T(10, 5, 40)), 1)}, 36, 0, 35, T(9, 30, 30), T(10, 5, 40)},
      {"LiveEarlierWithoutMoreVolumeIsStale", kDay, held, {WithVolume(Rec(T(10, 5, 10)), 50)}, 36, 0, 36, T(9, 30, 30), T(10, 5, 30)},
      {"LiveEarlierWithMoreVolumeReplaces", kDay, held, {WithVolume(Rec(T(10, 5, 10)), 51)}, 36, 0, 35, T(9, 30, 30), T(10, 5, 10)},
      {"HoleOfTwoMinutesIsIgnored", kDay, held, {Rec(T(10, 7))}, 36, 0, 0, T(9, 30, 30), T(10, 5, 30)},
      {"NextMinuteIsAppended", kDay, held, {Rec(T(10, 6, 30))}, 37, 0, 36, T(9, 30, 30), T(10, 6, 30)},
      {"NextTradingDayIsAppendedWhateverTheGap", kDay, held, {Rec(Next(9, 0))}, 37, 0, 36, T(9, 30, 30), Next(9, 0)},
      {"LunchBreakIsNoHole", kDay, Minutes(T(11, 0), T(11, 29)), {Rec(T(13, 30))}, 31, 0, 30, T(11, 0), T(13, 30)},
      {"MorningBreakIsNoHole", kFull, Minutes(T(10, 0), T(10, 14)), {Rec(T(10, 30, 5))}, 16, 0, 15, T(10, 0), T(10, 30, 5)},
      {"NightToDayIsNoHole", kFull, OnDay(Minutes(Cst(2017, 3, 9, 22, 50), Cst(2017, 3, 9, 22, 59)), T(9, 0)),
       {Rec(T(9, 0))}, 11, 0, 10, Cst(2017, 3, 9, 22, 50), T(9, 0)},
      {"AfterTheBreakStillGuardsHoles", kDay, Minutes(T(11, 0), T(11, 29)), {Rec(T(13, 31))}, 30, 0, 0, T(11, 0), T(11, 29)},
      {"HistoryBeforeIsPrepended", kDay, plain, Minutes(T(9, 0), T(9, 29)), 66, 30, -30, T(9, 0), T(10, 5)},
      {"HistoryEndingOnTheFirstMinuteReplacesIt", kDay, plain, Minutes(T(9, 0), T(9, 30), 7), 66, 30, -30, T(9, 0, 7), T(10, 5)},
      {"HistoryWithAHoleIsIgnored", kDay, plain, Minutes(T(9, 0), T(9, 20)), 36, 0, 0, T(9, 30), T(10, 5)},
      {"HistoryAcrossTheLunchBreakIsPrepended", kDay, Minutes(T(13, 30), T(14, 0)), Minutes(T(11, 0), T(11, 29)), 61, 30,
       -30, T(11, 0), T(14, 0)},
      {"HistoryOfTheDayBeforeIsPrepended", kDay, plain, Minutes(Cst(2017, 3, 9, 14, 0), Cst(2017, 3, 9, 14, 9)), 46, 10,
       -10, Cst(2017, 3, 9, 14, 0), T(10, 5)},
      {"BatchCoveringTheSeries", kDay, plain, Minutes(T(9, 20), T(10, 10), 10), 51, 10, -10, T(9, 20, 10), T(10, 10, 10)},
      {"BatchRunningPastTheEnd", kDay, plain, Minutes(T(9, 50), T(10, 10), 10), 41, 0, 35, T(9, 30), T(10, 10, 10)},
      {"BatchInsideIsIgnored", kDay, plain, Minutes(T(9, 40), T(9, 50)), 36, 0, 0, T(9, 30), T(10, 5)},
      {"EmptySeriesTakesTheBatch", kDay, {}, Minutes(T(9, 0), T(9, 9)), 10, 0, 0, T(9, 0), T(9, 9)},
      {"RecordsOutOfOrderAreDropped", kDay, plain, {Rec(T(10, 6)), Rec(T(9, 0)), Rec(T(10, 7))}, 38, 0, 36, T(9, 30), T(10, 7)},
      {"OnlyOutOfSessionRecordsChangeNothing", kDay, plain, {Rec(T(12, 0)), Rec(T(15, 0))}, 36, 0, 0, T(9, 30), T(10, 5)},
  };
}

class MinuteRule : public ::testing::TestWithParam<MinuteCase> {};

void Check(const MinuteCase& c) {
  CQBMarketSeries s("minute", UNIT_MINUTE, nullptr);
  ASSERT_TRUE(s.SetOpenCloseTime(c.sessions, "SHFE"));
  Feed(s, c.held);
  // The indices in the table hold only if the held records made one bar apiece.
  ASSERT_EQ(s.Size(), static_cast<int>(c.held.size()));
  bool ok = false;
  EXPECT_EQ(Feed(s, c.batch, &ok), c.first);
  // Ignoring a batch is not a failure, so ok is true in the rows that change nothing as well.
  EXPECT_TRUE(ok);
  ASSERT_EQ(s.Size(), c.size);
  EXPECT_EQ(s.GetBase(), c.base);
  EXPECT_EQ(s.GetBar(s.BeginIndex())->time, c.firstTime);
  EXPECT_EQ(s.GetBar(s.EndIndex() - 1)->time, c.lastTime);
  // bars stay in time order
  std::vector<int64_t> times = Times(s);
  for (size_t i = 1; i < times.size(); ++i) EXPECT_LT(times[i - 1], times[i]) << i;
}

TEST_P(MinuteRule, Merges) { Check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, MinuteRule, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<MinuteCase>& info) { return std::string(info.param.name); });

TEST(MinuteRuleDetail, AppendedBarCarriesItsOrdinal) {
  CQBMarketSeries s("minute", UNIT_MINUTE, nullptr);
  ASSERT_TRUE(s.SetOpenCloseTime(kDay, "SHFE"));
  Feed(s, Minutes(T(9, 30), T(10, 5)));
  Feed(s, {Rec(T(10, 6, 30))});
  // Index and ordinal differ: this bar has index 36, but 10:06 is 66 minutes after the open.
  EXPECT_EQ(s.GetBar(s.EndIndex() - 1)->ordinal, 66);
  EXPECT_EQ(s.GetBar(0)->ordinal, 30);
}

TEST(MinuteRuleDetail, CoveringBatchMergesIntoTheLastBar) {
  CQBMarketSeries s("minute", UNIT_MINUTE, nullptr);
  ASSERT_TRUE(s.SetOpenCloseTime(kDay, "SHFE"));
  std::vector<QBMarketData> held = Minutes(T(9, 30), T(10, 5), 30);
  held.back().high = 20;
  held.back().low = 5;
  held.back().open = 9;
  held.back().volume = 40;
  Feed(s, held);
  std::vector<QBMarketData> batch = Minutes(T(9, 20), T(10, 10), 10);
  QBMarketData& r = batch[45];  // 10:05:10, older than the bar
  ASSERT_EQ(r.time, T(10, 5, 10));
  r.high = 30;
  r.low = 6;
  r.open = 7;
  r.close = 8;
  r.volume = 10;
  Feed(s, batch);
  // Ten bars went in front, but the held last bar keeps index 35. Both sources are combined in it:
  // 30 is the higher high and 5 the lower low, while the close and the volume of 40 stay from the
  // held bar.
  const QBUnitBar* bar = s.GetBar(35);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->time, T(10, 5, 30));
  EXPECT_EQ(bar->high, 30);
  EXPECT_EQ(bar->low, 5);
  EXPECT_EQ(bar->open, 7);  // the older record opens the bar
  EXPECT_EQ(bar->close, held.back().close);
  EXPECT_EQ(bar->volume, 40);
}

TEST(MinuteRuleDetail, LiveDayRunsThroughEveryBreak) {
  CQBMarketSeries s("minute", UNIT_MINUTE, nullptr);
  ASSERT_TRUE(s.SetOpenCloseTime(kFull, "SHFE"));
  std::vector<QBMarketData> day = Join(Minutes(Cst(2017, 3, 9, 21, 0), Cst(2017, 3, 9, 22, 59)),
                                       Join(Minutes(T(9, 0), T(10, 14)), Join(Minutes(T(10, 30), T(11, 29)),
                                                                               Minutes(T(13, 30), T(14, 59)))));
  for (QBMarketData& r : day) {
    r.tradingDay = T(9, 0);
    // Feeding one record at a time puts the hole check to work at the three breaks, where the
    // ordinal must step from 119 to 120, 194 to 195 and 254 to 255.
    Feed(s, {r});
  }
  EXPECT_EQ(s.Size(), static_cast<int>(day.size()));
  EXPECT_EQ(s.GetBar(s.EndIndex() - 1)->ordinal, 344);
}

// Ordinals come from local time, but which records are taken (bounds,
// sessions, trading day) must not depend on the zone.
TEST(MinuteRuleDetail, WestOfUtcPlus8TheSameRecordsAreKept) {
  qbtest::ScopedLocalZone zone(qbtest::kWestZone);
  CQBMarketSeries s("minute", UNIT_MINUTE, nullptr);
  ASSERT_TRUE(s.SetOpenCloseTime(kDay, "SHFE"));
  Feed(s, Join(Minutes(T(8, 50), T(9, 4)), {Rec(T(11, 30)), Rec(T(12, 0))}));
  // The five are 09:00 to 09:04; 11:30 is the exclusive end of the morning. In this zone 09:00 at
  // UTC+8 is the evening before, so a session test on local time would drop them.
  EXPECT_EQ(s.Size(), 5);
  EXPECT_EQ(s.GetBar(0)->time, T(9, 0));
}

}  // namespace
