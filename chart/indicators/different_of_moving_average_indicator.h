#pragma once
// CQBDifferentOfMovingAverageIndicator (DMA): ddd is the short less the
// long moving average of the price, ama the m-bar mean of ddd. Lengths below
// 1 give no records.

#include <cstdint>

#include "chart/indicators/different_of_moving_average_data.h"
#include "chart/indicators/kernel_common.h"
#include "chart/indicators/moving_average_indicator.h"

int64_t QBDmaLookback(int shortN, int longN, int m);

// The run [0, count) from the prices x (the longer length plus m, less two,
// of them before the run).
void QBDmaKernel(const double* x, int64_t count, int shortN, int longN, int m, QBDifferentOfMovingAverageData* out);

class CQBDifferentOfMovingAverageIndicator
    : public CQBCommonIncrementIndicator<CQBDifferentOfMovingAverageIndicatorData, QBDifferentOfMovingAverageData> {
 public:
  CQBDifferentOfMovingAverageIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                                       CQBCoordinateAxis* yAxis, int shortN, int longN, int m, int priceType);

  bool CalculateAt(int index, QBDifferentOfMovingAverageData& out) override;
  // The three averages over the range widened by m to the left (no further
  // than the bar before the first).
  bool Prepare(int begin, int end) override;
  int GetLookback(int index) override;
  void Clear() override;

  // The source of the signal average: short less long at k; and its run form.
  bool GetDifference(int k, double& value);
  void DifferenceRun(int first, int count, double* values, uint8_t* has);

 private:
  CQBMovingAverageIndicator short_;
  CQBMovingAverageIndicator long_;
  CQBMovingAverageIndicator signal_;
};
