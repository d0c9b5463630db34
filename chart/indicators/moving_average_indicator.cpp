#include "chart/indicators/moving_average_indicator.h"

#include "chart/indicators/window_sums.h"

CQBMovingAverageIndicator::CQBMovingAverageIndicator(CQBFactory* factory, IQBBarSource* bars,
                                                     CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis,
                                                     int n, int priceType, IQBChartIndicator* source,
                                                     QBSourceFunction sourceFunction)
    : CQBWindowIndicator(factory, bars, xAxis, yAxis, n, priceType, std::move(sourceFunction)),
      source_(source) {}

bool CQBMovingAverageIndicator::GetInputValue(int index, double& value) {
  if (source_) {
    if (!source_->GetSourceValue(index, value)) return false;
    return sourceFunction_ ? sourceFunction_(index, value) : true;
  }
  return SourceOrBarValue(index, value);
}

bool CQBMovingAverageIndicator::CalculateAt(int index, QBMovingAverageData& out) {
  if (n_ < 1) return false;
  const int64_t first = WindowStart(index);
  if (first < INT_MIN) return false;
  double sum = 0.0;
  for (int64_t k = first; k <= index; ++k) {
    double v = 0.0;
    if (!GetInputValue(static_cast<int>(k), v)) return false;
    sum += v;
  }
  out.value = sum / n_;
  return true;
}

int CQBMovingAverageIndicator::CalculateRun(int first, int count, QBMovingAverageData* out) {
  if (n_ < 1) return 0;
  const int64_t lo = WindowStart(first);
  const int64_t hi = static_cast<int64_t>(first) + count - 1;
  const QBInputRun in =
      source_ ? CopyInputs(lo, hi, [this](int k, double& v) { return GetInputValue(k, v); }) : Inputs(lo, hi);
  if (!in.values) return CQBWindowIndicator::CalculateRun(first, count, out);
  const int64_t rows = CompleteWindows(in, first, count);
  if (rows < 1) return 0;
  QBWindowMeans(in.values + (lo - in.base), n_, rows, [out](int64_t r, double mean) { out[r].value = mean; });
  return static_cast<int>(rows);
}

bool CQBMovingAverageIndicator::Prepare(int begin, int end) {
  if (!source_) return true;
  if (n_ < 1) return false;
  // The source computes as far left as the first window reaches, but not
  // past the bar before the first one: a long window must not walk indexes
  // where no bar can be. Only the range shown is placed, so placing costs
  // the same however long the window is.
  const int64_t reach = static_cast<int64_t>(begin) - n_;
  const int64_t floor = std::min<int64_t>(begin, static_cast<int64_t>(BarBegin()) - 1);
  source_->Calculate(static_cast<int>(std::max(reach, floor)), end);
  source_->UpdateCoordinates(begin, end);
  return source_->GetCount() > 0;
}

int CQBMovingAverageIndicator::GetLookback(int index) {
  if (n_ < 1) return INT_MAX;
  // Candles are contiguous, so the bars among i - 1 .. i - (n - 1) are counted
  // from their bounds; the one read before the first candle is kept.
  const int64_t low = WindowStart(index);
  const int64_t high = static_cast<int64_t>(index) - 1;
  const int64_t barBegin = BarBegin();
  const int64_t barEnd = BarEnd();
  const int64_t before = std::min(high, barBegin - 1);
  if (low < barBegin && low <= high && before >= INT_MIN) Bar(static_cast<int>(before));
  const int64_t present = std::max<int64_t>(0, std::min(high, barEnd - 1) - std::max(low, barBegin) + 1);
  return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(n_) - 1 - present, INT_MAX));
}

void CQBMovingAverageIndicator::OnIndicatorRemoved(IQBChartIndicator* indicator) {
  if (indicator && indicator == source_) source_ = nullptr;
}
