#pragma once
// CQBExponentialMovingAverageIndicator (EMA): seeded with the bar value of
// the first bar, then value = (x - previous) * 2 / (n + 1) + previous.
// Lengths below 1 give no records.

#include <cstdint>

#include "chart/indicator/common_accumulation_indicator.h"
#include "chart/indicators/kernel_common.h"
#include "chart/indicators/run_columns.h"
#include "chart/indicators/single_value_data.h"

// One smoothing step; n + 1 is formed without overflow.
inline double QBExponentialMovingAverageStep(double x, double previous, int n) {
  return (x - previous) * 2.0 / static_cast<double>(static_cast<int64_t>(n) + 1) + previous;
}

inline int64_t QBExponentialMovingAverageLookback(int n) { return n < 1 ? kQBNoValues : 0; }

// The run of inputs x[0, count); previous null: x[0] seeds it.
void QBExponentialMovingAverageKernel(const double* x, int64_t count, int n,
                                      const QBExponentialMovingAverageData* previous,
                                      QBExponentialMovingAverageData* out);

class CQBExponentialMovingAverageIndicator
    : public CQBCommonAccumulationIndicator<CQBExponentialMovingAverageIndicatorData, QBExponentialMovingAverageData> {
 public:
  CQBExponentialMovingAverageIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                                       CQBCoordinateAxis* yAxis, int n, int priceType);

  bool CalculateAt(int index, const QBExponentialMovingAverageData* previous,
                   QBExponentialMovingAverageData& out) override;
  int CalculateRun(int first, int count, const QBExponentialMovingAverageData* previous,
                   QBExponentialMovingAverageData* out) override;
  bool IsUnchanged(int index, const QBExponentialMovingAverageData& data) override;

  int GetLength() const { return n_; }

 private:
  int n_;
};
