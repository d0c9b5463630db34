// Giving an indicator new axes and destroying it.

#include "chart/exports/indicator_exports.h"
#include "chart/exports/indicator_registry.h"
#include "chart/factory/factory_list.h"
#include "chart/series/host_request.h"

namespace {

// Takes the indicator off an old axis it no longer uses; the axis re-zooms.
void LeaveAxis(IQBChartIndicator* indicator, CQBCoordinateAxis* old, CQBCoordinateAxis* x, CQBCoordinateAxis* y) {
  if (old && old != x && old != y && QBLiveAxis(old)) old->RemoveIndicator(indicator);
}

void SetAxes(IQBChartIndicator* indicator, CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis) {
  CQBFactory* factory = QBFindIndicatorFactory(indicator);
  if (!factory) return;
  xAxis = QBLiveAxis(xAxis);
  yAxis = QBLiveAxis(yAxis);
  // The old axes would list it on; they forget it here, not at its deletion.
  CQBCoordinateAxis* oldX = indicator->GetXAxis();
  CQBCoordinateAxis* oldY = indicator->GetYAxis();
  LeaveAxis(indicator, oldY, xAxis, yAxis);
  LeaveAxis(indicator, oldX, xAxis, yAxis);
  indicator->SetAxis(xAxis, yAxis);
  factory->UseAxes(xAxis, yAxis);
  if (xAxis) xAxis->AddIndicator(indicator);
  if (yAxis) yAxis->AddIndicator(indicator);
}

void Destroy(CQBFactory* factory, IQBChartIndicator* indicator) {
  if (!QBIsLiveFactory(factory) || !indicator) return;
  // The candlestick stays: the factory and every indicator read it.
  if (indicator == QBFactoryCandleStick(factory)) return;
  if (QBFindIndicatorFactory(indicator) != factory) return;
  // A moving average of another factory may use it as its source.
  QBBroadcastIndicatorRemoved(indicator);
  factory->DestroyIndicator(indicator);
}

}  // namespace

extern "C" {

void QBSetIndicatorAxis(IQBChartIndicator* indicator, CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis) {
  try {
    QBRunOrDefer([=]() { SetAxes(indicator, xAxis, yAxis); });
  } catch (...) {
  }
}

void QBIndicatorDestory(CQBFactory* factory, IQBChartIndicator* indicator) {
  try {
    QBRunOrDefer([=]() { Destroy(factory, indicator); });
  } catch (...) {
  }
}

}  // extern "C"
