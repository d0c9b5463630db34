/*
 * Keeps the three line values of one bar next to the coordinates they are drawn at. SetData brings
 * in computed values, UpdateCoordinates derives the positions from them, and MergeMinMax feeds the
 * value range, so positions are current only once placement has run after the latest SetData.
 */
#pragma once
// The Bollinger bands record: upper, middle and lower line.

#include <cstddef>
#include <cstdint>

#include "chart/indicator/common_indicator_data.h"
#include "chart/indicators/extreme_of.h"
#include "chart/indicators/line_placement.h"
#include "chart/indicators/value_range.h"

struct QBBollingerBandsData {
  double upper;
  double middle;
  double lower;
  int32_t upperX;
  int32_t upperY;
  int32_t middleX;
  int32_t middleY;
  int32_t lowerX;
  int32_t lowerY;
};

// Three doubles take 24 bytes and six int32_t another 24, so the 48 bytes hold no padding;
// reordering or adding fields breaks these checks.
static_assert(sizeof(QBBollingerBandsData) == 48, "QBBollingerBandsData is a 48-byte host record");
static_assert(offsetof(QBBollingerBandsData, lower) == 16, "QBBollingerBandsData layout");
static_assert(offsetof(QBBollingerBandsData, upperX) == 24, "QBBollingerBandsData layout");
static_assert(offsetof(QBBollingerBandsData, lowerY) == 44, "QBBollingerBandsData layout");

class CQBBollingerBandsIndicatorData : public CQBCommonIncrementIndicatorData<QBBollingerBandsData> {
 public:
  using CQBCommonIncrementIndicatorData<QBBollingerBandsData>::CQBCommonIndicatorData;

  void UpdateCoordinates(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis, int index) override {
    const QBLinePoint lines[] = {{data.upper, &data.upperX, &data.upperY},
                                 {data.middle, &data.middleX, &data.middleY},
                                 {data.lower, &data.lowerX, &data.lowerY}};
    QBPlaceLines(xAxis, yAxis, index, lines);
  }
  // The value range spans the upper and the lower line, whichever is higher
  // (a negative k puts the upper line below).
  void MergeMinMax(double* max, double* min, bool first) const {
    QBMergeRange(max, min, MaxOf({data.upper, data.lower}), MinOf({data.upper, data.lower}), first);
  }
  // Copies the values only: the coordinates in computed are not filled by the calculation, and
  // those already in the record stay until the next placement.
  void SetData(const QBBollingerBandsData& computed) override {
    data.upper = computed.upper;
    data.middle = computed.middle;
    data.lower = computed.lower;
  }
};
