// The tick chart through its exports: creation, handles, layouts and the
// value axes' readers.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "chart/tick/tick_chart.h"
#include "chart/tick/tick_chart_data.h"
#include "tick_chart_fixture.h"

namespace {

using namespace ticktest;

// These numbers are a contract with code that reads the records by offset. Adding, resizing or
// reordering a member shifts what such a reader sees without any compile error.
TEST(TickChartLayout, HostRecordsKeepTheirOffsets) {
  EXPECT_EQ(sizeof(QBTickMarketData), 32u);
  EXPECT_EQ(offsetof(QBTickMarketData, averagePrice), 16u);
  EXPECT_EQ(offsetof(QBTickMarketData, position), 28u);
  // The 32-byte market record comes first, followed by minuteIndex at 32 and valid at 36, which
  // makes 40 bytes.
  EXPECT_EQ(sizeof(QBTickChartData), 40u);
  EXPECT_EQ(offsetof(QBTickChartData, minuteIndex), 32u);
  EXPECT_EQ(offsetof(QBTickChartData, valid), 36u);
  EXPECT_EQ(sizeof(QBAxisTick), 16u);
  EXPECT_EQ(offsetof(QBAxisTick, value), 8u);
  EXPECT_EQ(sizeof(QBTimeAxisPoint), 64u);
  EXPECT_EQ(offsetof(QBTimeAxisPoint, averagePrice), 24u);
  EXPECT_EQ(offsetof(QBTimeAxisPoint, minuteIndex), 36u);
  EXPECT_EQ(offsetof(QBTimeAxisPoint, x), 40u);
  EXPECT_EQ(offsetof(QBTimeAxisPoint, yPosition), 56u);
}

TEST(TickChartCreate, RefusesMissingTexts) {
  // The null needs a const char* type, because a braced list mixing nullptr with a literal has no
  // single element type to deduce.
  const char* none = nullptr;
  for (const char* bad : {none, ""}) {
    EXPECT_EQ(QBCreateTickChart(bad, kDaySessions, "s", 1.0, 0, 0, 0), nullptr);
    EXPECT_EQ(QBCreateTickChart("IF1703", bad, "s", 1.0, 0, 0, 0), nullptr);
    EXPECT_EQ(QBCreateTickChart("IF1703", kDaySessions, bad, 1.0, 0, 0, 0), nullptr);
  }
}

TEST(TickChartCreate, KeepsItsTextsWithinTheirFields) {
  // Forty characters are more than the code field keeps, so 31 remain. The short text is cut at 8
  // characters, which leaves "a short " with its trailing blank.
  std::string code(40, 'C');
  CQBTickChart* chart = QBCreateTickChart(code.c_str(), kDaySessions, "a short text", 1.0, 0, 1, 0);
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(std::strlen(chart->GetCode()), 31u);
  EXPECT_STREQ(chart->GetShortText(), "a short ");
  EXPECT_EQ(chart->GetDayCount(), 1);
  // The 1.0 passed at creation is not the reference price. That stays 0.0 until
  // QBSetTickChartParam supplies one.
  EXPECT_EQ(chart->GetReferencePrice(), 0.0);
  QBSetTickChartParam(chart, "0123456789", 3050.0, 7);
  EXPECT_STREQ(chart->GetShortText(), "01234567");
  EXPECT_EQ(chart->GetReferencePrice(), 3050.0);
  EXPECT_EQ(chart->GetParameter(), 7);
  int host = 0;
  QBSetCallback(chart, &host);
  EXPECT_EQ(chart->GetCallback(), &host);
  // Three fresh axes and a 240-minute day on a 100-pixel time axis.
  for (auto count : {QBGetPriceBarCount, QBGetVolumeBarCount, QBGetPositionBarCount}) EXPECT_EQ(count(chart), 3);
  EXPECT_EQ(QBGetTimeBarCount(chart), 240);
  // The axis counts 240 minutes before any data arrives, but a point exists only once a minute has
  // been fed.
  EXPECT_EQ(QBGetTimeAxisData(chart, 0), nullptr);
  QBDestoryTickChart(chart);
}

// The second handle is a pointer to a destroyed chart, so the exports have to reject it without
// reading through it. No chart is created before the loop ends, since a new one could reuse the
// freed address and turn the stale handle into a live one.
TEST(TickChartHandles, NullAndDestroyedChartsAreIgnored) {
  CQBTickChart* gone = QBCreateTickChart("GONE", kDaySessions, "s", 1.0, 0, 0, 0);
  ASSERT_NE(gone, nullptr);
  QBDestoryTickChart(gone);
  // The cast gives both list elements the same pointer type, which the loop needs to deduce its
  // list.
  for (CQBTickChart* chart : {static_cast<CQBTickChart*>(nullptr), gone}) {
    QBTickMarketData t = Tick(Cst(2017, 3, 10, 10, 0), 1.0);
    QBUpdateMarketData(chart, &t, 1);
    QBUpdateMarketLastData(chart, &t);
    QBSetCallback(chart, &t);
    QBSetTickChartParam(chart, "x", 1.0, 1);
    QBSetTickChartDayCount(chart, 2);
    QBSetPriceAxisLength(chart, 10);
    QBSetVolumeAxisLength(chart, 10);
    QBSetPositionAxisLength(chart, 10);
    QBSetTimeAxisLength(chart, 10);
    QBSetPriceAxisCenterSymmetry(chart, 1.0, 1);
    QBSetVolumeAxisCenterSymmetry(chart, 1.0, 1);
    QBSetPositionAxisCenterSymmetry(chart, 1.0, 1);
    EXPECT_EQ(QBGetPriceAxisValueByPixel(chart, 1.0f), 0.0);
    EXPECT_EQ(QBGetVolumeAxisValueByPixel(chart, 1.0f), 0);
    EXPECT_EQ(QBGetPositionAxisValueByPixel(chart, 1.0f), 0);
    EXPECT_EQ(QBGetTimeAxisValueByPixel(chart, 1.0f), 0);
    EXPECT_EQ(QBGetPriceAxisPixelByValue(chart, 1.0), 0.0f);
    EXPECT_EQ(QBGetVolumeAxisPixelByValue(chart, 1), 0.0f);
    EXPECT_EQ(QBGetPositionAxisPixelByValue(chart, 1), 0.0f);
    EXPECT_EQ(QBGetPriceBarCount(chart), 0);
    EXPECT_EQ(QBGetVolumeBarCount(chart), 0);
    EXPECT_EQ(QBGetPositionBarCount(chart), 0);
    EXPECT_EQ(QBGetTimeBarCount(chart), 0);
    EXPECT_EQ(QBGetPriceAxisData(chart, 0), nullptr);
    EXPECT_EQ(QBGetVolumeAxisData(chart, 0), nullptr);
    EXPECT_EQ(QBGetPositionAxisData(chart, 0), nullptr);
    EXPECT_EQ(QBGetTimeAxisData(chart, 0), nullptr);
    // For the second handle this is a repeated destroy, which must do nothing.
    QBDestoryTickChart(chart);
  }
  // On a live chart the arguments are at fault instead: a null record with a count of 5, a null
  // latest record, and a real record with a count of 0. None of them may add a point.
  Chart live;
  QBUpdateMarketData(live.chart, nullptr, 5);
  QBUpdateMarketLastData(live.chart, nullptr);
  QBTickMarketData t = Tick(Cst(2017, 3, 10, 10, 0), 1.0);
  QBUpdateMarketData(live.chart, &t, 0);
  EXPECT_TRUE(live.Points().empty());
}

TEST(TickChartAxes, ReadersMapThroughTheAxisRanges) {
  Chart c;
  c.Feed(MinuteRun(Cst(2017, 3, 10, 9, 30), 38, 3000.0));  // prices 3000..3037, volumes 10..47
  QBSetPriceAxisLength(c.chart, 200);
  // step grid over 3000..3037 on 200 pixels: step 5, scale 5
  EXPECT_EQ(c.PriceMin(), 3000.0);
  EXPECT_EQ(c.PriceTop(), 3040.0);
  // The grid spans 40 units on 200 pixels, or 5 pixels a unit, so 3037 sits at 37 * 5 = 185. The
  // next check runs the same mapping backwards.
  EXPECT_FLOAT_EQ(QBGetPriceAxisPixelByValue(c.chart, 3037.0), 185.0f);
  EXPECT_DOUBLE_EQ(QBGetPriceAxisValueByPixel(c.chart, 185.0f), 3037.0);
  EXPECT_EQ(QBGetPriceAxisData(c.chart, -1), nullptr);
  // The bar count is one past the last valid index, so it is refused just as -1 is.
  EXPECT_EQ(QBGetPriceAxisData(c.chart, QBGetPriceBarCount(c.chart)), nullptr);
  // volume 0..47 on 100 pixels: step 20, top 60
  EXPECT_EQ(QBGetVolumeAxisData(c.chart, QBGetVolumeBarCount(c.chart) - 1)->value, 60.0);
  // The axis has 100 / 60 pixels a unit, so pixel 51 is 30.6, and the integer reader drops the
  // fraction.
  EXPECT_EQ(QBGetVolumeAxisValueByPixel(c.chart, 51.0f), 30);
  EXPECT_FLOAT_EQ(QBGetVolumeAxisPixelByValue(c.chart, 30), 50.0f);
  // open interest 1000..1037: step 10, from 1000
  EXPECT_EQ(QBGetPositionAxisValueByPixel(c.chart, 0.0f), 1000);
  // Four steps of 10 on 100 pixels give 2.5 pixels a unit, so pixel 26 is 1010.4 and reads as
  // 1010.
  EXPECT_EQ(QBGetPositionAxisValueByPixel(c.chart, 26.0f), 1010);
  // Every point's pixels are the axes' pixels of its values.
  for (const QBTimeAxisPoint& p : c.Points()) {
    EXPECT_FLOAT_EQ(p.yPrice, QBGetPriceAxisPixelByValue(c.chart, p.price));
    EXPECT_FLOAT_EQ(p.yVolume, QBGetVolumeAxisPixelByValue(c.chart, p.volume));
    EXPECT_FLOAT_EQ(p.yPosition, QBGetPositionAxisPixelByValue(c.chart, p.position));
  }
  QBSetPriceAxisLength(c.chart, 400);  // the points follow a new length
  const QBTimeAxisPoint* p = QBGetTimeAxisData(c.chart, 37);
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->yPrice, QBGetPriceAxisPixelByValue(c.chart, 3037.0));
  // Doubling the length doubles the pixels per unit from 5 to 10, so the last of the 38 points
  // moves from 185 to 370 with no new data fed.
  EXPECT_FLOAT_EQ(p->yPrice, 370.0f);
}

