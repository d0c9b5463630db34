// The time axis: pixels per minute, lengths, day counts and the visible points.
#include <gtest/gtest.h>

#include <vector>

#include "tick_chart_fixture.h"

namespace {

using namespace ticktest;

// Neighbouring points are one minute apart in index and one minute's pixels apart in x.
void ExpectEven(const std::vector<QBTimeAxisPoint>& points, float ppm) {
  for (size_t k = 1; k < points.size(); ++k) {
    EXPECT_EQ(points[k].minuteIndex, points[k - 1].minuteIndex + 1) << k;
    EXPECT_NEAR(points[k].x - points[k - 1].x, ppm, 1e-3) << k;
  }
}

TEST(TimeAxis, PixelsPerMinuteFollowTheLength) {
  Chart c;
  EXPECT_EQ(QBGetTimeBarCount(c.chart), 240);
  EXPECT_EQ(QBGetTimeAxisValueByPixel(c.chart, 50.0f), 120);  // 100 / 240 pixels a minute
  c.Feed(DaySessionMinutes(2017, 3, 10));
  std::vector<QBTimeAxisPoint> points = c.Points();
  ASSERT_EQ(points.size(), 240u);
  EXPECT_NEAR(points[239].x, 239 * 100.0f / 240, 1e-4);
  QBSetTimeAxisLength(c.chart, 480);
  EXPECT_EQ(QBGetTimeAxisValueByPixel(c.chart, 7.0f), 3);
  points = c.Points();
  ASSERT_EQ(points.size(), 240u);
  for (size_t k = 0; k < points.size(); ++k) EXPECT_EQ(points[k].x, 2.0f * k) << k;
  EXPECT_EQ(points[120].time, Cst(2017, 3, 10, 13, 0));
  EXPECT_EQ(points[120].price, 3120.0);
}

TEST(TimeAxis, NightSessionsCountTheirMinutes) {
  Chart night(kNightSessions);
  EXPECT_EQ(QBGetTimeBarCount(night.chart), 555);
  Chart malformed("09:30-11:30,1300");
  ASSERT_NE(malformed.chart, nullptr);  // still made, with a negative day
  EXPECT_EQ(QBGetTimeBarCount(malformed.chart), -1);
  malformed.Feed(MinuteRun(Cst(2017, 3, 10, 9, 30), 5));
  malformed.Last(Tick(Cst(2017, 3, 10, 9, 35), 1.0));
  EXPECT_EQ(QBGetTimeAxisValueByPixel(malformed.chart, 250.0f), -2);  // -100 pixels a minute
}

TEST(TimeAxis, ADayWithoutMinutesHasNoPixelsPerMinute) {
  Chart c("09:00-09:00");
  EXPECT_EQ(QBGetTimeBarCount(c.chart), 0);
  EXPECT_EQ(QBGetTimeAxisValueByPixel(c.chart, 50.0f), 0);
  c.Feed(MinuteRun(Cst(2017, 3, 10, 9, 0), 3));
  for (const QBTimeAxisPoint& p : c.Points()) EXPECT_EQ(p.x, 0.0f);
  QBSetTickChartDayCount(c.chart, 2);
  EXPECT_EQ(QBGetTimeAxisValueByPixel(c.chart, 50.0f), 0);
}

TEST(TimeAxis, DayCountsWidenTheAxis) {
  Chart c;
  QBSetTickChartDayCount(c.chart, 3);
  EXPECT_EQ(QBGetTimeBarCount(c.chart), 720);
  QBSetTickChartDayCount(c.chart, 0);  // below one day: ignored
  QBSetTickChartDayCount(c.chart, -4);
  QBSetTickChartDayCount(c.chart, 10000000);  // more minutes than an int holds: ignored
  EXPECT_EQ(QBGetTimeBarCount(c.chart), 720);
}

TEST(TimeAxis, DaysMoveTheDayEvenlyAndBack) {
  Chart c;
  QBSetTimeAxisLength(c.chart, 480);
  c.Feed(DaySessionMinutes(2017, 3, 10));
  const std::vector<QBTimeAxisPoint> oneDay = c.Points();
  QBSetTickChartDayCount(c.chart, 1);  // the current count: nothing changes
  ASSERT_EQ(c.Points().size(), oneDay.size());
  for (size_t k = 0; k < oneDay.size(); ++k) EXPECT_EQ(c.Points()[k].x, oneDay[k].x);

  QBSetTickChartDayCount(c.chart, 2);  // one pixel a minute, the day in the second slot
  std::vector<QBTimeAxisPoint> points = c.Points();
  ASSERT_EQ(points.size(), 240u);
  EXPECT_EQ(points[0].x, 240.0f);
  ExpectEven(points, 1.0f);
  QBSetTimeAxisLength(c.chart, 960);  // a new length keeps the day in its slot
  EXPECT_EQ(c.Points()[0].x, 480.0f);
  ExpectEven(c.Points(), 2.0f);
  QBSetTimeAxisLength(c.chart, 480);

  QBSetTickChartDayCount(c.chart, 1);  // two pixels a minute; the day moves 480 pixels back
  points = c.Points();
  ASSERT_EQ(points.size(), 240u);
  ExpectEven(points, 2.0f);
  for (size_t k = 0; k < points.size(); ++k) EXPECT_EQ(points[k].x, oneDay[k].x) << k;
}

TEST(TimeAxis, EarlierMinutesFillTheSlotBeforeTheDay) {
  Chart c;
  QBSetTimeAxisLength(c.chart, 480);
  QBSetTickChartDayCount(c.chart, 2);
  c.Feed(MinuteRun(Cst(2017, 3, 10, 10, 0), 30));  // index 0 is 10:00
  c.Feed(MinuteRun(Cst(2017, 3, 10, 9, 30), 30));  // 09:30 to 09:59 in front
  std::vector<QBTimeAxisPoint> points = c.Points();
  ASSERT_EQ(points.size(), 60u);
  EXPECT_EQ(points[0].minuteIndex, -30);
  EXPECT_EQ(points[0].x, 210.0f);
  ExpectEven(points, 1.0f);
  QBSetTimeAxisLength(c.chart, 960);
  EXPECT_EQ(c.Points()[0].x, 420.0f);
  QBSetTimeAxisLength(c.chart, 480);
  QBSetTickChartDayCount(c.chart, 1);  // the minutes before the day leave the axis
  points = c.Points();
  ASSERT_EQ(points.size(), 31u);
  EXPECT_EQ(points[0].minuteIndex, -1);
  EXPECT_EQ(points[0].x, -2.0f);
  c.Last(Tick(Cst(2017, 3, 10, 10, 30), 1.0));
  EXPECT_EQ(c.Points().back().minuteIndex, 30);
  EXPECT_EQ(c.Points().back().x, 60.0f);
}

}  // namespace
