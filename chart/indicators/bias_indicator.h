#pragma once
// CQBBiasIndicator: how far the price lies from its n-bar average, in
// percent of the average. Where the average is 0 (within 1e-10; a volume
// bias over bars without volume) there is no value: the index reads as
// having no record, and the records after it go on. Lengths below 1 give no
// records.

#include <cmath>
#include <cstdint>

#include "chart/indicators/kernel_common.h"
#include "chart/indicators/moving_average_indicator.h"
#include "chart/indicators/single_value_data.h"

// False where the average leaves no value.
inline bool QBBiasValue(double price, double average, double& out) {
  if (std::fabs(average) < kQBIndicatorTiny) return false;
  out = (price - average) / average * 100;
  return true;
}

inline int64_t QBBiasLookback(int n) { return QBFullWindowLookback(n); }

// The run [0, count) from the prices x (n - 1 of them before the run);
// NaN where there is no value.
void QBBiasKernel(const double* x, int64_t count, int n, QBBiasData* out);

class CQBBiasIndicator : public CQBCommonIncrementIndicator<CQBBiasIndicatorData, QBBiasData> {
 public:
  CQBBiasIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis,
                   int n, int priceType);

  // A record without a value is kept (records stay contiguous) but read as
  // none, by the host and by value ranges and placement alike.
  IQBChartIndicatorData* GetData(int index) override;
  bool CalculateAt(int index, QBBiasData& out) override;
  int CalculateRun(int first, int count, QBBiasData* out) override;
  bool Prepare(int begin, int end) override;
  int GetLookback(int index) override;
  void Clear() override;

 private:
  CQBMovingAverageIndicator movingAverage_;
};
