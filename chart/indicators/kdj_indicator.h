#pragma once
// CQBKDJIndicator (KDJ): the stochastic oscillator. RSV is where the close
// lies in the window's range, k and d smooth it with fixed weights 2/3 and
// 1/3 starting from 50, and j = 3k - 2d. The window is cut at the series'
// first bar instead of failing there. m1 and m2 are kept as given and play
// no part. Lengths below 1 give no records.

#include <cstdint>

#include "chart/indicator/common_accumulation_indicator.h"
#include "chart/indicators/kdj_data.h"
#include "chart/indicators/kernel_common.h"
#include "chart/indicators/run_columns.h"
#include "chart/indicators/window_extremes.h"

// k, d and j from the close, the window's extremes and the previous k and d
// (50 and 50 for the first record). A window without a range carries the
// previous k on: there is nothing to place the close in.
inline void QBKDJStep(double close, double highest, double lowest, double previousK, double previousD,
                      QBKDJData& out) {
  double rsv = previousK;
  if (!(highest - lowest < kQBIndicatorTiny)) rsv = (close - lowest) / (highest - lowest) * 100;
  out.k = (previousK - rsv) * 2.0 / 3.0 + rsv;
  out.d = (previousD - out.k) * 2.0 / 3.0 + out.k;
  out.j = out.k * 3.0 - out.d * 2.0;
}

inline int64_t QBKDJLookback(int n) { return n < 1 ? kQBNoValues : 0; }

// The run [0, count) from highs, lows and closes; windows reach back to
// -available at most (the series' first bar); previous null: the run starts
// the recursion.
void QBKDJKernel(const double* high, const double* low, const double* close, int64_t count, int n, int64_t available,
                 const QBKDJData* previous, QBKDJData* out);

class CQBKDJIndicator : public CQBCommonAccumulationIndicator<CQBKDJIndicatorData, QBKDJData> {
 public:
  // The price type is the close.
  CQBKDJIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis,
                  int n, int m1, int m2);

  // Bars may have changed since the last calculation: the window is
  // read afresh.
  void Calculate(int begin, int end) override;
  bool CalculateAt(int index, const QBKDJData* previous, QBKDJData& out) override;
  int CalculateRun(int first, int count, const QBKDJData* previous, QBKDJData* out) override;
  // Compares k and d.
  bool IsUnchanged(int index, const QBKDJData& data) override;

  int GetLength() const { return n_; }
  int GetM1() const { return m1_; }
  int GetM2() const { return m2_; }

 private:
  int n_;
  int m1_;
  int m2_;
  // The last window search: consecutive indexes of a run slide it on.
  double highest_ = 0.0;
  double lowest_ = 0.0;
  QBWindowExtremes window_;
};
