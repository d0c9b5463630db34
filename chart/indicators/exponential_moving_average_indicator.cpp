/*
 * Smooths prices recursively, each value resting on the one before, so a run goes from left to
 * right and continues from the record passed as previous. The single-index and the run form use
 * the same step and the same seeding, which lets either continue what the other began.
 */
#include "chart/indicators/exponential_moving_average_indicator.h"

void QBExponentialMovingAverageKernel(const double* x, int64_t count, int n,
                                      const QBExponentialMovingAverageData* previous,
                                      QBExponentialMovingAverageData* out) {
  if (count < 1) return;
  // For n = 9, previous 10 and x = 12 the step gives 2 * 2 / 10 + 10 = 10.4; without a previous
  // record the value is 12 itself.
  out[0].value = previous ? QBExponentialMovingAverageStep(x[0], previous->value, n) : x[0];
  // Reads the row just written, so the order of the rows matters.
  for (int64_t r = 1; r < count; ++r) out[r].value = QBExponentialMovingAverageStep(x[r], out[r - 1].value, n);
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

int CQBExponentialMovingAverageIndicator::CalculateRun(int first, int count,
                                                       const QBExponentialMovingAverageData* previous,
                                                       QBExponentialMovingAverageData* out) {
  if (n_ < 1) return 0;
  const QBBarColumn x = Prices(first, static_cast<int64_t>(first) + count - 1);
  // The kernel reads all count prices without checks, so a column that does not cover them sends
  // the run to the base class.
  if (!QBCovers(x, first, static_cast<int64_t>(first) + count - 1)) {
    return CQBCommonAccumulationIndicator::CalculateRun(first, count, previous, out);
  }
  QBExponentialMovingAverageKernel(x.From(first), count, n_, previous, out);
  return count;
}

bool CQBExponentialMovingAverageIndicator::IsUnchanged(int index, const QBExponentialMovingAverageData& data) {
  const auto* stored = Record(index);
  // An index without a record counts as changed.
  return stored && stored->SameValue(data);
}

