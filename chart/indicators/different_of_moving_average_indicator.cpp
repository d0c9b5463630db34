#include "chart/indicators/different_of_moving_average_indicator.h"

#include <algorithm>
#include <climits>

#include "chart/indicators/extreme_of.h"
#include "chart/indicators/value_range.h"
#include "chart/indicators/series_start_lookback.h"

int64_t QBDmaLookback(int shortN, int longN, int m) {
  if (shortN < 1 || longN < 1 || m < 1) return kQBNoValues;
  return static_cast<int64_t>(std::max(shortN, longN)) - 1 + m - 1;
}

void QBDmaKernel(const double* x, int64_t from, int64_t to, int shortN, int longN, int m, double* ddd, double* ama) {
  const int64_t firstDifference = std::max(shortN, longN) - 1;
  for (int64_t k = std::max<int64_t>(from - m + 1, firstDifference); k < to; ++k) {
    ddd[k] = QBWindowMean(x, k, shortN) - QBWindowMean(x, k, longN);
  }
  for (int64_t p = from; p < to; ++p) ama[p] = QBWindowMean(ddd, p, m);
}

CQBDifferentOfMovingAverageIndicator::CQBDifferentOfMovingAverageIndicator(CQBFactory* factory, IQBBarSource* bars,
                                                                           CQBCoordinateAxis* xAxis,
                                                                           CQBCoordinateAxis* yAxis, int shortN,
                                                                           int longN, int m, int priceType)
    : CQBCommonIncrementIndicator(factory, bars, xAxis, yAxis, priceType),
      short_(factory, bars, nullptr, nullptr, shortN, priceType, nullptr, nullptr),
      long_(factory, bars, nullptr, nullptr, longN, priceType, nullptr, nullptr),
      signal_(factory, bars, nullptr, nullptr, m, priceType, nullptr, nullptr) {
  signal_.SetSourceFunction([this](int k, double& v) { return GetDifference(k, v); });
}

bool CQBDifferentOfMovingAverageIndicator::GetDifference(int k, double& value) {
  const auto* s = static_cast<const CQBMovingAverageIndicatorData*>(short_.GetData(k));
  const auto* l = static_cast<const CQBMovingAverageIndicatorData*>(long_.GetData(k));
  if (!s || !l) return false;
  value = s->data.value - l->data.value;
  return true;
}

bool CQBDifferentOfMovingAverageIndicator::CalculateAt(int index, QBDifferentOfMovingAverageData& out) {
  const auto* signal = static_cast<const CQBMovingAverageIndicatorData*>(signal_.GetData(index));
  if (!signal || !GetDifference(index, out.ddd)) return false;
  out.ama = signal->data.value;
  return true;
}

bool CQBDifferentOfMovingAverageIndicator::Prepare(int begin, int end) {
  // Far enough left for the signal's window, but not past the bars.
  const int64_t reach = static_cast<int64_t>(begin) - signal_.GetLength();
  const int64_t floor = std::min<int64_t>(begin, static_cast<int64_t>(BarBegin()) - 1);
  const int from = static_cast<int>(std::max(std::max(reach, floor), static_cast<int64_t>(INT_MIN)));
  short_.Calculate(from, end);
  long_.Calculate(from, end);
  signal_.Calculate(from, end);
  return short_.GetCount() > 0 && long_.GetCount() > 0 && signal_.GetCount() > 0;
}

int CQBDifferentOfMovingAverageIndicator::GetLookback(int index) {
  return QBSeriesStartLookback(GetBarSource(), index,
                               QBDmaLookback(short_.GetLength(), long_.GetLength(), signal_.GetLength()));
}

void CQBDifferentOfMovingAverageIndicator::Clear() {
  short_.Clear();
  long_.Clear();
  signal_.Clear();
  CQBCommonIncrementIndicator::Clear();
}

void CQBDifferentOfMovingAverageIndicator::MergeMinMax(double* max, double* min, int index, bool first) {
  const CQBDifferentOfMovingAverageIndicatorData* record = Record(index);
  if (!record) return;
  const QBDifferentOfMovingAverageData& r = record->data;
  QBMergeRange(max, min, MaxOf({r.ama, r.ddd}), MinOf({r.ama, r.ddd}), first);
}
