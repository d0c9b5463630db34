#include "chart/indicators/simple_moving_average_indicator.h"

#include <cmath>

void QBSimpleMovingAverageKernel(const double* x, int64_t from, int64_t to, int n, double* out) {
  for (int64_t p = from; p < to; ++p) out[p] = p == 1 ? x[1] : QBSimpleMovingAverageStep(x[p], out[p - 1], n, 1);
}

CQBSimpleMovingAverageIndicator::CQBSimpleMovingAverageIndicator(CQBFactory* factory, IQBBarSource* bars, int n,
                                                                 int priceType, QBSourceFunction source)
    : CQBCommonAccumulationIndicator(factory, bars, nullptr, nullptr, priceType),
      n_(n),
      sourceFunction_(std::move(source)) {}

bool CQBSimpleMovingAverageIndicator::CalculateAt(int index, const QBSimpleMovingAverageData* previous,
                                                  QBSimpleMovingAverageData& out) {
  const QBCandleStickData* bar = Bar(index);
  if (n_ < 1 || !bar) return false;
  double x = 0.0;
  if (sourceFunction_) {
    if (!sourceFunction_(index, x)) return false;
  } else {
    x = GetPriceByType(*bar);
  }
  out.value = previous ? QBSimpleMovingAverageStep(x, previous->value, n_, m_) : x;
  return true;
}

bool CQBSimpleMovingAverageIndicator::IsUnchanged(int index, const QBSimpleMovingAverageData& data) {
  const CQBSimpleMovingAverageIndicatorData* stored = Record(index);
  return stored && std::fabs(stored->data.value - data.value) < kQBIndicatorTiny;
}

int CQBSimpleMovingAverageIndicator::GetLookback(int index) {
  return index > INT_MIN && Bar(index - 1) ? 0 : 1;
}

void CQBSimpleMovingAverageIndicator::MergeMinMax(double* max, double* min, int index, bool first) {
  if (const CQBSimpleMovingAverageIndicatorData* record = Record(index)) record->MergeMinMax(max, min, first);
}
