/*
 * Calculates DMA by chaining three moving averages: the short and long ones read prices, and the
 * signal one reads their difference through callbacks into this object. Prepare fills them in that
 * order, after which CalculateAt only looks up their records. QBDmaKernel reaches the same two
 * lines straight from an array of prices.
 */
#include "chart/indicators/different_of_moving_average_indicator.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "chart/indicators/series_start_lookback.h"

int64_t QBDmaLookback(int shortN, int longN, int m) {
  if (shortN < 1 || longN < 1 || m < 1) return kQBNoValues;
  // Lengths 10, 50 and 10 give 49 + 9 = 58: the long average starts at offset 49 and the signal
  // needs nine more differences. The sum is formed in 64 bits so that large lengths cannot
  // overflow.
  return static_cast<int64_t>(std::max(shortN, longN)) - 1 + m - 1;
}

void QBDmaKernel(const double* x, int64_t count, int shortN, int longN, int m, QBDifferentOfMovingAverageData* out) {
  if (count < 1) return;
  // The differences of the run and of the m - 1 indexes before it.
  std::vector<double> differences(static_cast<size_t>(count + m - 1));
  // With m = 10, k starts at -9 and fills slot 0.
  for (int64_t k = 1 - m; k < count; ++k) {
    differences[static_cast<size_t>(k + m - 1)] = QBWindowMean(x, k, shortN) - QBWindowMean(x, k, longN);
  }
  // Shifted so that d[0] belongs to row 0 and d[1 - m] is the oldest difference, which lets the
  // mean at row 0 reach back.
  const double* d = differences.data() + (m - 1);
  for (int64_t r = 0; r < count; ++r) {
    out[r].ddd = d[r];
    out[r].ama = QBWindowMean(d, r, m);
  }
}

CQBDifferentOfMovingAverageIndicator::CQBDifferentOfMovingAverageIndicator(CQBFactory* factory, IQBBarSource* bars,
                                                                           CQBCoordinateAxis* xAxis,
                                                                           CQBCoordinateAxis* yAxis, int shortN,
                                                                           int longN, int m, int priceType)
    : CQBCommonIncrementIndicator(factory, bars, xAxis, yAxis, priceType),
      short_(factory, bars, nullptr, nullptr, shortN, priceType, nullptr, nullptr),
      long_(factory, bars, nullptr, nullptr, longN, priceType, nullptr, nullptr),
      signal_(factory, bars, nullptr, nullptr, m, priceType, nullptr, nullptr) {
  // The callbacks hold this, so signal_ depends on the object staying at its address.
  signal_.SetSourceFunction([this](int k, double& v) { return GetDifference(k, v); });
  signal_.SetSourceRun([this](int first, int count, double* values, uint8_t* has) {
    DifferenceRun(first, count, values, has);
  });
}

bool CQBDifferentOfMovingAverageIndicator::GetDifference(int k, double& value) {
  const QBMovingAverageData* s = short_.DataAt(k);
  const QBMovingAverageData* l = long_.DataAt(k);
  // A difference needs both averages, so the signal has no input where the longer one has not
  // started.
  if (!s || !l) return false;
  value = s->value - l->value;
  return true;
}

void CQBDifferentOfMovingAverageIndicator::DifferenceRun(int first, int count, double* values, uint8_t* has) {
  for (int k = 0; k < count; ++k) has[k] = GetDifference(first + k, values[k]) ? 1 : 0;
}

bool CQBDifferentOfMovingAverageIndicator::CalculateAt(int index, QBDifferentOfMovingAverageData& out) {
  const QBMovingAverageData* signal = signal_.DataAt(index);
  if (!signal || !GetDifference(index, out.ddd)) return false;
  out.ama = signal->value;
  return true;
}

bool CQBDifferentOfMovingAverageIndicator::Prepare(int begin, int end) {
  // Far enough left for the signal's window, but not past the bars.
  const int64_t reach = static_cast<int64_t>(begin) - signal_.GetLength();
  // With bars from 0, begin = 5 and a signal length of 10, reach is -5 and floor is -1, so from is
  // -1. Taking the minimum with begin keeps from at or before begin when begin itself lies left of
  // the bars.
  const int64_t floor = std::min<int64_t>(begin, static_cast<int64_t>(BarBegin()) - 1);
  const int from = static_cast<int>(std::max(std::max(reach, floor), static_cast<int64_t>(INT_MIN)));
  // Short and long must come before the signal, whose source reads their records.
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
