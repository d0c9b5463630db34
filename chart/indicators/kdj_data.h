/*
 * Holds the KDJ values of one index beside the pixels they are drawn at. SetData brings in
 * computed values, UpdateCoordinates derives the pixels from them, and MergeMinMax widens a
 * caller's value range by them.
 */
#pragma once
// The KDJ record: three lines, k, d and j.

#include <cstddef>
#include <cstdint>

#include "chart/indicator/common_indicator_data.h"
#include "chart/indicators/extreme_of.h"
#include "chart/indicators/line_placement.h"
#include "chart/indicators/value_range.h"

struct QBKDJData {
  double k;
  double d;
  double j;
  int32_t kX;
  int32_t kY;
  int32_t dX;
  int32_t dY;
  int32_t jX;
  int32_t jY;
};

// Three 8-byte doubles, then six 4-byte integers: 24 + 24 = 48, so there is no padding.
static_assert(sizeof(QBKDJData) == 48, "QBKDJData is a 48-byte host record");
static_assert(offsetof(QBKDJData, j) == 16, "QBKDJData layout");
static_assert(offsetof(QBKDJData, kX) == 24, "QBKDJData layout");
static_assert(offsetof(QBKDJData, jY) == 44, "QBKDJData layout");

class CQBKDJIndicatorData : public CQBCommonAccumulationIndicatorData<QBKDJData> {
 public:
  using CQBCommonAccumulationIndicatorData<QBKDJData>::CQBCommonIndicatorData;

  void UpdateCoordinates(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis, int index) override {
    const QBLinePoint lines[] = {{data.k, &data.kX, &data.kY}, {data.d, &data.dX, &data.dY}, {data.j, &data.jX, &data.jY}};
    QBPlaceLines(xAxis, yAxis, index, lines);
  }
  // The value range takes the extremes of k, d and j.
  void MergeMinMax(double* max, double* min, bool first) const {
    // j can lie outside k and d: k = 80 and d = 60 give j = 120.
    QBMergeRange(max, min, MaxOf({data.k, data.d, data.j}), MinOf({data.k, data.d, data.j}), first);
  }
  // Takes the values alone; the pixel fields keep their old content until the next
  // UpdateCoordinates.
  void SetData(const QBKDJData& computed) override {
    data.k = computed.k;
    data.d = computed.d;
    data.j = computed.j;
  }
};
