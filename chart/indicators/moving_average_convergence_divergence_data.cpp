/*
 * Places a MACD record in pixels: first the dif and dea points, then the histogram bar, which
 * takes its horizontal position from the dif point.
 */
#include "chart/indicators/moving_average_convergence_divergence_data.h"

#include "chart/indicators/bar_rectangle.h"
#include "chart/indicators/line_placement.h"

void CQBMovingAverageConvergenceDivergenceIndicatorData::UpdateCoordinates(const CQBCoordinateAxis* xAxis,
                                                                           const CQBCoordinateAxis* yAxis,
                                                                           int index) {
  const QBLinePoint lines[] = {{data.dif, &data.difX, &data.difY}, {data.dea, &data.deaX, &data.deaY}};
  // QBPlaceLines has to come first because it writes difX, which the bar reads. Without an X
  // coordinate the bar keeps its old rectangle too.
  if (!QBPlaceLines(xAxis, yAxis, index, lines)) return;
  const QBBarRectangle bar = QBPlaceBarRectangle(xAxis, yAxis, data.difX, QBMacdHistogram(data), 0.0);
  data.left = bar.left;
  data.top = bar.top;
  data.width = bar.width;
  data.height = bar.height;
}
