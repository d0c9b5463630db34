#include "chart/indicators/on_balance_volume_indicator.h"

#include <climits>
#include <cmath>

void QBOnBalanceVolumeKernel(const double* close, const double* volume, int64_t from, int64_t to, double* out) {
  for (int64_t p = from; p < to; ++p) {
    out[p] = p == 0 ? volume[0] : QBOnBalanceVolumeStep(out[p - 1], close[p] - close[p - 1], volume[p]);
  }
}

CQBOnBalanceVolumeIndicator::CQBOnBalanceVolumeIndicator(CQBFactory* factory, IQBBarSource* bars,
                                                         CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis)
    : CQBCommonAccumulationIndicator(factory, bars, xAxis, yAxis, PRICE_VOLUME) {}

bool CQBOnBalanceVolumeIndicator::CalculateAt(int index, const QBOnBalanceVolumeData* previous,
                                              QBOnBalanceVolumeData& out) {
  const QBCandleStickData* bar = Bar(index);
  if (!bar) return false;
  const QBCandleStickData* before = index > INT_MIN ? Bar(index - 1) : nullptr;
  if (!before || !previous) {
    out.value = GetPriceByType(*bar);
  } else {
    out.value = QBOnBalanceVolumeStep(previous->value, bar->close - before->close, static_cast<double>(bar->volume));
  }
  return true;
}

bool CQBOnBalanceVolumeIndicator::IsUnchanged(int index, const QBOnBalanceVolumeData& data) {
  const CQBOnBalanceVolumeIndicatorData* stored = Record(index);
  return stored && std::fabs(stored->data.value - data.value) < kQBIndicatorTiny;
}

void CQBOnBalanceVolumeIndicator::MergeMinMax(double* max, double* min, int index, bool first) {
  if (const CQBOnBalanceVolumeIndicatorData* record = Record(index)) record->MergeMinMax(max, min, first);
}
