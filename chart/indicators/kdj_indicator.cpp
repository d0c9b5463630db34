/*
 * Calculates KDJ records from the highs, lows and closes of a sliding window, each record building
 * on the k and d of the one before. CalculateRun feeds whole price columns to QBKDJKernel when
 * they cover the run and otherwise leaves it to the base class; CalculateAt works out a single
 * index bar by bar. Both paths end in QBKDJStep, so they share one formula.
 */
#include "chart/indicators/kdj_indicator.h"

#include <cmath>

#include "chart/indicators/extreme_of.h"
#include "chart/indicators/value_range.h"

void QBKDJKernel(const double* high, const double* low, const double* close, int64_t count, int n, int64_t available,
                 const QBKDJData* previous, QBKDJData* out) {
  QBWindowExtremes window;
  for (int64_t r = 0; r < count; ++r) {
    double highest = 0.0;
    double lowest = 0.0;
    // Positions count from the run's start, so the series' first bar is at -available. With n = 9,
    // available = 3 and r = 0 the window would start at -8, is cut to -3 and spans four bars.
    window.Of(high, low, QBWindowFirst(r, n, -available), r, highest, lowest);
    // Rows must be filled in ascending order: each reads the k and d just written for the row
    // before.
    const QBKDJData* before = r > 0 ? &out[r - 1] : previous;
    QBKDJStep(close[r], highest, lowest, before ? before->k : 50.0, before ? before->d : 50.0, out[r]);
  }
}

CQBKDJIndicator::CQBKDJIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                                 CQBCoordinateAxis* yAxis, int n, int m1, int m2)
    : CQBCommonAccumulationIndicator(factory, bars, xAxis, yAxis, PRICE_CLOSE), n_(n), m1_(m1), m2_(m2) {}

void CQBKDJIndicator::Calculate(int begin, int end) {
  window_.Reset();
  CQBCommonAccumulationIndicator::Calculate(begin, end);
}

bool CQBKDJIndicator::CalculateAt(int index, const QBKDJData* previous, QBKDJData& out) {
  const QBCandleStickData* bar = Bar(index);
  if (n_ < 1 || !bar) return false;
  const int64_t first = QBWindowFirst(index, n_, BarBegin());
  auto barAt = [this](int64_t q, double& h, double& l) {
    const QBCandleStickData* b = Bar(static_cast<int>(q));
    if (!b) return false;
    h = b->high;
    l = b->low;
    return true;
  };
  if (!window_.Of(first, index, barAt, highest_, lowest_)) return false;
  QBKDJStep(bar->close, highest_, lowest_, previous ? previous->k : 50.0, previous ? previous->d : 50.0, out);
  return true;
}

int CQBKDJIndicator::CalculateRun(int first, int count, const QBKDJData* previous, QBKDJData* out) {
  if (n_ < 1) return 0;
  const int64_t last = static_cast<int64_t>(first) + count - 1;
  // The first index has the window reaching furthest left, so highs and lows from there on serve
  // the whole run. Closes are needed only for the run itself.
  const int64_t from = QBWindowFirst(first, n_, BarBegin());
  const QBBarColumn high = Column(PRICE_HIGH, from, last);
  const QBBarColumn low = Column(PRICE_LOW, from, last);
  const QBBarColumn close = Column(PRICE_CLOSE, first, last);
  if (!QBCovers(high, from, last) || !QBCovers(low, from, last) || !QBCovers(close, first, last)) {
    return CQBCommonAccumulationIndicator::CalculateRun(first, count, previous, out);
  }
  // The distance to the series' first bar tells the kernel where to cut its windows.
  QBKDJKernel(high.From(first), low.From(first), close.From(first), count, n_, first - BarBegin(), previous, out);
  return count;
}

bool CQBKDJIndicator::IsUnchanged(int index, const QBKDJData& data) {
  // j needs no test, as it follows from k and d. An index without a stored record counts as
  // changed.
  const CQBKDJIndicatorData* stored = Record(index);
  return stored && std::fabs(stored->data.k - data.k) < kQBIndicatorTiny &&
         std::fabs(stored->data.d - data.d) < kQBIndicatorTiny;
}
