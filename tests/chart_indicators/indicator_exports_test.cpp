/*
 * Drives the exported indicator functions with good, null, foreign and stale handles and checks
 * which calls they refuse. Each test starts from a chart of four bars with a moving average and a
 * volume indicator on two shared axes. Null results alone prove little, so they are often paired
 * with a read that must still succeed. The last index tells two states apart: -1 is a live
 * indicator without records, 0 is what a refused handle gives. After a deletion some tests scroll
 * an axis, which would reach freed memory if the axis still listed the indicator.
 */
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "chart/axis/coordinate_axis.h"
#include "chart/indicators/moving_average_indicator.h"
#include "chart_fixture.h"

namespace indtest {
namespace {

// Compares addresses without following the pointer, so a test may still ask about an indicator it
// has just deleted.
bool Lists(const CQBCoordinateAxis* axis, const IQBChartIndicator* indicator) {
  const auto& list = axis->Indicators();
  return std::find(list.begin(), list.end(), indicator) != list.end();
}

class IndicatorExportsTest : public ChartFixture {
 protected:
  void SetUp() override {
    f_ = Make(1, UNIT_MINUTE);
    x_ = QBCoordinateAxisCreate(f_, 100);
    y_ = QBCoordinateAxisCreate(f_, 100);
    ma_ = QBIndicatorCreateMovingAverage(f_, x_, y_, 2, PRICE_CLOSE, nullptr);
    volume_ = QBIndicatorCreateVolume(f_, x_, y_, PRICE_VOLUME);
    // The bars arrive after the indicators are attached. They take indexes 0 to 3, so 3 is the
    // newest record the tests read and 4 the first index outside.
    Feed(f_, Minutes({0, 1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3, 4}), UNIT_MINUTE);
  }
  CQBFactory* f_ = nullptr;
  CQBCoordinateAxis* x_ = nullptr;
  CQBCoordinateAxis* y_ = nullptr;
  IQBChartIndicator* ma_ = nullptr;
  IQBChartIndicator* volume_ = nullptr;
};

TEST_F(IndicatorExportsTest, NullAndForeignHandlesAreIgnored) {
  int notAFactory = 0;
  // The address of a local int is not null, so a plain null check would let it through and the
  // call would treat the int as an object.
  CQBFactory* bogus = reinterpret_cast<CQBFactory*>(&notAFactory);
  IQBChartIndicator* bogusIndicator = reinterpret_cast<IQBChartIndicator*>(&notAFactory);
  EXPECT_EQ(QBIndicatorCreateVolume(nullptr, x_, y_, PRICE_VOLUME), nullptr);
  EXPECT_EQ(QBIndicatorCreateMovingAverage(bogus, x_, y_, 5, PRICE_CLOSE, nullptr), nullptr);
  EXPECT_EQ(QBIndicatorGetCandlestick(nullptr), nullptr);
  EXPECT_EQ(QBIndicatorGetCandlestick(bogus), nullptr);
  EXPECT_EQ(QBIndicatorGetBeginIndex(nullptr), 0);
  EXPECT_EQ(QBIndicatorGetLastIndex(bogusIndicator), 0);
  EXPECT_EQ(QBIndicatorGetMovingAverage(nullptr, 0), nullptr);
  EXPECT_EQ(QBIndicatorGetVolume(bogusIndicator, 0), nullptr);
  EXPECT_EQ(QBIndicatorGetCandlestickData(nullptr, 0), nullptr);
  QBSetIndicatorAxis(nullptr, x_, y_);
  QBSetIndicatorAxis(bogusIndicator, x_, y_);
  QBIndicatorDestory(nullptr, ma_);
  QBIndicatorDestory(bogus, ma_);
  QBIndicatorDestory(f_, bogusIndicator);
  // The three destroy calls above each had one bad argument, so the average must have survived
  // them all.
  EXPECT_NE(QBIndicatorGetMovingAverage(ma_, 3), nullptr);
  // Axes that no live factory made count as none.
  CQBCoordinateAxis* bogusAxis = reinterpret_cast<CQBCoordinateAxis*>(&notAFactory);
  // Bad axes do not make the creation fail, unlike a bad factory: the indicator exists but hangs
  // on no axis.
  IQBChartIndicator* loose = QBIndicatorCreateVolume(f_, bogusAxis, bogusAxis, PRICE_VOLUME);
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->GetXAxis(), nullptr);
}

// Readers check the record's shape: single-value readers take every
// single-value record, the others only their own kind.
TEST_F(IndicatorExportsTest, ReadersCheckTheRecordShape) {
  IQBChartIndicator* cs = Candles(f_);
  IQBChartIndicator* cr = QBIndicatorCreateCRMovingAverage(f_, x_, y_, 2, PRICE_CLOSE, nullptr);
  QBCoordinateAxisScroll(x_, 0);  // the axis asks for its records
  EXPECT_NE(QBIndicatorGetMovingAverage(ma_, 3), nullptr);
  EXPECT_NE(QBIndicatorGetCRMovingAverage(ma_, 3), nullptr);
  EXPECT_NE(QBIndicatorGetMovingAverage(cr, 3), nullptr);
  // The CR average is an instance of the ordinary average's class, and the two readers accept each
  // other's indicators.
  EXPECT_NE(dynamic_cast<CQBMovingAverageIndicator*>(cr), nullptr);
  // Index 3 holds a record in each of these indicators, as the non-null reads show, so a null here
  // comes from the record's kind and not from a missing bar.
  EXPECT_EQ(QBIndicatorGetMovingAverage(volume_, 3), nullptr);
  EXPECT_EQ(QBIndicatorGetMovingAverage(cs, 3), nullptr);
  EXPECT_EQ(QBIndicatorGetVolume(ma_, 3), nullptr);
  EXPECT_EQ(QBIndicatorGetVolume(cs, 3), nullptr);
  EXPECT_EQ(QBIndicatorGetCandlestickData(ma_, 3), nullptr);
  EXPECT_EQ(QBIndicatorGetCandlestickData(volume_, 3), nullptr);
  EXPECT_NE(QBIndicatorGetCandlestickData(cs, 3), nullptr);
  EXPECT_NE(QBIndicatorGetVolume(volume_, 3), nullptr);
}

TEST_F(IndicatorExportsTest, IndexesFarOutsideAreNull) {
  for (IQBChartIndicator* indicator : {Candles(f_), ma_, volume_}) {
    // Subtracting a positive begin index from INT_MIN would overflow, so the range check has to
    // come before any such arithmetic. Index 4 is the nearest miss, one past the newest bar.
    for (int index : {INT_MIN, INT_MIN + 1, -1000000, 4, INT_MAX}) {
      EXPECT_EQ(QBIndicatorGetCandlestickData(indicator, index), nullptr);
      EXPECT_EQ(QBIndicatorGetMovingAverage(indicator, index), nullptr);
      EXPECT_EQ(QBIndicatorGetVolume(indicator, index), nullptr);
    }
  }
}

TEST_F(IndicatorExportsTest, EmptyIndicatorHasLastIndexMinusOne) {
  // Without axes nothing has asked this indicator for records, although the chart already holds
  // four bars. Begin 0 and last -1 make a loop from begin to last run zero times.
  IQBChartIndicator* fresh = QBIndicatorCreateMovingAverage(f_, nullptr, nullptr, 2, PRICE_CLOSE, nullptr);
  EXPECT_EQ(QBIndicatorGetBeginIndex(fresh), 0);
  EXPECT_EQ(QBIndicatorGetLastIndex(fresh), -1);
}

TEST_F(IndicatorExportsTest, NullYAxisAttachesToTheXAxisOnly) {
  IQBChartIndicator* v = QBIndicatorCreateVolume(f_, x_, nullptr, PRICE_VOLUME);
  EXPECT_TRUE(Lists(x_, v));
  EXPECT_EQ(v->GetYAxis(), nullptr);
}

TEST_F(IndicatorExportsTest, TheCandlestickIsNeverDestroyed) {
  IQBChartIndicator* cs = Candles(f_);
  QBIndicatorDestory(f_, cs);
  EXPECT_EQ(Candles(f_), cs);
  EXPECT_NE(QBIndicatorGetCandlestickData(cs, 3), nullptr);
  EXPECT_NE(QBIndicatorGetMovingAverage(ma_, 3), nullptr);
}

TEST_F(IndicatorExportsTest, DestroyingThroughAnotherFactoryDeletesNothing) {
  CQBFactory* other = Make(1, UNIT_MINUTE, "other");
  // Both handles are live here, so only the ownership check can stop the deletion. The same call
  // through f_ below must then succeed.
  QBIndicatorDestory(other, ma_);
  EXPECT_NE(QBIndicatorGetMovingAverage(ma_, 3), nullptr);
  QBIndicatorDestory(f_, ma_);
  EXPECT_EQ(QBIndicatorGetMovingAverage(ma_, 3), nullptr);
  EXPECT_FALSE(Lists(x_, ma_));
  EXPECT_FALSE(Lists(y_, ma_));
  QBCoordinateAxisScroll(x_, 30);  // the axes walk only live indicators
}

// Handles of a destroyed factory's indicators are refused, whichever charts
// live beside it.
TEST_F(IndicatorExportsTest, HandlesOfADestroyedFactoryAreRefused) {
  CQBFactory* g = Make(1, UNIT_MINUTE, "doomed");
  Feed(g, Minutes({0, 1, 2}, {1, 2, 3}, {1, 2, 3}), UNIT_MINUTE);
  IQBChartIndicator* ma = QBIndicatorCreateMovingAverage(g, nullptr, nullptr, 2, PRICE_CLOSE, nullptr);
  // No axis asks this indicator for records, so the test calculates them itself; otherwise the
  // nulls after the destruction would prove nothing.
  ma->Calculate(0, 2);
  ASSERT_NE(QBIndicatorGetMovingAverage(ma, 2), nullptr);
  for (int i = 0; i < 5; ++i) Make(1, UNIT_MINUTE, ("beside" + std::to_string(i)).c_str());
  // The addresses are kept as volatile integers so that the compiler has to read them back and
  // cannot reason about pointers to deleted objects.
  volatile uintptr_t staleCandles = reinterpret_cast<uintptr_t>(Candles(g));
  volatile uintptr_t staleAverage = reinterpret_cast<uintptr_t>(ma);
  QBFactoryDestory(g);
  // Takes the destroyed chart out of the fixture's list, so that the list holds no dangling
  // pointer. The search must find g, since erasing end() is undefined.
  factories_.erase(std::find(factories_.begin(), factories_.end(), g));
  IQBChartIndicator* candles = reinterpret_cast<IQBChartIndicator*>(staleCandles);
  IQBChartIndicator* average = reinterpret_cast<IQBChartIndicator*>(staleAverage);
  EXPECT_EQ(QBIndicatorGetCandlestickData(candles, 1), nullptr);
  EXPECT_EQ(QBIndicatorGetMovingAverage(average, 2), nullptr);
  EXPECT_EQ(QBIndicatorGetLastIndex(average), 0);
  QBSetIndicatorAxis(average, x_, y_);
  QBIndicatorDestory(f_, average);
  EXPECT_NE(QBIndicatorGetMovingAverage(ma_, 3), nullptr);
}

// New axes take the indicator off the old ones, which may then go first.
TEST_F(IndicatorExportsTest, NewAxesDetachTheOldOnes) {
  CQBCoordinateAxis* x2 = QBCoordinateAxisCreate(f_, 200);
  CQBCoordinateAxis* y2 = QBCoordinateAxisCreate(f_, 200);
  QBSetIndicatorAxis(ma_, x2, y2);
  EXPECT_FALSE(Lists(x_, ma_));
  EXPECT_FALSE(Lists(y_, ma_));
  EXPECT_TRUE(Lists(x2, ma_));
  EXPECT_TRUE(Lists(y2, ma_));
  EXPECT_EQ(ma_->GetXAxis(), x2);
  // Destroying an axis has to clear the indicator's pointer to it as well, or deleting ma_ next
  // would try to detach it from a dead axis.
  QBCoordinateAxisDestroy(f_, x2);
  EXPECT_EQ(ma_->GetXAxis(), nullptr);
  QBIndicatorDestory(f_, ma_);
  QBCoordinateAxisScroll(x_, 30);
  QBCoordinateAxisScroll(y2, 30);
}

// Creating an indicator from inside a data request would recalculate what
// is being walked: the creator refuses, and a removal waits for the next
// state change.
IQBChartIndicator* gCreatedInside = nullptr;
// The callback's signature has no parameter for user data, so the test hands over its objects in
// globals.
CQBFactory* gFactory = nullptr;
IQBChartIndicator* gDoomed = nullptr;
void CreatingCallback(const char*, int, int64_t, int, int direction) {
  if (direction != REQUEST_OLDER) return;
  gCreatedInside = QBIndicatorCreateVolume(gFactory, nullptr, nullptr, PRICE_VOLUME);
  QBIndicatorDestory(gFactory, gDoomed);
}

TEST_F(IndicatorExportsTest, NoCreationFromInsideADataRequest) {
  CQBFactory* g = Make(1, UNIT_MINUTE, "inside");
  Feed(g, Minutes({0, 1}, {1, 2}, {1, 2}), UNIT_MINUTE);
  gFactory = g;
  gDoomed = QBIndicatorCreateVolume(g, nullptr, nullptr, PRICE_VOLUME);
  // Starts as a non-null pointer, so that the null expected below proves both that the callback
  // ran and that the creation was refused.
  gCreatedInside = gDoomed;
  // The factory is given the address of this pointer, so static storage keeps that address valid
  // after the test body ends.
  static QBDataRequestCallback callback = &CreatingCallback;
  QBFactorySetCallback(g, &callback);
  // Index -1 lies just before the oldest bar; reading it is what triggers the request for older
  // data and with it the callback.
  EXPECT_EQ(QBIndicatorGetCandlestickData(Candles(g), -1), nullptr);
  EXPECT_EQ(gCreatedInside, nullptr);
  EXPECT_EQ(QBIndicatorGetLastIndex(gDoomed), -1);  // still listed
  // This feed is the state change that carries out the waiting removal, so the last index turns
  // from -1 to 0.
  Feed(g, Minutes({2}, {3}, {3}), UNIT_MINUTE);
  EXPECT_EQ(QBIndicatorGetLastIndex(gDoomed), 0);  // gone: not a live handle
  static QBDataRequestCallback recording = &RecordRequest;
  // gDoomed is stale by now, so the creating callback must not stay installed for later requests.
  QBFactorySetCallback(g, &recording);
}

}  // namespace
}  // namespace indtest
