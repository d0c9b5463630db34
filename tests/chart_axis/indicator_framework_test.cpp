/*
 * Checks how indicators turn bars into records and how those records get their pixels. The window
 * template computes each record from the bars alone, while the accumulation template builds each
 * one on the record before, so they differ in what a new request, a change or a failure
 * recomputes. The placement tests then connect indicators to axes and follow scrolls and new data
 * through to the stored x and y. The last test counts placements and range merges to show that
 * unchanged records are left alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "chart/indicator/placement.h"
#include "chart/indicator/price_type.h"
#include "chart/indicators/moving_average_indicator.h"
#include "chart/indicators/value_range.h"
#include "tests/chart_axis/test_indicators.h"

namespace {

using qbtest::TestBars;
using qbtest::TestRunningSumIndicator;
using qbtest::TestValue;
using qbtest::TestWindowIndicator;

// The index must lie within the stored run: GetData gives null outside it, and this reads through
// the result.
const TestValue& ValueOf(IQBChartIndicator& indicator, int index) {
  return *static_cast<const TestValue*>(indicator.GetData(index)->GetPublicData());
}

// The end is exclusive, so begin == end means no records; the neighbours on both sides must be
// null.
void ExpectRun(IQBChartIndicator& indicator, int begin, int end) {
  EXPECT_EQ(indicator.GetBeginIndex(), begin);
  EXPECT_EQ(indicator.GetEndIndex(), end);
  EXPECT_EQ(indicator.GetCount(), end - begin);
  EXPECT_EQ(indicator.GetData(begin - 1), nullptr);
  EXPECT_EQ(indicator.GetData(end), nullptr);
}

// Types outside the known ones, negative or large, read the close.
TEST(PriceType, ReadsTheChosenValue) {
  QBCandleStickData bar = TestBars::Bar(10.0);
  bar.volume = 77;
  struct Case {
    int type;
    double value;
  } cases[] = {{PRICE_OPEN, 9.0}, {PRICE_CLOSE, 10.0}, {PRICE_HIGH, 12.0}, {PRICE_LOW, 8.0},
               {PRICE_VOLUME, 77.0}, {7, 10.0}, {-1, 10.0}, {INT_MAX, 10.0}};
  for (const Case& c : cases) EXPECT_EQ(QBGetPriceByType(bar, c.type), c.value) << c.type;
}

// Window template, candles 0 to 99 with close = index.
class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override { bars.FillCount(0, 100); }
  TestBars bars;
  // Without axes the records are computed but never placed.
  TestWindowIndicator window{&bars, nullptr, nullptr};
};

// The request asks for -20 to 9, yet the run starts at the oldest candle, 0, and goes on to the
// newest, 99, not to the end asked for.
TEST_F(WindowFixture, EmptyRunsFromTheFirstComputableIndexToTheNewestCandle) {
  ExpectRun(window, 0, 0);
  window.Update(-20, 9);
  ExpectRun(window, 0, 100);
  EXPECT_EQ(ValueOf(window, 0).value, 0.0);
  EXPECT_EQ(ValueOf(window, 99).value, 99.0);
}

TEST_F(WindowFixture, ExtendsToTheRightAndRecomputesTheNewest) {
  window.Calculate(-20, 9);
  bars.At(99).close = 990.0;
  bars.Append(100.0);
  window.Calculate(50, 80);  // ends before the stored end: nothing appended
  ExpectRun(window, 0, 100);
  // The newest record is computed again although nothing was appended, as a live bar keeps
  // changing until the next one opens.
  EXPECT_EQ(ValueOf(window, 99).value, 990.0);

  bars.At(99).close = 999.0;
  bars.At(50).close = -1.0;  // the middle is never recomputed
  window.Calculate(100, 100);
  ExpectRun(window, 0, 101);
  EXPECT_EQ(ValueOf(window, 99).value, 999.0);
  EXPECT_EQ(ValueOf(window, 100).value, 100.0);
  EXPECT_EQ(ValueOf(window, 50).value, 50.0);
}

// Records on the left are put in front of those already held. Each close equals its index, so the
// loop at the end would show a gap, a repeat or a wrong order.
TEST_F(WindowFixture, ExtendsToTheLeftInFront) {
  window.Calculate(-20, 9);
  bars.Append(100.0);
  window.Calculate(100, 100);
  for (int i = -1; i >= -10; --i) bars.Prepend(i);
  window.Calculate(-30, 10);
  ExpectRun(window, -10, 101);
  for (int i = -10; i <= 100; ++i) EXPECT_EQ(ValueOf(window, i).value, i);
}

// The records before the failing index are kept: 0 to 39 stay and 40 is not stored.
TEST_F(WindowFixture, AFailureEndsTheRun) {
  window.failAt = 40;
  window.Calculate(0, 99);
  ExpectRun(window, 0, 40);
  EXPECT_EQ(ValueOf(window, 39).value, 39.0);
}

// A false prepare step stops the calculation before anything is touched, whether there are records
// yet or not.
TEST_F(WindowFixture, PrepareFalseLeavesTheRecords) {
  window.prepared = false;
  window.Calculate(0, 99);
  ExpectRun(window, 0, 0);
  window.prepared = true;
  window.Calculate(0, 99);
  window.prepared = false;
  bars.Append(100.0);
  window.Calculate(0, 100);
  ExpectRun(window, 0, 100);
}

TEST_F(WindowFixture, ClearEmptiesAndTheNextUpdateComputesAnew) {
  window.Calculate(-20, 9);
  window.Clear();
  ExpectRun(window, 0, 0);
  // The candles are now -5 to 4, so the run ends at 5; nothing of the old 0 to 99 may remain.
  bars.FillCount(-5, 10);
  window.Calculate(-5, 0);
  ExpectRun(window, -5, 5);
}

// An end of INT_MAX cannot be made exclusive by adding 1 in int, and index arithmetic from INT_MIN
// can wrap the same way.
TEST_F(WindowFixture, IndexesNearTheIntLimitsStayInRange) {
  window.Calculate(INT_MAX, INT_MAX);
  window.Calculate(INT_MIN, INT_MIN + 3);
  ExpectRun(window, 0, 100);
  EXPECT_EQ(window.GetData(INT_MIN), nullptr);
  EXPECT_EQ(window.GetData(INT_MAX), nullptr);
}

// GetMinMax computes missing records itself, so no Calculate comes first. Only records inside the
// range count, 90 to 99 for a range of 90 to 200, and max and min stay untouched when it returns
// false.
TEST_F(WindowFixture, MinMaxOverTheRecordsOfTheRange) {
  double max = -7.0, min = -7.0;
  EXPECT_FALSE(window.GetMinMax(5, 3, &max, &min));
  EXPECT_FALSE(window.GetMinMax(-50, -10, &max, &min));  // computes 0..99, none in range
  EXPECT_EQ(max, -7.0);
  EXPECT_EQ(min, -7.0);
  EXPECT_TRUE(window.GetMinMax(-10, 5, &max, &min));
  EXPECT_EQ(max, 5.0);
  EXPECT_EQ(min, 0.0);
  EXPECT_TRUE(window.GetMinMax(90, 200, &max, &min));
  EXPECT_EQ(max, 99.0);
  EXPECT_EQ(min, 90.0);
}

TEST(WindowTemplate, LookbackStartsAtTheFirstCompleteWindow) {
  // A three-bar window: its first record is two bars after the first candle.
  struct Windowed : TestWindowIndicator {
    using TestWindowIndicator::TestWindowIndicator;
    // Returns how many of the two bars before index are missing. At index 0 both are, which gives
    // 2, so the run begins at index 2.
    int GetLookback(int index) override {
      int missing = 2;
      for (int k = index - 1; k >= index - 2; --k) missing -= Bar(k) ? 1 : 0;
      return missing;
    }
    bool CalculateAt(int index, TestValue& out) override {
      if (!Bar(index - 2)) return false;
      return TestWindowIndicator::CalculateAt(index, out);
    }
  };
  TestBars bars;
  bars.FillCount(0, 10);
  Windowed windowed(&bars, nullptr, nullptr);
  windowed.Calculate(0, 5);
  ExpectRun(windowed, 2, 10);
}

// Recursive template: running sum of closes.
class AccumulationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    bars.FillCount(0, 10);
    // With every close at 1 the sum at index i is i + 1, so a wrong starting point shows in each
    // later record.
    for (int i = 0; i < 10; ++i) bars.At(i).close = 1.0;
  }
  TestBars bars;
  TestRunningSumIndicator sum{&bars};
};

// A sum needs all bars before it, so the run starts at the oldest candle even though 5 is asked
// for.
TEST_F(AccumulationFixture, FullRunFromTheOldestCandle) {
  sum.Calculate(5, 6);
  ExpectRun(sum, 0, 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ValueOf(sum, i).value, i + 1.0);
}

TEST_F(AccumulationFixture, AfterTheFirstRecordContinuesFromTheNewest) {
  sum.Calculate(0, 9);
  bars.At(9).close = 5.0;
  bars.Append(1.0);
  sum.calls.clear();
  sum.Calculate(50, 60);  // starts after the last stored record
  // Record 9 is redone on top of record 8, 9 + 5 = 14, and 10 follows with 15. Records 0 to 8 are
  // not computed again.
  EXPECT_EQ(sum.calls, (std::vector<int>{9, 10}));
  ExpectRun(sum, 0, 11);
  EXPECT_EQ(ValueOf(sum, 9).value, 14.0);
  EXPECT_EQ(ValueOf(sum, 10).value, 15.0);
}

// A request that reaches the first record may mean that older data changed, and every later sum
// depends on it: 3 + 9 * 1 = 12.
TEST_F(AccumulationFixture, AtOrBeforeTheFirstRecordRecomputesEverything) {
  sum.Calculate(0, 9);
  bars.At(0).close = 3.0;
  sum.calls.clear();
  sum.Calculate(0, 3);
  EXPECT_EQ(sum.calls.size(), 10u);
  EXPECT_EQ(ValueOf(sum, 9).value, 12.0);
}

// Three older candles raise every sum by 3, so the stored records cannot just be extended in
// front; all are computed again, from 1 at index -3.
TEST_F(AccumulationFixture, OlderAndNewerCandlesLandInIndexOrder) {
  sum.Calculate(0, 9);
  for (int i = 0; i < 3; ++i) bars.Prepend(1.0);
  bars.Append(1.0);
  bars.Append(1.0);
  sum.Calculate(-5, 0);
  ExpectRun(sum, -3, 12);
  for (int i = -3; i < 12; ++i) EXPECT_EQ(ValueOf(sum, i).value, i + 4.0) << i;
}

// Unlike the window template, a failed run here is dropped as a whole. The change at index 2 would
// have made its sum 102, but after the failure at 7 the old 3 is still stored.
TEST_F(AccumulationFixture, AFailureStoresNothingOfTheRun) {
  sum.failAt = 5;
  sum.Calculate(0, 9);
  ExpectRun(sum, 0, 0);
  // No candle has this index, so nothing fails.
  sum.failAt = INT32_MIN;
  sum.Calculate(0, 9);
  bars.At(2).close = 100.0;
  sum.failAt = 7;
  sum.Calculate(0, 9);
  ExpectRun(sum, 0, 10);
  EXPECT_EQ(ValueOf(sum, 2).value, 3.0);
}

// Records 0 to 9 and candles 20 to 24 leave a gap that no sum can bridge. The old records go, and
// the sum starts afresh with the close of 20.
TEST_F(AccumulationFixture, ARunThatCannotJoinTheRecordsReplacesThem) {
  sum.Calculate(0, 9);
  bars.FillCount(20, 5);  // candles 20..24 only
  sum.Calculate(0, 0);
  ExpectRun(sum, 20, 25);
  EXPECT_EQ(ValueOf(sum, 20).value, 20.0);
}

TEST_F(AccumulationFixture, NoCandlesNoRecords) {
  TestBars none;
  TestRunningSumIndicator empty(&none);
  empty.Calculate(0, 9);
  ExpectRun(empty, 0, 0);
  TestRunningSumIndicator sourceless(nullptr);
  sourceless.Calculate(0, 9);
  ExpectRun(sourceless, 0, 0);
}

// Placement of records on the axes.
TEST(Placement, StandardRule) {
  CQBCoordinateAxis x(100);  // indexes 0..3 at pixels 0, 30, 60, 90
  struct Case {
    int index;
    bool placed;
    // For a record that is not placed, px must keep the -5 it was given, so a caller can rely on
    // it being left alone.
    int pixel;
  } cases[] = {{0, true, 0}, {3, true, 90}, {-1, true, 90}, {INT_MIN, true, 90}, {4, false, 0}, {INT_MAX, false, 0}};
  for (const Case& c : cases) {
    int px = -5;
    EXPECT_EQ(QBPlaceX(&x, c.index, &px), c.placed) << c.index;
    EXPECT_EQ(px, c.placed ? c.pixel : -5) << c.index;
  }
  int px = -5;
  EXPECT_FALSE(QBPlaceX(nullptr, 0, &px));
  // A missing Y axis gives pixel 0, whereas a missing X axis refuses the placement.
  EXPECT_EQ(QBPlaceY(nullptr, 5.0), 0);
  CQBCoordinateAxis y(100);
  y.SetBarSize(20);  // scale 1.5, c0 = (-2, -10, -60)
  EXPECT_EQ(QBPlaceY(&y, 0.0), 30);
  EXPECT_EQ(QBPlaceY(&y, -61.4), -10);
}

TEST(Placement, RecordsOfTheVisibleRangeGetTheirPixels) {
  TestBars bars;
  bars.FillCount(0, 6);
  CQBCoordinateAxis x(100);
  CQBCoordinateAxis y(100);
  TestWindowIndicator window(&bars, &x, &y);
  window.Update(0, 3);
  ExpectRun(window, 0, 6);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ValueOf(window, i).x, 30 * i);
    // The new Y axis has scale 1 and value 0 at pixel 0, so the pixel equals the close, which is
    // the index.
    EXPECT_EQ(ValueOf(window, i).y, i);
  }
  window.UpdateCoordinates(4, 5);  // past the last point: unchanged
  EXPECT_EQ(ValueOf(window, 4).x, 0);
  EXPECT_EQ(ValueOf(window, 5).y, 0);
  bars.Prepend(-1.0);
  window.Update(-1, 3);
  EXPECT_EQ(ValueOf(window, -1).x, 90);  // before the first point: the last one's pixel
  window.SetAxis(&x, nullptr);
  bars.At(0).close = 50.0;
  window.Update(0, 0);
  EXPECT_EQ(ValueOf(window, 0).y, 0);  // nothing placed without a Y axis
}

// Single-value records are placed two at a time: each gets what the
// standard rule gives it alone, before, on and past the X axis' points.
TEST(Placement, RecordsPlacedInPairsFollowTheStandardRule) {
  TestBars bars;
  bars.FillCount(-5, 14);  // candles -5..8
  CQBCoordinateAxis x(100);  // indexes 0..3 at pixels 0, 30, 60, 90
  CQBCoordinateAxis y(100);
  // The scale becomes 30 / 7, no whole number, so most closes fall between pixels and the dropped
  // fraction has to match in both ways of placing.
  y.SetBarSize(7);
  CQBMovingAverageIndicator average(nullptr, &bars, &x, &y, 1, PRICE_CLOSE, nullptr, nullptr);
  average.Update(-5, 8);
  // Checked before the loop, which reads each record from -5 to 8 through its pointer.
  ASSERT_EQ(average.GetBeginIndex(), -5);
  ASSERT_EQ(average.GetEndIndex(), 9);
  for (int i = -5; i <= 8; ++i) {
    const auto* d = static_cast<const QBSingleValueData*>(average.GetData(i)->GetPublicData());
    if (i > 3) {
      EXPECT_EQ(d->x, 0) << i;  // past the last point: untouched
      EXPECT_EQ(d->y, 0) << i;
      continue;
    }
    EXPECT_EQ(d->x, x.CoordinateAt(i)->pixel) << i;  // a negative position is the last point
    EXPECT_EQ(d->y, y.PixelOfValue(d->value)) << i;
  }
}

TEST(Placement, FollowsTheXAxisScroll) {
  TestBars bars;
  bars.FillCount(-20, 24);  // candles -20..3
  CQBCoordinateAxis x(100);
  CQBCoordinateAxis y(300);
  TestWindowIndicator window(&bars, &x, &y);
  x.AddIndicator(&window);
  y.AddIndicator(&window);
  y.SetAutoZoom();
  // Two bars of 30 pixels: index 0 moves from pixel 0 to 60 and -2 takes its place at 0.
  x.Scroll(60);  // shows indexes -2..1 now; the X axis updates, Y re-zooms
  EXPECT_EQ(x.CoordinateAt(0)->index, -2);
  EXPECT_EQ(x.CoordinateAt(-1)->index, 1);
  EXPECT_EQ(ValueOf(window, -2).x, 0);
  EXPECT_EQ(ValueOf(window, 0).x, 60);
  double max = 0.0, min = 0.0;
  ASSERT_TRUE(y.GetValueRange(max, min));
  EXPECT_EQ(max, 1.0);
  EXPECT_EQ(min, -2.0);
  // The pixels must come from the Y axis as it is after its zoom; records placed before that and
  // not again would differ here.
  EXPECT_EQ(ValueOf(window, 1).y, y.PixelOfValue(1.0));
  EXPECT_EQ(ValueOf(window, -2).y, y.PixelOfValue(-2.0));
}

// A change covering the whole visible range 0 to 3 does not calculate the indicators. One inside
// it does: 2 to 3 starts the run at 2 and carries it to the newest candle, 4. A later change at 5,
// past the visible points, extends that run.
TEST(Placement, NewDataUpdatesTheIndicatorsOfTheXAxis) {
  TestBars bars;
  bars.FillCount(0, 4);
  CQBCoordinateAxis x(100);
  TestWindowIndicator window(&bars, &x, nullptr);
  x.AddIndicator(&window);
  bars.Append(4.0);
  x.OnNewData(-1, 10);  // the change spans the visible range: only re-zoom
  ExpectRun(window, 0, 0);
  x.OnNewData(2, 3);
  ExpectRun(window, 2, 5);
  bars.Append(5.0);
  x.OnNewData(5, 5);
  ExpectRun(window, 2, 6);
}


// Records that count how often they are placed and measured.
using CountedValue = TestValue;
// Shared by all records and never reset by them; the test sets both to 0 before each step it
// measures.
int gPlaced = 0;
int gMerged = 0;

class CountedData : public CQBCommonIncrementIndicatorData<CountedValue> {
 public:
  using CQBCommonIncrementIndicatorData<CountedValue>::CQBCommonIncrementIndicatorData;
  // Copies the value alone, so a record computed again keeps its pixels until it is placed.
  void SetData(const CountedValue& computed) override { data.value = computed.value; }
  void UpdateCoordinates(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis, int index) override {
    // Counted before the X check, so an attempt that places nothing counts too.
    ++gPlaced;
    int x = 0;
    if (!QBPlaceX(xAxis, index, &x)) return;
    data.x = x;
    data.y = QBPlaceY(yAxis, data.value);
  }
  void MergeMinMax(double* max, double* min, bool first) const {
    ++gMerged;
    // A record has one value, which serves as both its high and its low.
    QBMergeRange(max, min, data.value, data.value, first);
  }
};

class CountedIndicator : public CQBCommonIncrementIndicator<CountedData, CountedValue> {
 public:
  CountedIndicator(IQBBarSource* bars, CQBCoordinateAxis* x, CQBCoordinateAxis* y)
      : CQBCommonIncrementIndicator(nullptr, bars, x, y, PRICE_CLOSE) {}
  bool CalculateAt(int index, CountedValue& out) override {
    const QBCandleStickData* bar = Bar(index);
    if (!bar) return false;
    out.value = bar->close;
    return true;
  }
};

// A live change of the newest bar places and measures the newest record
// only; another geometry places every record again.
TEST(ChangedRecords, OnlyWhatChangedIsPlacedAndMeasuredAgain) {
  TestBars bars;
  bars.FillCount(0, 4);  // closes 0..3
  CQBCoordinateAxis x(100);
  CQBCoordinateAxis y(100);
  CountedIndicator indicator(&bars, &x, &y);
  double max = 0.0;
  double min = 0.0;
  gPlaced = 0;
  gMerged = 0;
  indicator.Update(0, 3);
  ASSERT_TRUE(indicator.GetMinMax(0, 3, &max, &min));
  EXPECT_EQ(gPlaced, 4);
  // Merged as they were stored (the first one as first, then again), and
  // the newest once more: it may change any time.
  EXPECT_EQ(gMerged, 6);

  gPlaced = 0;
  gMerged = 0;
  indicator.Update(0, 3);
  ASSERT_TRUE(indicator.GetMinMax(0, 3, &max, &min));
  // Neither the values nor the axes changed since the last update, so no pixel can differ.
  EXPECT_EQ(gPlaced, 0);
  EXPECT_EQ(gMerged, 1);  // the newest record may change any time

  bars.At(3).close = 7.0;
  gPlaced = 0;
  gMerged = 0;
  indicator.Update(0, 3);
  ASSERT_TRUE(indicator.GetMinMax(0, 3, &max, &min));
  EXPECT_EQ(gPlaced, 1);
  // The range of the older records is reused and the newest merged on top, so the maximum rises
  // from 3 to 7 without reading the others again.
  EXPECT_EQ(gMerged, 1);
  EXPECT_EQ(max, 7.0);
  EXPECT_EQ(min, 0.0);
  EXPECT_EQ(ValueOf(indicator, 3).y, 7);

  // The values stay the same but the grid does not, so every stored pixel is out of date; the
  // record with value 7 moves from pixel 7 to 34.
  y.SetBarSize(20);  // scale 1.5
  gPlaced = 0;
  indicator.Update(0, 3);
  EXPECT_EQ(gPlaced, 4);
  EXPECT_EQ(ValueOf(indicator, 3).y, y.PixelOfValue(7.0));
}

}  // namespace
