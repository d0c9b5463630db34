#pragma once
// The DMI record: +DI, -DI, ADX and ADXR.

#include <cstddef>
#include <cstdint>

#include "chart/indicator/common_indicator_data.h"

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

static_assert(sizeof(QBDirectionalMovementIndexData) == 64, "QBDirectionalMovementIndexData is a 64-byte host record");
static_assert(offsetof(QBDirectionalMovementIndexData, adxr) == 24, "QBDirectionalMovementIndexData layout");
static_assert(offsetof(QBDirectionalMovementIndexData, pdiX) == 32, "QBDirectionalMovementIndexData layout");
static_assert(offsetof(QBDirectionalMovementIndexData, adxrY) == 60, "QBDirectionalMovementIndexData layout");

class CQBDirectionalMovementIndexIndicatorData : public CQBCommonIncrementIndicatorData<QBDirectionalMovementIndexData> {
 public:
  using CQBCommonIncrementIndicatorData<QBDirectionalMovementIndexData>::CQBCommonIndicatorData;

  void UpdateCoordinates(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis,
                         int index) override;
  void SetData(const QBDirectionalMovementIndexData& computed) override {
    data.pdi = computed.pdi;
    data.mdi = computed.mdi;
    data.adx = computed.adx;
    data.adxr = computed.adxr;
  }
};
