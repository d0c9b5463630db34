#include "chart/indicators/commodity_channel_index_indicator.h"

#include <algorithm>

#include "chart/indicators/series_start_lookback.h"

void QBCciKernel(const double* high, const double* low, const double* close, int64_t from, int64_t to, int n,
                 double* typical, double* out) {
  for (int64_t k = std::max<int64_t>(from - n + 1, 0); k < to; ++k) typical[k] = QBCciTypicalPrice(close[k], high[k], low[k]);
  for (int64_t p = from; p < to; ++p) {
    const double mean = QBWindowMean(typical, p, n);
    double deviation = 0.0;
    for (int64_t k = p - n + 1; k <= p; ++k) deviation += std::fabs(typical[k] - mean);
    out[p] = QBCciValue(typical[p], mean, deviation / n);
  }
}

CQBCommodityChannelIndexIndicator::CQBCommodityChannelIndexIndicator(CQBFactory* factory, IQBBarSource* bars,
                                                                     CQBCoordinateAxis* xAxis,
                                                                     CQBCoordinateAxis* yAxis, int n, int priceType)
    : CQBWindowIndicator(factory, bars, xAxis, yAxis, n, priceType, nullptr),
      movingAverage_(factory, bars, nullptr, nullptr, n, priceType, nullptr, nullptr),
      deviation_(factory, bars, n, priceType, nullptr) {
  QBSourceFunction typical = [this](int k, double& v) { return GetTypicalPrice(k, v); };
  movingAverage_.SetSourceFunction(typical);
  deviation_.SetSource(typical);
}

bool CQBCommodityChannelIndexIndicator::GetTypicalPrice(int k, double& value) {
  const QBCandleStickData* bar = Bar(k);
  if (!bar) return false;
  value = QBCciTypicalPrice(bar->close, bar->high, bar->low);
  return true;
}

bool CQBCommodityChannelIndexIndicator::CalculateAt(int index, QBCommodityChannelIndexData& out) {
  const QBCandleStickData* bar = Bar(index);
  const auto* mean = static_cast<const CQBMovingAverageIndicatorData*>(movingAverage_.GetData(index));
  const auto* deviation = static_cast<const CQBAverageDeviationIndicatorData*>(deviation_.GetData(index));
  if (!bar || !mean || !deviation) return false;
  out.value = QBCciValue(QBCciTypicalPrice(bar->close, bar->high, bar->low), mean->data.value, deviation->data.value);
  return true;
}

bool CQBCommodityChannelIndexIndicator::Prepare(int begin, int end) {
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

void CQBCommodityChannelIndexIndicator::MergeMinMax(double* max, double* min, int index, bool first) {
  if (const CQBCommodityChannelIndexIndicatorData* record = Record(index)) record->MergeMinMax(max, min, first);
}
