#include "chart/indicators/williams_rate_indicator.h"

#include <climits>

#include "chart/indicators/series_start_lookback.h"

void QBWilliamsRateKernel(const double* high, const double* low, const double* x, int64_t from, int64_t to, int n,
                          double* out) {
  QBWindowExtremes window;
  auto barAt = [&](int64_t q, double& h, double& l) {
    h = high[q];
    l = low[q];
    return true;
  };
  for (int64_t p = from; p < to; ++p) {
    window.Slide(p - n + 1, p, barAt);
    out[p] = QBWilliamsRateValue(window.Highest(), window.Lowest(), x[p]);
  }
}

CQBWilliamsRateIndicator::CQBWilliamsRateIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                                                   CQBCoordinateAxis* yAxis, int n, int priceType)
    : CQBWindowIndicator(factory, bars, xAxis, yAxis, n, priceType, nullptr) {}

void CQBWilliamsRateIndicator::Calculate(int begin, int end) {
  window_.Reset();
  CQBWindowIndicator::Calculate(begin, end);
}

bool CQBWilliamsRateIndicator::CalculateAt(int index, QBWilliamsRateData& out) {
  const QBCandleStickData* bar = Bar(index);
  const int64_t first = WindowStart(index);
  if (n_ < 1 || !bar || first < INT_MIN) return false;
  // A window reaching before the first bar fails on its first read.
  if (first < BarBegin()) {
    Bar(static_cast<int>(first));
    return false;
  }
  auto barAt = [this](int64_t q, double& h, double& l) {
    const QBCandleStickData* b = Bar(static_cast<int>(q));
    if (!b) return false;
    h = b->high;
    l = b->low;
    return true;
  };
  if (!window_.Slide(first, index, barAt)) return false;
  out.value = QBWilliamsRateValue(window_.Highest(), window_.Lowest(), GetPriceByType(*bar));
  return true;
}

int CQBWilliamsRateIndicator::GetLookback(int index) {
  return QBSeriesStartLookback(GetBarSource(), index, QBWilliamsRateLookback(n_));
}

void CQBWilliamsRateIndicator::MergeMinMax(double* max, double* min, int index, bool first) {
  if (const CQBWilliamsRateIndicatorData* record = Record(index)) record->MergeMinMax(max, min, first);
}
