#include <ostream>

#include "chart/factory/factory.h"
#include "chart/series/market_series.h"
#include "chart_fixture.h"
#include "local_zone.h"

namespace indtest {
namespace {

struct Candle {
  int firstUnitIndex;
  double open;
  double close;
  double high;
  double low;
  int volume;
};

struct CandleCase {
  const char* name;
  int unit;
  int period;
  std::vector<QBMarketData> records;
  std::vector<Candle> candles;  // from candle 0 on
};

std::ostream& operator<<(std::ostream& os, const CandleCase& c) { return os << c.name; }

QBMarketData Bar(int64_t time, double close, int volume) { return Rec(time, close, volume); }

std::vector<QBMarketData> Days(const std::vector<int64_t>& days) {
  std::vector<QBMarketData> out;
  for (size_t i = 0; i < days.size(); ++i) out.push_back(Bar(days[i], 10.0 + static_cast<double>(i), 2));
  return out;
}

std::vector<CandleCase> Cases() {
  using V = std::vector<int>;
  using D = std::vector<double>;
  const V tenMinutes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const V squares{1, 4, 9, 16, 25, 36, 49, 64, 81, 100};
  const D closes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::vector<QBMarketData> twoDays = Minutes({0, 1, 2}, {1, 2, 3}, {100, 200, 300});
  for (const QBMarketData& r : Minutes({0, 1, 2, 3, 4}, {4, 5, 6, 7, 8}, {400, 500, 600, 700, 800}, 13)) {
    twoDays.push_back(r);
  }
  return {
      // Volumes are differences of the cumulative count within the day.
      {"MinutePeriodFive", UNIT_MINUTE, 5, Minutes(tenMinutes, closes, squares),
       {{0, 1, 5, 6, 0, 25}, {5, 6, 10, 11, 5, 75}}},
      {"MinuteWithBarThreeMissing", UNIT_MINUTE, 5,
       Minutes({0, 1, 2, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 5, 6, 7, 8, 9, 10}, {1, 4, 9, 25, 36, 49, 64, 81, 100}),
       {{0, 1, 5, 6, 0, 25}, {4, 6, 10, 11, 5, 75}}},
      // The next trading day starts a new candle and its count afresh, even
      // when that count exceeds the last one of the day before.
      {"MinuteCandleNeverSpansTwoDays", UNIT_MINUTE, 5, twoDays,
       {{0, 1, 3, 4, 0, 300}, {3, 4, 8, 9, 3, 800}}},
      {"HourPeriodTwo", UNIT_HOUR, 2,
       {Bar(Cst(2017, 3, 10, 9, 10), 1, 10), Bar(Cst(2017, 3, 10, 10, 10), 2, 30), Bar(Cst(2017, 3, 10, 11, 10), 3, 60),
        Bar(Cst(2017, 3, 10, 14, 10), 4, 100)},
       {{0, 1, 2, 3, 0, 30}, {2, 3, 4, 5, 2, 70}}},
      {"DayPeriodFiveCutAtTheYear", UNIT_DAY, 5,
       Days({Cst(2016, 12, 28, 10), Cst(2016, 12, 29, 10), Cst(2016, 12, 30, 10), Cst(2017, 1, 3, 10),
             Cst(2017, 1, 4, 10), Cst(2017, 1, 5, 10), Cst(2017, 1, 6, 10), Cst(2017, 1, 9, 10)}),
       {{0, 10, 12, 13, 9, 6}, {3, 13, 17, 18, 12, 10}}},
      {"MonthPeriodThreeIsAQuarter", UNIT_MONTH, 3,
       Days({Cst(2017, 1, 16, 10), Cst(2017, 2, 15, 10), Cst(2017, 3, 15, 10), Cst(2017, 4, 17, 10),
             Cst(2017, 5, 15, 10), Cst(2017, 6, 15, 10), Cst(2017, 7, 17, 10)}),
       {{0, 10, 12, 13, 9, 6}, {3, 13, 15, 16, 12, 6}, {6, 16, 16, 17, 15, 2}}},
      // Week and year bars all have ordinal 0: candles of several count
      // calendar weeks (from Monday 1970-01-05) and calendar years.
      {"WeekPeriodTwoPairsCalendarWeeks", UNIT_WEEK, 2,
       Days({Cst(2017, 3, 6, 10), Cst(2017, 3, 13, 10), Cst(2017, 3, 20, 10), Cst(2017, 4, 3, 10)}),
       {{0, 10, 10, 11, 9, 2}, {1, 11, 12, 13, 10, 4}, {3, 13, 13, 14, 12, 2}}},
      {"WeekPeriodOneIsOneWeek", UNIT_WEEK, 1,
       Days({Cst(2017, 3, 6, 10), Cst(2017, 3, 13, 10)}),
       {{0, 10, 10, 11, 9, 2}, {1, 11, 11, 12, 10, 2}}},
      {"YearPeriodTwoPairsCalendarYears", UNIT_YEAR, 2,
       Days({Cst(2015, 6, 1, 10), Cst(2016, 6, 1, 10), Cst(2017, 6, 1, 10), Cst(2019, 6, 3, 10)}),
       {{0, 10, 10, 11, 9, 2}, {1, 11, 12, 13, 10, 4}, {3, 13, 13, 14, 12, 2}}},
      {"UnchartedMonthsMakeNoCandles", UNIT_MONTH_UNCHARTED, 1,
       Days({Cst(2017, 1, 16, 10), Cst(2017, 2, 15, 10)}), {}},
  };
}

class CandleTable : public ChartFixture, public ::testing::WithParamInterface<CandleCase> {};

TEST_P(CandleTable, GroupsUnitBarsIntoCandles) {
  const CandleCase& c = GetParam();
  CQBFactory* f = Make(c.period, c.unit);
  Feed(f, c.records, c.unit);
  IQBChartIndicator* cs = Candles(f);
  EXPECT_EQ(QBIndicatorGetBeginIndex(cs), 0);
  ASSERT_EQ(QBIndicatorGetLastIndex(cs), static_cast<int>(c.candles.size()) - 1);
  for (size_t i = 0; i < c.candles.size(); ++i) {
    SCOPED_TRACE(i);
    const QBCandleStickData* d = QBIndicatorGetCandlestickData(cs, static_cast<int>(i));
    ASSERT_NE(d, nullptr);
    const Candle& want = c.candles[i];
    EXPECT_EQ(d->firstUnitIndex, want.firstUnitIndex);
    EXPECT_DOUBLE_EQ(d->open, want.open);
    EXPECT_DOUBLE_EQ(d->close, want.close);
    EXPECT_DOUBLE_EQ(d->high, want.high);
    EXPECT_DOUBLE_EQ(d->low, want.low);
    EXPECT_EQ(d->volume, want.volume);
  }
}

INSTANTIATE_TEST_SUITE_P(Candles, CandleTable, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<CandleCase>& info) { return std::string(info.param.name); });

using CandleStickTest = ChartFixture;

// A week bar whose own stamp lies outside "its" week (a Sunday, or a Monday
// morning at UTC+8 seen from west of it) still gets a candle of its own, and
// the rebuild ends.
TEST_F(CandleStickTest, WeekBarsOutsideTheirOwnWeekStillEndTheRebuild) {
  struct Zone {
    const char* tz;
    int64_t stamps[3];
  };
  const Zone zones[] = {
      {qbtest::kChinaZone, {Cst(2017, 3, 5, 10), Cst(2017, 3, 19, 10), Cst(2017, 4, 2, 10)}},
      {qbtest::kWestZone, {Cst(2017, 3, 6, 8), Cst(2017, 3, 20, 8), Cst(2017, 4, 3, 8)}},
  };
  int round = 0;
  for (const Zone& z : zones) {
    qbtest::ScopedLocalZone zone(z.tz);
    CQBFactory* f = Make(1, UNIT_WEEK, std::to_string(round++).c_str());
    Feed(f, Days({z.stamps[0], z.stamps[1], z.stamps[2]}), UNIT_WEEK);
    IQBChartIndicator* cs = Candles(f);
    const int bars = QBIndicatorGetLastIndex(cs) + 1;
    EXPECT_EQ(bars, f->GetSeries()->Size());
    int previous = -1;
    for (int i = 0; i < bars; ++i) {
      const QBCandleStickData* d = QBIndicatorGetCandlestickData(cs, i);
      ASSERT_NE(d, nullptr);
      EXPECT_GT(d->firstUnitIndex, previous);
      previous = d->firstUnitIndex;
    }
  }
}

// Older weeks that arrive later join the oldest candle of two weeks before
// new candles are put in front.
TEST_F(CandleStickTest, OlderWeeksCompleteTheOldestTwoWeekCandle) {
  CQBFactory* f = Make(2, UNIT_WEEK);
  Feed(f, Days({Cst(2017, 3, 6, 10), Cst(2017, 3, 13, 10), Cst(2017, 3, 20, 10)}), UNIT_WEEK);
  IQBChartIndicator* cs = Candles(f);
  ASSERT_EQ(QBIndicatorGetLastIndex(cs) - QBIndicatorGetBeginIndex(cs), 1);
  Feed(f, Days({Cst(2017, 2, 20, 10), Cst(2017, 2, 27, 10), Cst(2017, 3, 6, 10)}), UNIT_WEEK);
  const int begin = QBIndicatorGetBeginIndex(cs);
  ASSERT_EQ(QBIndicatorGetLastIndex(cs) - begin, 2);
  const int firsts[] = {0, 1, 3};  // weeks of 02-20 | 02-27, 03-06 | 03-13, 03-20
  for (int i = 0; i < 3; ++i) {
    const QBCandleStickData* d = QBIndicatorGetCandlestickData(cs, begin + i);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->firstUnitIndex - QBIndicatorGetCandlestickData(cs, begin)->firstUnitIndex, firsts[i]);
  }
}

