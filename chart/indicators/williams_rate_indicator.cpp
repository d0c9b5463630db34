/*
 * Computes Williams %R for single indexes and for whole runs. CalculateRun uses the array kernel
 * when the columns cover every window, and otherwise hands the run to the base class. CalculateAt
 * keeps its sliding state in window_, which lasts between calls until Calculate resets it.
 */
#include "chart/indicators/williams_rate_indicator.h"

#include <climits>

#include "chart/indicators/run_columns.h"
#include "chart/indicators/series_start_lookback.h"

void QBWilliamsRateKernel(const double* high, const double* low, const double* x, int64_t count, int n,
                          QBWilliamsRateData* out) {
  // Local to the call, so the kernel never touches window_ and each run starts with empty queues.
  QBWindowExtremes window;
  for (int64_t r = 0; r < count; ++r) {
    double highest = 0.0;
    double lowest = 0.0;
    window.Of(high, low, r - n + 1, r, highest, lowest);
    out[r].value = QBWilliamsRateValue(highest, lowest, x[r]);
  }
}

CQBWilliamsRateIndicator::CQBWilliamsRateIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                                                   CQBCoordinateAxis* yAxis, int n, int priceType)
    : CQBWindowIndicator(factory, bars, xAxis, yAxis, n, priceType, nullptr) {}

void CQBWilliamsRateIndicator::Calculate(int begin, int end) {
  window_.Reset();
  CQBWindowIndicator::Calculate(begin, end);
}

bool CQBWilliamsRateIndicator::CalculateAt(int index, QBWilliamsRateData& out) {
  const QBCandleStickData* bar = Bar(index);
  const int64_t first = WindowStart(index);
  // first is 64-bit because index - n_ + 1 can fall below the int range; the casts to int below
  // need it to fit.
  if (n_ < 1 || !bar || first < INT_MIN) return false;
  // A window reaching before the first bar fails on its first read.
  if (first < BarBegin()) {
    // The result is dropped: the read itself may ask the host for older history.
    Bar(static_cast<int>(first));
    return false;
  }
  auto barAt = [this](int64_t q, double& h, double& l) {
    const QBCandleStickData* b = Bar(static_cast<int>(q));
    if (!b) return false;
    h = b->high;
    l = b->low;
    return true;
  };
  double highest = 0.0;
  double lowest = 0.0;
  if (!window_.Of(first, index, barAt, highest, lowest)) return false;
  // Highest 20, lowest 10 and price 17 give 3 * -100 / 10 = -30.
  out.value = QBWilliamsRateValue(highest, lowest, GetPriceByType(*bar));
  return true;
}

int CQBWilliamsRateIndicator::CalculateRun(int first, int count, QBWilliamsRateData* out) {
  if (n_ < 1) return 0;
  const int64_t from = WindowStart(first);
  const int64_t last = static_cast<int64_t>(first) + count - 1;
  const QBBarColumn high = Column(PRICE_HIGH, from, last);
  const QBBarColumn low = Column(PRICE_LOW, from, last);
  const QBBarColumn x = Prices(first, last);
  // Highs and lows must also cover the n_ - 1 bars before the run: n_ 14, first 100 and count 10
  // need 87..109, the prices only 100..109.
  if (!QBCovers(high, from, last) || !QBCovers(low, from, last) || !QBCovers(x, first, last)) {
    return CQBWindowIndicator::CalculateRun(first, count, out);
  }
  QBWilliamsRateKernel(high.From(first), low.From(first), x.From(first), count, n_, out);
  return count;
}

int CQBWilliamsRateIndicator::GetLookback(int index) {
  return QBSeriesStartLookback(GetBarSource(), index, QBWilliamsRateLookback(n_));
}
