/*
 * Smooths an input so that each value depends on the one before it, which means records are built
 * forward from a seed. CalculateAt does one step; CalculateRun gathers the inputs into an array,
 * from the source functions or the price column, and lets the kernel do the steps.
 */
#include "chart/indicators/simple_moving_average_indicator.h"

// With n = 4, no previous record and inputs 4 and 8, the first value is the seed 4 and the second
// is 8/4 + 3*4/4 = 5.
void QBSimpleMovingAverageKernel(const double* x, int64_t count, int n, const QBSimpleMovingAverageData* previous,
                                 QBSimpleMovingAverageData* out) {
  if (count < 1) return;
  out[0].value = previous ? QBSimpleMovingAverageStep(x[0], previous->value, n, 1) : x[0];
  for (int64_t r = 1; r < count; ++r) out[r].value = QBSimpleMovingAverageStep(x[r], out[r - 1].value, n, 1);
}

CQBSimpleMovingAverageIndicator::CQBSimpleMovingAverageIndicator(CQBFactory* factory, IQBBarSource* bars, int n,
                                                                 int priceType, QBSourceFunction source)
    : CQBCommonAccumulationIndicator(factory, bars, nullptr, nullptr, priceType),
      n_(n),
      sourceFunction_(std::move(source)) {}

bool CQBSimpleMovingAverageIndicator::CalculateAt(int index, const QBSimpleMovingAverageData* previous,
                                                  QBSimpleMovingAverageData& out) {
  const QBCandleStickData* bar = Bar(index);
  if (n_ < 1 || !bar) return false;
  double x = 0.0;
  if (sourceFunction_) {
    if (!sourceFunction_(index, x)) return false;
  } else {
    x = GetPriceByType(*bar);
  }
  out.value = previous ? QBSimpleMovingAverageStep(x, previous->value, n_, m_) : x;
  return true;
}

int CQBSimpleMovingAverageIndicator::CalculateRun(int first, int count, const QBSimpleMovingAverageData* previous,
                                                  QBSimpleMovingAverageData* out) {
  // The kernel works with weight 1 only, so another m_ would give values that differ from
  // CalculateAt.
  if (n_ < 1 || m_ != 1) return 0;
  const double* x = nullptr;
  int64_t done = count;
  if (sourceFunction_) {
    // Cut at the first missing input, as a later value needs the one before it.
    done = QBSourceInputs(sourceFunction_, sourceRun_, first, count, inputs_, answered_);
    x = inputs_.data();
  } else {
    const QBBarColumn prices = Prices(first, static_cast<int64_t>(first) + count - 1);
    if (!QBCovers(prices, first, static_cast<int64_t>(first) + count - 1)) {
      return CQBCommonAccumulationIndicator::CalculateRun(first, count, previous, out);
    }
    x = prices.From(first);
  }
  QBSimpleMovingAverageKernel(x, done, n_, previous, out);
  return static_cast<int>(done);
}

bool CQBSimpleMovingAverageIndicator::IsUnchanged(int index, const QBSimpleMovingAverageData& data) {
  const auto* stored = Record(index);
  return stored && stored->SameValue(data);
}

int CQBSimpleMovingAverageIndicator::GetLookback(int index) {
  // The INT_MIN test keeps index - 1 from overflowing.
  return index > INT_MIN && Bar(index - 1) ? 0 : 1;
}
