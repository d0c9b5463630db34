#include "chart/indicators/psychological_line_indicator.h"

#include "chart/indicators/series_start_lookback.h"

void QBPsychologicalLineKernel(const double* x, int64_t from, int64_t to, int n, double* out) {
  for (int64_t p = from; p < to; ++p) {
    int count = 0;
    for (int64_t k = QBWindowFirst(p, n, 1); k <= p; ++k) count += x[k] > x[k - 1] ? 1 : 0;
    out[p] = QBPsychologicalLineValue(count, n);
  }
}

CQBPsychologicalLineIndicator::CQBPsychologicalLineIndicator(CQBFactory* factory, IQBBarSource* bars,
                                                             CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis,
                                                             int n, int priceType)
    : CQBWindowIndicator(factory, bars, xAxis, yAxis, n, priceType, nullptr), counter_(factory, bars, n, nullptr) {
  counter_.SetPredicate([this](int k, bool& up) { return IsUp(k, up); });
}

bool CQBPsychologicalLineIndicator::IsUp(int k, bool& up) {
  double now = 0.0;
  double before = 0.0;
  if (!BarValue(k, now) || !BarValue(static_cast<int64_t>(k) - 1, before)) return false;
  up = now > before;
  return true;
}

bool CQBPsychologicalLineIndicator::CalculateAt(int index, QBPsychologicalLineData& out) {
  const CQBCountIndicatorData* count = static_cast<const CQBCountIndicatorData*>(counter_.GetData(index));
  if (n_ < 1 || !count) return false;
  out.value = QBPsychologicalLineValue(count->data.count, n_);
  return true;
}

bool CQBPsychologicalLineIndicator::Prepare(int begin, int end) {
  counter_.Calculate(begin, end);
  // Records over counts cut at the first bar go with them.
  if (start_.DropStale(records_, offset_, BarBegin(), static_cast<int64_t>(n_) + 1)) RecordsChanged();
  return counter_.GetCount() > 0;
}

int CQBPsychologicalLineIndicator::GetLookback(int index) {
  return QBSeriesStartLookback(GetBarSource(), index, QBPsychologicalLineLookback(n_));
}

void CQBPsychologicalLineIndicator::Clear() {
  counter_.Clear();
  CQBWindowIndicator::Clear();
}

bool CQBPsychologicalLineIndicator::GetSourceValue(int index, double& value) {
  const CQBPsychologicalLineIndicatorData* record = Record(index);
  if (!record) return false;
  value = record->data.value;
  return true;
}

void CQBPsychologicalLineIndicator::MergeMinMax(double* max, double* min, int index, bool first) {
  if (const CQBPsychologicalLineIndicatorData* record = Record(index)) record->MergeMinMax(max, min, first);
}
