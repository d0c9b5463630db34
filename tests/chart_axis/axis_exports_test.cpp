/*
 * Checks that the exported axis functions accept a null handle and the handle of a deleted axis,
 * and that with a live one they reach the axis itself. For a dead handle, setters do nothing,
 * numbers come back as 0 and coordinates as null. The last test follows one axis of length 100
 * through scrolling, lookups and refused settings, so its steps depend on each other.
 */
#include "chart/axis/coordinate_axis_exports.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "chart/axis/coordinate_axis.h"

namespace {

TEST(CoordinateAxisExports, NullAxisIsIgnored) {
  QBCoordinateAxisSetMinBarSize(nullptr, 10);
  QBCoordinateAxisSetLength(nullptr, 10);
  QBCoordinateAxisSetBarSize(nullptr, 10);
  QBCoordinateAxisSetAutoZoom(nullptr);
  QBCoordinateAxisScroll(nullptr, 10);
  EXPECT_EQ(QBCoordinateAxisGetBarSize(nullptr), 0);
  EXPECT_EQ(QBCoordinateAxisSize(nullptr), 0);
  EXPECT_EQ(QBCoordinateAxisGetScale(nullptr), 0.0);
  EXPECT_EQ(QBCoordinateAxisGetValueByPx(nullptr, 5), 0.0);
  EXPECT_EQ(QBCoordinateAxisGetPxByValue(nullptr, 5.0), 0);
  EXPECT_EQ(QBCoordinateAxisGetCoordinate(nullptr, 0), nullptr);
  EXPECT_EQ(QBCoordinateAxisGetCoordinateByPx(nullptr, 0), nullptr);
}

TEST(CoordinateAxisExports, DeletedAxisIsIgnored) {
  CQBCoordinateAxis* axis = new CQBCoordinateAxis(100);
  EXPECT_TRUE(CQBCoordinateAxis::IsLive(axis));
  // Keeps the address as a plain number, read back through volatile, so the compiler cannot tie it
  // to the deleted object. IsLive must decide from the address alone, without reading the memory
  // behind it.
  volatile uintptr_t stale = reinterpret_cast<uintptr_t>(axis);  // the host's stale handle
  delete axis;
  CQBCoordinateAxis* gone = reinterpret_cast<CQBCoordinateAxis*>(stale);
  EXPECT_FALSE(CQBCoordinateAxis::IsLive(gone));
  QBCoordinateAxisScroll(gone, 10);
  QBCoordinateAxisSetLength(gone, 10);
  QBCoordinateAxisSetAutoZoom(gone);
  EXPECT_EQ(QBCoordinateAxisSize(gone), 0);
  EXPECT_EQ(QBCoordinateAxisGetScale(gone), 0.0);
  EXPECT_EQ(QBCoordinateAxisGetCoordinate(gone, 0), nullptr);
  EXPECT_EQ(QBCoordinateAxisGetCoordinateByPx(gone, 0), nullptr);
}

TEST(CoordinateAxisExports, ReachTheAxis) {
  CQBCoordinateAxis axis(100);
  CQBCoordinateAxis* a = &axis;
  EXPECT_EQ(QBCoordinateAxisSize(a), 4);
  EXPECT_EQ(QBCoordinateAxisGetBarSize(a), 30);
  EXPECT_EQ(QBCoordinateAxisGetScale(a), 1.0);
  QBCoordinateAxisScroll(a, 10);
  EXPECT_EQ(QBCoordinateAxisSize(a), 5);
  // Bars of 30 now start at -20, 10, 40, 70 and 100, five in all. Position -1 counts from the end
  // and gives the one at 100; position 5 is past the last.
  EXPECT_EQ(QBCoordinateAxisGetCoordinate(a, 0)->pixel, -20);
  EXPECT_EQ(QBCoordinateAxisGetCoordinate(a, -1)->pixel, 100);
  EXPECT_EQ(QBCoordinateAxisGetCoordinate(a, 5), nullptr);
  EXPECT_EQ(QBCoordinateAxisGetCoordinateByPx(a, 11)->index, 0);  // (15 + 20 + 11) / 30 = 1
  EXPECT_EQ(QBCoordinateAxisGetValueByPx(a, 10), 0.0);
  // Value 0 lies at pixel 10 and the scale is 1, so 30.0 lies at 10 + 30 = 40.
  EXPECT_EQ(QBCoordinateAxisGetPxByValue(a, 30.0), 40);
  QBCoordinateAxisSetBarSize(a, 0);
  QBCoordinateAxisSetBarSize(a, -3);
  QBCoordinateAxisSetLength(a, 0);
  QBCoordinateAxisSetMinBarSize(a, -1);
  EXPECT_EQ(QBCoordinateAxisGetBarSize(a), 30);
  EXPECT_EQ(axis.GetLength(), 100);
  QBCoordinateAxisSetAutoZoom(a);  // no indicator: nothing to fit
  EXPECT_TRUE(axis.IsAutoZoom());
  QBCoordinateAxisSetBarSize(a, 10);
  // While auto zoom is on, a bar size set by hand is ignored, even a valid one.
  EXPECT_EQ(QBCoordinateAxisGetBarSize(a), 30);
  // The negative of INT_MIN does not fit in an int, so a scroll that flips the sign or adds
  // carelessly would overflow. At least one coordinate must remain.
  QBCoordinateAxisScroll(a, INT_MIN);
  EXPECT_GE(QBCoordinateAxisSize(a), 1);
}

}  // namespace
