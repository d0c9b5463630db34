/*
 * Hands ddd and ama to QBPlaceLines in one call, each with the addresses of the record's own x and
 * y fields.
 */
#include "chart/indicators/different_of_moving_average_data.h"

#include "chart/indicators/line_placement.h"

void CQBDifferentOfMovingAverageIndicatorData::UpdateCoordinates(const CQBCoordinateAxis* xAxis,
                                                                 const CQBCoordinateAxis* yAxis, int index) {
  const QBLinePoint lines[] = {{data.ddd, &data.dddX, &data.dddY}, {data.ama, &data.amaX, &data.amaY}};
  QBPlaceLines(xAxis, yAxis, index, lines);
}
