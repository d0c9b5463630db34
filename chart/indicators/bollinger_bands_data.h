#pragma once
// The Bollinger bands record: upper, middle and lower line.

#include <cstddef>
#include <cstdint>

#include "chart/indicator/common_indicator_data.h"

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

static_assert(sizeof(QBBollingerBandsData) == 48, "QBBollingerBandsData is a 48-byte host record");
static_assert(offsetof(QBBollingerBandsData, lower) == 16, "QBBollingerBandsData layout");
static_assert(offsetof(QBBollingerBandsData, upperX) == 24, "QBBollingerBandsData layout");
static_assert(offsetof(QBBollingerBandsData, lowerY) == 44, "QBBollingerBandsData layout");

class CQBBollingerBandsIndicatorData : public CQBCommonIncrementIndicatorData<QBBollingerBandsData> {
 public:
  using CQBCommonIncrementIndicatorData<QBBollingerBandsData>::CQBCommonIndicatorData;

  void UpdateCoordinates(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis,
                         int index) override;
  void SetData(const QBBollingerBandsData& computed) override {
    data.upper = computed.upper;
    data.middle = computed.middle;
    data.lower = computed.lower;
  }
};
