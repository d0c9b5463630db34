/*
 * Keeps the dif and dea values of one index together with their pixel positions and the rectangle
 * of the histogram bar. Values arrive through SetData, and UpdateCoordinates turns them into
 * pixels. The histogram has no field of its own: placement and value range both derive it from dif
 * and dea, so it cannot drift from them.
 */
#pragma once
// The MACD record: the dif and dea lines and the histogram bar of
// (dif - dea) * 2 drawn from 0.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "chart/indicator/common_indicator_data.h"
#include "chart/indicators/bar_rectangle.h"
#include "chart/indicators/line_placement.h"
#include "chart/indicators/value_range.h"

struct QBMovingAverageConvergenceDivergenceData {
  double dif;
  double dea;
  int32_t difX;
  int32_t difY;
  int32_t deaX;
  int32_t deaY;
  int32_t left;
  int32_t top;
  int32_t width;
  int32_t height;
};

// Two 8-byte doubles and eight 4-byte integers: 16 + 32 = 48, with the line points at 16 and the
// rectangle at 32.
static_assert(sizeof(QBMovingAverageConvergenceDivergenceData) == 48,
              "QBMovingAverageConvergenceDivergenceData is a 48-byte host record");
static_assert(offsetof(QBMovingAverageConvergenceDivergenceData, difX) == 16,
              "QBMovingAverageConvergenceDivergenceData layout");
static_assert(offsetof(QBMovingAverageConvergenceDivergenceData, left) == 32,
              "QBMovingAverageConvergenceDivergenceData layout");
static_assert(offsetof(QBMovingAverageConvergenceDivergenceData, height) == 44,
              "QBMovingAverageConvergenceDivergenceData layout");

// The histogram value, recomputed wherever it is needed.
inline double QBMacdHistogram(const QBMovingAverageConvergenceDivergenceData& d) { return (d.dif - d.dea) * 2.0; }

class CQBMovingAverageConvergenceDivergenceIndicatorData
    : public CQBCommonAccumulationIndicatorData<QBMovingAverageConvergenceDivergenceData> {
 public:
  using CQBCommonAccumulationIndicatorData<QBMovingAverageConvergenceDivergenceData>::CQBCommonIndicatorData;

  void UpdateCoordinates(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis, int index) override {
    const QBLinePoint lines[] = {{data.dif, &data.difX, &data.difY}, {data.dea, &data.deaX, &data.deaY}};
    if (!QBPlaceLines(xAxis, yAxis, index, lines)) return;
    // The bar spans from the histogram value to 0 and is placed from difX, which is current only
    // after QBPlaceLines has succeeded.
    const QBBarRectangle bar = QBPlaceBarRectangle(xAxis, yAxis, data.difX, QBMacdHistogram(data), 0.0);
    data.left = bar.left;
    data.top = bar.top;
    data.width = bar.width;
    data.height = bar.height;
  }
  // The value range spans dif, dea and the histogram, and always holds 0.
  void MergeMinMax(double* max, double* min, bool first) const {
    // The histogram can pass both lines: dif = 1.5 and dea = 0.5 give 2.0, so the record spans 0
    // to 2.0.
    const double h = QBMacdHistogram(data);
    const double hi = std::max(std::max(h, 0.0), std::max(data.dif, data.dea));
    const double lo = std::min(std::min(h, 0.0), std::min(data.dif, data.dea));
    QBMergeRange(max, min, hi, lo, first);
  }
  // Leaves the points and the rectangle alone; they match the new values only after the next
  // UpdateCoordinates.
  void SetData(const QBMovingAverageConvergenceDivergenceData& computed) override {
    data.dif = computed.dif;
    data.dea = computed.dea;
  }
};
