#include "chart/indicators/bar_rectangle.h"

#include <algorithm>

#include "chart/axis/coordinate_axis.h"
#include "chart/axis/pixel_math.h"
#include "chart/indicator/placement.h"

QBBarRectangle QBPlaceBarRectangle(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis,
                                   int x, double from, double to) {
  QBBarRectangle r;
  const int barSize = xAxis ? xAxis->GetBarSize() : 0;
  r.width = std::max(QBTruncToInt(barSize * 2.0 / 3.0), 1);
  r.left = QBClampToInt(static_cast<int64_t>(x) - r.width / 2);
  // Pixels grow with the value and truncation keeps the order, so the lower
  // value's pixel is the smaller one.
  const int64_t a = QBPlaceY(yAxis, from);
  const int64_t b = QBPlaceY(yAxis, to);
  r.top = static_cast<int32_t>(std::min(a, b));
  r.height = QBClampToInt(a > b ? a - b : b - a);
  return r;
}
