// The axis exports that go through a factory.

#include <gtest/gtest.h>

#include <cstdint>

#include "chart/axis/coordinate_axis.h"
#include "chart/axis/coordinate_axis_exports.h"
#include "chart/factory/factory_exports.h"
#include "tests/chart_axis/test_indicators.h"

namespace {

// A test that destroys a factory itself must set the member to null, or TearDown would destroy it
// a second time. TearDown also runs when an ASSERT in SetUp fails, so both members start as null.
class AxisFactoryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    factory = QBFactoryCreate("rb2405", 1, 1);
    other = QBFactoryCreate("rb2405", 5, 1);
    ASSERT_NE(factory, nullptr);
    ASSERT_NE(other, nullptr);
  }
  void TearDown() override {
    QBFactoryDestory(other);
    QBFactoryDestory(factory);
  }
  CQBFactory* factory = nullptr;
  CQBFactory* other = nullptr;
};

TEST_F(AxisFactoryFixture, CreateRefusesBadArguments) {
  EXPECT_EQ(QBCoordinateAxisCreate(nullptr, 100), nullptr);
  // The limits on both sides: 0 and below are refused, and so is one above kMaxLength, while
  // kMaxLength itself is accepted at the end of the test.
  for (int length : {0, -1, INT32_MIN, CQBCoordinateAxis::kMaxLength + 1, INT32_MAX}) {
    EXPECT_EQ(QBCoordinateAxisCreate(factory, length), nullptr) << length;
  }
  CQBCoordinateAxis* axis = QBCoordinateAxisCreate(factory, 100);
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(QBCoordinateAxisSize(axis), 4);
  // The axes made here are not destroyed by the test; they go with their factory in TearDown.
  EXPECT_NE(QBCoordinateAxisCreate(factory, CQBCoordinateAxis::kMaxLength), nullptr);
}

TEST_F(AxisFactoryFixture, DestroyOnlyThroughTheOwner) {
  CQBCoordinateAxis* axis = QBCoordinateAxisCreate(factory, 100);
  QBCoordinateAxisDestroy(nullptr, axis);
  // A live factory that did not create the axis must leave it alone.
  QBCoordinateAxisDestroy(other, axis);
  QBCoordinateAxisDestroy(factory, nullptr);
  EXPECT_TRUE(CQBCoordinateAxis::IsLive(axis));
  QBCoordinateAxisDestroy(factory, axis);
  EXPECT_FALSE(CQBCoordinateAxis::IsLive(axis));
  QBCoordinateAxisDestroy(factory, axis);  // twice: ignored
  EXPECT_EQ(QBCoordinateAxisSize(axis), 0);
}

TEST_F(AxisFactoryFixture, DestroyedAxisIsForgottenByItsIndicators) {
  CQBCoordinateAxis* x = QBCoordinateAxisCreate(factory, 100);
  CQBCoordinateAxis* y = QBCoordinateAxisCreate(factory, 300);
  qbtest::TestBars bars;
  bars.FillCount(0, 10);
  // Belongs to the test and not to the factory, so it can still be asked about its axes once the
  // factory is gone.
  qbtest::TestWindowIndicator indicator(&bars, x, y);
  x->AddIndicator(&indicator);
  y->AddIndicator(&indicator);
  QBCoordinateAxisSetAutoZoom(y);
  QBCoordinateAxisDestroy(factory, y);
  EXPECT_EQ(indicator.GetYAxis(), nullptr);
  // Scrolling x must not lead through the indicator to the deleted y, which had auto zoom on.
  QBCoordinateAxisScroll(x, 30);
  QBFactoryDestory(factory);  // deletes x with it
  factory = nullptr;
  EXPECT_EQ(indicator.GetXAxis(), nullptr);
  EXPECT_FALSE(CQBCoordinateAxis::IsLive(x));
}

TEST_F(AxisFactoryFixture, DestroyedFactoryCreatesNothing) {
  QBFactoryDestory(other);
  volatile uintptr_t stale = reinterpret_cast<uintptr_t>(other);
  other = nullptr;
  // The handle is not null but its factory is gone, so this needs a check of its own beside the
  // null check.
  EXPECT_EQ(QBCoordinateAxisCreate(reinterpret_cast<CQBFactory*>(stale), 100), nullptr);
}

}  // namespace
