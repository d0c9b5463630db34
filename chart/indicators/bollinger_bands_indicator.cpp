/*
 * Builds the three bands from a moving average and a sample standard deviation, each with its own
 * length. The kernel works both out directly from an array, while the indicator reads them from
 * two nested blocks that Prepare must calculate beforehand.
 */
#include "chart/indicators/bollinger_bands_indicator.h"

#include <algorithm>
#include <cmath>

#include "chart/indicators/series_start_lookback.h"

int64_t QBBollingerBandsLookback(int maN, int sdN) {
  // The sample deviation divides by sdN - 1, so it needs at least two prices.
  if (maN < 1 || sdN < 2) return kQBNoValues;
  // The longer window decides the start: maN = 20 with sdN = 10 looks back for 20 bars.
  return QBFullWindowLookback(std::max(maN, sdN));
}

void QBBollingerBandsKernel(const double* x, int64_t count, int maN, int sdN, int k, QBBollingerBandsData* out) {
  for (int64_t r = 0; r < count; ++r) {
    // The squares are taken around the mean of the sdN window, not around the middle line, which
    // may use another length.
    const double mean = QBWindowMean(x, r, sdN);
    double squares = 0.0;
    for (int64_t q = r - sdN + 1; q <= r; ++q) squares += (x[q] - mean) * (x[q] - mean);
    QBBollingerLines(QBWindowMean(x, r, maN), std::sqrt(squares / (static_cast<double>(sdN) - 1.0)), k, out[r]);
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
  const QBMovingAverageData* average = movingAverage_.DataAt(index);
  if (!average) return false;
  const QBStandardDeviationData* deviation = deviation_.DataAt(index);
  if (!deviation) return false;
  QBBollingerLines(average->value, deviation->value, k_, out);
  return true;
}

bool CQBBollingerBandsIndicator::Prepare(int begin, int end) {
  movingAverage_.Calculate(begin, end);
  deviation_.Calculate(begin, end);
  // Each record needs both inputs, so an empty block on either side means there is nothing to
  // calculate.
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
