#pragma once
// IQBChartIndicator: every series drawn on a chart (the candlestick and each
// technical indicator). It holds one record per index for a contiguous run
// [GetBeginIndex(), GetEndIndex()), computes records for the index range an
// X axis shows, reports their value range to its Y axis and places them on
// both axes as pixels.
//
// Ownership: the owner factory lists and deletes indicators; axes list them
// without owning them. An indicator and every axis it names or that lists it
// know each other: the destructor takes the indicator off all of them (Y
// axis, then X axis, then the rest), and deleting an axis makes every such
// indicator forget it (DetachAxis), so neither side is left pointing at
// freed memory. Host thread only.
//
// The virtual functions are declared in slot order; keep it.

#include <cstdint>
#include <vector>

#include "chart/axis/axis_alignment.h"
#include "chart/indicator/chart_indicator_data.h"

class CQBCoordinateAxis;
class CQBFactory;

// The geometry number of an axis (see CQBCoordinateAxis::GetGeometry).
uint64_t QBAxisGeometry(const CQBCoordinateAxis* axis);

class IQBChartIndicator {
 public:
  IQBChartIndicator(CQBFactory* owner, CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis);
  IQBChartIndicator(const IQBChartIndicator&) = delete;
  IQBChartIndicator& operator=(const IQBChartIndicator&) = delete;

  virtual ~IQBChartIndicator();                                          // 0
  // Stores both axes; the axes it had before are not told (they keep
  // listing it until it is removed from them or deleted). Overrides call
  // this one to store the axes.
  virtual void SetAxis(CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis);  // 1
  // Calculate, then UpdateCoordinates.
  virtual void Update(int begin, int end);                               // 2
  virtual IQBChartIndicatorData* GetData(int index) = 0;                 // 3
  virtual int GetBeginIndex() = 0;                                       // 4
  virtual int GetEndIndex() = 0;                                         // 5: one past the last
  // Value range of the records in [begin, end], after Calculate(begin, end);
  // false (max and min untouched) when none of them has a record.
  virtual bool GetMinMax(int begin, int end, double* max, double* min);  // 6
  virtual void Clear() = 0;                                              // 7: no records, offset 0
  virtual CQBCoordinateAxis* GetXAxis();                                 // 8
  virtual CQBCoordinateAxis* GetYAxis();                                 // 9
  // Forgets the axis wherever it is the X or the Y axis.
  virtual void DetachAxis(CQBCoordinateAxis* axis);                      // 10
  virtual QBAxisAlignment GetAxisAlignment() = 0;                        // 11
  virtual int GetCount();                                                // 12: base 0
  virtual void Calculate(int begin, int end) = 0;                        // 13
  // A value another indicator may take as its input; base none.
  virtual bool GetSourceValue(int index, double& value);                 // 14
  // Another indicator of the factory is about to be deleted; base nothing.
  virtual void OnIndicatorRemoved(IQBChartIndicator* indicator);         // 15
  // Places the records of [begin, end] on the two axes.
  virtual void UpdateCoordinates(int begin, int end);                    // 16
  // first: max and min become the record's extremes; else widened by them.
  virtual void MergeMinMax(double* max, double* min, int index, bool first) = 0;  // 17

  CQBFactory* GetOwnerFactory() const { return owner_; }

 protected:
  // A class that reports every change of its stored records declares it
  // here, in its constructor: then placing records that did not change on
  // axes of the same geometry, and the value range of records that did not
  // change, are not worked out again.
  void ReportsRecordChanges() { reportsChanges_ = true; }
  // Any record may have changed, appeared, gone or moved to another index.
  void RecordsChanged();
  // The records of the indexes [from, to] changed, appeared or went; the
  // others kept their index and values. A class that writes stored records
  // itself (outside the templates) reports them here.
  void RecordsChanged(int64_t from, int64_t to);
  // Counts the reports above: what a class worked out from its records holds
  // while the count stays.
  uint64_t RecordChanges() const { return changes_; }

