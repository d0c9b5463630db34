/*
 * Holds one DMI result in a fixed 64-byte layout, with the wrapper that stores, places and ranges
 * its four lines. Values arrive through SetData, and UpdateCoordinates then works out the
 * coordinates from them and the axes. The indicator also reads stored pdi, mdi and adx back to
 * build later records.
 */
#pragma once
// The DMI record: +DI, -DI, ADX and ADXR.

#include <cstddef>
#include <cstdint>

#include "chart/indicator/common_indicator_data.h"
#include "chart/indicators/extreme_of.h"
#include "chart/indicators/line_placement.h"
#include "chart/indicators/value_range.h"

struct QBDirectionalMovementIndexData {
  double pdi;
  double mdi;
  double adx;
  double adxr;
  int32_t pdiX;
  int32_t pdiY;
  int32_t mdiX;
  int32_t mdiY;
  int32_t adxX;
  int32_t adxY;
  int32_t adxrX;
  int32_t adxrY;
};

// Four doubles take bytes 0 to 31 and eight int32_t fields bytes 32 to 63, so no padding arises.
// The checks below pin where each group starts or ends, and a changed order or type fails to
// compile.
static_assert(sizeof(QBDirectionalMovementIndexData) == 64, "QBDirectionalMovementIndexData is a 64-byte host record");
static_assert(offsetof(QBDirectionalMovementIndexData, adxr) == 24, "QBDirectionalMovementIndexData layout");
static_assert(offsetof(QBDirectionalMovementIndexData, pdiX) == 32, "QBDirectionalMovementIndexData layout");
static_assert(offsetof(QBDirectionalMovementIndexData, adxrY) == 60, "QBDirectionalMovementIndexData layout");

class CQBDirectionalMovementIndexIndicatorData : public CQBCommonIncrementIndicatorData<QBDirectionalMovementIndexData> {
 public:
  using CQBCommonIncrementIndicatorData<QBDirectionalMovementIndexData>::CQBCommonIndicatorData;

  void UpdateCoordinates(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis, int index) override {
    const QBLinePoint lines[] = {{data.pdi, &data.pdiX, &data.pdiY},
                                 {data.mdi, &data.mdiX, &data.mdiY},
                                 {data.adx, &data.adxX, &data.adxY},
                                 {data.adxr, &data.adxrX, &data.adxrY}};
    QBPlaceLines(xAxis, yAxis, index, lines);
  }
  // The value range spans all four lines.
  void MergeMinMax(double* max, double* min, bool first) const {
    QBMergeRange(max, min, MaxOf({data.pdi, data.mdi, data.adx, data.adxr}),
                 MinOf({data.pdi, data.mdi, data.adx, data.adxr}), first);
  }
  // Copies the four values and leaves the coordinates as they were, so they match the new values
  // only after the next UpdateCoordinates.
  void SetData(const QBDirectionalMovementIndexData& computed) override {
    data.pdi = computed.pdi;
    data.mdi = computed.mdi;
    data.adx = computed.adx;
    data.adxr = computed.adxr;
  }
};
