#pragma once
// The bar rectangle rule: a bar between two values, drawn at an x pixel, two
// thirds of the X axis's bar size wide (at least one pixel) and centred on x.
// Candle bodies, volume bars and the MACD histogram use it.

#include <algorithm>
#include <cstdint>

#include "chart/axis/coordinate_axis.h"
#include "chart/axis/pixel_math.h"
#include "chart/indicator/placement.h"

struct QBBarRectangle {
  int32_t left;
  int32_t top;  // pixel of the lower value
  int32_t width;
  int32_t height;
};

// The X axis must have points (x was placed on it).
inline QBBarRectangle QBPlaceBarRectangle(const QBPlacement& axes, int x, double from, double to) {
  QBBarRectangle r;
  r.width = std::max(QBTruncToInt(axes.BarSize() * 2.0 / 3.0), 1);
  r.left = QBClampToInt(static_cast<int64_t>(x) - r.width / 2);
  // Pixels grow with the value and truncation keeps the order, so the lower
  // value's pixel is the smaller one.
  const int64_t a = axes.Y(from);
  const int64_t b = axes.Y(to);
  r.top = static_cast<int32_t>(std::min(a, b));
  r.height = QBClampToInt(a > b ? a - b : b - a);
  return r;
}

inline QBBarRectangle QBPlaceBarRectangle(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis, int x,
                                          double from, double to) {
  return QBPlaceBarRectangle(QBPlacement(xAxis, yAxis), x, from, to);
}