  // The placement protocol of UpdateCoordinates: place(from, to) places the
  // records of [from, to] that exist; it is called for all of [begin, end],
  // or, when the same records were placed on the same axes of the same
  // geometry before, only for the records changed since.
  template <class Place>
  void PlaceRecords(int begin, int end, Place place);
  // The value range protocol of GetMinMax (after Calculate):
  // merge(int64_t from, int64_t to, double& max, double& min, bool& first)
  // merges the records of [from, to] that exist, in index order (first: none
  // merged yet; the first record is merged with first set, then again
  // without). The part before the newest record is merged once and kept
  // while none of its records changes.
  template <class Merge>
  bool MergeRange(int begin, int end, double* max, double* min, Merge merge);
  // Every index of [from, to] by GetData and MergeMinMax.
  void MergeEachRecord(int64_t from, int64_t to, double& max, double& min, bool& first);

  CQBCoordinateAxis* xAxis_;
  CQBCoordinateAxis* yAxis_;
  CQBFactory* owner_;

 private:
  friend class CQBCoordinateAxis;
  static constexpr int64_t kNone = INT64_MAX;
  // The last placement and the records changed since.
  struct Placement {
    bool valid = false;
    const CQBCoordinateAxis* x = nullptr;
    const CQBCoordinateAxis* y = nullptr;
    uint64_t xGeometry = 0;
    uint64_t yGeometry = 0;
    int begin = 0;
    int end = 0;
    int64_t changedFrom = kNone;
    int64_t changedTo = -kNone;
  };
  // The last value range asked for: the records of [begin, stable) merged
  // (first: none of them exists), valid while none of them changes.
  struct Range {
    bool valid = false;
    int begin = 0;
    int end = 0;
    int64_t stable = 0;
    bool first = true;
    double max = 0.0;
    double min = 0.0;
  };
  bool SamePlacement(const Placement& now) const;

  bool reportsChanges_ = false;
  uint64_t changes_ = 0;
  Placement placed_;
  Range range_;
  // Axes this indicator names or is listed by (see CQBCoordinateAxis::Relink).
  std::vector<CQBCoordinateAxis*> known_;
};

template <class Place>
void IQBChartIndicator::PlaceRecords(int begin, int end, Place place) {
  if (!xAxis_ || !yAxis_ || begin > end) return;
  Placement now;
  now.valid = reportsChanges_;
  now.x = xAxis_;
  now.y = yAxis_;
  now.xGeometry = QBAxisGeometry(xAxis_);
  now.yGeometry = QBAxisGeometry(yAxis_);
  now.begin = begin;
  now.end = end;
  if (now.valid && SamePlacement(now)) {
    const int64_t from = placed_.changedFrom > begin ? placed_.changedFrom : begin;
    const int64_t to = placed_.changedTo < end ? placed_.changedTo : end;
    placed_.changedFrom = kNone;
    placed_.changedTo = -kNone;
    if (from <= to) place(static_cast<int>(from), static_cast<int>(to));
    return;
  }
  placed_ = now;
  place(begin, end);
}

template <class Merge>
bool IQBChartIndicator::MergeRange(int begin, int end, double* max, double* min, Merge merge) {
  if (begin > end || !max || !min) return false;
  double high = *max;
  double low = *min;
  bool first = true;
  int64_t from = begin;
  if (reportsChanges_ && range_.valid && range_.begin == begin && range_.end == end) {
    from = range_.stable;
    first = range_.first;
    if (!first) {
      high = range_.max;
      low = range_.min;
    }
  }
  // The newest record (and any after it) may change on the next live record.
  int64_t stable = static_cast<int64_t>(GetEndIndex()) - 1;
  if (stable > static_cast<int64_t>(end) + 1) stable = static_cast<int64_t>(end) + 1;
  if (stable < from) stable = from;
  if (from < stable) merge(from, stable - 1, high, low, first);
  range_.valid = reportsChanges_;
  range_.begin = begin;
  range_.end = end;
  range_.stable = stable;
  range_.first = first;
  range_.max = high;
  range_.min = low;
  merge(stable, end, high, low, first);
  if (first) return false;
  *max = high;
  *min = low;
  return true;
}
