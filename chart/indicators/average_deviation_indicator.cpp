#include "chart/indicators/average_deviation_indicator.h"

#include <cmath>

bool CQBAverageDeviationIndicator::CalculateAt(int index, QBAverageDeviationData& out) {
  double sum = 0.0;
  if (!SumAroundAverage(index, [](double d) { return std::fabs(d); }, sum)) return false;
  out.value = sum / n_;
  return true;
}

void CQBAverageDeviationIndicator::SetSource(QBSourceFunction source) {
  movingAverage_.SetSourceFunction(source);
  sourceFunction_ = std::move(source);
}
