#include "chart/indicators/exponential_moving_average_indicator.h"

#include <cmath>

void QBExponentialMovingAverageKernel(const double* x, int64_t from, int64_t to, int n, double* out) {
  for (int64_t p = from; p < to; ++p) out[p] = p == 0 ? x[0] : QBExponentialMovingAverageStep(x[p], out[p - 1], n);
}

CQBExponentialMovingAverageIndicator::CQBExponentialMovingAverageIndicator(CQBFactory* factory, IQBBarSource* bars,
                                                                           CQBCoordinateAxis* xAxis,
                                                                           CQBCoordinateAxis* yAxis, int n,
                                                                           int priceType)
    : CQBCommonAccumulationIndicator(factory, bars, xAxis, yAxis, priceType), n_(n) {}

bool CQBExponentialMovingAverageIndicator::CalculateAt(int index, const QBExponentialMovingAverageData* previous,
                                                       QBExponentialMovingAverageData& out) {
  const QBCandleStickData* bar = Bar(index);
  if (n_ < 1 || !bar) return false;
  const double x = GetPriceByType(*bar);
  out.value = previous ? QBExponentialMovingAverageStep(x, previous->value, n_) : x;
  return true;
}

bool CQBExponentialMovingAverageIndicator::IsUnchanged(int index, const QBExponentialMovingAverageData& data) {
  const CQBExponentialMovingAverageIndicatorData* stored = Record(index);
  return stored && std::fabs(stored->data.value - data.value) < kQBIndicatorTiny;
}

void CQBExponentialMovingAverageIndicator::MergeMinMax(double* max, double* min, int index, bool first) {
  if (const CQBExponentialMovingAverageIndicatorData* record = Record(index)) record->MergeMinMax(max, min, first);
}
