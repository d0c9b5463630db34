// The value axes: both grids, centre symmetry and the ranges they refuse.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "chart/tick/value_axis.h"

namespace {

// A copy of a tick's values, which lets a test compare an axis with its own earlier state after
// further calls.
struct Tick {
  float pixel;
  double value;
};

std::vector<Tick> Ticks(const CQBValueAxis& axis) {
  std::vector<Tick> out;
  for (int i = 0; i < axis.TickCount(); ++i) out.push_back({axis.TickAt(i)->pixel, axis.TickAt(i)->value});
  return out;
}

void ExpectTicks(const CQBValueAxis& axis, const std::vector<Tick>& want) {
  std::vector<Tick> got = Ticks(axis);
  // This has to stop the helper on a mismatch, because the loop indexes both vectors by the
  // expected size.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_FLOAT_EQ(got[i].pixel, want[i].pixel) << i;
    EXPECT_DOUBLE_EQ(got[i].value, want[i].value) << i;
  }
}

class EitherMode : public ::testing::TestWithParam<int> {};

TEST_P(EitherMode, ANewAxisSpansZeroToTen) {
  CQBValueAxis axis(GetParam());
  ExpectTicks(axis, {{0, 0.0}, {50, 5.0}, {100, 10.0}});
  // The scale is in pixels per unit: 100 pixels over a range of 10.
  EXPECT_EQ(axis.GetScale(), 10.0);
  EXPECT_EQ(axis.TickAt(-1), nullptr);
  EXPECT_EQ(axis.TickAt(3), nullptr);
}

// Only the low byte picks the grid: 256 is symmetric, 0x101 steps.
INSTANTIATE_TEST_SUITE_P(Modes, EitherMode, ::testing::Values(0, 1, 7, 256, 0x101));

TEST(ValueAxisModes, LowByteOfTheModeArgument) {
  EXPECT_EQ(CQBValueAxis(256).GetMode(), GRID_SYMMETRIC);
  EXPECT_EQ(CQBValueAxis(0x101).GetMode(), GRID_STEP);
  // The low byte of -1 is 0xFF. It is not zero, so it picks the step grid.
  EXPECT_EQ(CQBValueAxis(-1).GetMode(), GRID_STEP);
}

TEST(SymmetricGrid, EvenTicksAroundTheCentre) {
  CQBValueAxis axis(0);
  axis.SetLength(300);
  axis.SetCenterSymmetry(3050.0, 1);
  // The maximum comes first in the argument list. On 300 pixels the grid makes six intervals of 50
  // pixels, so the centre falls on tick 3 and the step is 100 / 6.
  ASSERT_TRUE(axis.SetValueRange(3100.0, 3000.0));
  EXPECT_EQ(axis.TickCount(), 7);
  EXPECT_FLOAT_EQ(axis.GetSpacing(), 50.0f);
  EXPECT_DOUBLE_EQ(axis.GetStep(), 100.0 / 6);
  EXPECT_FLOAT_EQ(axis.TickAt(3)->pixel, 150.0f);
  EXPECT_EQ(axis.TickAt(3)->value, 3050.0);
  EXPECT_FLOAT_EQ(axis.TickAt(6)->pixel, 300.0f);
  EXPECT_EQ(axis.TickAt(6)->value, 3100.0);
  // up 30 and down 60: the top rises to keep the centre in the middle
  ASSERT_TRUE(axis.SetValueRange(3080.0, 2990.0));
  EXPECT_EQ(axis.GetMin(), 2990.0);
  EXPECT_EQ(axis.GetMax(), 3110.0);
  EXPECT_EQ(axis.TickAt(axis.TickCount() / 2)->value, 3050.0);
}

TEST(StepGrid, NiceStepsFromTheMinimum) {
  CQBValueAxis axis(1);
  axis.SetLength(200);
  ASSERT_TRUE(axis.SetValueRange(37.0, 0.0));
  // At 25 pixels a step the axis has room for 8 steps. 37 / 8 is 4.625, rounded up to 5, and 8
  // steps of 5 reach 40, which puts the top tick at pixel 200.
  EXPECT_EQ(axis.GetStep(), 5.0);
  EXPECT_EQ(axis.TickCount(), 9);
  EXPECT_FLOAT_EQ(axis.GetSpacing(), 25.0f);
  EXPECT_EQ(axis.GetScale(), 5.0);
  EXPECT_EQ(axis.TickAt(8)->value, 40.0);
  EXPECT_FLOAT_EQ(axis.TickAt(8)->pixel, 200.0f);
  EXPECT_FLOAT_EQ(axis.PixelOf(37.0), 185.0f);
  EXPECT_DOUBLE_EQ(axis.ValueAt(185.0), 37.0);
}

