#pragma once
// CQBSimpleMovingAverageIndicator (SMA): the weighted smoothing that RSI
// embeds, S = x * m / n + (n - m) * S' / n with the weight m = 1, seeded
// with its input at the series' second bar (where inputs that need the
// previous bar first exist). A building block: no axes, never handed to the
// host. Lengths below 1 give no records.

#include <cstdint>

#include "chart/indicator/common_accumulation_indicator.h"
#include "chart/indicators/kernel_common.h"
#include "chart/indicators/single_value_data.h"
#include "chart/indicators/source_function.h"

// One smoothing step with weight m of n (1 <= m, n).
inline double QBSimpleMovingAverageStep(double x, double previous, int n, int m) {
  return x * m / n + static_cast<double>(n - m) * previous / n;
}

inline int64_t QBSimpleMovingAverageLookback(int n) { return n < 1 ? kQBNoValues : 1; }

// out[from, to) from the inputs x (read from position 1 on); out[from - 1]
// seeds a run that starts after position 1.
void QBSimpleMovingAverageKernel(const double* x, int64_t from, int64_t to, int n, double* out);

class CQBSimpleMovingAverageIndicator
    : public CQBCommonAccumulationIndicator<CQBSimpleMovingAverageIndicatorData, QBSimpleMovingAverageData> {
 public:
  CQBSimpleMovingAverageIndicator(CQBFactory* factory, IQBBarSource* bars, int n, int priceType,
                                  QBSourceFunction source);

  bool CalculateAt(int index, const QBSimpleMovingAverageData* previous, QBSimpleMovingAverageData& out) override;
  bool IsUnchanged(int index, const QBSimpleMovingAverageData& data) override;
  // 1 at the series' first bar: its first record is at the second.
  int GetLookback(int index) override;
  void MergeMinMax(double* max, double* min, int index, bool first) override;

  // Assigned by the owner before its first calculation.
  void SetSourceFunction(QBSourceFunction source) { sourceFunction_ = std::move(source); }

 private:
  int n_;
  int m_ = 1;
  QBSourceFunction sourceFunction_;
};
