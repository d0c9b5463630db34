/*
 * Stores an integer count with its drawing position, converting it to double where an axis or a
 * value range asks for one.
 */
#pragma once
// The count record: how many indexes of a window satisfied a predicate.

#include <cstddef>
#include <cstdint>

#include "chart/indicator/common_indicator_data.h"
#include "chart/indicator/placement.h"
#include "chart/indicators/value_range.h"

struct QBCountData {
  int32_t count;
  int32_t x;
  int32_t y;
};

static_assert(sizeof(QBCountData) == 12, "QBCountData is a 12-byte record");

class CQBCountIndicatorData final : public CQBCommonIndicatorData<QBCountData> {
 public:
  using CQBCommonIndicatorData<QBCountData>::CQBCommonIndicatorData;

  void UpdateCoordinates(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis, int index) override {
    Place(QBPlacement(xAxis, yAxis), index);
  }
  void Place(const QBPlacement& axes, int index) {
    int x = 0;
    // Returns before y is written, so x and y change together or not at all.
    if (!axes.X(index, &x)) return;
    data.x = x;
    data.y = axes.Y(static_cast<double>(data.count));
  }
  // Takes over the count alone; the position stays as the last placement left it.
  void SetData(const QBCountData& computed) override { data.count = computed.count; }
  void MergeMinMax(double* max, double* min, bool first) const {
    const double v = static_cast<double>(data.count);
    // A single value is both the highest and the lowest of its record.
    QBMergeRange(max, min, v, v, first);
  }
};
