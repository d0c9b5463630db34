/*
 * Keeps an input and the average of that input in step: both are built with the same length, price
 * type and source.
 */
#include "chart/indicators/deviation_indicator.h"

CQBDeviationIndicator::CQBDeviationIndicator(CQBFactory* factory, IQBBarSource* bars, int n,
                                             int priceType, QBSourceFunction source)
    : CQBWindowIndicator(factory, bars, nullptr, nullptr, n, priceType, source),
      movingAverage_(factory, bars, nullptr, nullptr, n, priceType, nullptr, source) {}

bool CQBDeviationIndicator::Prepare(int begin, int end) {
  movingAverage_.Calculate(begin, end);
  // Deviations need an average to measure from, so an empty one makes preparation fail.
  return movingAverage_.GetCount() > 0;
}

void CQBDeviationIndicator::Clear() {
  movingAverage_.Clear();
  CQBWindowIndicator::Clear();
}

bool CQBDeviationIndicator::GetSourceValue(int index, double& value) { return SourceOrBarValue(index, value); }

void CQBDeviationIndicator::SetSourceRun(QBSourceRunFunction run) {
  // The average takes its copy first, since the move below may leave run empty.
  movingAverage_.SetSourceRun(run);
  CQBWindowIndicator::SetSourceRun(std::move(run));
}
