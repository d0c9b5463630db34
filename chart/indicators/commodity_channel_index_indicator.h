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

// The run [0, count) from highs, lows and closes (n - 1 of them before the
// run).
void QBCciKernel(const double* high, const double* low, const double* close, int64_t count, int n,
                 QBCommodityChannelIndexData* out);

class CQBCommodityChannelIndexIndicator
    : public CQBWindowIndicator<CQBCommodityChannelIndexIndicatorData, QBCommodityChannelIndexData> {
 public:
  CQBCommodityChannelIndexIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                                    CQBCoordinateAxis* yAxis, int n, int priceType);

  bool CalculateAt(int index, QBCommodityChannelIndexData& out) override;
  int CalculateRun(int first, int count, QBCommodityChannelIndexData* out) override;
  bool Prepare(int begin, int end) override;
  int GetLookback(int index) override;
  void Clear() override;

  // The source of both blocks, and its run form.
  bool GetTypicalPrice(int k, double& value);
  void TypicalPriceRun(int first, int count, double* values, uint8_t* has);

 private:
  CQBMovingAverageIndicator movingAverage_;
  CQBAverageDeviationIndicator deviation_;
};
