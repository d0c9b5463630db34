#pragma once
// CQBRelativeStrengthIndexIndicator (RSI): the smoothed rises in percent of
// the smoothed absolute changes, both smoothed by the SMA block with weight
// 1 of n; 100 where the changes average is below 1e-10. It starts at the
// series' second bar. Lengths below 1 give no records.

#include <cmath>
#include <cstdint>

#include "chart/indicators/kernel_common.h"
#include "chart/indicators/simple_moving_average_indicator.h"
#include "chart/indicators/single_value_data.h"
#include "chart/indicators/window_indicator.h"

inline double QBRsiRise(double price, double previous) {
  const double d = price - previous;
  return d >= 0 ? d : 0;
}
inline double QBRsiChange(double price, double previous) { return std::fabs(previous - price); }
inline double QBRsiValue(double rises, double changes) {
  return std::fabs(changes) < kQBIndicatorTiny ? 100 : rises / changes * 100;
}

inline int64_t QBRsiLookback(int n) { return QBSimpleMovingAverageLookback(n); }

// RSI at [from, to) from the prices x. rises and changes hold the two
// smoothed averages; their values at from - 1 seed a run that starts after
// position 1.
void QBRsiKernel(const double* x, int64_t from, int64_t to, int n, double* rises, double* changes, double* out);

class CQBRelativeStrengthIndexIndicator
    : public CQBWindowIndicator<CQBRelativeStrengthIndexIndicatorData, QBRelativeStrengthIndexData> {
 public:
  CQBRelativeStrengthIndexIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                                    CQBCoordinateAxis* yAxis, int n, int priceType);

  bool CalculateAt(int index, QBRelativeStrengthIndexData& out) override;
  bool Prepare(int begin, int end) override;
  // 0 where both averages hold the index before, else 1.
  int GetLookback(int index) override;
  void Clear() override;
  void MergeMinMax(double* max, double* min, int index, bool first) override;

  // The sources of the two averages.
  bool GetRise(int k, double& value);
  bool GetChange(int k, double& value);

 private:
  CQBSimpleMovingAverageIndicator rises_;
  CQBSimpleMovingAverageIndicator changes_;
};
