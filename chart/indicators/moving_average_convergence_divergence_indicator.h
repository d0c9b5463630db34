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

// dif and dea at [from, to) from the two EMAs; dea at from - 1 seeds a run
// that starts after position 1.
void QBMacdKernel(const double* shortEma, const double* longEma, int64_t from, int64_t to, int m, double* dif,
                  double* dea);

class CQBMovingAverageConvergenceDivergenceIndicator
    : public CQBCommonAccumulationIndicator<CQBMovingAverageConvergenceDivergenceIndicatorData,
                                            QBMovingAverageConvergenceDivergenceData> {
 public:
  CQBMovingAverageConvergenceDivergenceIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                                                 CQBCoordinateAxis* yAxis, int shortN, int longN, int m,
                                                 int priceType);

  bool CalculateAt(int index, const QBMovingAverageConvergenceDivergenceData* previous,
                   QBMovingAverageConvergenceDivergenceData& out) override;
  // Compares dea.
  bool IsUnchanged(int index, const QBMovingAverageConvergenceDivergenceData& data) override;
  // Calculates the short and then the long EMA; false unless both hold records.
  bool Prepare(int begin, int end) override;
  // 1 at the series' first bar: the first record is at the second.
  int GetLookback(int index) override;
  // Own records, then the short and the long EMA.
  void Clear() override;
  // dif, dea and the histogram, and always 0.
  void MergeMinMax(double* max, double* min, int index, bool first) override;

  CQBExponentialMovingAverageIndicator& GetShortEma() { return shortEma_; }
  CQBExponentialMovingAverageIndicator& GetLongEma() { return longEma_; }

 private:
  int m_;
  CQBExponentialMovingAverageIndicator shortEma_;
  CQBExponentialMovingAverageIndicator longEma_;
};
