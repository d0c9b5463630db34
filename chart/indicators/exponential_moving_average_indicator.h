#pragma once
// CQBExponentialMovingAverageIndicator (EMA): seeded with the bar value of
// the first bar, then value = (x - previous) * 2 / (n + 1) + previous.
// Lengths below 1 give no records.

#include <cstdint>

#include "chart/indicator/common_accumulation_indicator.h"
#include "chart/indicators/kernel_common.h"
#include "chart/indicators/single_value_data.h"

// One smoothing step; n + 1 is formed without overflow.
inline double QBExponentialMovingAverageStep(double x, double previous, int n) {
  return (x - previous) * 2.0 / static_cast<double>(static_cast<int64_t>(n) + 1) + previous;
}

inline int64_t QBExponentialMovingAverageLookback(int n) { return n < 1 ? kQBNoValues : 0; }

// out[from, to) from the inputs x; out[from - 1] seeds a run that starts
// after the first position.
void QBExponentialMovingAverageKernel(const double* x, int64_t from, int64_t to, int n, double* out);

class CQBExponentialMovingAverageIndicator
    : public CQBCommonAccumulationIndicator<CQBExponentialMovingAverageIndicatorData, QBExponentialMovingAverageData> {
 public:
  CQBExponentialMovingAverageIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                                       CQBCoordinateAxis* yAxis, int n, int priceType);

  bool CalculateAt(int index, const QBExponentialMovingAverageData* previous,
                   QBExponentialMovingAverageData& out) override;
  bool IsUnchanged(int index, const QBExponentialMovingAverageData& data) override;
  void MergeMinMax(double* max, double* min, int index, bool first) override;

  int GetLength() const { return n_; }

 private:
  int n_;
};
