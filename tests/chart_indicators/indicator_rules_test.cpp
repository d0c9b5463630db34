// Rules of the recursive and window indicators that the worked examples do
// not show: the SMA block, equality tests, value ranges, the thresholds,
// placement of multi-line records and zero guards.
#include <cmath>
#include <climits>
#include <limits>

#include "../chart_axis/test_indicators.h"
#include "chart/indicators/bias_indicator.h"
#include "chart/indicators/bollinger_bands_indicator.h"
#include "chart/indicators/commodity_channel_index_indicator.h"
#include "chart/indicators/cr_indicator.h"
#include "chart/indicators/kdj_indicator.h"
#include "chart/indicators/moving_average_convergence_divergence_indicator.h"
#include "chart/indicators/relative_strength_index_indicator.h"
#include "chart/indicators/simple_moving_average_indicator.h"
#include "chart/indicators/williams_rate_indicator.h"
#include "indicator_examples.h"

namespace indtest {
namespace {

using qbtest::TestBars;

double ValueAt(IQBChartIndicator& indicator, int index) {
  return static_cast<const QBSingleValueData*>(indicator.GetData(index)->GetPublicData())->value;
}

TEST(SimpleMovingAverageTest, SeededWithItsInputAtTheSecondBar) {
  TestBars bars;
  bars.FillCount(0, 3);
  const double inputs[] = {0, 6, 9};
  CQBSimpleMovingAverageIndicator sma(nullptr, &bars, 3, PRICE_CLOSE, nullptr);
  sma.SetSourceFunction([&](int k, double& v) {
    if (k < 1 || k > 2) return false;
    v = inputs[k];
    return true;
  });
  sma.Calculate(0, 2);
  ASSERT_EQ(sma.GetBeginIndex(), 1);
  ASSERT_EQ(sma.GetEndIndex(), 3);
  EXPECT_DOUBLE_EQ(ValueAt(sma, 1), 6.0);
  EXPECT_DOUBLE_EQ(ValueAt(sma, 2), 7.0);
}

TEST(SimpleMovingAverageTest, FailingSourceStoresNothingOfTheRun) {
  TestBars bars;
  bars.FillCount(0, 5);
  CQBSimpleMovingAverageIndicator sma(nullptr, &bars, 3, PRICE_CLOSE, [](int k, double& v) {
    v = k;
    return k != 3;
  });
  sma.Calculate(0, 4);
  EXPECT_EQ(sma.GetCount(), 0);
}

// KDJ compares k and d only, MACD dea only, within 1e-10.
TEST(UnchangedTest, ComparesTheNamedLinesWithinTheDeadBand) {
  TestBars bars;
  bars.FillCount(0, 30);
  CQBKDJIndicator kdj(nullptr, &bars, nullptr, nullptr, 9, 3, 3);
  kdj.Calculate(0, 29);
  QBKDJData kd = *static_cast<const QBKDJData*>(kdj.GetData(5)->GetPublicData());
  kd.j += 1.0;
  kd.k += 5e-11;
  EXPECT_TRUE(kdj.IsUnchanged(5, kd));
  kd.d += 1e-10;
  EXPECT_FALSE(kdj.IsUnchanged(5, kd));
  EXPECT_FALSE(kdj.IsUnchanged(40, kd));

  CQBMovingAverageConvergenceDivergenceIndicator macd(nullptr, &bars, nullptr, nullptr, 3, 6, 4, PRICE_CLOSE);
  macd.Calculate(0, 29);
  QBMovingAverageConvergenceDivergenceData m =
      *static_cast<const QBMovingAverageConvergenceDivergenceData*>(macd.GetData(5)->GetPublicData());
  m.dif += 3.0;
  EXPECT_TRUE(macd.IsUnchanged(5, m));
  m.dea -= 2e-10;
  EXPECT_FALSE(macd.IsUnchanged(5, m));
}

// Rising closes make dif and dea positive; the histogram's range still
// reaches 0.
TEST(MacdRangeTest, AlwaysHoldsZero) {
  TestBars bars;
  bars.FillCount(0, 0);
  for (int i = 0; i < 30; ++i) bars.Append(10.0 + i * i);
  CQBMovingAverageConvergenceDivergenceIndicator macd(nullptr, &bars, nullptr, nullptr, 3, 6, 4, PRICE_CLOSE);
  double max = 0.0;
  double min = 0.0;
  ASSERT_TRUE(macd.GetMinMax(20, 29, &max, &min));
  const auto* d = static_cast<const QBMovingAverageConvergenceDivergenceData*>(macd.GetData(20)->GetPublicData());
  EXPECT_GT(d->dif, 0.0);
  EXPECT_GT(d->dea, 0.0);
  EXPECT_LE(min, 0.0);
  EXPECT_GE(max, d->dif);
}

TEST(KdjFlatWindowTest, CarriesThePreviousKOn) {
  TestBars bars;
  bars.FillCount(0, 0);
  for (int i = 0; i < 3; ++i) {
    bars.Append(5.0);
    bars.At(i).high = bars.At(i).low = 5.0;
  }
  CQBKDJIndicator kdj(nullptr, &bars, nullptr, nullptr, 9, 3, 3);
  kdj.Calculate(0, 2);
  for (int i = 0; i < 3; ++i) {
    const auto* d = static_cast<const QBKDJData*>(kdj.GetData(i)->GetPublicData());
    EXPECT_DOUBLE_EQ(d->k, 50.0);
    EXPECT_DOUBLE_EQ(d->d, 50.0);
    EXPECT_DOUBLE_EQ(d->j, 50.0);
  }
}

// A divisor of exactly 1e-10 is used by RSI, CCI and Williams %R; falls of
// exactly 1e-10 give CR 0.
TEST(ThresholdTest, ExactlyTheDeadBand) {
  EXPECT_EQ(QBCRValue(5.0, 1e-10), 0.0);
  EXPECT_DOUBLE_EQ(QBCRValue(5.0, 2e-10), 5.0 / 2e-10 * 100);
  EXPECT_DOUBLE_EQ(QBRsiValue(1.0, 1e-10), 1.0 / 1e-10 * 100);
  EXPECT_EQ(QBRsiValue(1.0, 9e-11), 100.0);
  EXPECT_DOUBLE_EQ(QBCciValue(1.0, 0.0, 1e-10), 1.0 / (1e-10 * 0.015));
  EXPECT_EQ(QBCciValue(1.0, 0.0, -9e-11), 0.0);
  EXPECT_DOUBLE_EQ(QBWilliamsRateValue(1e-10, 0.0, 0.0), -100.0);
  EXPECT_DOUBLE_EQ(QBWilliamsRateValue(1e-10, 0.0, 1e-10), 0.0);
  EXPECT_EQ(QBWilliamsRateValue(9e-11, 0.0, 1.0), -100.0);
  double bias = 0.0;
  EXPECT_FALSE(QBBiasValue(3.0, 5e-11, bias));
  EXPECT_TRUE(QBBiasValue(3.0, -1e-10, bias));
}

// Records with several lines: one X pixel for all, each Y at its own value;
// past the X axis's last point nothing changes.
TEST(LinePlacementTest, EveryLineAtItsValue) {
  CQBCoordinateAxis x(100);  // indexes 0..3 at 0, 30, 60, 90
  CQBCoordinateAxis y(100);  // value v at pixel v
  CQBBollingerBandsIndicatorData band(QBBollingerBandsData{40, 30, 20, 7, 7, 7, 7, 7, 7});
  band.UpdateCoordinates(&x, &y, 2);
  const QBBollingerBandsData& b = band.data;
  EXPECT_EQ(b.upperX, 60);
  EXPECT_EQ(b.middleX, 60);
  EXPECT_EQ(b.lowerX, 60);
  EXPECT_EQ(b.upperY, 40);
  EXPECT_EQ(b.middleY, 30);
  EXPECT_EQ(b.lowerY, 20);
  CQBBollingerBandsIndicatorData beyond(QBBollingerBandsData{40, 30, 20, 7, 7, 7, 7, 7, 7});
  beyond.UpdateCoordinates(&x, &y, 4);
  EXPECT_EQ(beyond.data.upperX, 7);
  EXPECT_EQ(beyond.data.lowerY, 7);

  // The MACD histogram (dif - dea) * 2 stands on the pixel of 0.
  CQBMovingAverageConvergenceDivergenceIndicatorData macd(
      QBMovingAverageConvergenceDivergenceData{30, 20, 0, 0, 0, 0, 0, 0, 0, 0});
  macd.UpdateCoordinates(&x, &y, 1);
  EXPECT_EQ(macd.data.difX, 30);
  EXPECT_EQ(macd.data.difY, 30);
  EXPECT_EQ(macd.data.deaY, 20);
  EXPECT_EQ(macd.data.width, 20);
  EXPECT_EQ(macd.data.left, 20);
  EXPECT_EQ(macd.data.top, 0);
  EXPECT_EQ(macd.data.height, 20);
}

class IndicatorRulesTest : public ChartFixture {};

// dif equal to dea: a histogram of height 0 on the pixel of 0, one bar wide
// at least.
TEST_F(IndicatorRulesTest, MacdHistogramOfEqualLines) {
  CQBFactory* f = Make(1, UNIT_MINUTE);
  CQBCoordinateAxis* x = QBCoordinateAxisCreate(f, 100);
  CQBCoordinateAxis* y = QBCoordinateAxisCreate(f, 100);
  IQBChartIndicator* macd = QBIndicatorCreateMovingAverageConvergenceDivergence(f, x, y, 1, 3, 1, PRICE_CLOSE);
  Feed(f, BarRecords(Closes({10, 12, 13})), UNIT_MINUTE);
  const int last = QBIndicatorGetLastIndex(macd);
  const QBMovingAverageConvergenceDivergenceData* d = QBIndicatorGetMovingAverageConvergenceDivergence(macd, last);
  ASSERT_NE(d, nullptr);
  const QBMovingAverageConvergenceDivergenceData* first =
      QBIndicatorGetMovingAverageConvergenceDivergence(macd, QBIndicatorGetBeginIndex(macd));
  EXPECT_EQ(first->dif, first->dea);
  EXPECT_EQ(first->height, 0);
  EXPECT_EQ(first->top, QBCoordinateAxisGetPxByValue(y, 0.0));
  EXPECT_GE(first->width, 1);
  EXPECT_EQ(first->left, first->difX - first->width / 2);
}

// With a negative k the upper line lies below the lower one; the value
// range spans both and the axis zooms onto them.
TEST_F(IndicatorRulesTest, BollingerWithNegativeKZoomsOntoBothLines) {
  CQBFactory* f = Make(1, UNIT_MINUTE);
  CQBCoordinateAxis* x = QBCoordinateAxisCreate(f, 300);
  CQBCoordinateAxis* y = QBCoordinateAxisCreate(f, 200);
  QBCoordinateAxisSetAutoZoom(y);
  IQBChartIndicator* boll = QBIndicatorCreateBollingerBands(f, x, y, 3, 3, -3, PRICE_CLOSE);
  Feed(f, BarRecords(Closes({1, 4, 2, 6, 3, 7, 5})), UNIT_MINUTE);
  double max = 0.0;
  double min = 0.0;
  const int last = QBIndicatorGetLastIndex(boll);
  ASSERT_TRUE(boll->GetMinMax(QBIndicatorGetBeginIndex(boll), last, &max, &min));
  const QBBollingerBandsData* d = QBIndicatorGetBollingerBands(boll, last);
  ASSERT_NE(d, nullptr);
  EXPECT_LT(d->upper, d->lower);
  EXPECT_GE(max, d->lower);
  EXPECT_LE(min, d->upper);
  EXPECT_GT(QBCoordinateAxisGetScale(y), 0.0);
  for (int py : {d->upperY, d->middleY, d->lowerY}) {
    EXPECT_GE(py, 0);
    EXPECT_LE(py, 200);
  }
}

// A bias without a value stays out of the value range and reads as none.
TEST_F(IndicatorRulesTest, BiasWithoutValueStaysOutOfTheRange) {
  CQBFactory* f = Make(1, UNIT_MINUTE);
  CQBCoordinateAxis* x = QBCoordinateAxisCreate(f, 300);
  CQBCoordinateAxis* y = QBCoordinateAxisCreate(f, 200);
  QBCoordinateAxisSetAutoZoom(y);
  IQBChartIndicator* bias = QBIndicatorCreateBias(f, x, y, 1, PRICE_VOLUME);
  Feed(f, BarRecords({{11, 9, 10, 4}, {11, 9, 10, 0}, {11, 9, 10, 8}}), UNIT_MINUTE);
  const int first = QBIndicatorGetBeginIndex(Candles(f));
  EXPECT_NE(QBIndicatorGetBias(bias, first), nullptr);
  EXPECT_EQ(QBIndicatorGetBias(bias, first + 1), nullptr);
  EXPECT_NE(QBIndicatorGetBias(bias, first + 2), nullptr);
  double max = -1.0;
  double min = -1.0;
  ASSERT_TRUE(bias->GetMinMax(first, first + 2, &max, &min));
  EXPECT_EQ(max, 0.0);
  EXPECT_EQ(min, 0.0);
  EXPECT_TRUE(std::isfinite(QBCoordinateAxisGetScale(y)));
}

}  // namespace
}  // namespace indtest

