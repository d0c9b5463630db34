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
  // A class that calls RecordsChanged on every change of its stored records
  // (values, number, index origin) declares it here, in its constructor:
  // then placing the same records on axes of the same geometry, and the
  // value range of the same records, are not worked out again.
  void ReportsRecordChanges() { reportsChanges_ = true; }
  void RecordsChanged() {
    placed_.valid = false;
    range_.valid = false;
  }

  CQBCoordinateAxis* xAxis_;
  CQBCoordinateAxis* yAxis_;
  CQBFactory* owner_;

 private:
  friend class CQBCoordinateAxis;
  // The last placement, and the last value range found.
  struct Placement {
    bool valid = false;
    const CQBCoordinateAxis* x = nullptr;
    const CQBCoordinateAxis* y = nullptr;
    uint64_t xGeometry = 0;
    uint64_t yGeometry = 0;
    int begin = 0;
    int end = 0;
  };
  struct Range {
    bool valid = false;
    int begin = 0;
    int end = 0;
    bool found = false;
    double max = 0.0;
    double min = 0.0;
  };
  bool reportsChanges_ = false;
  Placement placed_;
  Range range_;
  // Axes this indicator names or is listed by (see CQBCoordinateAxis::Relink).
  std::vector<CQBCoordinateAxis*> known_;
};
