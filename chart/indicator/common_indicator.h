#pragma once
// Storage shared by the two indicator templates: the index offset, the
// records by value in index order, the price type and the bar source.
// record(i) is records_[offset + i]; begin = -offset, end = size - offset.
//
// Placing records and measuring their value range are loops over this
// vector. The records are of exactly DataClass, so its placement is called
// without a virtual dispatch; a record class that has
//   void MergeMinMax(double* max, double* min, bool first) const
// gives the indicator's value range the same way (the indicator must then
// not override MergeMinMax with another rule). Without it the indicator's
// MergeMinMax is called for each record.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "chart/indicator/bar_column.h"
#include "chart/indicator/bar_source.h"
#include "chart/indicator/chart_indicator.h"
#include "chart/indicator/placement.h"
#include "chart/indicator/price_type.h"

template <class Record, class = void>
struct QBRecordHasRange : std::false_type {};
template <class Record>
struct QBRecordHasRange<Record, std::void_t<decltype(std::declval<const Record&>().MergeMinMax(
                                    static_cast<double*>(nullptr), static_cast<double*>(nullptr), true))>>
    : std::true_type {};

// A record class may also have
//   void Place(const QBPlacement& axes, int index)
// doing what its UpdateCoordinates does with the axes read once; placing
// many records then reads the axes once.
template <class Record, class = void>
struct QBRecordHasPlace : std::false_type {};
template <class Record>
struct QBRecordHasPlace<Record, std::void_t<decltype(std::declval<Record&>().Place(
                                    std::declval<const QBPlacement&>(), 0))>> : std::true_type {};

