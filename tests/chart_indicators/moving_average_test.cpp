/*
 * Feeds one-minute candles with small closes to charts and checks the moving average records that
 * result: values, pixels, and first and last index. The tests build a chart, attach averages to it
 * and then feed it, so records appear as candles arrive. An average reads either the candles or a
 * source indicator giving ten times the close, so the size of a value tells which input was used.
 */
#include <algorithm>
#include <climits>
#include <memory>

#include "chart/candlestick/candle_stick_indicator.h"
#include "chart/factory/factory.h"
#include "chart/indicators/moving_average_indicator.h"
#include "chart/indicators/sum_indicator.h"
#include "chart_fixture.h"

namespace indtest {
namespace {

class MovingAverageTest : public ChartFixture {
 protected:
  // A minute chart whose X axis shows candles 0..3 at pixels 0, 30, 60, 90
  // and whose Y axis maps value v to pixel v.
  CQBFactory* Chart(const char* suffix = "") {
    CQBFactory* f = Make(1, UNIT_MINUTE, suffix);
    x_ = QBCoordinateAxisCreate(f, 100);
    y_ = QBCoordinateAxisCreate(f, 100);
    return f;
  }
  // Volumes are running totals: minutes 0..3 carry 10, 20, 30, 40, so each candle's own volume
  // comes out as 10. Deriving them from the minute keeps the total growing across calls, as minute
  // 4 carries 50.
  void FeedCloses(CQBFactory* f, int firstMinute, const std::vector<double>& closes) {
    std::vector<int> minutes;
    std::vector<int> volumes;
    for (size_t i = 0; i < closes.size(); ++i) {
      minutes.push_back(firstMinute + static_cast<int>(i));
      volumes.push_back(10 * (firstMinute + static_cast<int>(i) + 1));
    }
    Feed(f, Minutes(minutes, closes, volumes), UNIT_MINUTE);
  }
  // A source indicator in the factory's list: ten times the close.
  IQBChartIndicator* TenTimesClose(CQBFactory* f) {
    IQBBarSource* bars = dynamic_cast<IQBBarSource*>(f->GetCandleStick());
    auto source = [bars](int k, double& v) {
      const QBCandleStickData* bar = bars->GetBar(k);
      if (!bar) return false;
      v = 10.0 * bar->close;
      return true;
    };
    // A window of one bar makes the sum equal to the single value the function gives: a close of 3
    // becomes 30.
    std::unique_ptr<IQBChartIndicator> sum(new CQBSumIndicator(f, bars, 1, PRICE_CLOSE, source));
    // Taken before the move, which leaves sum null; afterwards the factory's list owns the
    // indicator.
    IQBChartIndicator* raw = sum.get();
    f->AddIndicator(std::move(sum));
    return raw;
  }
  // Dereferences without a check, so the index must have a record.
  static double Value(IQBChartIndicator* ma, int index) { return QBIndicatorGetMovingAverage(ma, index)->value; }
  static CQBMovingAverageIndicator* Average(IQBChartIndicator* ma) { return dynamic_cast<CQBMovingAverageIndicator*>(ma); }

