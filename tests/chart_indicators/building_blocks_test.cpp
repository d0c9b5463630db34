#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

#include "../chart_axis/test_indicators.h"
#include "chart/indicators/average_deviation_indicator.h"
#include "chart/indicators/count_indicator.h"
#include "chart/indicators/moving_average_indicator.h"
#include "chart/indicators/standard_deviation_indicator.h"
#include "chart/indicators/sum_indicator.h"

namespace {

using qbtest::TestBars;

enum class Kind { Average, StandardDeviation, AverageDeviation, Sum };

std::unique_ptr<IQBChartIndicator> MakeBlock(Kind kind, TestBars* bars, int n, QBSourceFunction source = nullptr) {
  switch (kind) {
    case Kind::Average:
      return std::unique_ptr<IQBChartIndicator>(
          new CQBMovingAverageIndicator(nullptr, bars, nullptr, nullptr, n, PRICE_CLOSE, nullptr, source));
    case Kind::StandardDeviation:
      return std::unique_ptr<IQBChartIndicator>(new CQBStandardDeviationIndicator(nullptr, bars, n, PRICE_CLOSE, source));
    case Kind::AverageDeviation:
      return std::unique_ptr<IQBChartIndicator>(new CQBAverageDeviationIndicator(nullptr, bars, n, PRICE_CLOSE, source));
    case Kind::Sum:
      return std::unique_ptr<IQBChartIndicator>(new CQBSumIndicator(nullptr, bars, n, PRICE_CLOSE, source));
  }
  return nullptr;
}

double ValueAt(IQBChartIndicator& indicator, int index) {
  return static_cast<const QBSingleValueData*>(indicator.GetData(index)->GetPublicData())->value;
}

struct BlockCase {
  const char* name;
  Kind kind;
  int n;
  std::vector<double> closes;  // candles 0, 1, ...
  bool previousDifference;     // input: close(k) - close(k - 1), absent at the first bar
  int begin;
  std::vector<double> values;  // from begin on; NaN stands for not a number
};

std::ostream& operator<<(std::ostream& os, const BlockCase& c) { return os << c.name; }

const double kNaN = std::nan("");

class BlockTable : public ::testing::TestWithParam<BlockCase> {};

TEST_P(BlockTable, ComputesEveryCompleteWindow) {
  const BlockCase& c = GetParam();
  TestBars bars;
  bars.FillCount(0, 0);
  for (double close : c.closes) bars.Append(close);
  QBSourceFunction source;
  if (c.previousDifference) {
    source = [&bars](int k, double& v) {
      const QBCandleStickData* now = bars.GetBar(k);
      const QBCandleStickData* before = bars.GetBar(k - 1);
      if (!now || !before) return false;
      v = now->close - before->close;
      return true;
    };
  }
  std::unique_ptr<IQBChartIndicator> block = MakeBlock(c.kind, &bars, c.n, source);
  block->Calculate(-20, 9);
  ASSERT_EQ(block->GetBeginIndex(), c.begin);
  ASSERT_EQ(block->GetCount(), static_cast<int>(c.values.size()));
  for (size_t i = 0; i < c.values.size(); ++i) {
    const double v = ValueAt(*block, c.begin + static_cast<int>(i));
    if (std::isnan(c.values[i])) {
      EXPECT_TRUE(std::isnan(v)) << i;
    } else {
      EXPECT_DOUBLE_EQ(v, c.values[i]) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, BlockTable,
    ::testing::Values(BlockCase{"AverageOfThree", Kind::Average, 3, {1, 2, 3, 4}, false, 2, {2.0, 3.0}},
                      BlockCase{"AverageOfOneIsTheInput", Kind::Average, 1, {5, 7}, false, 0, {5.0, 7.0}},
                      BlockCase{"StandardDeviationOfThree", Kind::StandardDeviation, 3, {1, 2, 3}, false, 2, {1.0}},
                      BlockCase{"StandardDeviationOfOneIsNotANumber", Kind::StandardDeviation, 1, {4}, false, 0, {kNaN}},
                      BlockCase{"AverageDeviationOfThree", Kind::AverageDeviation, 3, {1, 2, 3}, false, 2, {2.0 / 3.0}},
                      BlockCase{"AverageDeviationOfOneIsZero", Kind::AverageDeviation, 1, {4}, false, 0, {0.0}},
                      BlockCase{"SumOfTheInputsThatExist", Kind::Sum, 3, {1, 2, 4, 8}, true, 1, {1.0, 3.0, 7.0}},
                      BlockCase{"SumOfBarValues", Kind::Sum, 2, {1, 2, 4}, false, 0, {1.0, 3.0, 6.0}}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

// Lengths below 1 make no records; lengths far beyond the bars never
// complete a window (a sum adds what exists). Neither hangs.
TEST(BlockLengthTest, UnusableLengthsGiveNoRecords) {
  TestBars bars;
  bars.FillCount(0, 50);  // closes 0..49
  for (Kind kind : {Kind::Average, Kind::StandardDeviation, Kind::AverageDeviation, Kind::Sum}) {
    for (int n : {0, -1, INT_MIN, 1000000000, INT_MAX}) {
      std::unique_ptr<IQBChartIndicator> block = MakeBlock(kind, &bars, n);
      block->Calculate(-1000000, 1000000);
      block->Calculate(-20, 60);
      if (kind == Kind::Sum && n > 0) {
        ASSERT_EQ(block->GetCount(), 50);
        EXPECT_DOUBLE_EQ(ValueAt(*block, 49), 49.0 * 50.0 / 2.0);
      } else {
        EXPECT_EQ(block->GetCount(), 0) << static_cast<int>(kind) << " n=" << n;
      }
    }
  }
  CQBCountIndicator count(nullptr, &bars, 0, [](int, bool& holds) { return holds = true; });
  count.Calculate(-20, 60);
  EXPECT_EQ(count.GetCount(), 0);
}

TEST(CountIndicatorTest, FailedPredicatesNeitherCountNorPreventTheRecord) {
  TestBars bars;
  bars.FillCount(0, 0);
  for (double close : {1, 2, 3, 4}) bars.Append(close);
  CQBCountIndicator count(nullptr, &bars, 3, nullptr);
  count.SetPredicate([&bars](int k, bool& holds) {
    const QBCandleStickData* bar = bars.GetBar(k);
    if (!bar || k % 2 == 0) return false;
    holds = bar->close > 2;
    return true;
  });
  count.Calculate(-5, 5);
  ASSERT_EQ(count.GetBeginIndex(), 1);
  ASSERT_EQ(count.GetCount(), 3);
  const int want[] = {0, 0, 1};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(static_cast<const QBCountData*>(count.GetData(i)->GetPublicData())->count, want[i - 1]) << i;
  }
  CQBCountIndicator unbound(nullptr, &bars, 3, nullptr);
  unbound.Calculate(-5, 5);
  EXPECT_EQ(unbound.GetCount(), 0);
}

TEST(DeviationTest, ClearEmptiesTheEmbeddedAverageFirst) {
  TestBars bars;
  bars.FillCount(0, 5);
  CQBStandardDeviationIndicator deviation(nullptr, &bars, 3, PRICE_CLOSE, nullptr);
  deviation.Calculate(0, 4);
  EXPECT_GT(deviation.GetMovingAverage().GetCount(), 0);
  deviation.Clear();
  EXPECT_EQ(deviation.GetMovingAverage().GetCount(), 0);
  EXPECT_EQ(deviation.GetCount(), 0);
}

TEST(DeviationTest, SetSourceFeedsTheAverageTheSameInput) {
  TestBars bars;
  bars.FillCount(0, 3);  // closes 0, 1, 2
  CQBAverageDeviationIndicator deviation(nullptr, &bars, 3, PRICE_CLOSE, nullptr);
  deviation.SetSource([](int k, double& v) { return v = 3.0 * k, true; });
  deviation.Calculate(0, 2);
  ASSERT_NE(deviation.GetData(2), nullptr);
  EXPECT_DOUBLE_EQ(ValueAt(deviation, 2), 2.0);
  EXPECT_DOUBLE_EQ(ValueAt(deviation.GetMovingAverage(), 2), 3.0);
}

// Not-a-number records stay out of value ranges, so auto zoom keeps a
// finite scale and the pixel of such a record is 0.
TEST(NonFiniteTest, NotANumberNeverReachesTheValueRange) {
  TestBars bars;
  bars.FillCount(0, 4);
  CQBCoordinateAxis x(100);
  CQBCoordinateAxis y(300);
  CQBStandardDeviationIndicator nan(nullptr, &bars, 1, PRICE_CLOSE, nullptr);
  double max = 0.0;
  double min = 0.0;
  EXPECT_TRUE(nan.GetMinMax(0, 3, &max, &min));
  EXPECT_FALSE(std::isnan(max));
  EXPECT_FALSE(std::isnan(min));

  CQBStandardDeviationIndicator onAxes(nullptr, &bars, 1, PRICE_CLOSE, nullptr);
  onAxes.SetAxis(&x, &y);
  CQBMovingAverageIndicator average(nullptr, &bars, &x, &y, 1, PRICE_CLOSE, nullptr, nullptr);
  x.AddIndicator(&onAxes);
  y.AddIndicator(&onAxes);
  x.AddIndicator(&average);
  y.AddIndicator(&average);
  y.SetAutoZoom();
  EXPECT_TRUE(std::isfinite(y.GetScale()));
  EXPECT_GT(y.GetScale(), 0.0);
  ASSERT_NE(onAxes.GetData(3), nullptr);
  EXPECT_EQ(static_cast<const QBSingleValueData*>(onAxes.GetData(3)->GetPublicData())->y, 0);
  const auto* top = static_cast<const QBSingleValueData*>(average.GetData(3)->GetPublicData());
  EXPECT_EQ(top->y, y.PixelOfValue(3.0));
}

TEST(ValueRangeTest, FirstNonFiniteValueLeavesAnEmptyRange) {
  double max = 1.0;
  double min = 1.0;
  QBMergeRange(&max, &min, kNaN, kNaN, true);
  QBMergeRange(&max, &min, 5.0, 5.0, false);
  QBMergeRange(&max, &min, INFINITY, -INFINITY, false);
  QBMergeRange(&max, &min, 2.0, 2.0, false);
  EXPECT_EQ(max, 5.0);
  EXPECT_EQ(min, 2.0);
}

}  // namespace
