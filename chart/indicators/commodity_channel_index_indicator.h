#pragma once
// CQBCommodityChannelIndexIndicator (CCI): how far the typical price
// (C + H + L) / 3 lies from its n-bar mean, in units of 0.015 times its
// mean absolute deviation; 0 where the deviation is below 1e-10. The
// average and the deviation block read the typical price. Lengths below 1
// give no records.

#include <cmath>
#include <cstdint>

#include "chart/indicators/average_deviation_indicator.h"
#include "chart/indicators/kernel_common.h"
#include "chart/indicators/moving_average_indicator.h"
#include "chart/indicators/single_value_data.h"
#include "chart/indicators/window_indicator.h"

inline double QBCciTypicalPrice(double close, double high, double low) { return (close + high + low) / 3; }
inline double QBCciValue(double typical, double mean, double deviation) {
  return std::fabs(deviation) < kQBIndicatorTiny ? 0 : (typical - mean) / (deviation * 0.015);
}

inline int64_t QBCciLookback(int n) { return QBFullWindowLookback(n); }

// CCI at [from, to) from highs, lows and closes; typical receives the
// typical prices of [from - n + 1, to).
void QBCciKernel(const double* high, const double* low, const double* close, int64_t from, int64_t to, int n,
                 double* typical, double* out);

class CQBCommodityChannelIndexIndicator
    : public CQBWindowIndicator<CQBCommodityChannelIndexIndicatorData, QBCommodityChannelIndexData> {
 public:
  CQBCommodityChannelIndexIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                                    CQBCoordinateAxis* yAxis, int n, int priceType);

  bool CalculateAt(int index, QBCommodityChannelIndexData& out) override;
  bool Prepare(int begin, int end) override;
  int GetLookback(int index) override;
  void Clear() override;
  void MergeMinMax(double* max, double* min, int index, bool first) override;

  // The source of both blocks.
  bool GetTypicalPrice(int k, double& value);

 private:
  CQBMovingAverageIndicator movingAverage_;
  CQBAverageDeviationIndicator deviation_;
};