  // Each Chart call replaces both axes, so a test with two charts must copy the first pair before
  // building the second.
  CQBCoordinateAxis* x_ = nullptr;
  CQBCoordinateAxis* y_ = nullptr;
};

struct Placed {
  int index;
  double value;
  int x;
  int y;
};

TEST_F(MovingAverageTest, MeanOfTheLastNClosesPlacedOnTheAxes) {
  CQBFactory* f = Chart();
  IQBChartIndicator* ma = QBIndicatorCreateMovingAverage(f, x_, y_, 3, PRICE_CLOSE, nullptr);
  ASSERT_NE(ma, nullptr);
  FeedCloses(f, 0, {1, 2, 3, 4});
  // The first full window ends at index 2, where (1 + 2 + 3) / 3 = 2; index 3 gives (2 + 3 + 4) /
  // 3 = 3.
  EXPECT_EQ(QBIndicatorGetBeginIndex(ma), 2);
  EXPECT_EQ(QBIndicatorGetLastIndex(ma), 3);
  EXPECT_EQ(QBIndicatorGetMovingAverage(ma, 0), nullptr);
  EXPECT_EQ(QBIndicatorGetMovingAverage(ma, 1), nullptr);
  for (const Placed& p : {Placed{2, 2.0, 60, 2}, Placed{3, 3.0, 90, 3}}) {
    const QBMovingAverageData* d = QBIndicatorGetMovingAverage(ma, p.index);
    ASSERT_NE(d, nullptr);
    EXPECT_DOUBLE_EQ(d->value, p.value);
    EXPECT_EQ(d->x, p.x);
    EXPECT_EQ(d->y, p.y);
  }
}

TEST_F(MovingAverageTest, PriceTypeChoosesTheBarValue) {
  CQBFactory* f = Chart();
  IQBChartIndicator* high = QBIndicatorCreateMovingAverage(f, x_, y_, 2, PRICE_HIGH, nullptr);
  IQBChartIndicator* volume = QBIndicatorCreateMovingAverage(f, x_, y_, 2, PRICE_VOLUME, nullptr);
  FeedCloses(f, 0, {1, 2, 3, 4});  // highs close + 1, volumes 10, 10, 10, 10 per candle
  EXPECT_DOUBLE_EQ(Value(high, 3), 4.5);
  EXPECT_DOUBLE_EQ(Value(volume, 3), 10.0);
}

// Over a source indicator the average shows the mean of its values; once the
// source is destroyed it goes on from the bar values and keeps older records.
TEST_F(MovingAverageTest, GoesOnFromTheBarsWhenItsSourceIsDestroyed) {
  CQBFactory* f = Chart();
  IQBChartIndicator* source = TenTimesClose(f);
  IQBChartIndicator* ma = QBIndicatorCreateCRMovingAverage(f, x_, y_, 2, PRICE_CLOSE, source);
  FeedCloses(f, 0, {1, 2, 3, 4});
  // The source gives 10, 20, 30, 40, so index 2 is (20 + 30) / 2 = 25; the closes alone would give
  // 2.5.
  EXPECT_DOUBLE_EQ(Value(ma, 2), 25.0);
  EXPECT_DOUBLE_EQ(Value(ma, 3), 35.0);

  QBIndicatorDestory(f, source);
  EXPECT_EQ(Average(ma)->GetSource(), nullptr);
  FeedCloses(f, 4, {5});
  // Index 2 still holds the source's mean, while the new index 4 is (4 + 5) / 2 = 4.5 from the
  // closes.
  EXPECT_DOUBLE_EQ(Value(ma, 2), 25.0);
  EXPECT_DOUBLE_EQ(Value(ma, 4), 4.5);
}

// A source in another factory: its removal reaches the average whether the
// source alone or its whole factory is destroyed.
TEST_F(MovingAverageTest, ForeignSourceRemovalReachesTheAverage) {
  for (bool wholeFactory : {false, true}) {
    SCOPED_TRACE(wholeFactory);
    CQBFactory* home = Chart(wholeFactory ? "home2" : "home1");
    CQBCoordinateAxis* x = x_;
    CQBCoordinateAxis* y = y_;
    CQBFactory* other = Chart(wholeFactory ? "other2" : "other1");
    IQBChartIndicator* source = TenTimesClose(other);
    FeedCloses(other, 0, {1, 2, 3, 4});
    IQBChartIndicator* ma = QBIndicatorCreateMovingAverage(home, x, y, 2, PRICE_CLOSE, source);
    FeedCloses(home, 0, {1, 2, 3, 4});
    ASSERT_NE(QBIndicatorGetMovingAverage(ma, 3), nullptr);
    EXPECT_DOUBLE_EQ(Value(ma, 3), 35.0);
    if (wholeFactory) {
      QBFactoryDestory(other);
      // The fixture's list must drop the destroyed factory as well, or it would keep a dangling
      // pointer.
      factories_.erase(std::find(factories_.begin(), factories_.end(), other));
    } else {
      QBIndicatorDestory(other, source);
    }
    EXPECT_EQ(Average(ma)->GetSource(), nullptr);
    FeedCloses(home, 4, {5});
    EXPECT_DOUBLE_EQ(Value(ma, 4), 4.5);
  }
}

TEST_F(MovingAverageTest, UnusableLengthsGiveNoRecords) {
  CQBFactory* f = Chart();
  std::vector<IQBChartIndicator*> averages;
  // Zero, negative and huge lengths; a window start computed in int as index - n + 1 would
  // overflow for INT_MIN.
  for (int n : {0, -3, INT_MIN, 100000000, INT_MAX}) {
    averages.push_back(QBIndicatorCreateMovingAverage(f, x_, y_, n, PRICE_CLOSE, nullptr));
  }
  FeedCloses(f, 0, {1, 2, 3, 4});
  QBCoordinateAxisScroll(x_, 300);
  for (IQBChartIndicator* ma : averages) {
    EXPECT_EQ(QBIndicatorGetLastIndex(ma), -1);
    EXPECT_EQ(QBIndicatorGetMovingAverage(ma, 3), nullptr);
  }
}

}  // namespace
}  // namespace indtest
