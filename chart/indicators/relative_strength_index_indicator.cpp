#include "chart/indicators/relative_strength_index_indicator.h"

#include <climits>

void QBRsiKernel(const double* x, int64_t from, int64_t to, int n, double* rises, double* changes, double* out) {
  for (int64_t p = from; p < to; ++p) {
    const double rise = QBRsiRise(x[p], x[p - 1]);
    const double change = QBRsiChange(x[p], x[p - 1]);
    rises[p] = p == 1 ? rise : QBSimpleMovingAverageStep(rise, rises[p - 1], n, 1);
    changes[p] = p == 1 ? change : QBSimpleMovingAverageStep(change, changes[p - 1], n, 1);
    out[p] = QBRsiValue(rises[p], changes[p]);
  }
}

CQBRelativeStrengthIndexIndicator::CQBRelativeStrengthIndexIndicator(CQBFactory* factory, IQBBarSource* bars,
                                                                     CQBCoordinateAxis* xAxis,
                                                                     CQBCoordinateAxis* yAxis, int n, int priceType)
    : CQBWindowIndicator(factory, bars, xAxis, yAxis, n, priceType, nullptr),
      rises_(factory, bars, n, priceType, nullptr),
      changes_(factory, bars, n, priceType, nullptr) {
  rises_.SetSourceFunction([this](int k, double& v) { return GetRise(k, v); });
  changes_.SetSourceFunction([this](int k, double& v) { return GetChange(k, v); });
}

bool CQBRelativeStrengthIndexIndicator::GetRise(int k, double& value) {
  double now = 0.0;
  double before = 0.0;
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

bool CQBRelativeStrengthIndexIndicator::CalculateAt(int index, QBRelativeStrengthIndexData& out) {
  const auto* rises = static_cast<const CQBSimpleMovingAverageIndicatorData*>(rises_.GetData(index));
  const auto* changes = static_cast<const CQBSimpleMovingAverageIndicatorData*>(changes_.GetData(index));
  if (!rises || !changes) return false;
  out.value = QBRsiValue(rises->data.value, changes->data.value);
  return true;
}

bool CQBRelativeStrengthIndexIndicator::Prepare(int begin, int end) {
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

void CQBRelativeStrengthIndexIndicator::MergeMinMax(double* max, double* min, int index, bool first) {
  if (const CQBRelativeStrengthIndexIndicatorData* record = Record(index)) record->MergeMinMax(max, min, first);
}
