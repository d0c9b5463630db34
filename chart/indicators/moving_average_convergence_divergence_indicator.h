#pragma once
// CQBMovingAverageConvergenceDivergenceIndicator (MACD): dif is the short
// EMA less the long EMA, dea smooths dif over m starting from 0, and the
// histogram shows (dif - dea) * 2. The two EMAs are owned and calculated
// first; the first record is at the series' second bar. Lengths below 1 give
// no records.

#include <cstdint>

#include "chart/indicator/common_accumulation_indicator.h"
#include "chart/indicators/exponential_moving_average_indicator.h"
#include "chart/indicators/kernel_common.h"
#include "chart/indicators/moving_average_convergence_divergence_data.h"

// dea from dif and the previous dea (null for the first record, which
// smooths from 0).
inline double QBMacdSignalStep(double dif, const double* previousDea, int m) {
  const double divisor = static_cast<double>(m) + 1.0;
  return previousDea ? (dif - *previousDea) * 2.0 / divisor + *previousDea : dif * 2.0 / divisor;
}

inline int64_t QBMacdLookback(int shortN, int longN, int m) {
  return shortN < 1 || longN < 1 || m < 1 ? kQBNoValues : 1;
}

// The run [0, count) from the two EMAs; previous null: the run starts the
// signal line.
void QBMacdKernel(const QBExponentialMovingAverageData* shortEma, const QBExponentialMovingAverageData* longEma,
                  int64_t count, int m, const QBMovingAverageConvergenceDivergenceData* previous,
                  QBMovingAverageConvergenceDivergenceData* out);

class CQBMovingAverageConvergenceDivergenceIndicator
    : public CQBCommonAccumulationIndicator<CQBMovingAverageConvergenceDivergenceIndicatorData,
                                            QBMovingAverageConvergenceDivergenceData> {
 public:
  CQBMovingAverageConvergenceDivergenceIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                                                 CQBCoordinateAxis* yAxis, int shortN, int longN, int m,
                                                 int priceType);

  bool CalculateAt(int index, const QBMovingAverageConvergenceDivergenceData* previous,
                   QBMovingAverageConvergenceDivergenceData& out) override;
  int CalculateRun(int first, int count, const QBMovingAverageConvergenceDivergenceData* previous,
                   QBMovingAverageConvergenceDivergenceData* out) override;
  // Compares dea.
  bool IsUnchanged(int index, const QBMovingAverageConvergenceDivergenceData& data) override;
  // Calculates the short and then the long EMA; false unless both hold records.
  bool Prepare(int begin, int end) override;
  // 1 at the series' first bar: the first record is at the second.
  int GetLookback(int index) override;
  // Own records, then the short and the long EMA.
  void Clear() override;

  CQBExponentialMovingAverageIndicator& GetShortEma() { return shortEma_; }
  CQBExponentialMovingAverageIndicator& GetLongEma() { return longEma_; }

 private:
  int m_;
  CQBExponentialMovingAverageIndicator shortEma_;
  CQBExponentialMovingAverageIndicator longEma_;
};
