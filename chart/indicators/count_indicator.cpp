#include "chart/indicators/count_indicator.h"

#include "chart/indicators/value_range.h"

CQBCountIndicator::CQBCountIndicator(CQBFactory* factory, IQBBarSource* bars, int n,
                                     QBPredicateFunction predicate)
    : CQBWindowIndicator(factory, bars, nullptr, nullptr, n, PRICE_CLOSE, nullptr),
      predicate_(std::move(predicate)) {}

bool CQBCountIndicator::CalculateAt(int index, QBCountData& out) {
  if (n_ < 1 || !predicate_ || !Bar(index)) return false;
  out.count = 0;
  bool any = false;
  for (int64_t k = ReadableWindowStart(index); k <= index; ++k) {
    bool holds = false;
    if (!predicate_(static_cast<int>(k), holds)) continue;
    any = true;
    if (holds) ++out.count;
  }
  return any;
}

void CQBCountIndicator::MergeMinMax(double* max, double* min, int index, bool first) {
  if (const CQBCountIndicatorData* record = Record(index)) {
    const double v = static_cast<double>(record->data.count);
    QBMergeRange(max, min, v, v, first);
  }
}

bool CQBCountIndicator::Prepare(int, int) {
  // The inputs read the bar before k, so one index more depends on the start.
  if (start_.DropStale(records_, offset_, BarBegin(), static_cast<int64_t>(n_) + 1)) RecordsChanged();
  return true;
}
