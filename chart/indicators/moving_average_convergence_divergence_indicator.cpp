#include "chart/indicators/moving_average_convergence_divergence_indicator.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "chart/indicators/value_range.h"

void QBMacdKernel(const double* shortEma, const double* longEma, int64_t from, int64_t to, int m, double* dif,
                  double* dea) {
  for (int64_t p = from; p < to; ++p) {
    dif[p] = shortEma[p] - longEma[p];
    dea[p] = QBMacdSignalStep(dif[p], p == 1 ? nullptr : &dea[p - 1], m);
  }
}

CQBMovingAverageConvergenceDivergenceIndicator::CQBMovingAverageConvergenceDivergenceIndicator(
    CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis, int shortN,
    int longN, int m, int priceType)
    : CQBCommonAccumulationIndicator(factory, bars, xAxis, yAxis, priceType),
      m_(m),
      shortEma_(factory, bars, nullptr, nullptr, shortN, priceType),
      longEma_(factory, bars, nullptr, nullptr, longN, priceType) {}

bool CQBMovingAverageConvergenceDivergenceIndicator::CalculateAt(
    int index, const QBMovingAverageConvergenceDivergenceData* previous,
    QBMovingAverageConvergenceDivergenceData& out) {
  if (m_ < 1) return false;
  const IQBChartIndicatorData* shortRecord = shortEma_.GetData(index);
  const IQBChartIndicatorData* longRecord = longEma_.GetData(index);
  if (!shortRecord || !longRecord || !Bar(index)) return false;
  out.dif = static_cast<const CQBExponentialMovingAverageIndicatorData*>(shortRecord)->data.value -
            static_cast<const CQBExponentialMovingAverageIndicatorData*>(longRecord)->data.value;
  out.dea = QBMacdSignalStep(out.dif, previous ? &previous->dea : nullptr, m_);
  return true;
}

bool CQBMovingAverageConvergenceDivergenceIndicator::IsUnchanged(int index,
                                                                const QBMovingAverageConvergenceDivergenceData& data) {
  const CQBMovingAverageConvergenceDivergenceIndicatorData* stored = Record(index);
  return stored && std::fabs(stored->data.dea - data.dea) < kQBIndicatorTiny;
}

bool CQBMovingAverageConvergenceDivergenceIndicator::Prepare(int begin, int end) {
  shortEma_.Calculate(begin, end);
  longEma_.Calculate(begin, end);
  return shortEma_.GetCount() > 0 && longEma_.GetCount() > 0;
}

int CQBMovingAverageConvergenceDivergenceIndicator::GetLookback(int index) {
  return index > INT_MIN && Bar(index - 1) ? 0 : 1;
}

void CQBMovingAverageConvergenceDivergenceIndicator::Clear() {
  CQBCommonAccumulationIndicator::Clear();
  shortEma_.Clear();
  longEma_.Clear();
}

void CQBMovingAverageConvergenceDivergenceIndicator::MergeMinMax(double* max, double* min, int index, bool first) {
  const CQBMovingAverageConvergenceDivergenceIndicatorData* record = Record(index);
  if (!record) return;
  const double h = QBMacdHistogram(record->data);
  const double hi = std::max(std::max(h, 0.0), std::max(record->data.dif, record->data.dea));
  const double lo = std::min(std::min(h, 0.0), std::min(record->data.dif, record->data.dea));
  QBMergeRange(max, min, hi, lo, first);
}