TEST(ValueRange, ACoveredRangeChangesNothing) {
  CQBValueAxis axis(1);
  ASSERT_TRUE(axis.SetValueRange(100.0, 0.0));
  std::vector<Tick> before = Ticks(axis);
  EXPECT_FALSE(axis.SetValueRange(60.0, 40.0));
  // A maximum below the minimum is refused, and so is the range without width that follows.
  EXPECT_FALSE(axis.SetValueRange(40.0, 60.0));
  EXPECT_FALSE(axis.SetValueRange(50.0, 50.0));
  ExpectTicks(axis, before);
}

TEST(ValueRange, SettingTheCentreEmptiesTheRange) {
  CQBValueAxis axis(0);
  ASSERT_TRUE(axis.SetValueRange(100.0, 0.0));
  // The range collapses onto the new centre, so nearly any later range counts as uncovered. The
  // ticks still belong to the old range until one is accepted.
  axis.SetCenterSymmetry(50.0, 0);
  EXPECT_EQ(axis.GetMax(), 50.0);
  EXPECT_EQ(axis.GetMin(), 50.0);
  EXPECT_EQ(axis.TickCount(), 3);  // the ticks wait for the next range
  EXPECT_TRUE(axis.SetValueRange(51.0, 49.0));
  EXPECT_FALSE(axis.IsSymmetric());
  axis.SetCenterSymmetry(50.0, 0x100);  // only the low byte counts
  EXPECT_FALSE(axis.IsSymmetric());
  // An infinite centre is ignored and the previous 50 stays.
  axis.SetCenterSymmetry(std::numeric_limits<double>::infinity(), 1);
  EXPECT_EQ(axis.GetCentre(), 50.0);
}

TEST(ValueRange, AResetLetsANarrowerRangeIn) {
  CQBValueAxis axis(1);
  ASSERT_TRUE(axis.SetValueRange(3100.0, 3000.0));
  EXPECT_FALSE(axis.SetValueRange(3060.0, 3040.0));
  // An axis otherwise keeps its wider range, so a reset is what lets it zoom in.
  axis.ResetRange();
  EXPECT_TRUE(axis.SetValueRange(3060.0, 3040.0));
  EXPECT_EQ(axis.GetMin(), 3040.0);
  CQBValueAxis symmetric(0);
  symmetric.SetCenterSymmetry(3050.0, 1);
  ASSERT_TRUE(symmetric.SetValueRange(3100.0, 3000.0));
  symmetric.ResetRange();
  EXPECT_EQ(symmetric.GetMax(), 3050.0);
  EXPECT_EQ(symmetric.GetMin(), 3050.0);
  EXPECT_TRUE(symmetric.SetValueRange(3052.0, 3049.0));
  // The range reaches 2 up and 1 down from 3050, so it is evened out to 3048 to 3052.
  EXPECT_EQ(symmetric.GetMin(), 3048.0);
}

TEST(ValueRange, AGridThatCannotBeBuiltKeepsTheOldRange) {
  CQBValueAxis axis(0);  // centre 5.0 lies outside the new range
  EXPECT_FALSE(axis.SetValueRange(3100.0, 3000.0));
  EXPECT_EQ(axis.GetMin(), 0.0);
  EXPECT_EQ(axis.GetMax(), 10.0);
  // A refused range must leave limits and scale alike untouched. If one changed without the other,
  // values would map to wrong pixels.
  EXPECT_FLOAT_EQ(axis.PixelOf(10.0), 100.0f);  // range and scale still belong together
  CQBValueAxis step(1);
  // A step needs 25 pixels, so 20 leave no room for any.
  step.SetLength(20);  // too short for one step
  EXPECT_FALSE(step.SetValueRange(200.0, 100.0));
  EXPECT_EQ(step.GetMin(), 0.0);
  EXPECT_EQ(step.GetMax(), 10.0);
}

// The members follow SetValueRange's argument order, maximum first.
struct RangeCase {
  double max, min;
};

class NonFinite : public ::testing::TestWithParam<std::tuple<int, RangeCase>> {};

