/*
 * Places a record's rectangle between its volume and zero; when the x axis cannot place the index,
 * the former rectangle stays as it was.
 */
#include "chart/indicators/volume_data.h"

#include "chart/indicator/placement.h"
#include "chart/indicators/bar_rectangle.h"

void CQBVolumeIndicatorData::UpdateCoordinates(const CQBCoordinateAxis* xAxis,
                                                const CQBCoordinateAxis* yAxis, int index) {
  int x = 0;
  if (!QBPlaceX(xAxis, index, &x)) return;
  const QBBarRectangle bar = QBPlaceBarRectangle(xAxis, yAxis, x, static_cast<double>(data.volume), 0.0);
  data.left = bar.left;
  data.top = bar.top;
  data.width = bar.width;
  data.height = bar.height;
}
