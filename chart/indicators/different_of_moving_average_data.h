/*
 * Holds one DMA result in a fixed 32-byte layout, together with the wrapper that stores, places
 * and ranges it. SetData brings in the computed values, and UpdateCoordinates later derives the
 * coordinates from them and the axes.
 */
#pragma once
// The DMA record: the difference of two averages (ddd) and its average (ama).

#include <cstddef>
#include <cstdint>

#include "chart/indicator/common_indicator_data.h"
#include "chart/indicators/extreme_of.h"
#include "chart/indicators/line_placement.h"
#include "chart/indicators/value_range.h"

struct QBDifferentOfMovingAverageData {
  double ddd;
  double ama;
  int32_t dddX;
  int32_t dddY;
  int32_t amaX;
  int32_t amaY;
};

// Two doubles fill bytes 0 to 15 and four int32_t fields bytes 16 to 31, so a field added or moved
// stops the build here.
static_assert(sizeof(QBDifferentOfMovingAverageData) == 32, "QBDifferentOfMovingAverageData is a 32-byte host record");
static_assert(offsetof(QBDifferentOfMovingAverageData, dddX) == 16, "QBDifferentOfMovingAverageData layout");
static_assert(offsetof(QBDifferentOfMovingAverageData, amaY) == 28, "QBDifferentOfMovingAverageData layout");

class CQBDifferentOfMovingAverageIndicatorData : public CQBCommonIncrementIndicatorData<QBDifferentOfMovingAverageData> {
 public:
  using CQBCommonIncrementIndicatorData<QBDifferentOfMovingAverageData>::CQBCommonIndicatorData;

  void UpdateCoordinates(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis, int index) override {
    const QBLinePoint lines[] = {{data.ddd, &data.dddX, &data.dddY}, {data.ama, &data.amaX, &data.amaY}};
    QBPlaceLines(xAxis, yAxis, index, lines);
  }
  // The value range spans both lines.
  void MergeMinMax(double* max, double* min, bool first) const {
    QBMergeRange(max, min, MaxOf({data.ama, data.ddd}), MinOf({data.ama, data.ddd}), first);
  }
  // Copies the values alone; coordinates in data keep their old contents until UpdateCoordinates
  // runs again.
  void SetData(const QBDifferentOfMovingAverageData& computed) override {
    data.ddd = computed.ddd;
    data.ama = computed.ama;
  }
};
