#pragma once
// CQBSimpleMovingAverageIndicator (SMA): the weighted smoothing that RSI
// embeds, S = x * m / n + (n - m) * S' / n with the weight m = 1, seeded
// with its input at the series' second bar (where inputs that need the
// previous bar first exist). A building block: no axes, never handed to the
// host. Lengths below 1 give no records.

#include <cstdint>
#include <vector>

#include "chart/indicator/common_accumulation_indicator.h"
#include "chart/indicators/kernel_common.h"
#include "chart/indicators/run_columns.h"
#include "chart/indicators/single_value_data.h"
#include "chart/indicators/source_function.h"

// One smoothing step with weight m of n (1 <= m, n).
inline double QBSimpleMovingAverageStep(double x, double previous, int n, int m) {
  return x * m / n + static_cast<double>(n - m) * previous / n;
}

inline int64_t QBSimpleMovingAverageLookback(int n) { return n < 1 ? kQBNoValues : 1; }

// The run of inputs x[0, count); previous null: x[0] seeds it.
void QBSimpleMovingAverageKernel(const double* x, int64_t count, int n, const QBSimpleMovingAverageData* previous,
                                 QBSimpleMovingAverageData* out);

class CQBSimpleMovingAverageIndicator
    : public CQBCommonAccumulationIndicator<CQBSimpleMovingAverageIndicatorData, QBSimpleMovingAverageData> {
 public:
  CQBSimpleMovingAverageIndicator(CQBFactory* factory, IQBBarSource* bars, int n, int priceType,
                                  QBSourceFunction source);

  bool CalculateAt(int index, const QBSimpleMovingAverageData* previous, QBSimpleMovingAverageData& out) override;
  int CalculateRun(int first, int count, const QBSimpleMovingAverageData* previous,
                   QBSimpleMovingAverageData* out) override;
  bool IsUnchanged(int index, const QBSimpleMovingAverageData& data) override;
  // 1 at the series' first bar: its first record is at the second.
  int GetLookback(int index) override;

  // Assigned by the owner before its first calculation.
  void SetSourceFunction(QBSourceFunction source) { sourceFunction_ = std::move(source); }
  // Its run form (source_function.h); used only while a source function is set.
  void SetSourceRun(QBSourceRunFunction run) { sourceRun_ = std::move(run); }

 private:
  int n_;
  int m_ = 1;
  QBSourceFunction sourceFunction_;
  QBSourceRunFunction sourceRun_;
  std::vector<double> inputs_;
  std::vector<uint8_t> answered_;
};
