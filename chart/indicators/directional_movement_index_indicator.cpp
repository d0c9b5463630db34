/*
 * Calculates the four DMI lines along two routes: QBDmiKernel works out a whole run from price
 * columns, while CalculateAt handles one index from bars and stored records. In both, window sums
 * give +DI and -DI, these give DX, and ADX and ADXR build on DX of earlier indexes. CalculateRun
 * takes the kernel when the columns cover its reach and the base class's run otherwise. Prepare
 * comes first, dropping stored records that a changed series start has made stale.
 */
#include "chart/indicators/directional_movement_index_indicator.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "chart/indicators/run_columns.h"
#include "chart/indicators/series_start_lookback.h"

void QBDmiKernel(const double* high, const double* low, const double* close, int64_t count, int n, int m,
                 int64_t available, QBDirectionalMovementIndexData* out) {
  if (count < 1) return;
  // Positions are counted from the run's first index; the series' first
  // whole window ends at firstWhole.
  const int64_t firstWhole = static_cast<int64_t>(n) - 1 - available;
  // ADXR at row 0 reads ADX at -m, whose oldest DX lies at 1 - 2m. With n = 14, m = 6 and 20
  // entries before the run, that would be -11, but firstWhole is -7, so the lines start at -7.
  const int64_t from = std::max<int64_t>(1 - 2 * static_cast<int64_t>(m), firstWhole);
  const size_t size = static_cast<size_t>(count - from);
  std::vector<double> pdi(size), mdi(size), sumTR(size), adx(size);
  std::vector<uint8_t> counts(size);
  std::vector<double> dx(size);
  for (int64_t q = from; q < count; ++q) {
    const size_t at = static_cast<size_t>(q - from);
    double trueRange = 0.0;
    double plus = 0.0;
    double minus = 0.0;
    for (int64_t k = q - n + 1; k <= q; ++k) {
      // Position -available is the series' first bar, and reading k - 1 there would leave the
      // arrays. Zeros stand in: a first bar with high 10 and low 9 adds 10 to the true range and
      // 10 to plus.
      const QBDirectionalMovement d = k > -available ? QBDmiMovement(high[k], low[k], high[k - 1], low[k - 1], close[k - 1])
                                                     : QBDmiMovement(high[k], low[k], 0.0, 0.0, 0.0);
      trueRange += d.trueRange;
      plus += d.plus;
      minus += d.minus;
    }
    sumTR[at] = trueRange;
    pdi[at] = mdi[at] = 0.0;
    if (std::fabs(trueRange) > kQBIndicatorTiny) {
      pdi[at] = plus * 100 / trueRange;
      mdi[at] = minus * 100 / trueRange;
    }
    // The flag separates a missing DX from a DX that is really 0.
    counts[at] = QBDmiDx(pdi[at], mdi[at], dx[at]) ? 1 : 0;
  }
  auto adxAt = [&](int64_t q) {
    const size_t at = static_cast<size_t>(q - from);
    // A window without true range has ADX 0, whatever DX the indexes before it had.
    if (!(std::fabs(sumTR[at]) > kQBIndicatorTiny)) return 0.0;
    double sum = 0.0;
    for (int64_t t = std::max<int64_t>(q - m + 1, firstWhole); t < q; ++t) {
      if (counts[static_cast<size_t>(t - from)]) sum += dx[static_cast<size_t>(t - from)];
    }
    if (counts[at]) sum += dx[at];
    // The divisor stays m even when fewer DX exist: at the first whole window a single DX of 60
    // with m = 6 gives 10.
    return sum / m;
  };
  // The rows below read ADX no further back than -m, so older slots are left at 0.
  for (int64_t q = std::max<int64_t>(-static_cast<int64_t>(m), from); q < count; ++q) {
    adx[static_cast<size_t>(q - from)] = adxAt(q);
  }
  for (int64_t r = 0; r < count; ++r) {
    const size_t at = static_cast<size_t>(r - from);
    out[r].pdi = pdi[at];
    out[r].mdi = mdi[at];
    out[r].adx = adx[at];
    out[r].adxr = r - m >= firstWhole ? (adx[static_cast<size_t>(r - m - from)] + adx[at]) * 0.5 : 0.0;
  }
}

CQBDirectionalMovementIndexIndicator::CQBDirectionalMovementIndexIndicator(CQBFactory* factory, IQBBarSource* bars,
                                                                           CQBCoordinateAxis* xAxis,
                                                                           CQBCoordinateAxis* yAxis, int n, int m)
    : CQBWindowIndicator(factory, bars, xAxis, yAxis, n, PRICE_CLOSE, nullptr), m_(m) {}

bool CQBDirectionalMovementIndexIndicator::WindowLines(int64_t i, double& pdi, double& mdi, double& sumTR) {
  const int64_t first = i - n_ + 1;
  // The loop also casts k - 1 to int, so first itself must lie above INT_MIN.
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
  // DX depends on pdi and mdi alone, so a stored record spares summing its window again.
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
  // With bars from 0, n = 14, m = 6 and i = 15, the start is 13 rather than 10, and the loop adds
  // the DX of 13 and 14.
  const int64_t from = std::max<int64_t>(i - m_ + 1, static_cast<int64_t>(BarBegin()) + n_ - 1);
  for (int64_t q = from; q < i; ++q) {
    if (DxAt(q, dx)) sum += dx;
  }
  // The DX of i comes from the arguments because its record may not be stored yet.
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
  // If the record m indexes later already exists, its ADXR is rewritten with this ADX as the
  // earlier half. An ADX of practically 0 leaves it alone. RecordsChanged follows because a stored
  // record other than the one being calculated was altered.
  CQBDirectionalMovementIndexIndicatorData* later = Record(static_cast<int64_t>(index) + m_);
  if (later && std::fabs(out.adx) > kQBIndicatorTiny) {
    later->data.adxr = (later->data.adx + out.adx) * 0.5;
    RecordsChanged();
  }
  double earlier = 0.0;
  out.adxr = AdxAt(static_cast<int64_t>(index) - m_, earlier) ? (earlier + out.adx) * 0.5 : 0.0;
  return true;
}

int CQBDirectionalMovementIndexIndicator::CalculateRun(int first, int count, QBDirectionalMovementIndexData* out) {
  const int64_t barBegin = BarBegin();
  // The kernel needs whole windows: with n = 14 and bars from 0, a run starting at 12 yields no
  // rows, and one starting at 13 is accepted.
  if (n_ < 1 || m_ < 1 || first - barBegin < static_cast<int64_t>(n_) - 1) return 0;
  const int64_t last = static_cast<int64_t>(first) + count - 1;
  // As far back as the windows of ADXR's earliest DX read.
  const int64_t from = std::max<int64_t>(first + 1 - 2 * static_cast<int64_t>(m_) - n_, barBegin);
  // For first = 100, n = 14 and m = 6 the columns start at 75: the oldest DX is at 89, its window
  // opens at 76, and the movement there compares with bar 75.
  const QBBarColumn high = Column(PRICE_HIGH, from, last);
  const QBBarColumn low = Column(PRICE_LOW, from, last);
  const QBBarColumn close = Column(PRICE_CLOSE, from, last);
  if (!QBCovers(high, from, last) || !QBCovers(low, from, last) || !QBCovers(close, from, last)) {
    return CQBWindowIndicator::CalculateRun(first, count, out);
  }
  // The pointers are set to the run's first index, so the kernel reaches earlier bars through
  // negative positions.
  QBDmiKernel(high.From(first), low.From(first), close.From(first), count, n_, m_, first - barBegin, out);
  return count;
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
