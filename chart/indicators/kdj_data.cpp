/*
 * Places the k, d and j points of one KDJ record in pixels, all three at the X of the index.
 */
#include "chart/indicators/kdj_data.h"

#include "chart/indicators/line_placement.h"

void CQBKDJIndicatorData::UpdateCoordinates(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis,
                                            int index) {
  const QBLinePoint lines[] = {{data.k, &data.kX, &data.kY}, {data.d, &data.dX, &data.dY}, {data.j, &data.jX, &data.jY}};
  QBPlaceLines(xAxis, yAxis, index, lines);
}
