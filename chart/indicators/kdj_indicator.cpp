#include "chart/indicators/kdj_indicator.h"

#include <cmath>

#include "chart/indicators/extreme_of.h"
#include "chart/indicators/value_range.h"

void QBKDJKernel(const double* high, const double* low, const double* close, int64_t from, int64_t to, int n,
                 double* k, double* d, double* j) {
  QBWindowExtremes window;
  auto barAt = [&](int64_t q, double& h, double& l) {
    h = high[q];
    l = low[q];
    return true;
  };
  for (int64_t p = from; p < to; ++p) {
    window.Slide(QBWindowFirst(p, n, 0), p, barAt);
    QBKDJData out = QBKDJData();
    QBKDJStep(close[p], window.Highest(), window.Lowest(), p == 0 ? 50.0 : k[p - 1], p == 0 ? 50.0 : d[p - 1], out);
    k[p] = out.k;
    d[p] = out.d;
    j[p] = out.j;
  }
}

CQBKDJIndicator::CQBKDJIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                                 CQBCoordinateAxis* yAxis, int n, int m1, int m2)
    : CQBCommonAccumulationIndicator(factory, bars, xAxis, yAxis, PRICE_CLOSE), n_(n), m1_(m1), m2_(m2) {}

void CQBKDJIndicator::Calculate(int begin, int end) {
  window_.Reset();
  CQBCommonAccumulationIndicator::Calculate(begin, end);
}

bool CQBKDJIndicator::CalculateAt(int index, const QBKDJData* previous, QBKDJData& out) {
  const QBCandleStickData* bar = Bar(index);
  if (n_ < 1 || !bar) return false;
  const int64_t first = QBWindowFirst(index, n_, BarBegin());
  auto barAt = [this](int64_t q, double& h, double& l) {
    const QBCandleStickData* b = Bar(static_cast<int>(q));
    if (!b) return false;
    h = b->high;
    l = b->low;
    return true;
  };
  if (!window_.Slide(first, index, barAt)) return false;
  highest_ = window_.Highest();
  lowest_ = window_.Lowest();
  QBKDJStep(bar->close, highest_, lowest_, previous ? previous->k : 50.0, previous ? previous->d : 50.0, out);
  return true;
}

bool CQBKDJIndicator::IsUnchanged(int index, const QBKDJData& data) {
  const CQBKDJIndicatorData* stored = Record(index);
  return stored && std::fabs(stored->data.k - data.k) < kQBIndicatorTiny &&
         std::fabs(stored->data.d - data.d) < kQBIndicatorTiny;
}

void CQBKDJIndicator::MergeMinMax(double* max, double* min, int index, bool first) {
  const CQBKDJIndicatorData* record = Record(index);
  if (!record) return;
  const QBKDJData& r = record->data;
  QBMergeRange(max, min, MaxOf({r.k, r.d, r.j}), MinOf({r.k, r.d, r.j}), first);
}
