#pragma once
// CQBBollingerBandsIndicator (BOLL): the maN-bar moving average as the
// middle line and k sample standard deviations (sdN bars, around their own
// mean) above and below it. k may be any integer: with a negative k the
// upper line lies below the lower one, and the value range spans both
// either way. Lengths below 1 give no records, and so does sdN = 1, whose
// sample deviation is 0/0.

#include <cstdint>

#include "chart/indicators/bollinger_bands_data.h"
#include "chart/indicators/kernel_common.h"
#include "chart/indicators/moving_average_indicator.h"
#include "chart/indicators/standard_deviation_indicator.h"

inline void QBBollingerLines(double average, double deviation, int k, QBBollingerBandsData& out) {
  const double kd = static_cast<double>(k);
  out.upper = kd * deviation + average;
  out.middle = average;
  out.lower = average - kd * deviation;
}

int64_t QBBollingerBandsLookback(int maN, int sdN);

// The run [0, count) from the prices x (the longer length less one of them
// before the run).
void QBBollingerBandsKernel(const double* x, int64_t count, int maN, int sdN, int k, QBBollingerBandsData* out);

class CQBBollingerBandsIndicator
    : public CQBCommonIncrementIndicator<CQBBollingerBandsIndicatorData, QBBollingerBandsData> {
 public:
  CQBBollingerBandsIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                             CQBCoordinateAxis* yAxis, int maN, int sdN, int k, int priceType);

  bool CalculateAt(int index, QBBollingerBandsData& out) override;
  bool Prepare(int begin, int end) override;
  int GetLookback(int index) override;
  void Clear() override;

 private:
  int sdN_;
  int k_;
  CQBMovingAverageIndicator movingAverage_;
  CQBStandardDeviationIndicator deviation_;
};
