#include "chart/indicators/standard_deviation_indicator.h"

#include <cmath>

bool CQBStandardDeviationIndicator::CalculateAt(int index, QBStandardDeviationData& out) {
  double sum = 0.0;
  if (!SumAroundAverage(index, [](double d) { return d * d; }, sum)) return false;
  out.value = std::sqrt(sum / (static_cast<double>(n_) - 1.0));
  return true;
}
