/*
 * Measures how far the typical price strays from its mean, scaled by the mean absolute deviation.
 * The indicator binds its own typical price, one bar at a time and as a run, as the source of a
 * moving average and a deviation block. Prepare calculates both blocks, which call back into
 * GetTypicalPrice or TypicalPriceRun, and the Calculate methods then combine their records with
 * the typical price of the current bar.
 */
#include "chart/indicators/commodity_channel_index_indicator.h"

#include "chart/indicators/run_columns.h"
#include "chart/indicators/series_start_lookback.h"

void QBCciKernel(const double* high, const double* low, const double* close, int64_t count, int n,
                 QBCommodityChannelIndexData* out) {
  auto typical = [&](int64_t k) { return QBCciTypicalPrice(close[k], high[k], low[k]); };
  for (int64_t r = 0; r < count; ++r) {
    double sum = 0.0;
    // Two passes are needed, because the deviations can be summed only once the mean of the full
    // window is known.
    for (int64_t k = r - n + 1; k <= r; ++k) sum += typical(k);
    const double mean = sum / n;
    double deviation = 0.0;
    for (int64_t k = r - n + 1; k <= r; ++k) deviation += std::fabs(typical(k) - mean);
    // Typical prices 10, 11, 15 with n = 3: mean 12, deviation (2 + 1 + 3) / 3 = 2, value (15 -
    // 12) / (2 * 0.015) = 100.
    out[r].value = QBCciValue(typical(r), mean, deviation / n);
  }
}

CQBCommodityChannelIndexIndicator::CQBCommodityChannelIndexIndicator(CQBFactory* factory, IQBBarSource* bars,
                                                                     CQBCoordinateAxis* xAxis,
                                                                     CQBCoordinateAxis* yAxis, int n, int priceType)
    : CQBWindowIndicator(factory, bars, xAxis, yAxis, n, priceType, nullptr),
      movingAverage_(factory, bars, nullptr, nullptr, n, priceType, nullptr, nullptr),
      deviation_(factory, bars, n, priceType, nullptr) {
  // Both blocks must share one source, or the mean and the deviation would describe different
  // prices. The lambdas capture this, so they are tied to the address of this object.
  QBSourceFunction typical = [this](int k, double& v) { return GetTypicalPrice(k, v); };
  movingAverage_.SetSourceFunction(typical);
  deviation_.SetSource(typical);
  // The run form has to give the same values as the single form, as either may feed the blocks.
  QBSourceRunFunction run = [this](int first, int count, double* values, uint8_t* has) {
    TypicalPriceRun(first, count, values, has);
  };
  movingAverage_.SetSourceRun(run);
  deviation_.SetSourceRun(run);
}

bool CQBCommodityChannelIndexIndicator::GetTypicalPrice(int k, double& value) {
  const QBCandleStickData* bar = Bar(k);
  // Without a bar, value is left untouched and the caller must go by the result.
  if (!bar) return false;
  value = QBCciTypicalPrice(bar->close, bar->high, bar->low);
  return true;
}

void CQBCommodityChannelIndexIndicator::TypicalPriceRun(int first, int count, double* values, uint8_t* has) {
  const int64_t last = static_cast<int64_t>(first) + count - 1;
  const QBBarColumn high = Column(PRICE_HIGH, first, last);
  const QBBarColumn low = Column(PRICE_LOW, first, last);
  const QBBarColumn close = Column(PRICE_CLOSE, first, last);
  for (int64_t k = first; k <= last; ++k) {
    const size_t at = static_cast<size_t>(k - first);
    // Coverage is tested bar by bar, so a column that spans only part of the range still serves
    // that part; the other bars go through GetTypicalPrice, which also decides whether they have a
    // value at all.
    if (!QBCovers(high, k, k) || !QBCovers(low, k, k) || !QBCovers(close, k, k)) {
      has[at] = GetTypicalPrice(static_cast<int>(k), values[at]) ? 1 : 0;
      continue;
    }
    values[at] = QBCciTypicalPrice(close.At(k), high.At(k), low.At(k));
    has[at] = 1;
  }
}

bool CQBCommodityChannelIndexIndicator::CalculateAt(int index, QBCommodityChannelIndexData& out) {
  const QBCandleStickData* bar = Bar(index);
  const auto* mean = static_cast<const CQBMovingAverageIndicatorData*>(movingAverage_.GetData(index));
  const auto* deviation = static_cast<const CQBAverageDeviationIndicatorData*>(deviation_.GetData(index));
  if (!bar || !mean || !deviation) return false;
  // The current typical price is computed afresh from the bar, by the same formula the blocks were
  // fed with.
  out.value = QBCciValue(QBCciTypicalPrice(bar->close, bar->high, bar->low), mean->data.value, deviation->data.value);
  return true;
}

int CQBCommodityChannelIndexIndicator::CalculateRun(int first, int count, QBCommodityChannelIndexData* out) {
  const int64_t last = static_cast<int64_t>(first) + count - 1;
  const QBBarColumn high = Column(PRICE_HIGH, first, last);
  const QBBarColumn low = Column(PRICE_LOW, first, last);
  const QBBarColumn close = Column(PRICE_CLOSE, first, last);
  // Here the three columns must span the whole run, as there is no fallback for single bars inside
  // the loop; otherwise the base class handles the run.
  if (!QBCovers(high, first, last) || !QBCovers(low, first, last) || !QBCovers(close, first, last)) {
    return CQBWindowIndicator::CalculateRun(first, count, out);
  }
  for (int k = 0; k < count; ++k) {
    const int64_t i = static_cast<int64_t>(first) + k;
    const QBMovingAverageData* mean = movingAverage_.DataAt(i);
    const QBAverageDeviationData* deviation = deviation_.DataAt(i);
    // Stops at the first gap and reports how many records before it were filled.
    if (!mean || !deviation) return k;
    out[k].value = QBCciValue(QBCciTypicalPrice(close.At(i), high.At(i), low.At(i)), mean->value, deviation->value);
  }
  return count;
}

bool CQBCommodityChannelIndexIndicator::Prepare(int begin, int end) {
  // The blocks come before any record of this indicator, which reads their results by index.
  movingAverage_.Calculate(begin, end);
  deviation_.Calculate(begin, end);
  return movingAverage_.GetCount() > 0 && deviation_.GetCount() > 0;
}

int CQBCommodityChannelIndexIndicator::GetLookback(int index) {
  return QBSeriesStartLookback(GetBarSource(), index, QBCciLookback(n_));
}

void CQBCommodityChannelIndexIndicator::Clear() {
  movingAverage_.Clear();
  deviation_.Clear();
  CQBWindowIndicator::Clear();
}