TEST(TickChartAxes, ZeroLengthsAnswerZero) {
  Chart c(kDaySessions, 0, 0, 0);
  c.Feed(MinuteRun(Cst(2017, 3, 10, 9, 30), 10, 3000.0));
  // With no pixels per unit, pixel 10 has no matching value, and the reader must answer 0 rather
  // than an infinity or a NaN.
  QBSetVolumeAxisLength(c.chart, 0);
  EXPECT_EQ(QBGetVolumeAxisValueByPixel(c.chart, 10.0f), 0);
  QBSetPriceAxisLength(c.chart, 0);
  QBSetPriceAxisCenterSymmetry(c.chart, 3005.0, 1);
  EXPECT_EQ(QBGetPriceAxisValueByPixel(c.chart, 10.0f), 0.0);
  for (int length : {-50, 1, 49}) {  // the tick search ends for every length
    QBSetPositionAxisLength(c.chart, length);
    // Lengths too short for two intervals of 25 pixels still get two, hence three ticks.
    EXPECT_EQ(QBGetPositionBarCount(c.chart), 3);
  }
}

TEST(TickChartAxes, HugePricesLeaveTheAxisAsItWas) {
  Chart c;
  QBSetPriceAxisLength(c.chart, 25);  // one step of 20 over 0 to 10
  // One step would have to hold the whole range. The step above 1.7e308 is 2e308, more than a
  // double can hold, so the grid is refused and the earlier 0 to 20 stays. The points are kept all
  // the same.
  c.Feed({Tick(Cst(2017, 3, 10, 9, 30), 1.7e308), Tick(Cst(2017, 3, 10, 9, 31), 1.0)});
  EXPECT_EQ(c.PriceMin(), 0.0);
  EXPECT_EQ(c.PriceTop(), 20.0);
  EXPECT_EQ(c.Points().size(), 2u);
}

