#include "chart/indicators/bollinger_bands_indicator.h"

#include <algorithm>
#include <cmath>

#include "chart/indicators/extreme_of.h"
#include "chart/indicators/value_range.h"
#include "chart/indicators/series_start_lookback.h"

int64_t QBBollingerBandsLookback(int maN, int sdN) {
  if (maN < 1 || sdN < 2) return kQBNoValues;
  return QBFullWindowLookback(std::max(maN, sdN));
}

void QBBollingerBandsKernel(const double* x, int64_t from, int64_t to, int maN, int sdN, int k, double* upper,
                            double* middle, double* lower) {
  for (int64_t p = from; p < to; ++p) {
    const double mean = QBWindowMean(x, p, sdN);
    double squares = 0.0;
    for (int64_t q = p - sdN + 1; q <= p; ++q) squares += (x[q] - mean) * (x[q] - mean);
    QBBollingerBandsData lines = QBBollingerBandsData();
    QBBollingerLines(QBWindowMean(x, p, maN), std::sqrt(squares / (static_cast<double>(sdN) - 1.0)), k, lines);
    upper[p] = lines.upper;
    middle[p] = lines.middle;
    lower[p] = lines.lower;
  }
}

CQBBollingerBandsIndicator::CQBBollingerBandsIndicator(CQBFactory* factory, IQBBarSource* bars,
                                                       CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis, int maN,
                                                       int sdN, int k, int priceType)
    : CQBCommonIncrementIndicator(factory, bars, xAxis, yAxis, priceType),
      sdN_(sdN),
      k_(k),
      movingAverage_(factory, bars, nullptr, nullptr, maN, priceType, nullptr, nullptr),
      deviation_(factory, bars, sdN, priceType, nullptr) {}

bool CQBBollingerBandsIndicator::CalculateAt(int index, QBBollingerBandsData& out) {
  if (sdN_ < 2) return false;
  const auto* average = static_cast<const CQBMovingAverageIndicatorData*>(movingAverage_.GetData(index));
  if (!average) return false;
  const auto* deviation = static_cast<const CQBStandardDeviationIndicatorData*>(deviation_.GetData(index));
  if (!deviation) return false;
  QBBollingerLines(average->data.value, deviation->data.value, k_, out);
  return true;
}

bool CQBBollingerBandsIndicator::Prepare(int begin, int end) {
  movingAverage_.Calculate(begin, end);
  deviation_.Calculate(begin, end);
  return movingAverage_.GetCount() > 0 && deviation_.GetCount() > 0;
}

int CQBBollingerBandsIndicator::GetLookback(int index) {
  return QBSeriesStartLookback(GetBarSource(), index, QBBollingerBandsLookback(movingAverage_.GetLength(), sdN_));
}

void CQBBollingerBandsIndicator::Clear() {
  movingAverage_.Clear();
  deviation_.Clear();
  CQBCommonIncrementIndicator::Clear();
}

void CQBBollingerBandsIndicator::MergeMinMax(double* max, double* min, int index, bool first) {
  const CQBBollingerBandsIndicatorData* record = Record(index);
  if (!record) return;
  const QBBollingerBandsData& r = record->data;
  QBMergeRange(max, min, MaxOf({r.upper, r.lower}), MinOf({r.upper, r.lower}), first);
}
