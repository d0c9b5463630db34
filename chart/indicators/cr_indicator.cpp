/*
 * Relates the summed rises of the high over the previous bar's typical price to the summed falls
 * of the low from it. The indicator feeds two sum blocks through callbacks, either bar by bar
 * (GetRise, GetFall) or as runs (MovesRun), and Prepare calculates these sums before the Calculate
 * methods turn each pair into a value. Every move reads the bar before it, which is why the
 * windows, columns and stale record checks reach one bar further back than n.
 */
#include "chart/indicators/cr_indicator.h"

#include <climits>

#include "chart/indicators/run_columns.h"
#include "chart/indicators/series_start_lookback.h"

void QBCRKernel(const double* high, const double* low, const double* close, int64_t count, int n, int64_t available,
                QBCRData* out) {
  for (int64_t r = 0; r < count; ++r) {
    double rises = 0.0;
    double falls = 0.0;
    // Each step also reads k - 1, so the window may begin no earlier than 1 - available: with
    // available = 5 the earliest k is -4, whose previous bar is at -5.
    for (int64_t k = QBWindowFirst(r, n, 1 - available); k <= r; ++k) {
      // The reference price comes from the previous bar, while the high and low compared with it
      // are from the current one.
      const double typical = QBCRTypicalPrice(low[k - 1], high[k - 1], close[k - 1]);
      rises += QBCRRise(high[k], typical);
      falls += QBCRFall(typical, low[k]);
    }
    out[r].value = QBCRValue(rises, falls);
  }
}

CQBCRIndicator::CQBCRIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                               CQBCoordinateAxis* yAxis, int n, int priceType)
    : CQBWindowIndicator(factory, bars, xAxis, yAxis, n, priceType, nullptr),
      rises_(factory, bars, n, priceType, nullptr),
      falls_(factory, bars, n, priceType, nullptr) {
  // Only the source differs between the two sums; both use the same length, so their windows match
  // bar for bar.
  rises_.SetSourceFunction([this](int k, double& v) { return GetRise(k, v); });
  falls_.SetSourceFunction([this](int k, double& v) { return GetFall(k, v); });
  // One method serves both blocks, and the last argument chooses rises or falls.
  rises_.SetSourceRun([this](int first, int count, double* values, uint8_t* has) {
    MovesRun(first, count, values, has, true);
  });
  falls_.SetSourceRun([this](int first, int count, double* values, uint8_t* has) {
    MovesRun(first, count, values, has, false);
  });
}

bool CQBCRIndicator::Pair(int k, const QBCandleStickData*& now, const QBCandleStickData*& before) {
  now = Bar(k);
  // The INT_MIN test keeps k - 1 from overflowing, and a missing current bar leaves before null as
  // well.
  before = now && k > INT_MIN ? Bar(k - 1) : nullptr;
  return before != nullptr;
}

bool CQBCRIndicator::GetRise(int k, double& value) {
  const QBCandleStickData* now = nullptr;
  const QBCandleStickData* before = nullptr;
  // The first bar has no predecessor and therefore no move; value stays unset.
  if (!Pair(k, now, before)) return false;
  value = QBCRRise(now->high, QBCRTypicalPrice(before->low, before->high, before->close));
  return true;
}

bool CQBCRIndicator::GetFall(int k, double& value) {
  const QBCandleStickData* now = nullptr;
  const QBCandleStickData* before = nullptr;
  if (!Pair(k, now, before)) return false;
  value = QBCRFall(QBCRTypicalPrice(before->low, before->high, before->close), now->low);
  return true;
}

void CQBCRIndicator::MovesRun(int first, int count, double* values, uint8_t* has, bool rises) {
  const int64_t last = static_cast<int64_t>(first) + count - 1;
  // One bar more than the run is fetched, for the predecessor of first; the subtraction is done in
  // 64 bits.
  const int64_t from = static_cast<int64_t>(first) - 1;
  const QBBarColumn high = Column(PRICE_HIGH, from, last);
  const QBBarColumn low = Column(PRICE_LOW, from, last);
  const QBBarColumn close = Column(PRICE_CLOSE, from, last);
  for (int64_t k = first; k <= last; ++k) {
    const size_t at = static_cast<size_t>(k - first);
    // Both k - 1 and k must be in all three columns. Where they are not, as at the very first bar,
    // the single form decides and has becomes 0 if there is no pair.
    if (!QBCovers(high, k - 1, k) || !QBCovers(low, k - 1, k) || !QBCovers(close, k - 1, k)) {
      has[at] = (rises ? GetRise(static_cast<int>(k), values[at]) : GetFall(static_cast<int>(k), values[at])) ? 1 : 0;
      continue;
    }
    const double typical = QBCRTypicalPrice(low.At(k - 1), high.At(k - 1), close.At(k - 1));
    values[at] = rises ? QBCRRise(high.At(k), typical) : QBCRFall(typical, low.At(k));
    has[at] = 1;
  }
}

bool CQBCRIndicator::CalculateAt(int index, QBCRData& out) {
  const auto* rises = static_cast<const CQBSumIndicatorData*>(rises_.GetData(index));
  const auto* falls = static_cast<const CQBSumIndicatorData*>(falls_.GetData(index));
  // A value needs both sums at the same index.
  if (n_ < 1 || !rises || !falls) return false;
  out.value = QBCRValue(rises->data.value, falls->data.value);
  return true;
}

int CQBCRIndicator::CalculateRun(int first, int count, QBCRData* out) {
  if (n_ < 1) return 0;
  for (int k = 0; k < count; ++k) {
    const QBSumData* rises = rises_.DataAt(static_cast<int64_t>(first) + k);
    const QBSumData* falls = falls_.DataAt(static_cast<int64_t>(first) + k);
    // Ends the run at the first index lacking a sum; k records before it are valid.
    if (!rises || !falls) return k;
    out[k].value = QBCRValue(rises->value, falls->value);
  }
  return count;
}

bool CQBCRIndicator::Prepare(int begin, int end) {
  // The sums have to be current before any record is computed from them.
  rises_.Calculate(begin, end);
  falls_.Calculate(begin, end);
  // Records over the sums' windows cut at the first bar go with them.
  if (start_.DropStale(records_, offset_, BarBegin(), static_cast<int64_t>(n_) + 1)) RecordsChanged();
  // If either sum has no records, there is no pair to divide and nothing to calculate.
  return rises_.GetCount() > 0 && falls_.GetCount() > 0;
}

int CQBCRIndicator::GetLookback(int index) { return QBSeriesStartLookback(GetBarSource(), index, QBCRLookback(n_)); }

void CQBCRIndicator::Clear() {
  // The sums are emptied along with the records built on them, so later records do not rest on old
  // sums.
  rises_.Clear();
  falls_.Clear();
  CQBWindowIndicator::Clear();
}

// Offers the finished values in the form of a source function, so that another block can read
// them; value is written only when the index has a record.
bool CQBCRIndicator::GetSourceValue(int index, double& value) {
  const QBCRData* record = DataAt(index);
  if (!record) return false;
  value = record->value;
  return true;
}
