#pragma once
// Shared part of the two deviation blocks: an input and its own n-index
// moving average, which is calculated first and cleared first. They have no
// axes and are never handed to the host.

#include "chart/indicators/moving_average_indicator.h"
#include "chart/indicators/single_value_data.h"
#include "chart/indicators/window_indicator.h"

class CQBDeviationIndicator : public CQBWindowIndicator<CQBSingleValueIndicatorData, QBSingleValueData> {
 public:
  CQBDeviationIndicator(CQBFactory* factory, IQBBarSource* bars, int n, int priceType,
                        QBSourceFunction source);

  bool Prepare(int begin, int end) override;
  void Clear() override;
  // The input at an index: the source function's, else the bar value.
  bool GetSourceValue(int index, double& value) override;
  void MergeMinMax(double* max, double* min, int index, bool first) override;

  CQBMovingAverageIndicator& GetMovingAverage() { return movingAverage_; }

 protected:
  // The sum over the window of term(x_k - m), m the average at the index;
  // false when the average or any input is missing.
  template <class Term>
  bool SumAroundAverage(int index, Term term, double& sum);

  CQBMovingAverageIndicator movingAverage_;
};

template <class Term>
bool CQBDeviationIndicator::SumAroundAverage(int index, Term term, double& sum) {
  if (n_ < 1) return false;
  const auto* average = static_cast<const CQBSingleValueIndicatorData*>(movingAverage_.GetData(index));
  if (!average) return false;
  const double m = average->data.value;
  sum = 0.0;
  for (int64_t k = WindowStart(index); k <= index; ++k) {
    double x = 0.0;
    if (!SourceOrBarValue(k, x)) return false;
    sum += term(x - m);
  }
  return true;
}
