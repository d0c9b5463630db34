/*
 * Pairs each of the four values with its own x and y fields and passes them to QBPlaceLines
 * together; a further line in the record would need its own row here.
 */
#include "chart/indicators/directional_movement_index_data.h"

#include "chart/indicators/line_placement.h"

void CQBDirectionalMovementIndexIndicatorData::UpdateCoordinates(const CQBCoordinateAxis* xAxis,
                                                                 const CQBCoordinateAxis* yAxis, int index) {
  const QBLinePoint lines[] = {{data.pdi, &data.pdiX, &data.pdiY},
                               {data.mdi, &data.mdiX, &data.mdiY},
                               {data.adx, &data.adxX, &data.adxY},
                               {data.adxr, &data.adxrX, &data.adxrY}};
  QBPlaceLines(xAxis, yAxis, index, lines);
}
