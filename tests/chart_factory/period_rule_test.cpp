/*
 * Feeds week, month and year series and checks how records join, extend or precede the held bars.
 * Bars are matched by the period of the trading day, and no sessions are set because these units
 * work without them. The table compares the returned index, days and ordinals; the detail tests
 * follow volume, position and prices through merges.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "chart/types/period_unit.h"
#include "chart_time.h"

namespace {

using namespace charttest;

// A record of a day, stamped at 15:00, with the trading day at 09:00.
QBMarketData On(int y, int m, int d, int32_t volume = 100, double close = 10.0, int hour = 15) {
  QBMarketData r = Rec(Cst(y, m, d, hour), close, volume, Cst(y, m, d, 9));
  r.position = 1000;
  return r;
}

struct PeriodCase {
  const char* name;
  int unit;
  std::vector<QBMarketData> held;
  std::vector<QBMarketData> batch;
  int first;
  // When this is left empty the day check is skipped and the ordinals alone describe the bars.
  std::vector<int64_t> days;
  std::vector<int32_t> ordinals;
};

std::ostream& operator<<(std::ostream& os, const PeriodCase& c) { return os << c.name; }

int64_t D(int y, int m, int d) { return Cst(y, m, d, 9); }

std::vector<QBMarketData> Months(int y, int m, int count) {
  std::vector<QBMarketData> out;
  // The month is counted from zero: Months(2016, 3, 13) at i = 10 gives 12, which is the next year
  // and month 1, and the run ends in March 2017. It holds two Marches, so a live March record has
  // to find the newer one.
  for (int i = 0; i < count; ++i) out.push_back(On(y + (m - 1 + i) / 12, (m - 1 + i) % 12 + 1, 1));
  return out;
}

std::vector<PeriodCase> Cases() {
  // 2017-02-27, 03-06 and 03-13 are Mondays.
  std::vector<QBMarketData> weeks = {On(2017, 2, 27), On(2017, 3, 6)};
  // History must end inside the first held period to be taken: 28 February falls in the week of 27
  // February, so two weeks go in front and first is -2. History ending in the week of 20 February
  // is ignored, although no week is missing between. Month ordinals count from zero within the
  // year; week and year bars have 0.
  return {
      {"WeekLiveRecordMergesIntoTheLastWeek", UNIT_WEEK, weeks, {On(2017, 3, 9)}, 0, {D(2017, 2, 27), D(2017, 3, 6)}, {0, 0}},
      {"WeekNewWeekIsAppended", UNIT_WEEK, weeks, {On(2017, 3, 13)}, 2,
       {D(2017, 2, 27), D(2017, 3, 6), D(2017, 3, 13)}, {0, 0, 0}},
      {"WeekHistoryEndingInTheFirstWeek", UNIT_WEEK, weeks, {On(2017, 2, 13), On(2017, 2, 20), On(2017, 2, 28, 5, 9.0, 10)},
       -2, {D(2017, 2, 13), D(2017, 2, 20), D(2017, 2, 27), D(2017, 3, 6)}, {0, 0, 0, 0}},
      {"WeekHistoryBeforeTheFirstWeekIsIgnored", UNIT_WEEK, weeks, {On(2017, 2, 13), On(2017, 2, 20)}, 0,
       {D(2017, 2, 27), D(2017, 3, 6)}, {0, 0}},
      {"MonthLiveRecordMergesIntoThisYearsMonth", UNIT_MONTH, Months(2016, 3, 13), {On(2017, 3, 20)}, 0,
       {}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2}},
      {"MonthNextMonthIsAppended", UNIT_MONTH, Months(2016, 3, 13), {On(2017, 4, 3)}, 13,
       {}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3}},
      {"MonthHistoryEndingInTheFirstMonth", UNIT_MONTH_UNCHARTED, Months(2017, 3, 2), {On(2017, 1, 3), On(2017, 2, 1), On(2017, 3, 2)},
       -2, {D(2017, 1, 3), D(2017, 2, 1), D(2017, 3, 1), D(2017, 4, 1)}, {0, 1, 2, 3}},
      {"YearLiveRecordMerges", UNIT_YEAR, {On(2015, 1, 5), On(2016, 1, 4)}, {On(2016, 7, 1)}, 0,
       {D(2015, 1, 5), D(2016, 1, 4)}, {0, 0}},
      {"YearNextYearIsAppended", UNIT_YEAR, {On(2015, 1, 5), On(2016, 1, 4)}, {On(2017, 1, 3)}, 2,
       {D(2015, 1, 5), D(2016, 1, 4), D(2017, 1, 3)}, {0, 0, 0}},
      {"YearHistoryEndingInTheFirstYear", UNIT_YEAR, {On(2015, 1, 5), On(2016, 1, 4)}, {On(2013, 1, 4), On(2014, 1, 2), On(2015, 1, 5, 3, 10.0, 10)},
       -2, {D(2013, 1, 4), D(2014, 1, 2), D(2015, 1, 5), D(2016, 1, 4)}, {0, 0, 0, 0}},
  };
}

class PeriodRule : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(PeriodRule, Merges) {
  const PeriodCase& c = GetParam();
  CQBMarketSeries s("period", c.unit, nullptr);
  Feed(s, c.held);
  EXPECT_EQ(Feed(s, c.batch), c.first);
  DaysAndOrdinals keys = Keys(s);
  if (!c.days.empty()) {
    EXPECT_EQ(keys.days, c.days);
  }
  EXPECT_EQ(keys.ordinals, c.ordinals);
}

INSTANTIATE_TEST_SUITE_P(Table, PeriodRule, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<PeriodCase>& info) { return std::string(info.param.name); });

// Live records of one trading day grow the week bar by their increments.
TEST(PeriodRuleDetail, WeekVolumeGrowsByTheIncrements) {
  CQBMarketSeries s("week", UNIT_WEEK, nullptr);
  // The two records fall in different weeks, so bar 1 starts at 20 and the 5000 stays in bar 0.
  Feed(s, {On(2017, 2, 27, 5000), Rec(Cst(2017, 3, 6, 9, 1), 10.0, 20, Cst(2017, 3, 6, 9))});
  ASSERT_EQ(s.Size(), 2);
  EXPECT_EQ(s.GetBar(1)->volume, 20);
  auto live = [](int h, int m, int32_t volume, int day = 6) {
    QBMarketData r = Rec(Cst(2017, 3, day, h, m), 10.0, volume, Cst(2017, 3, day, 9));
    r.position = 1000 + volume;
    return r;
  };
  Feed(s, {live(9, 2, 50)});
  EXPECT_EQ(s.GetBar(1)->volume, 50);
  Feed(s, {live(9, 3, 80)});
  // Volumes within a day are running totals: 80 adds 80 - 50 = 30 to the bar.
  EXPECT_EQ(s.GetBar(1)->volume, 80);
  EXPECT_EQ(s.GetBar(1)->position, 1080);
  // the next trading day's cumulative volume starts from zero again
  Feed(s, {live(9, 1, 30, 7)});
  EXPECT_EQ(s.GetBar(1)->volume, 110);
  Feed(s, {live(9, 2, 45, 7)});
  // Within the new day the step is 45 - 30 = 15 on top of 110. Position is not accumulated: the
  // latest value, 1045, replaces the old one.
  EXPECT_EQ(s.GetBar(1)->volume, 125);
  EXPECT_EQ(s.LastCumulativeVolume(), 45);
  EXPECT_EQ(s.GetBar(1)->position, 1045);
  EXPECT_EQ(s.GetBar(1)->open, 10.0);
}

TEST(PeriodRuleDetail, VolumeSaturatesInsteadOfOverflowing) {
  CQBMarketSeries s("month", UNIT_MONTH, nullptr);
  Feed(s, {On(2017, 3, 1, INT32_MAX - 10)});
  Feed(s, {Rec(Cst(2017, 3, 2, 10), 10.0, INT32_MAX, Cst(2017, 3, 2, 9))});
  // The second day's whole volume is due to be added, which does not fit in 32 bits, so the sum
  // stops at the maximum.
  EXPECT_EQ(s.GetBar(0)->volume, INT32_MAX);
}

TEST(PeriodRuleDetail, HistoryMergeTakesTheOlderOpen) {
  CQBMarketSeries s("year", UNIT_YEAR, nullptr);
  Feed(s, {On(2016, 6, 1, 100, 10.0)});
  QBMarketData old = On(2016, 1, 4, 7, 3.0);
  Feed(s, {old});
  const QBUnitBar* bar = s.GetBar(0);
  EXPECT_EQ(bar->open, 3.0);
  EXPECT_EQ(bar->close, 10.0);
  // The volume is the history record's 7, not the held 100 or the sum, while close and stamp stay
  // with the later record.
  EXPECT_EQ(bar->volume, 7);
  EXPECT_EQ(bar->low, 2.0);
  EXPECT_EQ(bar->time, Cst(2016, 6, 1, 15));
}

}  // namespace
