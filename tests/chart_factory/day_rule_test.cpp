/*
 * Checks how a day series merges batches of records: which bar a record lands in, where new bars
 * go and how they are numbered. Each table case feeds held records to a fresh series, then a
 * batch, and compares the reported first index, the trading-day stamps and the ordinals. Two
 * further tests cover the values of a merged bar and the time zone in which days are told apart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chart/types/period_unit.h"
#include "chart_time.h"
#include "local_zone.h"

namespace {

using namespace charttest;

// A day record: stamped at 15:00 of the day, trading day at `hour` of it.
QBMarketData Day(int y, int m, int d, double close = 10.0, int hour = 0) {
  // Day(2017, 3, 10, 12.0, 9) has time 15:00 but trading day 09:00, so a case can vary the
  // trading-day stamp within one date.
  return Rec(Cst(y, m, d, 15), close, 100, Cst(y, m, d, hour));
}

struct DayCase {
  const char* name;
  std::vector<QBMarketData> held;
  std::vector<QBMarketData> batch;
  // Index returned by the second Feed. Bars added in front get negative indices, so three older
  // days report -3. An ignored batch and a first batch into an empty series both report 0.
  int first;
  std::vector<int64_t> days;      // trading-day stamps afterwards
  std::vector<int32_t> ordinals;  // and ordinals
};

std::ostream& operator<<(std::ostream& os, const DayCase& c) { return os << c.name; }

// Ordinals count the held bars of a year from 0, so history reaching into the same year shifts
// them: January 2 in front moves January 3 from 0 to 1, while the December 2016 bars count 0, 1 on
// their own.
std::vector<DayCase> Cases() {
  std::vector<QBMarketData> week = {Day(2017, 3, 6), Day(2017, 3, 7), Day(2017, 3, 8), Day(2017, 3, 9), Day(2017, 3, 10)};
  std::vector<QBMarketData> mid = {Day(2017, 3, 7), Day(2017, 3, 8), Day(2017, 3, 9)};
  auto D = [](int y, int m, int d) { return Cst(y, m, d); };
  // Merging into the last day and appending a day both expect 5 here, the end index of the five
  // held bars, although the merged bar itself sits at 4.
  return {
      {"LiveRecordOfTheLastDayMerges", week, {Day(2017, 3, 10, 12.0, 9)}, 5,
       {D(2017, 3, 6), D(2017, 3, 7), D(2017, 3, 8), D(2017, 3, 9), D(2017, 3, 10)}, {0, 1, 2, 3, 4}},
      {"NextDayIsAppended", week, {Day(2017, 3, 13)}, 5,
       {D(2017, 3, 6), D(2017, 3, 7), D(2017, 3, 8), D(2017, 3, 9), D(2017, 3, 10), D(2017, 3, 13)}, {0, 1, 2, 3, 4, 5}},
      {"HistoryAcrossNewYearIsRenumbered",
       {Day(2017, 1, 3), Day(2017, 1, 4), Day(2017, 1, 5), Day(2017, 3, 10)},
       {Day(2016, 12, 20), Day(2016, 12, 21), Day(2017, 1, 2)}, -3,
       {D(2016, 12, 20), D(2016, 12, 21), D(2017, 1, 2), D(2017, 1, 3), D(2017, 1, 4), D(2017, 1, 5), D(2017, 3, 10)},
       {0, 1, 0, 1, 2, 3, 4}},
      {"HistoryEndingOnTheFirstDayMergesIntoIt", mid, {Day(2017, 3, 3), Day(2017, 3, 6), Day(2017, 3, 7, 9.0, 9)}, -2,
       {D(2017, 3, 3), D(2017, 3, 6), D(2017, 3, 7), D(2017, 3, 8), D(2017, 3, 9)}, {0, 1, 2, 3, 4}},
      {"CoveringBatchAddsBothEnds", mid, {Day(2017, 3, 6), Day(2017, 3, 8), Day(2017, 3, 10)}, -1,
       {D(2017, 3, 6), D(2017, 3, 7), D(2017, 3, 8), D(2017, 3, 9), D(2017, 3, 10)}, {0, 1, 2, 3, 4}},
      // a later stamp on the last bar's trading day is the same day
      {"CoveringBatchWithALaterStampOnTheLastDay", mid, {Day(2017, 3, 6), Day(2017, 3, 9, 11.0, 14)}, -1,
       {D(2017, 3, 6), D(2017, 3, 7), D(2017, 3, 8), D(2017, 3, 9)}, {0, 1, 2, 3}},
      {"BatchInsideIsIgnored", week, {Day(2017, 3, 7), Day(2017, 3, 8)}, 0,
       {D(2017, 3, 6), D(2017, 3, 7), D(2017, 3, 8), D(2017, 3, 9), D(2017, 3, 10)}, {0, 1, 2, 3, 4}},
      {"EmptySeriesNumbersByYear", {}, {Day(2016, 12, 30), Day(2017, 1, 3), Day(2017, 1, 4)}, 0,
       {D(2016, 12, 30), D(2017, 1, 3), D(2017, 1, 4)}, {0, 0, 1}},
      {"SameDayTwiceInABatchIsOneBar", {}, {Day(2017, 1, 3), Day(2017, 1, 3, 11.0, 14), Day(2017, 1, 4)}, 0,
       {D(2017, 1, 3), D(2017, 1, 4)}, {0, 1}},
  };
}

class DayRule : public ::testing::TestWithParam<DayCase> {};

TEST_P(DayRule, Merges) {
  const DayCase& c = GetParam();
  CQBMarketSeries s("day", UNIT_DAY, nullptr);
  Feed(s, c.held);
  EXPECT_EQ(Feed(s, c.batch), c.first);
  DaysAndOrdinals keys = Keys(s);
  EXPECT_EQ(keys.days, c.days);
  EXPECT_EQ(keys.ordinals, c.ordinals);
}

INSTANTIATE_TEST_SUITE_P(Table, DayRule, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DayCase>& info) { return std::string(info.param.name); });

TEST(DayRuleDetail, LiveRecordUpdatesTheLastBar) {
  CQBMarketSeries s("day", UNIT_DAY, nullptr);
  Feed(s, {Day(2017, 3, 9), Rec(Cst(2017, 3, 10, 9, 1), 10.0, 100, Cst(2017, 3, 10, 9))});
  QBMarketData live = Rec(Cst(2017, 3, 10, 9, 30), 14.0, 250, Cst(2017, 3, 10, 9, 30));
  live.position = 77;
  Feed(s, {live});
  ASSERT_EQ(s.Size(), 2);
  const QBUnitBar* bar = s.GetBar(1);
  // Open stays 10 and low 9, high rises to 14 + 1 = 15, and volume becomes 250 rather than 100 +
  // 250, since the newer record's volume replaces the old one.
  EXPECT_EQ(Of(bar), (Ohlcv{10.0, 15.0, 9.0, 14.0, 250}));
  EXPECT_EQ(bar->position, 77);
  EXPECT_EQ(bar->time, live.time);
  EXPECT_EQ(bar->tradingDay, Cst(2017, 3, 10, 9));  // kept from the first record
  // an older record of the day only widens the range
  Feed(s, {Rec(Cst(2017, 3, 10, 9, 2), 20.0, 1, Cst(2017, 3, 10, 9))});
  EXPECT_EQ(Of(s.GetBar(1)), (Ohlcv{10.0, 21.0, 9.0, 14.0, 250}));
}

TEST(DayRuleDetail, TradingDayIsTakenAtUtcPlus8InAnyZone) {
  qbtest::ScopedLocalZone zone(qbtest::kWestZone);
  CQBMarketSeries s("day", UNIT_DAY, nullptr);
  // 01:00 and 23:00 of March 9 share one bar and midnight opens the next, all read at UTC+8.
  Feed(s, {Day(2017, 3, 9, 10.0, 1), Day(2017, 3, 9, 10.0, 23), Day(2017, 3, 10, 10.0, 0)});
  EXPECT_EQ(s.Size(), 2);
}

}  // namespace