TEST_F(CandleStickTest, LiveRecordsExtendTheNewestCandle) {
  CQBFactory* f = Make(5, UNIT_MINUTE);
  Feed(f, Minutes({0, 1, 2}, {1, 2, 3}, {10, 20, 30}), UNIT_MINUTE);
  IQBChartIndicator* cs = Candles(f);
  ASSERT_EQ(QBIndicatorGetLastIndex(cs), 0);
  Feed(f, Minutes({3}, {9}, {45}), UNIT_MINUTE);
  EXPECT_DOUBLE_EQ(QBIndicatorGetCandlestickData(cs, 0)->close, 9);
  Feed(f, Minutes({4}, {7}, {50}), UNIT_MINUTE);
  Feed(f, Minutes({5}, {4}, {70}), UNIT_MINUTE);
  ASSERT_EQ(QBIndicatorGetLastIndex(cs), 1);
  EXPECT_DOUBLE_EQ(QBIndicatorGetCandlestickData(cs, 0)->close, 7);
  EXPECT_DOUBLE_EQ(QBIndicatorGetCandlestickData(cs, 0)->high, 10);
  EXPECT_EQ(QBIndicatorGetCandlestickData(cs, 0)->volume, 50);
  EXPECT_EQ(QBIndicatorGetCandlestickData(cs, 0)->lastVolume, 50);
  EXPECT_EQ(QBIndicatorGetCandlestickData(cs, 1)->volume, 20);
}

