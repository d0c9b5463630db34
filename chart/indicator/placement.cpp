/*
 * Turns an index or a value into a pixel, asking the axis afresh on each call.
 */
#include "chart/indicator/placement.h"

#include <cstdint>

bool QBPlaceX(const CQBCoordinateAxis* xAxis, int index, int* x) {
  if (!xAxis || !x || xAxis->Size() == 0) return false;
  // Widened to 64 bits first, so extreme indexes cannot overflow an int.
  const int64_t position = static_cast<int64_t>(index) - xAxis->CoordinateAt(0)->index;
  const QBCoordinate* c = xAxis->CoordinateAt(position);
  if (!c) return false;
  *x = c->pixel;
  return true;
}

int QBPlaceY(const CQBCoordinateAxis* yAxis, double value) {
  return yAxis ? yAxis->PixelOfValue(value) : 0;
}
