// Lengths below 1 make indicators without records; lengths far beyond the
// bars neither hang nor overflow: every window is bounded by the bars that
// exist.
#include <climits>

#include "indicator_examples.h"

namespace indtest {
namespace {

class LengthBoundsTest : public ChartFixture {};

TEST_F(LengthBoundsTest, MovingAverageOverTheCandlestickWithHugeLengths) {
  for (int n : {INT_MIN, 19595263, INT_MAX}) {
    CQBFactory* f = Make(1, UNIT_MINUTE, std::to_string(n).c_str());
    CQBCoordinateAxis* x = QBCoordinateAxisCreate(f, 1000);
    CQBCoordinateAxis* y = QBCoordinateAxisCreate(f, 300);
    QBCoordinateAxisSetAutoZoom(y);
    QBSetIndicatorAxis(Candles(f), x, y);
    IQBChartIndicator* ma = QBIndicatorCreateMovingAverage(f, x, y, n, PRICE_CLOSE, Candles(f));
    ASSERT_NE(ma, nullptr);
    Feed(f, BarRecords(Closes({1, 2, 3, 4, 5})), UNIT_MINUTE);
    Feed(f, BarRecords(Closes({6}), 5), UNIT_MINUTE);
    QBCoordinateAxisScroll(x, 300);
    EXPECT_EQ(QBIndicatorGetLastIndex(ma), -1) << n;
  }
}

}  // namespace
}  // namespace indtest
