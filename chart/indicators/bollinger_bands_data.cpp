/*
 * Places the upper, middle and lower line of one record in a single QBPlaceLines call, pairing
 * each value with the addresses of its own x and y.
 */
#include "chart/indicators/bollinger_bands_data.h"

#include "chart/indicators/line_placement.h"

void CQBBollingerBandsIndicatorData::UpdateCoordinates(const CQBCoordinateAxis* xAxis,
                                                       const CQBCoordinateAxis* yAxis, int index) {
  const QBLinePoint lines[] = {{data.upper, &data.upperX, &data.upperY},
                               {data.middle, &data.middleX, &data.middleY},
                               {data.lower, &data.lowerX, &data.lowerY}};
  QBPlaceLines(xAxis, yAxis, index, lines);
}
