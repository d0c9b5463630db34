/*
 * Places a count record on the axes, leaving both x and y as they were when the x axis yields no
 * position.
 */
#include "chart/indicators/count_data.h"

#include "chart/indicator/placement.h"

void CQBCountIndicatorData::UpdateCoordinates(const CQBCoordinateAxis* xAxis,
                                               const CQBCoordinateAxis* yAxis, int index) {
  int x = 0;
  if (!QBPlaceX(xAxis, index, &x)) return;
  data.x = x;
  data.y = QBPlaceY(yAxis, static_cast<double>(data.count));
}
