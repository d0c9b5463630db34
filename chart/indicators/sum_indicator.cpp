#include "chart/indicators/sum_indicator.h"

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

bool CQBSumIndicator::GetSourceValue(int index, double& value) { return SourceOrBarValue(index, value); }

void CQBSumIndicator::MergeMinMax(double* max, double* min, int index, bool first) {
  if (const CQBSumIndicatorData* record = Record(index)) record->MergeMinMax(max, min, first);
}

bool CQBSumIndicator::Prepare(int, int) {
  // The inputs read the bar before k, so one index more depends on the start.
  if (start_.DropStale(records_, offset_, BarBegin(), static_cast<int64_t>(n_) + 1)) RecordsChanged();
  return true;
}
