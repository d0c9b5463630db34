/*
 * Derives a candle's pixel fields from its prices: the wick ends share one x, and the body comes
 * from open and close at that x. When QBPlaceX fails, the former pixels stay.
 */
#include "chart/candlestick/candle_stick_indicator_data.h"

#include <algorithm>

#include "chart/indicators/bar_rectangle.h"
#include "chart/indicator/placement.h"

void CQBCandleStickIndicatorData::UpdateCoordinates(const CQBCoordinateAxis* xAxis,
                                                     const CQBCoordinateAxis* yAxis, int index) {
  int x = 0;
  if (!QBPlaceX(xAxis, index, &x)) return;
  data.highX = x;
  data.lowX = x;
  data.highY = QBPlaceY(yAxis, data.high);
  data.lowY = QBPlaceY(yAxis, data.low);
  QBBarRectangle body = QBPlaceBarRectangle(xAxis, yAxis, x, data.open, data.close);
  data.left = body.left;
  data.top = body.top;
  data.width = body.width;
  data.height = body.height;
}
