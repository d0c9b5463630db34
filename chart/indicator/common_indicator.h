#pragma once
// Storage shared by the two indicator templates: the index offset, the
// records by value in index order, the price type and the bar source.
// record(i) is records_[offset + i]; begin = -offset, end = size - offset.

#include <cstdint>
#include <vector>

#include "chart/indicator/bar_source.h"
#include "chart/indicator/chart_indicator.h"
#include "chart/indicator/price_type.h"

template <class DataClass, class Data>
class CQBCommonIndicator : public IQBChartIndicator {
 public:
  // factory: owner; bars: that factory's candlestick.
  CQBCommonIndicator(CQBFactory* factory, IQBBarSource* bars, CQBCoordinateAxis* xAxis,
                     CQBCoordinateAxis* yAxis, int priceType)
      : IQBChartIndicator(factory, xAxis, yAxis), priceType_(priceType), barSource_(bars) {
    ReportsRecordChanges();  // Clear and both templates' Calculate do
  }
  // Records go before the base takes the indicator off its axes.
  ~CQBCommonIndicator() override { records_.clear(); }

  IQBChartIndicatorData* GetData(int index) override { return Record(index); }
  int GetBeginIndex() override { return -offset_; }
  int GetEndIndex() override { return static_cast<int>(records_.size()) - offset_; }
  void Clear() override {
    records_.clear();
    offset_ = 0;
    this->RecordsChanged();
  }
  QBAxisAlignment GetAxisAlignment() override { return ALIGN_HALF; }
  int GetCount() override { return static_cast<int>(records_.size()); }

  double GetPriceByType(const QBCandleStickData& bar) const { return QBGetPriceByType(bar, priceType_); }
  int GetPriceType() const { return priceType_; }
  IQBBarSource* GetBarSource() const { return barSource_; }

 protected:
  DataClass* Record(int64_t index) {
    int64_t position = offset_ + index;
    if (position < 0 || position >= static_cast<int64_t>(records_.size())) return nullptr;
    return &records_[static_cast<size_t>(position)];
  }
  const QBCandleStickData* Bar(int index) const { return barSource_ ? barSource_->GetBar(index) : nullptr; }
  int BarBegin() const { return barSource_ ? barSource_->GetBarBeginIndex() : 0; }
  int BarEnd() const { return barSource_ ? barSource_->GetBarEndIndex() : 0; }

  // Tells the base when a calculation added records or moved the origin.
  class ShapeWatch {
   public:
    explicit ShapeWatch(CQBCommonIndicator& owner)
        : owner_(owner), size_(owner.records_.size()), offset_(owner.offset_) {}
    ~ShapeWatch() {
      if (owner_.records_.size() != size_ || owner_.offset_ != offset_) owner_.RecordsChanged();
    }
    ShapeWatch(const ShapeWatch&) = delete;
    ShapeWatch& operator=(const ShapeWatch&) = delete;

   private:
    CQBCommonIndicator& owner_;
    size_t size_;
    int offset_;
  };

  int offset_ = 0;
  std::vector<DataClass> records_;
  int priceType_;
  IQBBarSource* barSource_;
};
