#pragma once
// CQBWilliamsRateIndicator (Williams %R): where the price lies below the
// window's highest high, as a share of the window's range times -100; -100
// where the range is below 1e-10. Every bar of the window must exist.
// Lengths below 1 give no records.

#include <cmath>
#include <cstdint>

#include "chart/indicators/kernel_common.h"
#include "chart/indicators/single_value_data.h"
#include "chart/indicators/window_extremes.h"
#include "chart/indicators/window_indicator.h"

inline double QBWilliamsRateValue(double highest, double lowest, double price) {
  return std::fabs(highest - lowest) < kQBIndicatorTiny ? -100 : (highest - price) * (-100) / (highest - lowest);
}

inline int64_t QBWilliamsRateLookback(int n) { return QBFullWindowLookback(n); }

// The run [0, count) from highs, lows (n - 1 of them before the run) and
// the prices x.
void QBWilliamsRateKernel(const double* high, const double* low, const double* x, int64_t count, int n,
                          QBWilliamsRateData* out);

class CQBWilliamsRateIndicator : public CQBWindowIndicator<CQBWilliamsRateIndicatorData, QBWilliamsRateData> {
 public:
  CQBWilliamsRateIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                           CQBCoordinateAxis* yAxis, int n, int priceType);

  // Bars may have changed since the last calculation: the window is
  // read afresh.
  void Calculate(int begin, int end) override;
  bool CalculateAt(int index, QBWilliamsRateData& out) override;
  int CalculateRun(int first, int count, QBWilliamsRateData* out) override;
  int GetLookback(int index) override;

 private:
  // Consecutive indexes of a run slide one window on.
  QBWindowExtremes window_;
};
