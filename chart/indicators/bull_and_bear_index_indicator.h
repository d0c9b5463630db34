#pragma once
// CQBBullAndBearIndexIndicator (BBI): the mean of four moving averages of
// the price. It starts where the longest of them does. Lengths below 1 give
// no records.

#include <cstdint>

#include "chart/indicators/kernel_common.h"
#include "chart/indicators/moving_average_indicator.h"
#include "chart/indicators/single_value_data.h"

inline double QBBullAndBearIndexValue(double first, double second, double third, double fourth) {
  return (first + second + third + fourth) * 0.25;
}

int64_t QBBullAndBearIndexLookback(int firstN, int secondN, int thirdN, int fourthN);

// The run [0, count) from the prices x (the longest length less one of
// them before the run).
void QBBullAndBearIndexKernel(const double* x, int64_t count, int firstN, int secondN, int thirdN, int fourthN,
                              QBBullAndBearIndexData* out);

class CQBBullAndBearIndexIndicator
    : public CQBCommonIncrementIndicator<CQBBullAndBearIndexIndicatorData, QBBullAndBearIndexData> {
 public:
  CQBBullAndBearIndexIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                               CQBCoordinateAxis* yAxis, int firstN, int secondN, int thirdN, int fourthN,
                               int priceType);

  bool CalculateAt(int index, QBBullAndBearIndexData& out) override;
  bool Prepare(int begin, int end) override;
  int GetLookback(int index) override;
  void Clear() override;

 private:
  CQBMovingAverageIndicator first_;
  CQBMovingAverageIndicator second_;
  CQBMovingAverageIndicator third_;
  CQBMovingAverageIndicator fourth_;
};