TEST_P(NonFinite, IsRefusedAndTheOldRangeStays) {
  CQBValueAxis axis(std::get<0>(GetParam()));
  // Centring on 0 lets both grids accept 1 to -1 as the range to keep. Two units on 100 pixels
  // give the scale of 50 checked below.
  axis.SetCenterSymmetry(0.0, 1);
  ASSERT_TRUE(axis.SetValueRange(1.0, -1.0));
  const RangeCase& c = std::get<1>(GetParam());
  EXPECT_FALSE(axis.SetValueRange(c.max, c.min));
  EXPECT_EQ(axis.GetMax(), 1.0);
  EXPECT_EQ(axis.GetMin(), -1.0);
  EXPECT_EQ(axis.GetScale(), 50.0);
}

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Finite limits can fail too: 1e308 less -1e308 overflows to infinity. NaN compares false with
// everything, so an ordinary comparison of limits would not stop it. Both grids run all seven
// ranges.
INSTANTIATE_TEST_SUITE_P(
    Table, NonFinite,
    ::testing::Combine(::testing::Values(0, 1),
                       ::testing::Values(RangeCase{1e308, -1e308}, RangeCase{DBL_MAX, -DBL_MAX},
                                         RangeCase{kInf, 0.0}, RangeCase{0.0, -kInf}, RangeCase{kNaN, 0.0},
                                         RangeCase{1.0, kNaN}, RangeCase{DBL_MAX, -1.0})));

TEST(StepGrid, HugeFiniteRangesEndWithoutATick) {
  CQBValueAxis axis(1);
  axis.SetLength(25);  // one step: raw is the whole range
  EXPECT_FALSE(axis.SetValueRange(1.7e308, 0.0));
  // 3e307 rounds up to a step of 5e307, which still fits in a double, whereas 1.7e308 would need
  // 2e308. The step is checked as a ratio because an absolute tolerance means nothing at this
  // size.
  EXPECT_TRUE(axis.SetValueRange(3e307, 0.0));
  EXPECT_NEAR(axis.GetStep() / 5e307, 1.0, 1e-12);
  EXPECT_EQ(axis.TickCount(), 2);
}

class Lengths : public ::testing::TestWithParam<int> {};

TEST_P(Lengths, TheSymmetricSearchEnds) {
  CQBValueAxis axis(0);
  axis.SetLength(GetParam());
  axis.SetCenterSymmetry(50.0, 1);
  ASSERT_TRUE(axis.SetValueRange(100.0, 0.0));
  const int length = GetParam();
  const int count = axis.TickCount() - 1;
  // The number of intervals must be even, or no tick would fall on the centre.
  EXPECT_EQ(count % 2, 0);
  if (length >= 50) {
    // At length 100 two intervals of 50 fit. At 101 they would be 50.5 wide, so four of 25.25 are
    // used.
    EXPECT_GE(axis.GetSpacing(), 25.0f);
    EXPECT_LE(axis.GetSpacing(), 50.0f);
  } else {
    EXPECT_EQ(count, 2);  // nearest to the target below it
  }
  EXPECT_EQ(axis.TickAt(count / 2)->value, 50.0);
  // Length 0 must not turn the step into 0 / 0.
  EXPECT_FALSE(std::isnan(axis.TickAt(1)->value));
  if (length == 0) {
    EXPECT_EQ(axis.ValueAt(10.0), 0.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Lengths,
                         ::testing::Values(-100, -1, 0, 1, 24, 49, 50, 51, 99, 100, 101, 299, 300, 1000,
                                           CQBValueAxis::kMaxLength));

TEST(StepGrid, ShortAxesKeepTheirTicks) {
  for (int length : {-100, 0, 24}) {
    CQBValueAxis axis(1);
    axis.SetLength(length);
    // A short or negative length is stored as given. It is the range that fails afterwards,
    // leaving the three initial ticks in place.
    EXPECT_EQ(axis.GetLength(), length);
    EXPECT_FALSE(axis.SetValueRange(200.0, 100.0));
    EXPECT_EQ(axis.TickCount(), 3);
  }
  CQBValueAxis axis(1);
  // Past the maximum the length itself is refused, so the initial 100 remains.
  axis.SetLength(CQBValueAxis::kMaxLength + 1);  // ignored
  EXPECT_EQ(axis.GetLength(), 100);
}

}  // namespace
