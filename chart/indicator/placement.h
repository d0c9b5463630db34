#pragma once
// The standard placement of one record value on its two axes; every record
// class places its points (and the corners of its bars) with these rules.
// Inline: placing the visible records is a loop over them.

#include <cstdint>

#include "chart/axis/coordinate_axis.h"

// x pixel of index i: the X axis point at position i - index of its first
// point (the last point when that is negative). False, and *x untouched,
// when the X axis is null, has no points or i lies past its last point.
inline bool QBPlaceX(const CQBCoordinateAxis* xAxis, int index, int* x) {
  if (!xAxis || !x || xAxis->Size() == 0) return false;
  const int64_t position = static_cast<int64_t>(index) - xAxis->CoordinateAt(0)->index;
  const QBCoordinate* c = xAxis->CoordinateAt(position);
  if (!c) return false;
  *x = c->pixel;
  return true;
}

// y pixel of a value: trunc((v - c0.value) / scale + c0.pixel), saturated;
// 0 when the Y axis is null, has no points or a scale of 0.
inline int QBPlaceY(const CQBCoordinateAxis* yAxis, double value) { return yAxis ? yAxis->PixelOfValue(value) : 0; }
