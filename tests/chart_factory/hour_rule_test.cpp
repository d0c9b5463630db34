/*
 * Feeds hour series a held batch and then a second batch, and compares the bars that result. Hours
 * are counted in trading time, not on the clock, so sessions are set before the first feed. The
 * table cases compare the returned index and the bar stamps, while the two detail tests look at
 * ordinals and at merged prices and volume.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chart/types/period_unit.h"
#include "chart_time.h"

namespace {

using namespace charttest;

int64_t T(int h, int m, int s = 0) { return Cst(2017, 3, 10, h, m, s); }

struct HourCase {
  const char* name;
  std::vector<int64_t> held;
  std::vector<int64_t> batch;
  int first;
  std::vector<int64_t> times;  // every bar's stamp afterwards
};

std::vector<HourCase> Cases() {
  // With 09:00-11:30 and 13:30-15:00, 11:00 is trading minute 120 and 13:30 is minute 150, and
  // both divided by 60 give hour 2. That is why history ending at 11:00 joins a series starting at
  // 13:30, while 11:00 fed after a lone 09:00 bar skips hour 1 and is ignored.
  return {
      {"LiveRecordJoinsItsTradingHour", {T(9, 0), T(10, 0)}, {T(10, 40)}, 2, {T(9, 0), T(10, 40)}},
      {"LiveRecordAfterTheBreakStartsTheNextHour", {T(9, 0), T(10, 0)}, {T(13, 35)}, 2, {T(9, 0), T(10, 0), T(13, 35)}},
      {"HoleOfTwoTradingHoursIsIgnored", {T(9, 0)}, {T(11, 0)}, 0, {T(9, 0)}},
      {"StartsInsideAndRunsPast", {T(9, 0), T(10, 0), T(11, 0)}, {T(10, 0), T(11, 0), T(13, 30), T(14, 30)}, 2,
       {T(9, 0), T(10, 0), T(11, 0), T(13, 30), T(14, 30)}},
      {"ReachesIntoTheFront", {T(10, 0), T(11, 0), T(13, 30)}, {T(9, 0), T(10, 0), T(10, 30)}, -1,
       {T(9, 0), T(10, 0), T(11, 0), T(13, 30)}},
      {"CoversTheSeries", {T(10, 0), T(11, 0)}, {T(9, 0), T(10, 0), T(11, 0), T(13, 30)}, -1,
       {T(9, 0), T(10, 0), T(11, 0), T(13, 30)}},
      {"BeforeTheSeriesMergesTheSameHour", {T(13, 30), T(14, 30)}, {T(9, 0), T(10, 0), T(11, 0)}, -2,
       {T(9, 0), T(10, 0), T(13, 30), T(14, 30)}},
      {"BeforeTheSeriesWithAHoleIsIgnored", {T(13, 30), T(14, 30)}, {T(9, 0)}, 0, {T(13, 30), T(14, 30)}},
      {"InsideIsIgnored", {T(9, 0), T(10, 0), T(11, 0), T(13, 30)}, {T(10, 0), T(10, 30)}, 0,
       {T(9, 0), T(10, 0), T(11, 0), T(13, 30)}},
      {"EmptySeriesTakesTheBatch", {}, {T(9, 0), T(10, 0)}, 0, {T(9, 0), T(10, 0)}},
  };
}

std::ostream& operator<<(std::ostream& os, const HourCase& c) { return os << c.name; }

std::vector<QBMarketData> Records(const std::vector<int64_t>& times) {
  std::vector<QBMarketData> out;
  for (int64_t t : times) out.push_back(Rec(t, static_cast<double>(t % 97)));
  return out;
}

class HourRule : public ::testing::TestWithParam<HourCase> {};

TEST_P(HourRule, Merges) {
  const HourCase& c = GetParam();
  CQBMarketSeries s("hour", UNIT_HOUR, nullptr);
  ASSERT_TRUE(s.SetOpenCloseTime("09:00-11:30,13:30-15:00", "SHFE"));
  Feed(s, Records(c.held));
  // A returned 0 can mean an ignored batch or a filled empty series, so the stamps have to be
  // compared too.
  EXPECT_EQ(Feed(s, Records(c.batch)), c.first);
  EXPECT_EQ(Times(s), c.times);
}

INSTANTIATE_TEST_SUITE_P(Table, HourRule, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<HourCase>& info) { return std::string(info.param.name); });

TEST(HourRuleDetail, AfterTheBreakTheNextTradingHour) {
  CQBMarketSeries s("hour", UNIT_HOUR, nullptr);
  ASSERT_TRUE(s.SetOpenCloseTime("09:00-11:30,13:30-15:00", "SHFE"));
  Feed(s, Records({T(9, 0), T(10, 0)}));
  Feed(s, Records({T(13, 35)}));
  ASSERT_EQ(s.Size(), 3);
  EXPECT_EQ(s.GetBar(1)->ordinal, 1);
  // 13:35 is 150 morning minutes plus 5, and 155 / 60 gives hour 2.
  EXPECT_EQ(s.GetBar(2)->ordinal, 2);
}

TEST(HourRuleDetail, MergedFields) {
  CQBMarketSeries s("hour", UNIT_HOUR, nullptr);
  ASSERT_TRUE(s.SetOpenCloseTime("09:00-11:30,13:30-15:00", "SHFE"));
  Feed(s, {Rec(T(13, 30), 10.0, 5), Rec(T(14, 30), 10.0, 6)});
  // a live record of the last hour: close and counters from it, open kept
  QBMarketData live = Rec(T(14, 40), 30.0, 9);
  Feed(s, {live});
  // The high 31 comes from the live record and the low 9 from the held bar; volume 9 replaces 6
  // and is not added to it.
  EXPECT_EQ(Of(s.GetBar(1)), (Ohlcv{10.0, 31.0, 9.0, 30.0, 9}));
  EXPECT_EQ(s.GetBar(1)->ordinal, 3);
  // history ending in the first bar's hour: only its open and range reach it
  QBMarketData old = Rec(T(11, 0), 2.0, 1);
  Feed(s, {old});
  EXPECT_EQ(Of(s.GetBar(0)), (Ohlcv{2.0, 11.0, 1.0, 10.0, 5}));
  // The 11:00 record shares hour 2 with this bar but does not move its stamp.
  EXPECT_EQ(s.GetBar(0)->time, T(13, 30));
}

}  // namespace
