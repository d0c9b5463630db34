// Tick charts over trading days: new days, night sessions, late minutes and
// charts that share one code's series.
#include <gtest/gtest.h>

#include <vector>

#include "tick_chart_fixture.h"

namespace {

using namespace ticktest;

// The new day replaces the ten old points instead of adding to them. Its first minute is 09:35,
// yet it gets index 0 and x 0: the index counts from the first minute received that day.
TEST(TickChartDay, ANewDayClearsThePointsBeforeItsBatchIsShown) {
  Chart c;
  c.Feed(MinuteRun(Cst(2017, 3, 10, 9, 30), 10, 3000.0));
  c.Feed(MinuteRun(Cst(2017, 3, 13, 9, 35), 3, 5000.0));  // next trading day, a Monday
  std::vector<QBTimeAxisPoint> points = c.Points();
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0].time, Cst(2017, 3, 13, 9, 35));
  EXPECT_EQ(points[0].minuteIndex, 0);
  EXPECT_EQ(points[0].x, 0.0f);
  EXPECT_EQ(points[2].price, 5002.0);
}

// The single minute still clears the old day although it is not shown itself, so the chart stays
// empty until a batch arrives.
TEST(TickChartDay, ALatestMinuteOfANewDayIsDroppedUntilTheNextBatch) {
  Chart c;
  c.Feed(MinuteRun(Cst(2017, 3, 10, 9, 30), 10));
  c.Last(Tick(Cst(2017, 3, 13, 9, 30), 1.0));
  EXPECT_TRUE(c.Points().empty());
  c.Feed(MinuteRun(Cst(2017, 3, 13, 9, 30), 2, 7.0));
  ASSERT_EQ(c.Points().size(), 2u);
  EXPECT_EQ(c.Points()[0].price, 7.0);
}

// The second day's prices lie inside the first day's range, so a scale that could only widen would
// keep its minimum at 3000.
TEST(TickChartDay, ANewDayGetsItsOwnScale) {
  Chart c;
  c.Feed(MinuteRun(Cst(2017, 3, 10, 9, 30), 101, 3000.0));  // 3000..3100
  EXPECT_EQ(c.PriceMin(), 3000.0);
  std::vector<QBTickMarketData> quiet = MinuteRun(Cst(2017, 3, 13, 9, 30), 11, 3040.0);  // 3040..3050
  c.Feed(quiet);
  EXPECT_EQ(c.PriceMin(), 3040.0);
  EXPECT_LE(c.PriceTop(), 3060.0);
  const QBTimeAxisPoint* first = QBGetTimeAxisData(c.chart, 0);
  EXPECT_FLOAT_EQ(first->yPrice, 0.0f);
  // the same holds for a centred axis: the range starts again from the centre
  Chart centred(kDaySessions, 0);
  // Around 3050 the first day reaches 50 either way, giving 3000 to 3100. The second reaches 10
  // below, and the axis mirrors that above: 3040 to 3060.
  QBSetPriceAxisCenterSymmetry(centred.chart, 3050.0, 1);
  centred.Feed(MinuteRun(Cst(2017, 3, 10, 9, 30), 101, 3000.0));
  EXPECT_EQ(centred.PriceMin(), 3000.0);
  centred.Feed(quiet);
  EXPECT_EQ(centred.PriceMin(), 3040.0);
  EXPECT_EQ(centred.PriceTop(), 3060.0);
}

TEST(TickChartDay, AMinuteAfterTheCloseDoesNotOverwriteTheOpen) {
  Chart c;
  std::vector<QBTickMarketData> day = DaySessionMinutes(2017, 3, 10);
  day.push_back(Tick(Cst(2017, 3, 10, 15, 0), 3240.0));  // the closing minute, index 240
  c.Feed(day);
  // Ten minutes past the close lands on the closing point: the count stays at 241, index 240 takes
  // the new price and index 0 keeps 3000.
  c.Last(Tick(Cst(2017, 3, 10, 15, 10), 9999.0));
  std::vector<QBTimeAxisPoint> points = c.Points();
  ASSERT_EQ(points.size(), 241u);
  EXPECT_EQ(points[0].price, 3000.0);
  EXPECT_EQ(points[240].price, 9999.0);
}

TEST(TickChartDay, ChangedMinutesReachTheirPoints) {
  Chart c;
  c.Feed(MinuteRun(Cst(2017, 3, 10, 9, 30), 10, 3000.0));
  // Seconds do not make a new point: 09:39:30 belongs to minute 09:39, index 9.
  c.Last(Tick(Cst(2017, 3, 10, 9, 39, 30), 3001.5));  // the last minute again
  EXPECT_EQ(c.Points()[9].price, 3001.5);
  c.Last(Tick(Cst(2017, 3, 10, 9, 33, 10), 3003.5));  // a late minute inside the run
  EXPECT_EQ(c.Points()[3].price, 3003.5);
  // Minutes 09:31 and 09:32 rewrite indexes 1 and 2 with 10 and 11; the count stays at 10.
  c.Feed(MinuteRun(Cst(2017, 3, 10, 9, 31), 2, 10.0));  // a batch over stored minutes
  EXPECT_EQ(c.Points()[1].price, 10.0);
  EXPECT_EQ(c.Points()[2].price, 11.0);
  EXPECT_EQ(c.Points().size(), 10u);
}

