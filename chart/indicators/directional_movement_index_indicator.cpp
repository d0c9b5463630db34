#include "chart/indicators/directional_movement_index_indicator.h"

#include <algorithm>
#include <climits>

#include "chart/indicators/extreme_of.h"
#include "chart/indicators/value_range.h"
#include "chart/indicators/series_start_lookback.h"

void QBDmiKernel(const double* high, const double* low, const double* close, int64_t from, int64_t to, int n, int m,
                 double* pdi, double* mdi, double* adx, double* adxr) {
  const int64_t first = static_cast<int64_t>(n) - 1;
  for (int64_t p = from; p < to; ++p) {
    double trueRange = 0.0;
    double plus = 0.0;
    double minus = 0.0;
    for (int64_t k = p - n + 1; k <= p; ++k) {
      const QBDirectionalMovement d = k > 0 ? QBDmiMovement(high[k], low[k], high[k - 1], low[k - 1], close[k - 1])
                                            : QBDmiMovement(high[k], low[k], 0.0, 0.0, 0.0);
      trueRange += d.trueRange;
      plus += d.plus;
      minus += d.minus;
    }
    pdi[p] = mdi[p] = adx[p] = 0.0;
    if (std::fabs(trueRange) > kQBIndicatorTiny) {
      pdi[p] = plus * 100 / trueRange;
      mdi[p] = minus * 100 / trueRange;
      double sum = 0.0;
      double dx = 0.0;
      for (int64_t q = std::max(p - m + 1, first); q < p; ++q) {
        if (QBDmiDx(pdi[q], mdi[q], dx)) sum += dx;
      }
      if (QBDmiDx(pdi[p], mdi[p], dx)) sum += dx;
      adx[p] = sum / m;
    }
    adxr[p] = p - m >= first ? (adx[p - m] + adx[p]) * 0.5 : 0.0;
  }
}

CQBDirectionalMovementIndexIndicator::CQBDirectionalMovementIndexIndicator(CQBFactory* factory, IQBBarSource* bars,
                                                                           CQBCoordinateAxis* xAxis,
                                                                           CQBCoordinateAxis* yAxis, int n, int m)
    : CQBWindowIndicator(factory, bars, xAxis, yAxis, n, PRICE_CLOSE, nullptr), m_(m) {}

bool CQBDirectionalMovementIndexIndicator::CalculateAt(int index, QBDirectionalMovementIndexData& out) {
  const int64_t first = WindowStart(index);
  if (n_ < 1 || m_ < 1 || first <= INT_MIN) return false;
  double trueRange = 0.0;
  double plus = 0.0;
  double minus = 0.0;
  for (int64_t k = first; k <= index; ++k) {
    const QBCandleStickData* bar = Bar(static_cast<int>(k));
    if (!bar) return false;
    const QBCandleStickData* before = Bar(static_cast<int>(k - 1));
    const QBDirectionalMovement d = before ? QBDmiMovement(bar->high, bar->low, before->high, before->low, before->close)
                                           : QBDmiMovement(bar->high, bar->low, 0.0, 0.0, 0.0);
    trueRange += d.trueRange;
    plus += d.plus;
    minus += d.minus;
  }
  out.pdi = out.mdi = out.adx = 0.0;
  if (std::fabs(trueRange) > kQBIndicatorTiny) {
    out.pdi = plus * 100 / trueRange;
    out.mdi = minus * 100 / trueRange;
    // DX of the stored records among the m - 1 indexes before.
    double sum = 0.0;
    double dx = 0.0;
    const int64_t from = std::max<int64_t>(static_cast<int64_t>(index) - m_ + 1, GetBeginIndex());
    const int64_t to = std::min<int64_t>(static_cast<int64_t>(index) - 1, static_cast<int64_t>(GetEndIndex()) - 1);
    for (int64_t q = from; q <= to; ++q) {
      const QBDirectionalMovementIndexData& r = Record(q)->data;
      if (QBDmiDx(r.pdi, r.mdi, dx)) sum += dx;
    }
    if (QBDmiDx(out.pdi, out.mdi, dx)) sum += dx;
    out.adx = sum / m_;
  }
  CQBDirectionalMovementIndexIndicatorData* later = Record(static_cast<int64_t>(index) + m_);
  if (later && std::fabs(out.adx) > kQBIndicatorTiny) {
    later->data.adxr = (later->data.adx + out.adx) * 0.5;
    RecordsChanged();
  }
  const CQBDirectionalMovementIndexIndicatorData* earlier = Record(static_cast<int64_t>(index) - m_);
  out.adxr = earlier ? (earlier->data.adx + out.adx) * 0.5 : 0.0;
  return true;
}

int CQBDirectionalMovementIndexIndicator::GetLookback(int index) {
  return QBSeriesStartLookback(GetBarSource(), index, QBDmiLookback(n_, m_));
}

void CQBDirectionalMovementIndexIndicator::MergeMinMax(double* max, double* min, int index, bool first) {
  const CQBDirectionalMovementIndexIndicatorData* record = Record(index);
  if (!record) return;
  const QBDirectionalMovementIndexData& r = record->data;
  QBMergeRange(max, min, MaxOf({r.pdi, r.mdi, r.adx, r.adxr}), MinOf({r.pdi, r.mdi, r.adx, r.adxr}), first);
}
