/*
 * Supplies an in-memory candle source, two indicators and a few checks from which axis and
 * indicator tests can be built. TestBars answers lookups by signed index, and both indicators turn
 * its bars into TestValue records held in TestValueData. One computes each index from its own bar
 * alone, the other adds each close to the previous record, so both kinds of recalculation can be
 * observed. The indicators log the indices they are asked for and expose public switches, which a
 * test sets before it triggers a calculation.
 */
#pragma once
// Candles and small indicators of each template for the axis and framework
// suites.

#include <cstdint>
#include <deque>
#include <vector>

#include "chart/axis/coordinate_axis.h"
#include "chart/indicator/bar_source.h"
#include "chart/indicator/common_accumulation_indicator.h"
#include "chart/indicator/common_increment_indicator.h"
#include "chart/indicator/placement.h"

namespace qbtest {

// Contiguous candles [begin, begin + size) with the given closes.
class TestBars : public IQBBarSource {
 public:
  const QBCandleStickData* GetBar(int index) override {
    // The offset is taken in 64 bits, so an extreme index such as INT32_MIN with begin_ 1 gives a
    // negative offset instead of overflowing, and the answer is null.
    const int64_t at = static_cast<int64_t>(index) - begin_;
    if (at < 0 || at >= static_cast<int64_t>(bars_.size())) return nullptr;
    return &bars_[static_cast<size_t>(at)];
  }
  int GetBarBeginIndex() override { return begin_; }
  int GetBarEndIndex() override { return begin_ + static_cast<int>(bars_.size()); }

  void Append(double close) { bars_.push_back(Bar(close)); }
  // Growing the front moves begin_ down by one, so existing candles keep their indices: with
  // begin_ 5, the new candle becomes index 4 and the old first one stays 5.
  void Prepend(double close) {
    bars_.push_front(Bar(close));
    --begin_;
  }
  // Candles first, first + 1, ... with closes first, first + 1, ...
  void FillCount(int first, int count) {
    begin_ = first;
    bars_.clear();
    for (int i = 0; i < count; ++i) Append(first + i);
  }
  QBCandleStickData& At(int index) { return bars_[static_cast<size_t>(index - begin_)]; }

  static QBCandleStickData Bar(double close) {
    QBCandleStickData bar = QBCandleStickData();
    bar.open = close - 1;
    bar.high = close + 2;
    bar.low = close - 2;
    bar.close = close;
    bar.volume = 1000;
    return bar;
  }

 private:
  int begin_ = 0;
  // A deque grows at either end without moving its elements, so pointers handed out by GetBar
  // survive Append and Prepend, though not FillCount.
  std::deque<QBCandleStickData> bars_;
};

struct TestValue {
  double value;
  int32_t x;
  int32_t y;
};

class TestValueData : public CQBCommonIncrementIndicatorData<TestValue> {
 public:
  using CQBCommonIncrementIndicatorData<TestValue>::CQBCommonIncrementIndicatorData;
  void SetData(const TestValue& computed) override { data.value = computed.value; }
  void UpdateCoordinates(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis, int index) override {
    int x = 0;
    // An index that can't be placed on the X axis leaves both old coordinates untouched.
    if (!QBPlaceX(xAxis, index, &x)) return;
    data.x = x;
    data.y = QBPlaceY(yAxis, data.value);
  }
};

// Seeds both bounds when first is set, whatever they held, then only widens them: 5, 3 and 8 end
// as min 3 and max 8.
inline void MergeValue(double v, double* max, double* min, bool first) {
  if (first) {
    *max = *min = v;
    return;
  }
  if (v > *max) *max = v;
  if (v < *min) *min = v;
}

// Window indicator: the bar value of the index itself (look-back 0).
class TestWindowIndicator : public CQBCommonIncrementIndicator<TestValueData, TestValue> {
 public:
  TestWindowIndicator(IQBBarSource* bars, CQBCoordinateAxis* x, CQBCoordinateAxis* y, int priceType = PRICE_CLOSE)
      : CQBCommonIncrementIndicator(nullptr, bars, x, y, priceType) {}

  bool CalculateAt(int index, TestValue& out) override {
    // Logged before the checks, so failed attempts appear in calls as well.
    calls.push_back(index);
    const QBCandleStickData* bar = Bar(index);
    if (!bar || index == failAt) return false;
    out.value = GetPriceByType(*bar);
    return true;
  }
  bool Prepare(int, int) override { return prepared; }
  QBAxisAlignment GetAxisAlignment() override { return alignment; }
  void MergeMinMax(double* max, double* min, int index, bool first) override {
    MergeValue(Record(index)->data.value, max, min, first);
  }
  double ValueAt(int index) { return static_cast<const TestValue*>(GetData(index)->GetPublicData())->value; }

  std::vector<int> calls;
  int failAt = INT32_MIN;
  bool prepared = true;
  QBAxisAlignment alignment = ALIGN_HALF;
};

// Recursive indicator: running sum of the closes.
class TestRunningSumIndicator : public CQBCommonAccumulationIndicator<TestValueData, TestValue> {
 public:
  explicit TestRunningSumIndicator(IQBBarSource* bars, CQBCoordinateAxis* x = nullptr,
                                   CQBCoordinateAxis* y = nullptr)
      : CQBCommonAccumulationIndicator(nullptr, bars, x, y, PRICE_CLOSE) {}

  bool CalculateAt(int index, const TestValue* previous, TestValue& out) override {
    calls.push_back(index);
    if (index == failAt) return false;
    // Without a previous record the sum starts at 0: closes 1, 2, 3 give 1, 3, 6.
    out.value = (previous ? previous->value : 0.0) + GetPriceByType(*Bar(index));
    return true;
  }
  void MergeMinMax(double* max, double* min, int index, bool first) override {
    MergeValue(Record(index)->data.value, max, min, first);
  }
  double ValueAt(int index) { return static_cast<const TestValue*>(GetData(index)->GetPublicData())->value; }

  std::vector<int> calls;
  int failAt = INT32_MIN;
};

// Grid invariants that hold after every rebuild.
inline bool GridHolds(const CQBCoordinateAxis& axis) {
  const int n = axis.Size();
  if (n < 1) return false;
  const int b = axis.GetBarSize();
  const QBCoordinate* first = axis.CoordinateAt(0);
  const QBCoordinate* last = axis.CoordinateAt(n - 1);
  // With length 300 and bar size 30, the first pixel must lie in -29..0 and the last in 271..300.
  if (!(first->pixel > -b && first->pixel <= 0)) return false;
  if (!(static_cast<int64_t>(last->pixel) > static_cast<int64_t>(axis.GetLength()) - b &&
        last->pixel <= axis.GetLength()))
    return false;
  for (int i = 1; i < n; ++i) {
    const QBCoordinate* a = axis.CoordinateAt(i - 1);
    const QBCoordinate* c = axis.CoordinateAt(i);
    if (c->pixel - a->pixel != b || c->index - a->index != 1) return false;
  }
  return true;
}

}  // namespace qbtest