// Older bars arriving later are grouped in front, and the candle after them
// gets its volume as a difference again.
TEST_F(CandleStickTest, OlderBarsArePrependedAsCandles) {
  CQBFactory* f = Make(1, UNIT_MINUTE);
  Feed(f, Minutes({30, 31}, {5, 6}, {50, 60}), UNIT_MINUTE);
  IQBChartIndicator* cs = Candles(f);
  Feed(f, Minutes({28, 29}, {3, 4}, {30, 40}), UNIT_MINUTE);
  EXPECT_EQ(QBIndicatorGetBeginIndex(cs), -2);
  EXPECT_EQ(QBIndicatorGetLastIndex(cs), 1);
  EXPECT_EQ(QBIndicatorGetCandlestickData(cs, -2)->volume, 30);
  EXPECT_EQ(QBIndicatorGetCandlestickData(cs, -1)->volume, 10);
  EXPECT_EQ(QBIndicatorGetCandlestickData(cs, 0)->volume, 10);
}

// A period change regroups every bar, and the indicators follow the new
// candles.
TEST_F(CandleStickTest, PeriodChangeRegroupsTheCandles) {
  CQBFactory* f = Make(1, UNIT_MINUTE);
  CQBCoordinateAxis* x = QBCoordinateAxisCreate(f, 100);
  IQBChartIndicator* ma = QBIndicatorCreateMovingAverage(f, x, QBCoordinateAxisCreate(f, 100), 2, PRICE_CLOSE, nullptr);
  Feed(f, Minutes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
       UNIT_MINUTE);
  IQBChartIndicator* cs = Candles(f);
  EXPECT_EQ(QBIndicatorGetLastIndex(cs) - QBIndicatorGetBeginIndex(cs), 9);
  QBSetFactoryPreiodUnit(f, 5, UNIT_MINUTE);
  EXPECT_EQ(QBIndicatorGetBeginIndex(cs), 2);
  EXPECT_EQ(QBIndicatorGetLastIndex(cs), 3);
  EXPECT_DOUBLE_EQ(QBIndicatorGetCandlestickData(cs, 3)->close, 10);
  ASSERT_NE(QBIndicatorGetMovingAverage(ma, 3), nullptr);
  EXPECT_DOUBLE_EQ(QBIndicatorGetMovingAverage(ma, 3)->value, 7.5);
}

