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

bool CQBDirectionalMovementIndexIndicator::WindowLines(int64_t i, double& pdi, double& mdi, double& sumTR) {
  const int64_t first = i - n_ + 1;
  if (first <= INT_MIN || i > INT_MAX) return false;
  double plus = 0.0;
  double minus = 0.0;
  sumTR = 0.0;
  for (int64_t k = first; k <= i; ++k) {
    const QBCandleStickData* bar = Bar(static_cast<int>(k));
    if (!bar) return false;
    const QBCandleStickData* before = Bar(static_cast<int>(k - 1));
    const QBDirectionalMovement d = before ? QBDmiMovement(bar->high, bar->low, before->high, before->low, before->close)
                                           : QBDmiMovement(bar->high, bar->low, 0.0, 0.0, 0.0);
    sumTR += d.trueRange;
    plus += d.plus;
    minus += d.minus;
  }
  pdi = mdi = 0.0;
  if (std::fabs(sumTR) > kQBIndicatorTiny) {
    pdi = plus * 100 / sumTR;
    mdi = minus * 100 / sumTR;
  }
  return true;
}

bool CQBDirectionalMovementIndexIndicator::DxAt(int64_t q, double& dx) {
  if (const CQBDirectionalMovementIndexIndicatorData* stored = Record(q)) {
    return QBDmiDx(stored->data.pdi, stored->data.mdi, dx);
  }
  // Before the first full window there is no record.
  if (q < static_cast<int64_t>(BarBegin()) + n_ - 1) return false;
  double pdi = 0.0;
  double mdi = 0.0;
  double sumTR = 0.0;
  return WindowLines(q, pdi, mdi, sumTR) && QBDmiDx(pdi, mdi, dx);
}

double CQBDirectionalMovementIndexIndicator::Adx(int64_t i, double pdi, double mdi, double sumTR) {
  if (!(std::fabs(sumTR) > kQBIndicatorTiny)) return 0.0;
  double sum = 0.0;
  double dx = 0.0;
  const int64_t from = std::max<int64_t>(i - m_ + 1, static_cast<int64_t>(BarBegin()) + n_ - 1);
  for (int64_t q = from; q < i; ++q) {
    if (DxAt(q, dx)) sum += dx;
  }
  if (QBDmiDx(pdi, mdi, dx)) sum += dx;
  return sum / m_;
}

bool CQBDirectionalMovementIndexIndicator::AdxAt(int64_t q, double& adx) {
  if (const CQBDirectionalMovementIndexIndicatorData* stored = Record(q)) {
    adx = stored->data.adx;
    return true;
  }
  if (q < static_cast<int64_t>(BarBegin()) + n_ - 1) return false;
  double pdi = 0.0;
  double mdi = 0.0;
  double sumTR = 0.0;
  if (!WindowLines(q, pdi, mdi, sumTR)) return false;
  adx = Adx(q, pdi, mdi, sumTR);
  return true;
}

bool CQBDirectionalMovementIndexIndicator::CalculateAt(int index, QBDirectionalMovementIndexData& out) {
  double sumTR = 0.0;
  if (n_ < 1 || m_ < 1 || !WindowLines(index, out.pdi, out.mdi, sumTR)) return false;
  out.adx = Adx(index, out.pdi, out.mdi, sumTR);
  CQBDirectionalMovementIndexIndicatorData* later = Record(static_cast<int64_t>(index) + m_);
  if (later && std::fabs(out.adx) > kQBIndicatorTiny) {
    later->data.adxr = (later->data.adx + out.adx) * 0.5;
    RecordsChanged();
  }
  double earlier = 0.0;
  out.adxr = AdxAt(static_cast<int64_t>(index) - m_, earlier) ? (earlier + out.adx) * 0.5 : 0.0;
  return true;
}

bool CQBDirectionalMovementIndexIndicator::Prepare(int, int) {
  // ADXR reaches 2m - 1 records back from the first full window.
  const int64_t span = static_cast<int64_t>(n_) + 2 * static_cast<int64_t>(m_);
  if (start_.DropStale(records_, offset_, BarBegin(), span)) RecordsChanged();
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
