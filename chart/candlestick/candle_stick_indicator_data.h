#pragma once
// CQBCandleStickIndicatorData: one candle record. Its data struct is the
// QBCandleStickData the host reads; it places the wick ends and the body.

#include "chart/indicator/candle_stick_data.h"
#include "chart/indicator/chart_indicator_data.h"

class CQBCandleStickIndicatorData : public IQBChartIndicatorData {
 public:
  CQBCandleStickIndicatorData() : data() {}

  // High and low at the index's x; body of 2/3 of the bar size, at least 1.
  void UpdateCoordinates(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis,
                         int index) override;
  const void* GetPublicData() const override { return &data; }

  QBCandleStickData data;
};
