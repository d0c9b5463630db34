#include "chart/indicators/bias_indicator.h"

#include <cmath>
#include <limits>

#include "chart/indicators/series_start_lookback.h"

void QBBiasKernel(const double* x, int64_t from, int64_t to, int n, double* out) {
  for (int64_t p = from; p < to; ++p) {
    if (!QBBiasValue(x[p], QBWindowMean(x, p, n), out[p])) out[p] = std::numeric_limits<double>::quiet_NaN();
  }
}

CQBBiasIndicator::CQBBiasIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                                   CQBCoordinateAxis* yAxis, int n, int priceType)
    : CQBCommonIncrementIndicator(factory, bars, xAxis, yAxis, priceType),
      movingAverage_(factory, bars, nullptr, nullptr, n, priceType, nullptr, nullptr) {
  HidesSomeRecords();  // GetData below
}

IQBChartIndicatorData* CQBBiasIndicator::GetData(int index) {
  CQBBiasIndicatorData* record = Record(index);
  return record && !std::isnan(record->data.value) ? record : nullptr;
}

bool CQBBiasIndicator::CalculateAt(int index, QBBiasData& out) {
  const QBCandleStickData* bar = Bar(index);
  const auto* average = static_cast<const CQBMovingAverageIndicatorData*>(movingAverage_.GetData(index));
  if (!bar || !average) return false;
  if (!QBBiasValue(GetPriceByType(*bar), average->data.value, out.value)) {
    out.value = std::numeric_limits<double>::quiet_NaN();
  }
  return true;
}

bool CQBBiasIndicator::Prepare(int begin, int end) {
  movingAverage_.Calculate(begin, end);
  return movingAverage_.GetCount() > 0;
}

int CQBBiasIndicator::GetLookback(int index) {
  return QBSeriesStartLookback(GetBarSource(), index, QBBiasLookback(movingAverage_.GetLength()));
}

void CQBBiasIndicator::Clear() {
  movingAverage_.Clear();
  CQBCommonIncrementIndicator::Clear();
}

void CQBBiasIndicator::MergeMinMax(double* max, double* min, int index, bool first) {
  if (const CQBBiasIndicatorData* record = Record(index)) record->MergeMinMax(max, min, first);
}
