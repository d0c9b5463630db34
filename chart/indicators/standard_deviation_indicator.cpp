/*
 * Divides the summed squares of the deviations by n_ - 1 and takes the root, for one index or a
 * run; inputs 1, 2, 3 give sqrt(2 / 2) = 1.
 */
#include "chart/indicators/standard_deviation_indicator.h"

#include <cmath>

namespace {

const auto Square = [](double d) { return d * d; };

}  // namespace

bool CQBStandardDeviationIndicator::CalculateAt(int index, QBStandardDeviationData& out) {
  double sum = 0.0;
  if (!SumAroundAverage(index, Square, sum)) return false;
  out.value = std::sqrt(sum / (static_cast<double>(n_) - 1.0));
  return true;
}

int CQBStandardDeviationIndicator::CalculateRun(int first, int count, QBStandardDeviationData* out) {
  const double denominator = static_cast<double>(n_) - 1.0;
  const int done = SumsAroundAverage(first, count, Square, [out, denominator](int64_t r, double sum) {
    out[r].value = std::sqrt(sum / denominator);
  });
  // A negative count hands the whole run to the base class instead.
  return done < 0 ? CQBDeviationIndicator::CalculateRun(first, count, out) : done;
}
