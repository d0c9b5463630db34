/*
 * Turns the price chosen by the price type into a whole-number volume. CalculateAt does this for
 * one bar, while CalculateRun reads a whole price column at once and leaves the run to the base
 * class when there is no column.
 */
#include "chart/indicators/volume_indicator.h"

#include <algorithm>

#include "chart/axis/pixel_math.h"

CQBVolumeIndicator::CQBVolumeIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                                       CQBCoordinateAxis* yAxis, int priceType)
    : CQBCommonIncrementIndicator(factory, bars, xAxis, yAxis, priceType) {}

bool CQBVolumeIndicator::CalculateAt(int index, QBVolumeData& out) {
  const QBCandleStickData* bar = Bar(index);
  if (!bar) return false;
  out.volume = QBTruncToInt(GetPriceByType(*bar));
  return true;
}

int CQBVolumeIndicator::CalculateRun(int first, int count, QBVolumeData* out) {
  const QBBarColumn prices = Prices(first, static_cast<int64_t>(first) + count - 1);
  if (!prices.values) return CQBCommonIncrementIndicator::CalculateRun(first, count, out);
  if (!prices.Holds(first)) return 0;
  // The column's end is exclusive: first 10, count 5 and end 13 give 3 rows.
  const int rows = static_cast<int>(std::min<int64_t>(count, static_cast<int64_t>(prices.end) - first));
  const double* values = prices.From(first);
  for (int r = 0; r < rows; ++r) out[r].volume = QBTruncToInt(values[r]);
  return rows;
}
