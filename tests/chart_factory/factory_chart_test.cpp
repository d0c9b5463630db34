// The factory with its candlestick and axes: anchoring and what the X axis
// is told after new bars.
#include <gtest/gtest.h>

#include <vector>

#include "chart/axis/coordinate_axis.h"
#include "chart/axis/coordinate_axis_exports.h"
#include "chart/exports/indicator_exports.h"
#include "chart/factory/factory.h"
#include "chart/indicator/chart_indicator.h"
#include "chart/factory/factory_exports.h"
#include "chart/types/period_unit.h"
#include "chart_time.h"

namespace {

using namespace charttest;

int64_t T(int h, int m) { return Cst(2017, 3, 10, h, m); }

class FactoryChart : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name is the code, so the tests of this fixture don't see each other's stored
    // bars.
    std::string code = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    factory = QBFactoryCreate(code.c_str(), 1, UNIT_MINUTE);
    // Sessions must be set before any feed, as a minute series merges nothing without them.
    QBFactorySetOpenCloseTime(factory, "09:00-11:30,13:30-15:00", "SHFE");
    x = QBCoordinateAxisCreate(factory, 300);  // ten points of 30 pixels
    y = QBCoordinateAxisCreate(factory, 200);
    candles = QBIndicatorGetCandlestick(factory);
    QBSetIndicatorAxis(candles, x, y);
  }
  void TearDown() override { QBFactoryDestory(factory); }

  void Feed(const std::vector<QBMarketData>& records) {
    QBFactoryUpdateMarketData(factory, records.data(), static_cast<int>(records.size()), UNIT_MINUTE);
  }
  // Index of the grid's last point; needs a grid with at least one point.
  int LastPoint() const { return x->CoordinateAt(x->Size() - 1)->index; }

  CQBFactory* factory = nullptr;
  CQBCoordinateAxis* x = nullptr;
  CQBCoordinateAxis* y = nullptr;
  IQBChartIndicator* candles = nullptr;
};

TEST_F(FactoryChart, FirstCandlesLandOnTheLastPoint) {
  ASSERT_GT(x->Size(), 0);
  EXPECT_EQ(factory->XAxes().count(x), 1u);
  // Both ends are included, so 9:00 to 9:19 makes 20 records.
  Feed(Minutes(T(9, 0), T(9, 19)));
  EXPECT_EQ(candles->GetCount(), 20);
  // GetEndIndex is one past the newest candle, so this expects that candle on the axis's last
  // point.
  EXPECT_EQ(candles->GetEndIndex() - 1, LastPoint());
  const QBCandleStickData* newest = QBIndicatorGetCandlestickData(candles, LastPoint());
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(newest->time, T(9, 19));
}

TEST_F(FactoryChart, LiveBarsExtendTheRun) {
  Feed(Minutes(T(9, 0), T(9, 19)));
  int end = candles->GetEndIndex();
  Feed({Rec(T(9, 20))});
  EXPECT_EQ(candles->GetEndIndex(), end + 1);
  Feed({Rec(T(9, 20) + 30)});  // same minute: the newest candle changes in place
  EXPECT_EQ(candles->GetEndIndex(), end + 1);
  // end was one past the newest candle before the 9:20 record, so it is now the index of the 9:20
  // candle.
  EXPECT_EQ(QBIndicatorGetCandlestickData(candles, end)->close, Rec(T(9, 20) + 30).close);
}

TEST_F(FactoryChart, PeriodChangeRegroupsAndReanchors) {
  Feed(Minutes(T(9, 0), T(9, 19)));
  QBSetFactoryPreiodUnit(factory, 5, UNIT_MINUTE);
  // 20 one-minute bars in groups of five give 4 candles, and the newest is expected on the last
  // point again.
  EXPECT_EQ(candles->GetCount(), 4);
  EXPECT_EQ(candles->GetEndIndex() - 1, LastPoint());
}

TEST_F(FactoryChart, ClearEmptiesCandlesButKeepsTheAxes) {
  Feed(Minutes(T(9, 0), T(9, 19)));
  // Read before the clear, so that the grid can be compared with its earlier size.
  int points = x->Size();
  QBFactoryClearMarketData(factory->GetCode().c_str(), UNIT_MINUTE);
  EXPECT_EQ(candles->GetCount(), 0);
  EXPECT_EQ(x->Size(), points);
}

TEST_F(FactoryChart, DestroyingAnAxisTakesItOffTheSets) {
  QBCoordinateAxisDestroy(factory, x);
  EXPECT_EQ(factory->XAxes().count(x), 0u);
  // The axis is gone, so the fixture's pointer is dropped and LastPoint can't be used from here
  // on.
  x = nullptr;
  Feed(Minutes(T(9, 0), T(9, 4)));  // no X axis: candles without anchoring
  EXPECT_EQ(candles->GetCount(), 5);
}

}  // namespace