TEST(TickChartCentre, ACentreSetBeforeDataMirrorsRealPricesOnly) {
  Chart c(kDaySessions, 0);
  QBSetPriceAxisCenterSymmetry(c.chart, 3050.0, 1);  // no data yet
  std::vector<QBTickMarketData> day = MinuteRun(Cst(2017, 3, 10, 9, 30), 21, 3040.0);  // 3040..3060
  c.Feed(day);
  // The prices reach 10 to either side of 3050. Had an empty chart's zero price been mirrored
  // first, the axis would run from 0 to 6100 and cover these prices for good.
  EXPECT_EQ(c.PriceMin(), 3040.0);
  EXPECT_EQ(c.PriceTop(), 3060.0);
  EXPECT_EQ(QBGetPriceAxisData(c.chart, 1)->value, 3050.0);
  // a wider move is mirrored: 3030 is 20 below, so the top goes to 3070
  c.Last(Tick(Cst(2017, 3, 10, 9, 51), 3030.0));
  EXPECT_EQ(c.PriceMin(), 3030.0);
  EXPECT_EQ(c.PriceTop(), 3070.0);
}

TEST(TickChartCentre, WithoutDataTheAxesAreOfferedStandInRanges) {
  Chart c;  // step grids
  QBSetTickChartParam(c.chart, "s", 3000.0, 0);
  QBSetPriceAxisCenterSymmetry(c.chart, 0.0, 0);
  // With no prices, the range ends at the reference price 3000 and starts 0.2 below it. The
  // tolerance is there because 0.2 has no exact binary form.
  EXPECT_NEAR(c.PriceMin(), 2999.8, 1e-9);
  EXPECT_NEAR(c.PriceTop(), 3000.0, 1e-9);
  // Minus 1 lies outside the fresh 0 to 10, so this range is taken, although just the price axis
  // was centred.
  EXPECT_EQ(QBGetPositionAxisData(c.chart, 0)->value, -1.0);  // -1 to 0
  EXPECT_EQ(QBGetPositionAxisData(c.chart, QBGetPositionBarCount(c.chart) - 1)->value, 0.0);
  EXPECT_EQ(QBGetVolumeAxisData(c.chart, 0)->value, 0.0);  // 0 to 1 lies inside 0 to 10
}

