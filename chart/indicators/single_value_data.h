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

class CQBSingleValueIndicatorData final : public CQBCommonIndicatorData<QBSingleValueData> {
 public:
  using CQBCommonIndicatorData<QBSingleValueData>::CQBCommonIndicatorData;

  void UpdateCoordinates(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis, int index) override {
    Place(QBPlacement(xAxis, yAxis), index);
  }
  void Place(const QBPlacement& axes, int index) {
    int x = 0;
    if (!axes.X(index, &x)) return;
    data.x = x;
    data.y = axes.Y(data.value);
  }
  // Place of the records [0, count), record k at index first + k, two at a time.
  static void PlaceRun(const QBPlacement& axes, CQBSingleValueIndicatorData* records, size_t count, int first) {
    size_t k = 0;
    for (; k + 2 <= count; k += 2) {
      const int index = first + static_cast<int>(k);
      int x0 = 0;
      int x1 = 0;
      if (!axes.X(index, &x0) || !axes.X(index + 1, &x1)) break;
      QBSingleValueData& a = records[k].data;
      QBSingleValueData& b = records[k + 1].data;
      a.x = x0;
      b.x = x1;
      axes.Y2(a.value, b.value, &a.y, &b.y);
    }
    for (; k < count; ++k) records[k].Place(axes, first + static_cast<int>(k));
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
