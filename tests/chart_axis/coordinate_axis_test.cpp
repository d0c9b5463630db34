/*
 * Checks the coordinate axis as a row of points (index, pixel, value) that must cover the axis
 * from at or before pixel 0 to its far end. Plain grids come first: construction, scrolling,
 * length and bar size, then the mapping between pixel and value and the lookups. ZoomFixture then
 * ties an X axis, bars and an indicator to a Y axis, so that the values under the visible X
 * indexes decide the Y grid. The last tests feed sizes, ranges and scrolls at or past their limits
 * and expect the grid to stay whole.
 */
#include "chart/axis/coordinate_axis.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/chart_axis/test_indicators.h"

namespace {

using qbtest::GridHolds;

struct Point {
  int index;
  int pixel;
  double value;
};

void ExpectGrid(const CQBCoordinateAxis& axis, const std::vector<Point>& points) {
  // The size is asserted first because the loop reads through each returned pointer, which is null
  // past the last point. A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(axis.Size(), static_cast<int>(points.size()));
  for (size_t i = 0; i < points.size(); ++i) {
    const QBCoordinate* c = axis.CoordinateAt(static_cast<int>(i));
    EXPECT_EQ(c->index, points[i].index) << "point " << i;
    EXPECT_EQ(c->pixel, points[i].pixel) << "point " << i;
    EXPECT_DOUBLE_EQ(c->value, points[i].value) << "point " << i;
  }
}

// Points stand every 30 pixels from 0 and the far end itself counts: length 30 has a point at
// pixel 30, while length 20 has only the one at 0.
TEST(CoordinateAxisGrid, NewAxisCoversItsLength) {
  struct Case {
    int length;
    std::vector<Point> points;
  } cases[] = {
      {100, {{0, 0, 0.0}, {1, 30, 30.0}, {2, 60, 60.0}, {3, 90, 90.0}}},
      {20, {{0, 0, 0.0}}},
      {1, {{0, 0, 0.0}}},
      {30, {{0, 0, 0.0}, {1, 30, 30.0}}},
      {31, {{0, 0, 0.0}, {1, 30, 30.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    CQBCoordinateAxis axis(c.length);
    ExpectGrid(axis, c.points);
    EXPECT_EQ(axis.GetBarSize(), 30);
    EXPECT_DOUBLE_EQ(axis.GetScale(), 1.0);
    EXPECT_TRUE(GridHolds(axis));
  }
}

// The constructor clamps a bad length, whereas SetLength ignores it and keeps the old one.
TEST(CoordinateAxisGrid, LengthOutsideTheRangeIsBroughtIntoIt) {
  EXPECT_EQ(CQBCoordinateAxis(0).GetLength(), 1);
  EXPECT_EQ(CQBCoordinateAxis(-5).GetLength(), 1);
  EXPECT_EQ(CQBCoordinateAxis(INT_MAX).GetLength(), CQBCoordinateAxis::kMaxLength);
}

// A positive delta moves points to higher pixels and fills the front with lower indexes. With
// 1000, index n lands at 1000 + 30 * n, so the first point is -34 at -20, the last one at or
// before pixel 0.
TEST(CoordinateAxisGrid, Scroll) {
  struct Case {
    int delta;
    std::vector<Point> points;
  } cases[] = {
      {10, {{-1, -20, -30.0}, {0, 10, 0.0}, {1, 40, 30.0}, {2, 70, 60.0}, {3, 100, 90.0}}},
      {-10, {{0, -10, 0.0}, {1, 20, 30.0}, {2, 50, 60.0}, {3, 80, 90.0}}},
      {30, {{-1, 0, -30.0}, {0, 30, 0.0}, {1, 60, 30.0}, {2, 90, 60.0}}},
      {-95, {{3, -5, 90.0}, {4, 25, 120.0}, {5, 55, 150.0}, {6, 85, 180.0}}},
      {1000, {{-34, -20, -1020.0}, {-33, 10, -990.0}, {-32, 40, -960.0}, {-31, 70, -930.0}, {-30, 100, -900.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    // A new axis for each case, since scrolls add up.
    CQBCoordinateAxis axis(100);
    axis.Scroll(c.delta);
    ExpectGrid(axis, c.points);
    EXPECT_TRUE(GridHolds(axis));
  }
}

// Growing from 300 to 400 shifts every point by 100 pixels: index 10 stays on the far end, index 0
// moves to 100, and -4 to -1 fill the room in front.
TEST(CoordinateAxisGrid, SetLengthKeepsPointsAtTheirDistanceFromTheFarEnd) {
  CQBCoordinateAxis axis(300);
  ASSERT_EQ(axis.CoordinateAt(-1)->pixel, 300);
  ASSERT_EQ(axis.CoordinateAt(-1)->index, 10);
  axis.SetLength(400);
  EXPECT_EQ(axis.GetLength(), 400);
  EXPECT_TRUE(GridHolds(axis));
  const QBCoordinate* last = axis.CoordinateAt(-1);
  EXPECT_EQ(last->index, 10);
  EXPECT_EQ(last->pixel, 400);
  EXPECT_DOUBLE_EQ(last->value, 300.0);
  ExpectGrid(axis, {{-4, -20, -120.0}, {-3, 10, -90.0}, {-2, 40, -60.0}, {-1, 70, -30.0},
                    {0, 100, 0.0},     {1, 130, 30.0},  {2, 160, 60.0},  {3, 190, 90.0},
                    {4, 220, 120.0},   {5, 250, 150.0}, {6, 280, 180.0}, {7, 310, 210.0},
                    {8, 340, 240.0},   {9, 370, 270.0}, {10, 400, 300.0}});
  axis.SetLength(300);
  EXPECT_EQ(axis.CoordinateAt(-1)->pixel, 300);
  EXPECT_EQ(axis.CoordinateAt(-1)->index, 10);
}

// Index 3 stays at pixel 90 and the others are laid out anew from it. The step between values
// stays 30, so the scale is 30 / pixels: with 20 it is 1.5, and five bars back from 90 gives -10
// for index -2.
TEST(CoordinateAxisGrid, SetBarSizeKeepsTheLastPoint) {
  struct Case {
    int pixels;
    double scale;
    std::vector<Point> points;
  } cases[] = {
      {20, 1.5, {{-2, -10, -60.0}, {-1, 10, -30.0}, {0, 30, 0.0}, {1, 50, 30.0}, {2, 70, 60.0}, {3, 90, 90.0}}},
      {60, 0.5, {{1, -30, 30.0}, {2, 30, 60.0}, {3, 90, 90.0}}},
      {200, 0.15, {{2, -110, 60.0}, {3, 90, 90.0}}},
      {30, 1.0, {{0, 0, 0.0}, {1, 30, 30.0}, {2, 60, 60.0}, {3, 90, 90.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixels);
    CQBCoordinateAxis axis(100);
    axis.SetBarSize(c.pixels);
    EXPECT_EQ(axis.GetBarSize(), c.pixels);
    EXPECT_DOUBLE_EQ(axis.GetScale(), c.scale);
    ExpectGrid(axis, c.points);
  }
}

TEST(CoordinateAxisGrid, SetBarSizeTakesMoreRoomThanTheAxis) {
  // A bar wider than the axis: the only point is the one at or before 0.
  CQBCoordinateAxis axis(100);
  // Leaves points at -110 and 90. The scroll by 150 takes them to 40 and 240; 240 is past the end
  // and drops out, and index 1 at -160 is added to cover pixel 0.
  axis.SetBarSize(200);
  EXPECT_EQ(axis.Size(), 2);
  axis.Scroll(150);
  ExpectGrid(axis, {{1, -160, 30.0}, {2, 40, 60.0}});
}

TEST(CoordinateAxisMapping, ValueAndPixel) {
  CQBCoordinateAxis axis(100);
  axis.SetBarSize(20);  // c0 = (-2, -10, -60), scale 1.5
  struct Case {
    int px;
    double value;
  } byPixel[] = {{0, -45.0}, {-10, -60.0}, {30, 0.0}, {31, 1.5}, {-1000, -1545.0}};
  // The value is -60 + (px + 10) * 1.5, so pixel 31 gives -60 + 61.5 = 1.5. Pixels outside the
  // axis follow the same line.
  for (const Case& c : byPixel) EXPECT_DOUBLE_EQ(axis.ValueAtPixel(c.px), c.value) << c.px;
  struct Back {
    double value;
    int px;
  } byValue[] = {{0.0, 30}, {1.4, 30}, {1.5, 31}, {-1.4, 29}, {-61.4, -10}, {-63.0, -12}, {90.0, 90}};
  // The way back drops the fraction toward zero: -61.4 works out at pixel -10.93 and gives -10,
  // where rounding down would give -11.
  for (const Back& c : byValue) EXPECT_EQ(axis.PixelOfValue(c.value), c.px) << c.value;
}

// Converting a double outside the int range to int is undefined in C++, so results beyond it have
// to be pinned to the limits, and NaN needs an answer of its own.
TEST(CoordinateAxisMapping, PixelSaturatesAndNaNGivesZero) {
  CQBCoordinateAxis axis(100);
  EXPECT_EQ(axis.PixelOfValue(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(axis.PixelOfValue(1e300), INT_MAX);
  EXPECT_EQ(axis.PixelOfValue(-1e300), INT_MIN);
  EXPECT_EQ(axis.PixelOfValue(std::numeric_limits<double>::infinity()), INT_MAX);
  EXPECT_EQ(axis.PixelOfValue(DBL_MAX), INT_MAX);
  axis.Scroll(10);  // c0.pixel = -20: px - c0.pixel must not wrap
  EXPECT_DOUBLE_EQ(axis.ValueAtPixel(INT_MAX), 2147483647.0 + 20.0 - 30.0);
  EXPECT_DOUBLE_EQ(axis.ValueAtPixel(INT_MIN), -2147483648.0 + 20.0 - 30.0);
}

// index -100 stands for "no point".
void ExpectPointIndex(const QBCoordinate* p, int index, int64_t asked) {
  if (index == -100) {
    EXPECT_EQ(p, nullptr) << asked;
  } else if (p == nullptr) {
    // Reported without touching p, as the comparison in the last branch would read through null.
    ADD_FAILURE() << "no point for " << asked;
  } else {
    EXPECT_EQ(p->index, index) << asked;
  }
}

// Positions count from 0 at the first point, whatever its index is. Any negative position means
// the last point, and one past the end gives null.
TEST(CoordinateAxisLookup, CoordinateAtPosition) {
  CQBCoordinateAxis axis(100);
  struct Case {
    int64_t position;
    int index;  // -100: null
  } cases[] = {{0, 0}, {3, 3}, {-1, 3}, {INT_MIN, 3}, {4, -100}, {INT_MAX, -100}};
  for (const Case& c : cases) ExpectPointIndex(axis.CoordinateAt(c.position), c.index, c.position);
}

// Each point owns the pixels from 15 before it to 14 after it. The cases fit (px + 15) / 30 with
// the fraction dropped: 14 gives 0 and 15 gives 1, while -44 still gives 0. From -45 on the
// position is negative and so means the last point; 105 gives position 4, which does not exist.
TEST(CoordinateAxisLookup, CoordinateByPixel) {
  CQBCoordinateAxis axis(100);  // bar size 30, first point at pixel 0
  struct Case {
    int px;
    int index;  // -100: null
  } cases[] = {{-44, 0}, {0, 0}, {14, 0}, {15, 1}, {44, 1}, {45, 2}, {74, 2}, {75, 3},
               {104, 3}, {105, -100}, {-45, 3}, {-1000, 3}, {INT_MAX, -100}, {INT_MIN, 3}};
  for (const Case& c : cases) ExpectPointIndex(axis.CoordinateAtPixel(c.px), c.index, c.px);
}

// An indicator whose values over the X axis' visible range are lo and hi.
class ZoomFixture : public ::testing::Test {
 protected:
  // Replaces the Y axis before the indicator that points to it, so a test that calls this again in
  // a loop resets the indicator first. Odd bars get hi and even ones lo, which puts both limits
  // among the four visible bars.
  void Make(int yLength, double lo, double hi, QBAxisAlignment alignment = ALIGN_HALF) {
    y.reset(new CQBCoordinateAxis(yLength));
    bars.FillCount(0, 4);
    for (int i = 0; i < 4; ++i) bars.At(i).close = (i % 2) ? hi : lo;
    indicator.reset(new qbtest::TestWindowIndicator(&bars, &x, y.get()));
    indicator->alignment = alignment;
    x.AddIndicator(indicator.get());
    y->AddIndicator(indicator.get());
  }
  void TearDown() override { indicator.reset(); }

  CQBCoordinateAxis x{100};  // indexes 0 to 3
  std::unique_ptr<CQBCoordinateAxis> y;
  qbtest::TestBars bars;
  // Declared last and therefore destroyed first, ahead of the bars and axes it points to.
  std::unique_ptr<qbtest::TestWindowIndicator> indicator;
};

TEST_F(ZoomFixture, OffUntilSwitchedOn) {
  Make(300, 0.0, 100.0);
  EXPECT_FALSE(y->AutoZoom());
  EXPECT_EQ(y->GetBarSize(), 30);
}

// For 3.2 to 7.9 on 200 pixels the step is 1 and the bar 40, so the range takes 188 pixels and 12
// are left. ALIGN_HALF puts 3.2 at pixel 6 and thus 3.0 at 6 - 8 = -2. ALIGN_NONE puts 3.2 at 0
// and 3.0 at -8. An alignment outside the enum puts the grid value 3.0 itself at 0.
TEST_F(ZoomFixture, WorkedCases) {
  struct Case {
    int length;
    double lo, hi;
    QBAxisAlignment alignment;
    double step;
    int barSize;
    // The index in first is not compared, and the one in last is the distance in points from the
    // first, not an index on the axis.
    Point first, last;
  } cases[] = {
      {300, 0.0, 100.0, ALIGN_HALF, 20.0, 60, {0, 0, 0.0}, {5, 300, 100.0}},
      {200, 3.2, 7.9, ALIGN_HALF, 1.0, 40, {0, -2, 3.0}, {5, 198, 8.0}},
      // 400 * (4.7 - 4.75) is -19.99999999999993, truncated toward zero.
      {200, 5.0, 5.0, ALIGN_HALF, 0.1, 40, {0, -19, 4.7}, {5, 181, 5.2}},
      {200, 3.2, 7.9, ALIGN_NONE, 1.0, 40, {0, -8, 3.0}, {5, 192, 8.0}},
      {200, 3.2, 7.9, ALIGN_ALL, 1.0, 40, {0, -37, 2.0}, {5, 163, 7.0}},
      {200, 3.2, 7.9, static_cast<QBAxisAlignment>(7), 1.0, 40, {0, 0, 3.0}, {5, 200, 8.0}},
      {200, -7.9, -3.2, ALIGN_HALF, 1.0, 40, {0, -38, -9.0}, {5, 162, -4.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    SCOPED_TRACE(c.lo);
    SCOPED_TRACE(static_cast<int>(c.alignment));
    Make(c.length, c.lo, c.hi, c.alignment);
    y->SetAutoZoom();
    EXPECT_DOUBLE_EQ(y->GetStep(), c.step);
    EXPECT_EQ(y->GetBarSize(), c.barSize);
    EXPECT_DOUBLE_EQ(y->GetScale(), c.step / c.barSize);
    EXPECT_TRUE(GridHolds(*y));
    const QBCoordinate* first = y->CoordinateAt(0);
    const QBCoordinate* last = y->CoordinateAt(-1);
    EXPECT_EQ(first->pixel, c.first.pixel);
    EXPECT_NEAR(first->value, c.first.value, 1e-9);
    EXPECT_EQ(last->pixel, c.last.pixel);
    EXPECT_NEAR(last->value, c.last.value, 1e-9);
    EXPECT_EQ(last->index - first->index, c.last.index);
    // Has to go before the next Make destroys the Y axis it points to.
    indicator.reset();
  }
}

TEST_F(ZoomFixture, CentredRangeMapsToItsPixels) {
  Make(200, 3.2, 7.9);
  y->SetAutoZoom();
  // The 12 pixels left over are split evenly, hence 6 at the start and 200 - 6 = 194 for the top.
  EXPECT_EQ(y->PixelOfValue(3.2), 6);
  EXPECT_EQ(y->PixelOfValue(7.9), 194);
  EXPECT_EQ(y->CoordinateAt(0)->index, 0);  // the first index is kept
  // The records were placed on the zoomed axis.
  EXPECT_EQ(static_cast<const qbtest::TestValue*>(indicator->GetData(0)->GetPublicData())->y, 6);
}

// A zoom whose anchor pixel lies above 0 steps back one point from the
// anchor; zooming the same range again keeps the grid, numbering included,
// so the axis counts as unchanged and nothing is placed on it again.
TEST_F(ZoomFixture, AnUnchangedRangeKeepsTheGrid) {
  Make(200, 3.0, 6.5);  // step 1, bar size 50, leftover 25: anchor pixel 12
  y->SetAutoZoom();
  const std::vector<Point> grid = {{-1, -38, 2.0}, {0, 12, 3.0}, {1, 62, 4.0}, {2, 112, 5.0}, {3, 162, 6.0}};
  ExpectGrid(*y, grid);
  // The geometry number lets a caller see whether the grid changed without comparing its points.
  const uint64_t geometry = y->GetGeometry();
  for (int k = 0; k < 3; ++k) {
    y->SetMinBarSize(30);  // zooms again over the same values
    ExpectGrid(*y, grid);
    EXPECT_EQ(y->GetGeometry(), geometry);
  }
  // A new range lays out a new grid, anchored at the first point's index.
  bars.At(3).close = 9.5;
  y->SetMinBarSize(30);
  EXPECT_NE(y->GetGeometry(), geometry);
  EXPECT_TRUE(GridHolds(*y));
  EXPECT_EQ(y->CoordinateAt(0)->index, -1);
}

// The sweep starts at exactly one minimum bar of length, and the step of 7 makes most lengths no
// multiple of 30.
TEST_F(ZoomFixture, NeverBelowTheMinimumBarSize) {
  for (int length = 30; length <= 400; length += 7) {
    for (double hi : {0.3, 1.0, 7.7, 99.0, 1234.5}) {
      Make(length, 0.1, hi);
      y->SetAutoZoom();
      EXPECT_GE(y->GetBarSize(), 30) << length << " " << hi;
      EXPECT_TRUE(GridHolds(*y));
      indicator.reset();
    }
  }
}

TEST_F(ZoomFixture, SetBarSizeIgnoredWhileOn) {
  Make(300, 0.0, 100.0);
  y->SetAutoZoom();
  // With auto zoom on, the bar size follows from the range, so this call has no effect; only the
  // minimum can still be set.
  y->SetBarSize(10);
  EXPECT_EQ(y->GetBarSize(), 60);
  y->SetMinBarSize(50);  // re-zooms: n = 6, raw 16.7, step 20, count 5
  EXPECT_EQ(y->GetMinBarSize(), 50);
  EXPECT_EQ(y->GetBarSize(), 60);
  y->SetMinBarSize(100);  // n = 3, raw 33.3, step 50, count 2, bar 150
  EXPECT_DOUBLE_EQ(y->GetStep(), 50.0);
  EXPECT_EQ(y->GetBarSize(), 150);
}

TEST_F(ZoomFixture, WithoutDataValueZeroAtPixelZero) {
  Make(300, 0.0, 100.0);
  // The bars now lie at 50 to 52, outside the visible X range, so there is no range to zoom to and
  // the axis falls back to bar size 30, step 30 and value 0 at pixel 0.
  bars.FillCount(50, 3);  // nothing in the visible range 0..3
  y->SetAutoZoom();
  EXPECT_EQ(y->GetBarSize(), 30);
  EXPECT_DOUBLE_EQ(y->GetStep(), 30.0);
  EXPECT_EQ(y->CoordinateAt(0)->pixel, 0);
  EXPECT_DOUBLE_EQ(y->CoordinateAt(0)->value, 0.0);
}

// Not even one bar of 30 fits into 20 pixels, so no step can be worked out and the fallback grid
// has a single point.
TEST_F(ZoomFixture, AxisShorterThanTheMinimumBarSize) {
  Make(20, 0.0, 100.0);
  y->SetAutoZoom();
  EXPECT_EQ(y->GetBarSize(), 30);
  EXPECT_DOUBLE_EQ(y->GetStep(), 30.0);
  ExpectGrid(*y, {{0, 0, 0.0}});
}

TEST_F(ZoomFixture, NonFiniteRangeIsRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    // In the last case both limits are finite, but their difference overflows to infinity.
    double lo, hi;
  } cases[] = {{nan, nan}, {0.0, inf}, {-inf, 0.0}, {-DBL_MAX, DBL_MAX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hi);
    Make(300, c.lo, c.hi);
    y->SetAutoZoom();
    EXPECT_EQ(y->GetBarSize(), 30);
    EXPECT_DOUBLE_EQ(y->GetStep(), 30.0);
    EXPECT_TRUE(GridHolds(*y));
    indicator.reset();
  }
}

TEST_F(ZoomFixture, LargestDoubleStillEnds) {
  // "No value" upstream is the largest double: a finite range, a huge step.
  Make(300, 0.0, DBL_MAX);
  y->SetAutoZoom();
  EXPECT_GE(y->GetBarSize(), 30);
  EXPECT_TRUE(std::isfinite(y->GetStep()));
  EXPECT_TRUE(GridHolds(*y));
}

// On refusal the bar size and step passed in must keep what they held, here -1.
TEST(CoordinateAxisNiceStep, RefusesWhatHasNoStep) {
  CQBCoordinateAxis axis(300);
  struct Case {
    int length, minBarSize;
    double max, min;
  } cases[] = {
      {30, 30, 1.7e308, 0.0},    // raw above the largest power of ten
      {300, 30, 1.0, 5.0},       // negative range
      {300, 30, 5.0, 5.0},       // empty range
      {300, 0, 100.0, 0.0},      // no bar size
      {20, 30, 100.0, 0.0},      // shorter than one bar
      {300, 30, std::numeric_limits<double>::quiet_NaN(), 0.0},
  };
  for (const Case& c : cases) {
    int barSize = -1, pixel = -1;
    double step = -1.0, value = -1.0;
    EXPECT_FALSE(axis.NiceStep(c.length, c.minBarSize, barSize, step, pixel, value, c.max, c.min)) << c.max;
    EXPECT_EQ(barSize, -1);
    EXPECT_DOUBLE_EQ(step, -1.0);
  }
  int barSize = 0, pixel = 0;
  double step = 0.0, value = 0.0;
  // 300 / 30 allows 10 bars, or 10 units each; the step taken is 20, which needs 5 bars of 300 / 5
  // = 60 pixels.
  EXPECT_TRUE(axis.NiceStep(300, 30, barSize, step, pixel, value, 100.0, 0.0));
  EXPECT_EQ(barSize, 60);
  EXPECT_DOUBLE_EQ(step, 20.0);
}

TEST(CoordinateAxisInput, InvalidSizesAreIgnored) {
  CQBCoordinateAxis axis(100);
  for (int bad : {0, -1, INT_MIN}) {
    axis.SetBarSize(bad);
    axis.SetMinBarSize(bad);
    axis.SetLength(bad);
  }
  // One above the maximum is refused as well, not cut down to it.
  axis.SetLength(CQBCoordinateAxis::kMaxLength + 1);
  EXPECT_EQ(axis.GetLength(), 100);
  EXPECT_EQ(axis.GetBarSize(), 30);
  EXPECT_EQ(axis.GetMinBarSize(), 30);
  ExpectGrid(axis, {{0, 0, 0.0}, {1, 30, 30.0}, {2, 60, 60.0}, {3, 90, 90.0}});
}

TEST(CoordinateAxisInput, ExtremeScrollsAndBarSizesKeepTheGrid) {
  CQBCoordinateAxis axis(100);
  // Repeating the same extreme delta pushes the indexes further each time, so a sum kept in plain
  // int would overflow; the short 7 checks that an ordinary scroll still works from there.
  for (int delta : {INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MIN, 7, INT_MAX}) {
    axis.Scroll(delta);
    EXPECT_TRUE(GridHolds(axis)) << delta;
  }
  // With bars this wide, at most the point at or before 0 and one more can lie on the axis.
  axis.SetBarSize(INT_MAX);
  EXPECT_GE(axis.Size(), 1);
  EXPECT_LE(axis.Size(), 2);
  axis.Scroll(INT_MIN);
  EXPECT_GE(axis.Size(), 1);
  axis.SetBarSize(1);
  EXPECT_TRUE(GridHolds(axis));
  // Pixels 0 to 100 with both ends included make 101 points.
  EXPECT_EQ(axis.Size(), 101);
}

TEST(CoordinateAxisInput, LongestAxisStaysBounded) {
  CQBCoordinateAxis axis(100);
  axis.SetBarSize(1);
  axis.SetLength(CQBCoordinateAxis::kMaxLength);
  // One point per pixel plus the one on the far end: the most points an axis can hold.
  EXPECT_EQ(axis.Size(), CQBCoordinateAxis::kMaxLength + 1);
  EXPECT_TRUE(GridHolds(axis));
}

}  // namespace