TEST(TickChartCentre, AFlatDayReachesOnePriceStepDown) {
  Chart c;
  // A rise of 0.0 makes the highest and lowest price equal. A range without width gives no step,
  // so the lower end is moved down by 0.2.
  std::vector<QBTickMarketData> flat = MinuteRun(Cst(2017, 3, 10, 9, 30), 5, 3000.0, 0.0);
  c.Feed(flat);
  EXPECT_NEAR(c.PriceMin(), 2999.8, 1e-9);
  EXPECT_NEAR(c.PriceTop(), 3000.0, 1e-9);
}

TEST(TickChartCentre, VolumeAndPositionCentresWaitForData) {
  Chart c(kDaySessions, 1, 0, 0);
  c.Feed(MinuteRun(Cst(2017, 3, 10, 9, 30), 10, 3000.0));  // volumes 10..19, open interest 1000..1009
  QBSetPositionAxisCenterSymmetry(c.chart, 1005.0, 1);
  QBSetVolumeAxisCenterSymmetry(c.chart, 10.0, 1);
  // The feed offered 1000 to 1009 while the centre was still the initial 5, which lies outside
  // that range, so the axis refused it and kept 0, 5, 10. Setting the centre does not rebuild the
  // ticks.
  EXPECT_EQ(QBGetPositionAxisData(c.chart, 0)->value, 0.0);  // not refreshed until new data
  // The 1004 lies within the open interest already seen, so it is the arrival of a minute that
  // refreshes the axes. Around 1005 the range reaches 5 down and 4 up, and the larger distance
  // gives 1000 to 1010.
  c.Last(Tick(Cst(2017, 3, 10, 9, 40), 3000.0, 0.0, 15, 1004));
  EXPECT_EQ(QBGetPositionAxisData(c.chart, 0)->value, 1000.0);
  EXPECT_EQ(QBGetPositionAxisData(c.chart, 1)->value, 1005.0);
  EXPECT_EQ(QBGetPositionAxisData(c.chart, 2)->value, 1010.0);
  EXPECT_EQ(QBGetVolumeAxisData(c.chart, 0)->value, 0.0);  // 0 to 19 around 10
  EXPECT_EQ(QBGetVolumeAxisData(c.chart, 1)->value, 10.0);
  EXPECT_EQ(QBGetVolumeAxisData(c.chart, 2)->value, 20.0);
}

}  // namespace