// ... and a static
//   PlaceRun(const QBPlacement& axes, DataClass* records, size_t count, int firstIndex)
// placing count consecutive records as Place would, index firstIndex on.
template <class Record, class = void>
struct QBRecordHasPlaceRun : std::false_type {};
template <class Record>
struct QBRecordHasPlaceRun<Record, std::void_t<decltype(Record::PlaceRun(std::declval<const QBPlacement&>(),
                                                                          static_cast<Record*>(nullptr), size_t{0}, 0))>>
    : std::true_type {};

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
  bool GetMinMax(int begin, int end, double* max, double* min) override {
    this->Calculate(begin, end);
    return this->MergeRange(begin, end, max, min,
                            [this](int64_t from, int64_t to, double& high, double& low, bool& first) {
                              MergeStored(from, to, high, low, first);
                            });
  }
  void Clear() override {
    records_.clear();
    offset_ = 0;
    this->RecordsChanged();
  }
  QBAxisAlignment GetAxisAlignment() override { return ALIGN_HALF; }
  int GetCount() override { return static_cast<int>(records_.size()); }
  // The record's own rule when its class has one (see above); a class whose
  // record has none overrides this.
  void MergeMinMax(double* max, double* min, int index, bool first) override {
    if constexpr (QBRecordHasRange<DataClass>::value) {
      if (const DataClass* record = Record(index)) record->MergeMinMax(max, min, first);
    }
  }
  void UpdateCoordinates(int begin, int end) override {
    this->PlaceRecords(begin, end, [this](int from, int to) { PlaceStored(from, to); });
  }

  double GetPriceByType(const QBCandleStickData& bar) const { return QBGetPriceByType(bar, priceType_); }
  int GetPriceType() const { return priceType_; }
  IQBBarSource* GetBarSource() const { return barSource_; }
  // The data of the record at an index, or null: how an owner reads the
  // building blocks it holds.
  const Data* DataAt(int64_t index) const {
    const int64_t position = offset_ + index;
    if (position < 0 || position >= static_cast<int64_t>(records_.size())) return nullptr;
    return &records_[static_cast<size_t>(position)].data;
  }

 protected:
  DataClass* Record(int64_t index) {
    int64_t position = offset_ + index;
    if (position < 0 || position >= static_cast<int64_t>(records_.size())) return nullptr;
    return &records_[static_cast<size_t>(position)];
  }
  const QBCandleStickData* Bar(int index) const { return barSource_ ? barSource_->GetBar(index) : nullptr; }
  int BarBegin() const { return barSource_ ? barSource_->GetBarBeginIndex() : 0; }
  int BarEnd() const { return barSource_ ? barSource_->GetBarEndIndex() : 0; }

  // The values of a price type of the candles [from, to] as one array
  // (Prices: of this indicator's price type), holding at least those
  // candles that exist, valid during the calculation. Empty (values null)
  // when none of them exists, or when the bar source has gaps: compute index
  // by index then.
  QBBarColumn Column(int priceType, int64_t from, int64_t to) {
    QBBarColumn column;
    if (from < INT_MIN) from = INT_MIN;
    if (to > INT_MAX) to = INT_MAX;
    if (!barSource_ || from > to) return column;
    if (barSource_->GetBarColumn(priceType, static_cast<int>(from), static_cast<int>(to), column)) return column;
    const int64_t begin = std::max<int64_t>(from, BarBegin());
    const int64_t end = std::min<int64_t>(to + 1, BarEnd());
    std::vector<double>& copy = copies_[QBColumnOfPriceType(priceType)];
    copy.clear();
    for (int64_t i = begin; i < end; ++i) {
      const QBCandleStickData* bar = barSource_->GetBar(static_cast<int>(i));
      if (!bar) return QBBarColumn();
      copy.push_back(QBGetPriceByType(*bar, priceType));
    }
    if (copy.empty()) return column;
    column.values = copy.data();
    column.begin = static_cast<int>(begin);
    column.end = static_cast<int>(end);
    return column;
  }
  QBBarColumn Prices(int64_t from, int64_t to) { return Column(priceType_, from, to); }
  // A class whose GetData hides some stored records (answers null for them)
  // declares it in its constructor: placing and measuring then go through
  // GetData index by index.
  void HidesSomeRecords() { hidesRecords_ = true; }

  // The value range of a run stored into an empty indicator, merged while
  // its records were just made: the first GetMinMax after a calculation
  // from nothing then reads none of them again. BeginRunRange before the
  // run's first record is stored, StoreInRun for each record (it stores it),
  // EndRunRange after the change was reported.
  struct Fold {
    bool first = true;  // nothing merged
    double max = 0.0;
    double min = 0.0;
  };
  static void MergeInto(Fold& fold, const DataClass& record) {
    if constexpr (QBRecordHasRange<DataClass>::value) {
      if (fold.first) {
        record.MergeMinMax(&fold.max, &fold.min, true);
        fold.first = false;
      }
      record.MergeMinMax(&fold.max, &fold.min, false);
    }
  }
  void BeginRunRange() {
    run_ = RunRange();
    run_.on = QBRecordHasRange<DataClass>::value && !hidesRecords_ && records_.empty();
  }
  // Stores records of the run; the fold keeps every record but the newest.
  void StoreInRun(const Data* data, size_t count) {
    if (run_.on && count > 0) {
      // Merged from the data just made (the stored newest first), the
      // records then written once.
      Fold fold = run_.beforeNewest;
      if (!records_.empty()) MergeInto(fold, records_.back());
      for (size_t k = 0; k + 1 < count; ++k) MergeInto(fold, DataClass(data[k]));
      run_.beforeNewest = fold;
    }
    for (size_t k = 0; k < count; ++k) records_.emplace_back(data[k]);
  }
  void EndRunRange() {
    if (!run_.on) return;
    run_.on = false;
    run_.valid = !records_.empty();
    run_.all = run_.beforeNewest;
    if (run_.valid) MergeInto(run_.all, records_.back());
    run_.changes = this->RecordChanges();
  }
  struct RunRange {
    bool on = false;
    bool valid = false;
    uint64_t changes = 0;
    Fold all;
    Fold beforeNewest;  // while storing: every record but the newest
  };
  RunRange run_;

  // Tells the base when a calculation added records or moved the origin.
  class ShapeWatch {
   public:
    explicit ShapeWatch(CQBCommonIndicator& owner)
        : owner_(owner), begin_(owner.GetBeginIndex()), end_(owner.GetEndIndex()), offset_(owner.offset_),
          size_(owner.records_.size()) {}
    ~ShapeWatch() {
      if (owner_.records_.size() == size_ && owner_.offset_ == offset_) return;
      const int64_t begin = owner_.GetBeginIndex();
      const int64_t end = owner_.GetEndIndex();
      if (size_ == 0 || begin > begin_ || end < end_) {
        owner_.RecordsChanged();  // renumbered
        return;
      }
      owner_.RecordsChanged(begin, begin_ - 1);
      owner_.RecordsChanged(end_, end - 1);
    }
    ShapeWatch(const ShapeWatch&) = delete;
    ShapeWatch& operator=(const ShapeWatch&) = delete;

   private:
    CQBCommonIndicator& owner_;
    int64_t begin_;
    int64_t end_;
    int offset_;
    size_t size_;
  };

  int offset_ = 0;
  std::vector<DataClass> records_;
  int priceType_;
  IQBBarSource* barSource_;

 private:
  // The stored positions of the indexes [from, to]: [*p, *q).
  void Positions(int64_t from, int64_t to, size_t* p, size_t* q) const {
    const int64_t size = static_cast<int64_t>(records_.size());
    int64_t a = offset_ + from;
    int64_t b = offset_ + to + 1;
    if (a < 0) a = 0;
    if (b > size) b = size;
    if (b < a) b = a;
    *p = static_cast<size_t>(a);
    *q = static_cast<size_t>(b);
  }
  void PlaceStored(int from, int to) {
    size_t p = 0;
    size_t q = 0;
    Positions(from, to, &p, &q);
    const CQBCoordinateAxis* x = this->xAxis_;
    const CQBCoordinateAxis* y = this->yAxis_;
    if (hidesRecords_) {
      for (; p < q; ++p) {
        const int index = static_cast<int>(static_cast<int64_t>(p) - offset_);
        if (IQBChartIndicatorData* record = this->GetData(index)) record->UpdateCoordinates(x, y, index);
      }
      return;
    }
    if constexpr (QBRecordHasPlaceRun<DataClass>::value) {
      if (p < q) DataClass::PlaceRun(QBPlacement(x, y), &records_[p], q - p, static_cast<int>(static_cast<int64_t>(p) - offset_));
    } else if constexpr (QBRecordHasPlace<DataClass>::value) {
      const QBPlacement axes(x, y);
      for (; p < q; ++p) records_[p].Place(axes, static_cast<int>(static_cast<int64_t>(p) - offset_));
    } else {
      for (; p < q; ++p) {
        // Stored by value: the record is a DataClass, not a class derived from it.
        records_[p].DataClass::UpdateCoordinates(x, y, static_cast<int>(static_cast<int64_t>(p) - offset_));
      }
    }
  }
  void MergeStored(int64_t from, int64_t to, double& max, double& min, bool& first) {
    if constexpr (QBRecordHasRange<DataClass>::value) {
      if (hidesRecords_) return MergeEach(from, to, max, min, first);
      size_t p = 0;
      size_t q = 0;
      Positions(from, to, &p, &q);
      if (first && p == 0 && run_.valid && run_.changes == this->RecordChanges()) {
        // All stored records, or all but the newest: merged when they were stored.
        const Fold* fold = q == records_.size() ? &run_.all : q + 1 == records_.size() ? &run_.beforeNewest : nullptr;
        if (fold) {
          if (!fold->first) {
            max = fold->max;
            min = fold->min;
            first = false;
          }
          return;
        }
      }
      // Locals, not the caller's doubles, so that they stay in registers.
      double high = max;
      double low = min;
      if (p < q && first) {
        records_[p].MergeMinMax(&high, &low, true);
        first = false;
      }
      for (; p < q; ++p) records_[p].MergeMinMax(&high, &low, false);
      max = high;
      min = low;
    } else {
      MergeEach(from, to, max, min, first);
    }
  }
  // Only stored indexes have records.
  void MergeEach(int64_t from, int64_t to, double& max, double& min, bool& first) {
    const int64_t begin = -static_cast<int64_t>(offset_);
    const int64_t end = begin + static_cast<int64_t>(records_.size());
    this->MergeEachRecord(from > begin ? from : begin, to < end - 1 ? to : end - 1, max, min, first);
  }

  std::vector<double> copies_[kQBColumnCount];
  bool hidesRecords_ = false;
};
