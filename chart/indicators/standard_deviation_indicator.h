#pragma once
// CQBStandardDeviationIndicator: the sample standard deviation (denominator
// n - 1) of an input around its own moving average at the same index. With
// n = 1 it is 0/0, not a number, which value ranges leave out.

#include "chart/indicators/deviation_indicator.h"

class CQBStandardDeviationIndicator : public CQBDeviationIndicator {
 public:
  using CQBDeviationIndicator::CQBDeviationIndicator;
  bool CalculateAt(int index, QBStandardDeviationData& out) override;
  int CalculateRun(int first, int count, QBStandardDeviationData* out) override;
};
