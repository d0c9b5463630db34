#include "chart/indicators/sum_indicator.h"

#include "chart/indicators/window_sums.h"

CQBSumIndicator::CQBSumIndicator(CQBFactory* factory, IQBBarSource* bars, int n, int priceType,
                                 QBSourceFunction source)
    : CQBWindowIndicator(factory, bars, nullptr, nullptr, n, priceType, std::move(source)) {}

bool CQBSumIndicator::CalculateAt(int index, QBSumData& out) {
  if (n_ < 1 || !Bar(index)) return false;
  out.value = 0.0;
  bool any = false;
  for (int64_t k = ReadableWindowStart(index); k <= index; ++k) {
    double v = 0.0;
    if (SourceOrBarValue(k, v)) {
      out.value += v;
      any = true;
    }
  }
  return any;
}

int CQBSumIndicator::CalculateRun(int first, int count, QBSumData* out) {
  if (n_ < 1) return 0;
  // A record needs the bar at its index.
  const int64_t barBegin = BarBegin();
  if (first < barBegin) return 0;
  const int64_t rows = std::min<int64_t>(count, static_cast<int64_t>(BarEnd()) - first);
  if (rows < 1) return 0;
  const int64_t lo = std::max(WindowStart(first), barBegin - 1);
  const int64_t hi = static_cast<int64_t>(first) + rows - 1;
  const QBInputRun in = Inputs(lo, hi);
  if (!in.values) return CQBWindowIndicator::CalculateRun(first, count, out);
  // Rows up to the first whose window has no input at all.
  int64_t present = 0;
  for (int64_t k = lo; k < first; ++k) present += in.Has(k) ? 1 : 0;
  int64_t done = 0;
  for (; done < rows; ++done) {
    const int64_t i = first + done;
    present += in.Has(i) ? 1 : 0;
    if (present == 0) break;
    present -= in.Has(i - n_ + 1) ? 1 : 0;
  }
  // A missing input adds +0.0, which leaves the sum as it is: the sum starts
  // at +0.0 and so is never -0.0. Windows that reach before lo (near the
  // first candle) start at lo, as the rule reads them.
  const int64_t clipped = std::min(done, std::max<int64_t>(0, lo + n_ - 1 - first));
  for (int64_t r = 0; r < clipped; ++r) {
    double sum = 0.0;
    for (int64_t k = lo; k <= first + r; ++k) sum += in.Has(k) ? in.At(k) : 0.0;
    out[r].value = sum;
  }
  const int64_t start = WindowStart(first) + clipped;
  QBWindowSums(n_, done - clipped, [&in, start](int64_t, int64_t p) { return in.Has(start + p) ? in.At(start + p) : 0.0; },
               [out, clipped](int64_t r, double sum) { out[clipped + r].value = sum; });
  return static_cast<int>(done);
}

bool CQBSumIndicator::GetSourceValue(int index, double& value) { return SourceOrBarValue(index, value); }

bool CQBSumIndicator::Prepare(int, int) {
  // The inputs read the bar before k, so one index more depends on the start.
  if (start_.DropStale(records_, offset_, BarBegin(), static_cast<int64_t>(n_) + 1)) RecordsChanged();
  return true;
}