namespace indtest {
namespace {

// A range that starts far before the bars, or inside the warm-up, costs no
// search: the first index tried is the first with a value.
template <class Indicator, class Data>
class CountingIndicator : public Indicator {
 public:
  using Indicator::Indicator;
  bool CalculateAt(int index, Data& out) override {
    if (index < firstTried) firstTried = index;
    ++calls;
    return Indicator::CalculateAt(index, out);
  }
  int firstTried = INT_MAX;
  int calls = 0;
};

TEST(FirstIndexTest, TheWarmUpIsNotSearched) {
  TestBars bars;
  bars.FillCount(0, 1000);
  CountingIndicator<CQBWilliamsRateIndicator, QBWilliamsRateData> wr(nullptr, &bars, nullptr, nullptr, 300,
                                                                      PRICE_CLOSE);
  wr.Calculate(-100000, -99900);
  EXPECT_EQ(wr.firstTried, 299);
  EXPECT_EQ(wr.GetBeginIndex(), 299);
  EXPECT_EQ(wr.calls, 1000 - 299 + 1);  // the records and the failing read past the newest

  CountingIndicator<CQBBollingerBandsIndicator, QBBollingerBandsData> boll(nullptr, &bars, nullptr, nullptr, 50, 200,
                                                                            2, PRICE_CLOSE);
  boll.Calculate(100, 200);
  EXPECT_EQ(boll.firstTried, 199);
  EXPECT_EQ(boll.GetBeginIndex(), 199);
}

}  // namespace
}  // namespace indtest
