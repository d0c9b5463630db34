#pragma once
// CQBAverageDeviationIndicator: the mean absolute deviation of an input
// around its own moving average at the same index.

#include "chart/indicators/deviation_indicator.h"

class CQBAverageDeviationIndicator : public CQBDeviationIndicator {
 public:
  using CQBDeviationIndicator::CQBDeviationIndicator;
  bool CalculateAt(int index, QBAverageDeviationData& out) override;
  int CalculateRun(int first, int count, QBAverageDeviationData* out) override;
  // The indicator and its moving average read the same new input.
  void SetSource(QBSourceFunction source);
};