// A batch around the series brings fewer records than the bars it adds at
// the end: every new bar still gets its candle.
TEST_F(CandleStickTest, ABatchAroundTheSeriesGetsCandlesAtBothEnds) {
  CQBFactory* f = Make(1, UNIT_MINUTE);
  Feed(f, Minutes({30, 31, 32, 33, 34, 35}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}), UNIT_MINUTE);
  Feed(f, Minutes({28, 29, 36, 37, 38}, {7, 8, 9, 10, 11}, {1, 1, 7, 8, 9}), UNIT_MINUTE);
  IQBChartIndicator* cs = Candles(f);
  EXPECT_EQ(QBIndicatorGetBeginIndex(cs), -2);
  ASSERT_EQ(QBIndicatorGetLastIndex(cs), 8);
  EXPECT_DOUBLE_EQ(QBIndicatorGetCandlestickData(cs, 8)->close, 11);
  EXPECT_DOUBLE_EQ(QBIndicatorGetCandlestickData(cs, -2)->close, 7);
}

// The newest candle sits on the last point of the first X axis; a new X
// axis given to the candlestick moves it there.
TEST_F(CandleStickTest, AnchorsTheNewestCandleOnTheLastXPoint) {
  CQBFactory* f = Make(1, UNIT_MINUTE);
  CQBCoordinateAxis* x = QBCoordinateAxisCreate(f, 100);  // points 0..3 at pixels 0..90
  CQBCoordinateAxis* y = QBCoordinateAxisCreate(f, 100);
  IQBChartIndicator* cs = Candles(f);
  QBSetIndicatorAxis(cs, x, y);
  Feed(f, Minutes({0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}), UNIT_MINUTE);
  EXPECT_EQ(QBIndicatorGetLastIndex(cs), 3);
  EXPECT_EQ(QBIndicatorGetBeginIndex(cs), -2);
  const QBCandleStickData* newest = QBIndicatorGetCandlestickData(cs, 3);
  ASSERT_NE(newest, nullptr);
  EXPECT_DOUBLE_EQ(newest->close, 6);
  // Placement: x of point 3, body 2/3 of the bar size; Y scale 1 from 0.
  EXPECT_EQ(newest->highX, 90);
  EXPECT_EQ(newest->highY, 7);
  EXPECT_EQ(newest->lowY, 5);
  EXPECT_EQ(newest->width, 20);
  EXPECT_EQ(newest->left, 80);
  EXPECT_EQ(newest->top, 6);
  EXPECT_EQ(newest->height, 0);

  CQBCoordinateAxis* wide = QBCoordinateAxisCreate(f, 200);  // points 0..6
  QBSetIndicatorAxis(cs, wide, y);
  EXPECT_EQ(QBIndicatorGetLastIndex(cs), 6);
  EXPECT_DOUBLE_EQ(QBIndicatorGetCandlestickData(cs, 6)->close, 6);
}

}  // namespace
}  // namespace indtest
