#include "chart/indicators/cr_indicator.h"

#include <climits>

#include "chart/indicators/series_start_lookback.h"

void QBCRKernel(const double* high, const double* low, const double* close, int64_t from, int64_t to, int n,
                double* out) {
  for (int64_t p = from; p < to; ++p) {
    double rises = 0.0;
    double falls = 0.0;
    for (int64_t k = QBWindowFirst(p, n, 1); k <= p; ++k) {
      const double typical = QBCRTypicalPrice(low[k - 1], high[k - 1], close[k - 1]);
      rises += QBCRRise(high[k], typical);
      falls += QBCRFall(typical, low[k]);
    }
    out[p] = QBCRValue(rises, falls);
  }
}

CQBCRIndicator::CQBCRIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                               CQBCoordinateAxis* yAxis, int n, int priceType)
    : CQBWindowIndicator(factory, bars, xAxis, yAxis, n, priceType, nullptr),
      rises_(factory, bars, n, priceType, nullptr),
      falls_(factory, bars, n, priceType, nullptr) {
  rises_.SetSourceFunction([this](int k, double& v) { return GetRise(k, v); });
  falls_.SetSourceFunction([this](int k, double& v) { return GetFall(k, v); });
}

bool CQBCRIndicator::Pair(int k, const QBCandleStickData*& now, const QBCandleStickData*& before) {
  now = Bar(k);
  before = now && k > INT_MIN ? Bar(k - 1) : nullptr;
  return before != nullptr;
}

bool CQBCRIndicator::GetRise(int k, double& value) {
  const QBCandleStickData* now = nullptr;
  const QBCandleStickData* before = nullptr;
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

bool CQBCRIndicator::CalculateAt(int index, QBCRData& out) {
  const auto* rises = static_cast<const CQBSumIndicatorData*>(rises_.GetData(index));
  const auto* falls = static_cast<const CQBSumIndicatorData*>(falls_.GetData(index));
  if (n_ < 1 || !rises || !falls) return false;
  out.value = QBCRValue(rises->data.value, falls->data.value);
  return true;
}

bool CQBCRIndicator::Prepare(int begin, int end) {
  rises_.Calculate(begin, end);
  falls_.Calculate(begin, end);
  // Records over the sums' windows cut at the first bar go with them.
  if (start_.DropStale(records_, offset_, BarBegin(), static_cast<int64_t>(n_) + 1)) RecordsChanged();
  return rises_.GetCount() > 0 && falls_.GetCount() > 0;
}

int CQBCRIndicator::GetLookback(int index) { return QBSeriesStartLookback(GetBarSource(), index, QBCRLookback(n_)); }

void CQBCRIndicator::Clear() {
  rises_.Clear();
  falls_.Clear();
  CQBWindowIndicator::Clear();
}

bool CQBCRIndicator::GetSourceValue(int index, double& value) {
  const CQBCRIndicatorData* record = Record(index);
  if (!record) return false;
  value = record->data.value;
  return true;
}

void CQBCRIndicator::MergeMinMax(double* max, double* min, int index, bool first) {
  if (const CQBCRIndicatorData* record = Record(index)) record->MergeMinMax(max, min, first);
}
