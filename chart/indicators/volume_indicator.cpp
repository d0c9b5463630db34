#include "chart/indicators/volume_indicator.h"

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

void CQBVolumeIndicator::MergeMinMax(double* max, double* min, int index, bool first) {
  const CQBVolumeIndicatorData* record = Record(index);
  if (!record || !max || !min) return;
  const double v = static_cast<double>(record->data.volume);
  if (first) {
    *max = v;
    *min = 0.0;
  } else if (v > *max) {
    *max = v;
  }
}
