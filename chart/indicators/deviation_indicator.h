#pragma once
// Shared part of the two deviation blocks: an input and its own n-index
// moving average, which is calculated first and cleared first. They have no
// axes and are never handed to the host.

#include <vector>

#include "chart/indicators/moving_average_indicator.h"
#include "chart/indicators/single_value_data.h"
#include "chart/indicators/window_indicator.h"
#include "chart/indicators/window_sums.h"

class CQBDeviationIndicator : public CQBWindowIndicator<CQBSingleValueIndicatorData, QBSingleValueData> {
 public:
  CQBDeviationIndicator(CQBFactory* factory, IQBBarSource* bars, int n, int priceType,
                        QBSourceFunction source);

  bool Prepare(int begin, int end) override;
  void Clear() override;
  // The input at an index: the source function's, else the bar value.
  bool GetSourceValue(int index, double& value) override;
  // The run form of the source, for the block and its moving average alike.
  void SetSourceRun(QBSourceRunFunction run);

  CQBMovingAverageIndicator& GetMovingAverage() { return movingAverage_; }

 protected:
  // The sum over the window of term(x_k - m), m the average at the index;
  // false when the average or any input is missing.
  template <class Term>
  bool SumAroundAverage(int index, Term term, double& sum);
  // The same for the rows first .. first + count - 1: emit(row, sum) for
  // each, up to the first that has no sum; returns how many.
  template <class Term, class Emit>
  int SumsAroundAverage(int first, int count, Term term, Emit emit);

  CQBMovingAverageIndicator movingAverage_;

 private:
  std::vector<double> means_;
};

template <class Term>
bool CQBDeviationIndicator::SumAroundAverage(int index, Term term, double& sum) {
  if (n_ < 1) return false;
  const QBSingleValueData* average = movingAverage_.DataAt(index);
  if (!average) return false;
  const double m = average->value;
  sum = 0.0;
  for (int64_t k = WindowStart(index); k <= index; ++k) {
    double x = 0.0;
    if (!SourceOrBarValue(k, x)) return false;
    sum += term(x - m);
  }
  return true;
}

template <class Term, class Emit>
int CQBDeviationIndicator::SumsAroundAverage(int first, int count, Term term, Emit emit) {
  if (n_ < 1) return 0;
  const int64_t lo = WindowStart(first);
  const QBInputRun in = Inputs(lo, static_cast<int64_t>(first) + count - 1);
  if (!in.values) return -1;
  int64_t rows = CompleteWindows(in, first, count);
  means_.clear();
  for (int64_t r = 0; r < rows; ++r) {
    const QBSingleValueData* average = movingAverage_.DataAt(first + r);
    if (!average) break;
    means_.push_back(average->value);
  }
  rows = static_cast<int64_t>(means_.size());
  if (rows < 1) return 0;
  const double* x = in.values + (lo - in.base);
  const double* m = means_.data();
  QBWindowSums(n_, rows, [x, m, term](int64_t r, int64_t p) { return term(x[p] - m[r]); }, emit);
  return static_cast<int>(rows);
}
