#pragma once
// Shared part of the window indicators and their building blocks: the window
// length n and the input source. The window of index i is the n indexes
// i - n + 1 .. i, visited in ascending order. Lengths below 1 give no records.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "chart/indicator/common_increment_indicator.h"
#include "chart/indicators/source_function.h"

template <class DataClass, class Data>
class CQBWindowIndicator : public CQBCommonIncrementIndicator<DataClass, Data> {
  using Base = CQBCommonIncrementIndicator<DataClass, Data>;

 public:
  CQBWindowIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                     CQBCoordinateAxis* yAxis, int n, int priceType, QBSourceFunction source)
      : Base(factory, bars, xAxis, yAxis, priceType), n_(n), sourceFunction_(std::move(source)) {}

  int GetLength() const { return n_; }
  // A window below one index never computes: skip the whole range.
  int GetLookback(int index) override { return n_ < 1 ? INT_MAX : 0; }

 protected:
  // The bar value of the price type at k; false without a bar.
  bool BarValue(int64_t k, double& value) {
    if (k < INT_MIN || k > INT_MAX) return false;
    const QBCandleStickData* bar = this->Bar(static_cast<int>(k));
    if (!bar) return false;
    value = this->GetPriceByType(*bar);
    return true;
  }
  // The source function's answer when it is set, else the bar value.
  bool SourceOrBarValue(int64_t k, double& value) {
    if (!sourceFunction_) return BarValue(k, value);
    if (k < INT_MIN || k > INT_MAX) return false;
    return sourceFunction_(static_cast<int>(k), value);
  }
  int64_t WindowStart(int index) const { return static_cast<int64_t>(index) - n_ + 1; }
  // Where a window that skips missing inputs needs to start: inputs come from
  // bars, and none lies before the first candle, so only the index just
  // before it is read (the read that may ask the host for older history).
  int64_t ReadableWindowStart(int index) {
    return std::max(WindowStart(index), static_cast<int64_t>(this->BarBegin()) - 1);
  }

  int n_;
  QBSourceFunction sourceFunction_;
};
