#pragma once
// CQBCandleStickIndicatorData: one candle record. Its data struct is the
// QBCandleStickData the host reads; it places the wick ends and the body.

#include "chart/indicator/candle_stick_data.h"
#include "chart/indicator/chart_indicator_data.h"
#include "chart/indicator/placement.h"
#include "chart/indicators/bar_rectangle.h"

class CQBCandleStickIndicatorData final : public IQBChartIndicatorData {
 public:
  CQBCandleStickIndicatorData() : data() {}

  // High and low at the index's x; body of 2/3 of the bar size, at least 1.
  void UpdateCoordinates(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis, int index) override {
    Place(QBPlacement(xAxis, yAxis), index);
  }
  void Place(const QBPlacement& axes, int index) {
    int x = 0;
    if (!axes.X(index, &x)) return;
    data.highX = x;
    data.lowX = x;
    data.highY = axes.Y(data.high);
    data.lowY = axes.Y(data.low);
    const QBBarRectangle body = QBPlaceBarRectangle(axes, x, data.open, data.close);
    data.left = body.left;
    data.top = body.top;
    data.width = body.width;
    data.height = body.height;
  }
  const void* GetPublicData() const override { return &data; }

  QBCandleStickData data;
};
