#pragma once
// The single-value record: one line value placed at its index. The moving
// average, the deviation and sum blocks, the EMA, SMA and OBV and every
// single-line window indicator keep their records in this class, so that
// the host may read all of them with any one of their readers.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "chart/indicator/common_indicator_data.h"
#include "chart/indicator/placement.h"
#include "chart/indicators/value_range.h"

struct QBSingleValueData {
  double value;
  int32_t x;
  int32_t y;
};

static_assert(sizeof(QBSingleValueData) == 16, "QBSingleValueData is a 16-byte host record");
static_assert(offsetof(QBSingleValueData, x) == 8, "QBSingleValueData layout");

using QBMovingAverageData = QBSingleValueData;
using QBStandardDeviationData = QBSingleValueData;
using QBAverageDeviationData = QBSingleValueData;
using QBSumData = QBSingleValueData;
using QBExponentialMovingAverageData = QBSingleValueData;
using QBSimpleMovingAverageData = QBSingleValueData;
using QBOnBalanceVolumeData = QBSingleValueData;
using QBPsychologicalLineData = QBSingleValueData;
using QBBiasData = QBSingleValueData;
using QBCRData = QBSingleValueData;
using QBRelativeStrengthIndexData = QBSingleValueData;
using QBCommodityChannelIndexData = QBSingleValueData;
using QBWilliamsRateData = QBSingleValueData;
using QBBullAndBearIndexData = QBSingleValueData;

class CQBSingleValueIndicatorData : public CQBCommonIndicatorData<QBSingleValueData> {
 public:
  using CQBCommonIndicatorData<QBSingleValueData>::CQBCommonIndicatorData;

  void UpdateCoordinates(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis, int index) override {
    int x = 0;
    if (!QBPlaceX(xAxis, index, &x)) return;
    data.x = x;
    data.y = QBPlaceY(yAxis, data.value);
  }
  void SetData(const QBSingleValueData& computed) override { data.value = computed.value; }
  void MergeMinMax(double* max, double* min, bool first) const {
    QBMergeRange(max, min, data.value, data.value, first);
  }
  // The equality test of the recursive indicators: within 1e-10.
  bool SameValue(const QBSingleValueData& computed) const { return std::fabs(data.value - computed.value) < 1e-10; }
};

using CQBMovingAverageIndicatorData = CQBSingleValueIndicatorData;
using CQBStandardDeviationIndicatorData = CQBSingleValueIndicatorData;
using CQBAverageDeviationIndicatorData = CQBSingleValueIndicatorData;
using CQBSumIndicatorData = CQBSingleValueIndicatorData;
using CQBExponentialMovingAverageIndicatorData = CQBSingleValueIndicatorData;
using CQBSimpleMovingAverageIndicatorData = CQBSingleValueIndicatorData;
using CQBOnBalanceVolumeIndicatorData = CQBSingleValueIndicatorData;
using CQBPsychologicalLineIndicatorData = CQBSingleValueIndicatorData;
using CQBBiasIndicatorData = CQBSingleValueIndicatorData;
using CQBCRIndicatorData = CQBSingleValueIndicatorData;
using CQBRelativeStrengthIndexIndicatorData = CQBSingleValueIndicatorData;
using CQBCommodityChannelIndexIndicatorData = CQBSingleValueIndicatorData;
using CQBWilliamsRateIndicatorData = CQBSingleValueIndicatorData;
using CQBBullAndBearIndexIndicatorData = CQBSingleValueIndicatorData;
