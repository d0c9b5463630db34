#pragma once
// Placement of a record that draws several lines at one index: every X
// field takes the index's pixel and every Y field the pixel of its own
// line's value (standard placement). The record is left as it is when the
// X axis has no coordinate for the index.

#include <cstddef>
#include <cstdint>

#include "chart/indicator/placement.h"

struct QBLinePoint {
  double value;
  int32_t* x;
  int32_t* y;
};

template <size_t N>
bool QBPlaceLines(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis, int index,
                  const QBLinePoint (&lines)[N]) {
  int x = 0;
  if (!QBPlaceX(xAxis, index, &x)) return false;
  for (const QBLinePoint& line : lines) {
    *line.x = x;
    *line.y = QBPlaceY(yAxis, line.value);
  }
  return true;
}