TEST(TickChartNight, TheEveningStartsTheDayAndMidnightStartsAnother) {
  Chart c(kNightSessions);
  // The day has 555 bars, so this length gives one pixel per bar and x equals the index.
  QBSetTimeAxisLength(c.chart, 555);
  c.Feed(MinuteRun(Cst(2017, 3, 9, 21, 0), 180, 3000.0));  // 21:00 to 23:59
  std::vector<QBTimeAxisPoint> points = c.Points();
  ASSERT_EQ(points.size(), 180u);
  EXPECT_EQ(points[0].time, Cst(2017, 3, 9, 21, 0));
  EXPECT_EQ(points[179].x, 179.0f);
  // The first minute after midnight (UTC+8) is another calendar day: the
  // evening is dropped and the day starts again at index 0.
  c.Feed(MinuteRun(Cst(2017, 3, 10, 0, 0), 150, 4000.0));
  points = c.Points();
  ASSERT_EQ(points.size(), 150u);
  EXPECT_EQ(points[0].time, Cst(2017, 3, 10, 0, 0));
  EXPECT_EQ(points[0].x, 0.0f);
  // 09:00 follows 02:29 as the next trading minute
  c.Feed(MinuteRun(Cst(2017, 3, 10, 9, 0), 5, 5000.0));
  points = c.Points();
  ASSERT_EQ(points.size(), 155u);
  EXPECT_EQ(points[150].time, Cst(2017, 3, 10, 9, 0));
  // 00:00 to 02:29 fill indexes 0 to 149, and the break before 09:00 takes up no index.
  EXPECT_EQ(points[150].minuteIndex, 150);
}

TEST(TickChartNight, SeveralDaysKeepTheDayInTheLastSlot) {
  Chart c(kNightSessions);
  // Two days of 555 bars at one pixel each. The current day takes the last slot, which starts at
  // bar 555.
  QBSetTimeAxisLength(c.chart, 1110);
  QBSetTickChartDayCount(c.chart, 2);
  EXPECT_EQ(QBGetTimeBarCount(c.chart), 1110);
  c.Feed(MinuteRun(Cst(2017, 3, 10, 9, 0), 10));
  EXPECT_EQ(c.Points()[0].x, 555.0f);
  c.Feed(MinuteRun(Cst(2017, 3, 13, 9, 0), 3));  // next day: refilled in the same slot
  ASSERT_EQ(c.Points().size(), 3u);
  EXPECT_EQ(c.Points()[0].x, 555.0f);
  QBSetTickChartDayCount(c.chart, 3);
  EXPECT_EQ(QBGetTimeBarCount(c.chart), 1665);
  // The length stays 1110 while the bars grow to 1665, so the last slot starts at 1110 * 1110 /
  // 1665 = 740. The stored points move without being fed again.
  EXPECT_NEAR(c.Points()[0].x, 1110.0f * 1110 / 1665, 1e-3);
}

TEST(TickChartShared, AChartOpenedLaterShowsTheWholeDay) {
  const std::string code = FreshCode();
  Chart first(kDaySessions, 1, 1, 1, 0.2, code);
  first.Feed(MinuteRun(Cst(2017, 3, 10, 9, 30), 20, 3000.0));
  Chart second(kDaySessions, 1, 1, 1, 0.2, code);
  // The shared series already holds 20 minutes, but a chart shows nothing until its own first
  // update. That update then brings in the stored minutes along with its own, 21 in all.
  EXPECT_TRUE(second.Points().empty());
  second.Last(Tick(Cst(2017, 3, 10, 9, 50), 3020.0));
  std::vector<QBTimeAxisPoint> points = second.Points();
  ASSERT_EQ(points.size(), 21u);
  for (int k = 0; k < 21; ++k) {
    EXPECT_EQ(points[k].minuteIndex, k);
    EXPECT_EQ(points[k].price, 3000.0 + k);
  }
  // The scale has to cover the minutes taken from the series too, not just the 3020 this chart was
  // given.
  EXPECT_EQ(second.PriceMin(), 3000.0);
}

TEST(TickChartShared, EveryChartOfTheCodeNoticesANewDay) {
  const std::string code = FreshCode();
  Chart a(kDaySessions, 1, 1, 1, 0.2, code);
  Chart b(kDaySessions, 1, 1, 1, 0.2, code);
  a.Feed(MinuteRun(Cst(2017, 3, 10, 9, 30), 20, 3000.0));
  b.Feed(MinuteRun(Cst(2017, 3, 10, 9, 30), 20, 3000.0));
  a.Feed(MinuteRun(Cst(2017, 3, 13, 9, 30), 5, 100.0));  // a brings the new day
  // Unlike a latest minute that opens a day by itself, this one is kept, as the batch given to a
  // has already stored the day: five minutes plus this one make six.
  b.Last(Tick(Cst(2017, 3, 13, 9, 35), 105.0));
  std::vector<QBTimeAxisPoint> points = b.Points();
  ASSERT_EQ(points.size(), 6u);
  for (const QBTimeAxisPoint& p : points) EXPECT_GE(p.time, Cst(2017, 3, 13, 9, 30));
  EXPECT_EQ(b.PriceMin(), 100.0);
}

TEST(TickChartShared, TheSeriesOutlivesItsCharts) {
  const std::string code = FreshCode();
  {
    Chart gone(kDaySessions, 1, 1, 1, 0.2, code);
    gone.Feed(MinuteRun(Cst(2017, 3, 10, 9, 30), 5, 3000.0));
  }
  Chart again(kDaySessions, 1, 1, 1, 0.2, code);
  again.Last(Tick(Cst(2017, 3, 10, 9, 35), 3005.0));
  EXPECT_EQ(again.Points().size(), 6u);
}

}  // namespace
