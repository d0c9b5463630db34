/*
 * Checks that axes and indicators, which point at each other, let go of one another whichever is
 * deleted first. An indicator names its X and Y axis, and an axis keeps a list of indicators. The
 * two links are set by separate calls and can disagree, so the tests also cover an axis that is
 * named but not listed and one that is listed but no longer named.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/chart_axis/test_indicators.h"

namespace {

using qbtest::TestBars;
using qbtest::TestWindowIndicator;

class DetachFixture : public ::testing::Test {
 protected:
  void SetUp() override { bars.FillCount(0, 10); }
  // Sets both directions of the link: the constructor names the axes, AddIndicator lists the
  // indicator. The caller owns the result, which must not outlive the fixture's bars.
  std::unique_ptr<TestWindowIndicator> Attach(CQBCoordinateAxis* x, CQBCoordinateAxis* y) {
    std::unique_ptr<TestWindowIndicator> indicator(new TestWindowIndicator(&bars, x, y));
    if (x) x->AddIndicator(indicator.get());
    if (y) y->AddIndicator(indicator.get());
    return indicator;
  }
  TestBars bars;
};

TEST_F(DetachFixture, DeletedAxisIsForgotten) {
  auto x = std::make_unique<CQBCoordinateAxis>(100);
  auto y = std::make_unique<CQBCoordinateAxis>(100);
  auto indicator = Attach(x.get(), y.get());
  y->SetAutoZoom();
  y.reset();
  EXPECT_EQ(indicator->GetYAxis(), nullptr);
  EXPECT_EQ(indicator->GetXAxis(), x.get());
  x->Scroll(10);  // the X axis re-zooms nothing that is gone
  x.reset();
  EXPECT_EQ(indicator->GetXAxis(), nullptr);
  // With both axes gone, an update has to cope with two null pointers.
  indicator->Update(0, 5);
}

TEST_F(DetachFixture, DeletedIndicatorLeavesEveryList) {
  CQBCoordinateAxis x(100), y(100), other(100);
  auto first = Attach(&x, &y);
  auto second = Attach(&x, &y);
  y.SetAutoZoom();
  // The indicator now names x and other but is listed by y too. Its deletion must clear all three
  // lists, so following its own two pointers would not be enough.
  first->SetAxis(&x, &other);  // y still lists it
  other.AddIndicator(first.get());
  first.reset();
  EXPECT_EQ(x.Indicators().size(), 1u);
  EXPECT_EQ(y.Indicators().size(), 1u);
  EXPECT_TRUE(other.Indicators().empty());
  x.Scroll(30);
  y.AutoZoom();
}

TEST_F(DetachFixture, AxisNamedButNeverListed) {
  auto x = std::make_unique<CQBCoordinateAxis>(100);
  TestWindowIndicator indicator(&bars, nullptr, nullptr);
  // Only the indicator knows of this link, so the axis cannot rely on its list to find whom to
  // tell when it is deleted.
  indicator.SetAxis(x.get(), x.get());
  x.reset();
  EXPECT_EQ(indicator.GetXAxis(), nullptr);
  EXPECT_EQ(indicator.GetYAxis(), nullptr);
}

TEST_F(DetachFixture, RemoveIndicator) {
  CQBCoordinateAxis x(100), y(100);
  auto indicator = Attach(&x, &y);
  x.RemoveIndicator(nullptr);
  y.RemoveIndicator(indicator.get());
  EXPECT_EQ(indicator->GetYAxis(), nullptr);
  EXPECT_TRUE(y.Indicators().empty());
  y.RemoveIndicator(indicator.get());  // not listed: only re-zooms
  x.AddIndicator(indicator.get());     // listed once
  EXPECT_EQ(x.Indicators().size(), 1u);
  x.AddIndicator(nullptr);
  EXPECT_EQ(x.Indicators().size(), 1u);
}

TEST_F(DetachFixture, OneAxisForBoth) {
  auto axis = std::make_unique<CQBCoordinateAxis>(100);
  auto indicator = Attach(axis.get(), axis.get());
  axis->SetAutoZoom();
  axis->Scroll(15);
  indicator.reset();
  EXPECT_TRUE(axis->Indicators().empty());
  // Attaches again to run the other order of deletion, axis first, where one deletion must clear
  // both pointers.
  indicator = Attach(axis.get(), axis.get());
  axis.reset();
  EXPECT_EQ(indicator->GetXAxis(), nullptr);
  EXPECT_EQ(indicator->GetYAxis(), nullptr);
}

}  // namespace
