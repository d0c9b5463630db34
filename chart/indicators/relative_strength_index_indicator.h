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

// The run [0, count) from the prices x (x[-1] is the price before the
// run); rises and changes receive the two averages, whose values before the
// run are the previous ones (null: the run starts them).
void QBRsiKernel(const double* x, int64_t count, int n, const QBSimpleMovingAverageData* previousRises,
                 const QBSimpleMovingAverageData* previousChanges, QBSimpleMovingAverageData* rises,
                 QBSimpleMovingAverageData* changes, QBRelativeStrengthIndexData* out);

class CQBRelativeStrengthIndexIndicator
    : public CQBWindowIndicator<CQBRelativeStrengthIndexIndicatorData, QBRelativeStrengthIndexData> {
 public:
  CQBRelativeStrengthIndexIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                                    CQBCoordinateAxis* yAxis, int n, int priceType);

  bool CalculateAt(int index, QBRelativeStrengthIndexData& out) override;
  int CalculateRun(int first, int count, QBRelativeStrengthIndexData* out) override;
  bool Prepare(int begin, int end) override;
  // 0 where both averages hold the index before, else 1.
  int GetLookback(int index) override;
  void Clear() override;

  // The sources of the two averages, and their run form.
  bool GetRise(int k, double& value);
  bool GetChange(int k, double& value);
  void ChangesRun(int first, int count, double* values, uint8_t* has, bool rises);

 private:
  CQBSimpleMovingAverageIndicator rises_;
  CQBSimpleMovingAverageIndicator changes_;
};
