/*
 * Feeds two embedded averages, one with the price rises and one with the absolute changes, and
 * divides their stored values to get each record. Prepare has to bring both averages over the
 * range first, since CalculateAt and CalculateRun read what the averages hold and not the prices.
 * The averages call back into this object for their inputs, through GetRise and GetChange for one
 * index or ChangesRun for many.
 */
#include "chart/indicators/relative_strength_index_indicator.h"

#include <climits>

#include "chart/indicators/run_columns.h"

// With n = 4, previous averages 1 and 2 and a price going from 10 to 12, the rise and the change
// are both 2: the averages become 2/4 + 3*1/4 = 1.25 and 2/4 + 3*2/4 = 2, and the result is 62.5.
void QBRsiKernel(const double* x, int64_t count, int n, const QBSimpleMovingAverageData* previousRises,
                 const QBSimpleMovingAverageData* previousChanges, QBSimpleMovingAverageData* rises,
                 QBSimpleMovingAverageData* changes, QBRelativeStrengthIndexData* out) {
  for (int64_t r = 0; r < count; ++r) {
    const double rise = QBRsiRise(x[r], x[r - 1]);
    const double change = QBRsiChange(x[r], x[r - 1]);
    // Row 0 continues from the caller's record and later rows from the row just written, so the
    // rows must run in order.
    const QBSimpleMovingAverageData* risesBefore = r > 0 ? &rises[r - 1] : previousRises;
    const QBSimpleMovingAverageData* changesBefore = r > 0 ? &changes[r - 1] : previousChanges;
    rises[r].value = risesBefore ? QBSimpleMovingAverageStep(rise, risesBefore->value, n, 1) : rise;
    changes[r].value = changesBefore ? QBSimpleMovingAverageStep(change, changesBefore->value, n, 1) : change;
    out[r].value = QBRsiValue(rises[r].value, changes[r].value);
  }
}

CQBRelativeStrengthIndexIndicator::CQBRelativeStrengthIndexIndicator(CQBFactory* factory, IQBBarSource* bars,
                                                                     CQBCoordinateAxis* xAxis,
                                                                     CQBCoordinateAxis* yAxis, int n, int priceType)
    : CQBWindowIndicator(factory, bars, xAxis, yAxis, n, priceType, nullptr),
      rises_(factory, bars, n, priceType, nullptr),
      changes_(factory, bars, n, priceType, nullptr) {
  // The callbacks capture this, so they hold only while the object stays at the same address.
  rises_.SetSourceFunction([this](int k, double& v) { return GetRise(k, v); });
  changes_.SetSourceFunction([this](int k, double& v) { return GetChange(k, v); });
  rises_.SetSourceRun([this](int first, int count, double* values, uint8_t* has) {
    ChangesRun(first, count, values, has, true);
  });
  changes_.SetSourceRun([this](int first, int count, double* values, uint8_t* has) {
    ChangesRun(first, count, values, has, false);
  });
}

bool CQBRelativeStrengthIndexIndicator::GetRise(int k, double& value) {
  double now = 0.0;
  double before = 0.0;
  // Widened before subtracting, as INT_MIN - 1 would overflow an int.
  if (!BarValue(k, now) || !BarValue(static_cast<int64_t>(k) - 1, before)) return false;
  value = QBRsiRise(now, before);
  return true;
}

bool CQBRelativeStrengthIndexIndicator::GetChange(int k, double& value) {
  double now = 0.0;
  double before = 0.0;
  if (!BarValue(k, now) || !BarValue(static_cast<int64_t>(k) - 1, before)) return false;
  value = QBRsiChange(now, before);
  return true;
}

void CQBRelativeStrengthIndexIndicator::ChangesRun(int first, int count, double* values, uint8_t* has, bool rises) {
  const int64_t last = static_cast<int64_t>(first) + count - 1;
  // Starts one bar early because the first row is measured against its predecessor.
  const QBBarColumn x = Prices(static_cast<int64_t>(first) - 1, last);
  for (int64_t k = first; k <= last; ++k) {
    const size_t at = static_cast<size_t>(k - first);
    // A row whose two prices are not both in the column is read singly, while the other rows still
    // use the array.
    if (!QBCovers(x, k - 1, k)) {
      has[at] = (rises ? GetRise(static_cast<int>(k), values[at]) : GetChange(static_cast<int>(k), values[at])) ? 1 : 0;
      continue;
    }
    values[at] = rises ? QBRsiRise(x.At(k), x.At(k - 1)) : QBRsiChange(x.At(k), x.At(k - 1));
    has[at] = 1;
  }
}

bool CQBRelativeStrengthIndexIndicator::CalculateAt(int index, QBRelativeStrengthIndexData& out) {
  const auto* rises = static_cast<const CQBSimpleMovingAverageIndicatorData*>(rises_.GetData(index));
  const auto* changes = static_cast<const CQBSimpleMovingAverageIndicatorData*>(changes_.GetData(index));
  if (!rises || !changes) return false;
  out.value = QBRsiValue(rises->data.value, changes->data.value);
  return true;
}

int CQBRelativeStrengthIndexIndicator::CalculateRun(int first, int count, QBRelativeStrengthIndexData* out) {
  for (int k = 0; k < count; ++k) {
    const QBSimpleMovingAverageData* rises = rises_.DataAt(static_cast<int64_t>(first) + k);
    const QBSimpleMovingAverageData* changes = changes_.DataAt(static_cast<int64_t>(first) + k);
    // The run ends at the first gap, and k is then the number of rows written.
    if (!rises || !changes) return k;
    out[k].value = QBRsiValue(rises->value, changes->value);
  }
  return count;
}

bool CQBRelativeStrengthIndexIndicator::Prepare(int begin, int end) {
  // Read before Calculate, which can move the start. The clear further down names the base class
  // because this class's own Clear would also empty the averages just calculated.
  const int seeded = rises_.GetBeginIndex();
  const bool had = rises_.GetCount() > 0;
  rises_.Calculate(begin, end);
  changes_.Calculate(begin, end);
  // Averages started again from older bars differ everywhere (each value
  // carries its seed): records over the old ones go.
  if (had && rises_.GetBeginIndex() < seeded) CQBWindowIndicator::Clear();
  return rises_.GetCount() > 0 && changes_.GetCount() > 0;
}

int CQBRelativeStrengthIndexIndicator::GetLookback(int index) {
  if (n_ < 1) return INT_MAX;
  return index > INT_MIN && rises_.GetData(index - 1) && changes_.GetData(index - 1) ? 0 : 1;
}

void CQBRelativeStrengthIndexIndicator::Clear() {
  rises_.Clear();
  changes_.Clear();
  CQBWindowIndicator::Clear();
}
