/*
 * Averages the absolute distances from the moving average over n_, for one index or a run.
 */
#include "chart/indicators/average_deviation_indicator.h"

#include <cmath>

namespace {

const auto Absolute = [](double d) { return std::fabs(d); };

}  // namespace

bool CQBAverageDeviationIndicator::CalculateAt(int index, QBAverageDeviationData& out) {
  double sum = 0.0;
  if (!SumAroundAverage(index, Absolute, sum)) return false;
  out.value = sum / n_;
  return true;
}

int CQBAverageDeviationIndicator::CalculateRun(int first, int count, QBAverageDeviationData* out) {
  const int n = n_;
  const int done = SumsAroundAverage(first, count, Absolute, [out, n](int64_t r, double sum) { out[r].value = sum / n; });
  // Negative means the run was not summed here; 0 is a valid count, no value at first.
  return done < 0 ? CQBDeviationIndicator::CalculateRun(first, count, out) : done;
}

void CQBAverageDeviationIndicator::SetSource(QBSourceFunction source) {
  // Must precede the move, after which source may no longer hold the function.
  movingAverage_.SetSourceFunction(source);
  sourceFunction_ = std::move(source);
}
