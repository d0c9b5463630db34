/*
 * Computes the bias of a price from its moving average in two ways: a plain kernel over a price
 * array, and an indicator that takes its averages from a nested moving average block. Prepare has
 * to bring that block up to date first, because CalculateAt and CalculateRun only look averages up
 * in it. Both store NaN for a bar whose average is too small to divide by, and GetData turns such
 * a record into nullptr for its callers.
 */
#include "chart/indicators/bias_indicator.h"

#include <cmath>
#include <limits>

#include "chart/indicators/run_columns.h"
#include "chart/indicators/series_start_lookback.h"

void QBBiasKernel(const double* x, int64_t count, int n, QBBiasData* out) {
  for (int64_t r = 0; r < count; ++r) {
    // Price 11 over an average of 10 gives (11 - 10) / 10 * 100 = 10.
    if (!QBBiasValue(x[r], QBWindowMean(x, r, n), out[r].value)) out[r].value = std::numeric_limits<double>::quiet_NaN();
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
  // A near-zero average still returns true, with NaN, so the following bars keep getting records;
  // only a missing bar or average returns false.
  if (!QBBiasValue(GetPriceByType(*bar), average->data.value, out.value)) {
    out.value = std::numeric_limits<double>::quiet_NaN();
  }
  return true;
}

int CQBBiasIndicator::CalculateRun(int first, int count, QBBiasData* out) {
  // Widened to 64 bits before adding, so first + count cannot overflow int.
  const int64_t last = static_cast<int64_t>(first) + count - 1;
  const QBBarColumn x = Prices(first, last);
  if (!QBCovers(x, first, last)) return CQBCommonIncrementIndicator::CalculateRun(first, count, out);
  for (int k = 0; k < count; ++k) {
    const QBMovingAverageData* average = movingAverage_.DataAt(static_cast<int64_t>(first) + k);
    // The result is the number of leading records filled, so the run ends at the first bar without
    // an average.
    if (!average) return k;
    if (!QBBiasValue(x.At(static_cast<int64_t>(first) + k), average->value, out[k].value)) {
      out[k].value = std::numeric_limits<double>::quiet_NaN();
    }
  }
  return count;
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
