/*
 * Turns the number of price rises among the last n positions into the indicator's value. The
 * counting is left to counter_, which gets its answers for each index through IsUp and IsUpRun.
 * Prepare has to calculate the counter first, because CalculateAt and CalculateRun only convert
 * the counts it holds. The kernel counts directly over a plain price array instead.
 */
#include "chart/indicators/psychological_line_indicator.h"

#include "chart/indicators/run_columns.h"
#include "chart/indicators/series_start_lookback.h"

void QBPsychologicalLineKernel(const double* x, int64_t count, int n, int64_t available,
                               QBPsychologicalLineData* out) {
  for (int64_t r = 0; r < count; ++r) {
    int rises = 0;
    // Each test reads x[k - 1], so the cut lies one position after the first entry. With n = 5,
    // available = 2 and r = 0 the window starts at -1 instead of -4, and x[-2] is the earliest
    // read.
    for (int64_t k = QBWindowFirst(r, n, 1 - available); k <= r; ++k) rises += x[k] > x[k - 1] ? 1 : 0;
    out[r].value = QBPsychologicalLineValue(rises, n);
  }
}

CQBPsychologicalLineIndicator::CQBPsychologicalLineIndicator(CQBFactory* factory, IQBBarSource* bars,
                                                             CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis,
                                                             int n, int priceType)
    : CQBWindowIndicator(factory, bars, xAxis, yAxis, n, priceType, nullptr), counter_(factory, bars, n, nullptr) {
  // Both callbacks capture this, so the indicator must stay at its address while the counter can
  // call them.
  counter_.SetPredicate([this](int k, bool& up) { return IsUp(k, up); });
  counter_.SetPredicateRun(
      [this](int first, int count, uint8_t* answered, uint8_t* holds) { IsUpRun(first, count, answered, holds); });
}

bool CQBPsychologicalLineIndicator::IsUp(int k, bool& up) {
  double now = 0.0;
  double before = 0.0;
  // False means that a price is missing, not that there was no rise; up is then left untouched.
  // Widening k keeps k - 1 from overflowing.
  if (!BarValue(k, now) || !BarValue(static_cast<int64_t>(k) - 1, before)) return false;
  // Equal prices are not a rise.
  up = now > before;
  return true;
}

void CQBPsychologicalLineIndicator::IsUpRun(int first, int count, uint8_t* answered, uint8_t* holds) {
  const int64_t last = static_cast<int64_t>(first) + count - 1;
  // Starts one position early, as the first index is compared with the one before it.
  const QBBarColumn x = Prices(static_cast<int64_t>(first) - 1, last);
  for (int64_t k = first; k <= last; ++k) {
    const size_t at = static_cast<size_t>(k - first);
    // Where the column lacks either price, the single-index test decides. If that has no answer,
    // both flags become 0.
    if (!x.values || !x.Holds(k) || !x.Holds(k - 1)) {
      bool up = false;
      answered[at] = IsUp(static_cast<int>(k), up) ? 1 : 0;
      holds[at] = up ? 1 : 0;
      continue;
    }
    answered[at] = 1;
    holds[at] = x.At(k) > x.At(k - 1) ? 1 : 0;
  }
}

bool CQBPsychologicalLineIndicator::CalculateAt(int index, QBPsychologicalLineData& out) {
  const QBCountData* count = counter_.DataAt(index);
  if (n_ < 1 || !count) return false;
  out.value = QBPsychologicalLineValue(count->count, n_);
  return true;
}

int CQBPsychologicalLineIndicator::CalculateRun(int first, int count, QBPsychologicalLineData* out) {
  if (n_ < 1) return 0;
  for (int k = 0; k < count; ++k) {
    const QBCountData* c = counter_.DataAt(static_cast<int64_t>(first) + k);
    // The run ends at the first index without a count; the k records before it stand.
    if (!c) return k;
    out[k].value = QBPsychologicalLineValue(c->count, n_);
  }
  return count;
}

bool CQBPsychologicalLineIndicator::Prepare(int begin, int end) {
  counter_.Calculate(begin, end);
  // Records over counts cut at the first bar go with them.
  if (start_.DropStale(records_, offset_, BarBegin(), static_cast<int64_t>(n_) + 1)) RecordsChanged();
  // Without counts there is nothing to convert.
  return counter_.GetCount() > 0;
}

int CQBPsychologicalLineIndicator::GetLookback(int index) {
  return QBSeriesStartLookback(GetBarSource(), index, QBPsychologicalLineLookback(n_));
}

void CQBPsychologicalLineIndicator::Clear() {
  // The counts go as well, since the records are derived from them.
  counter_.Clear();
  CQBWindowIndicator::Clear();
}

bool CQBPsychologicalLineIndicator::GetSourceValue(int index, double& value) {
  const QBPsychologicalLineData* record = DataAt(index);
  // With no record at the index, value stays as the caller set it.
  if (!record) return false;
  value = record->value;
  return true;
}
