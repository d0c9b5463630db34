// Creators of the moving average and volume indicators. Parameters go to the
// classes unchecked; their meaning is the indicator's.

#include <memory>

#include "chart/exports/indicator_exports.h"
#include "chart/exports/indicator_registry.h"
#include "chart/factory/factory_list.h"
#include "chart/indicators/moving_average_indicator.h"
#include "chart/indicators/volume_indicator.h"
#include "chart/series/host_request.h"

namespace {

// Builds an indicator on a live factory with its axes (a handle that is not
// a live axis counts as none). Null from inside a host data request: adding
// an indicator re-zooms and recalculates what is being walked.
template <class Make>
IQBChartIndicator* Create(CQBFactory* factory, CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis, Make make) {
  try {
    if (!QBIsLiveFactory(factory) || QBCallsDeferred()) return nullptr;
    xAxis = QBLiveAxis(xAxis);
    yAxis = QBLiveAxis(yAxis);
    std::unique_ptr<IQBChartIndicator> indicator(make(QBFactoryBars(factory), xAxis, yAxis));
    return QBAdoptIndicator(factory, std::move(indicator), xAxis, yAxis);
  } catch (...) {
    return nullptr;
  }
}

IQBChartIndicator* CreateMovingAverage(CQBFactory* factory, CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis,
                                       int n, int priceType, IQBChartIndicator* source) {
  return Create(factory, xAxis, yAxis, [&](IQBBarSource* bars, CQBCoordinateAxis* x, CQBCoordinateAxis* y) {
    // A source that no live factory lists would be read after it is freed.
    IQBChartIndicator* live = QBFindIndicatorFactory(source) ? source : nullptr;
    return new CQBMovingAverageIndicator(factory, bars, x, y, n, priceType, live, nullptr);
  });
}

}  // namespace

extern "C" {

IQBChartIndicator* QBIndicatorCreateVolume(CQBFactory* factory, CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis,
                                           int priceType) {
  return Create(factory, xAxis, yAxis, [&](IQBBarSource* bars, CQBCoordinateAxis* x, CQBCoordinateAxis* y) {
    return new CQBVolumeIndicator(factory, bars, x, y, priceType);
  });
}

IQBChartIndicator* QBIndicatorCreateMovingAverage(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                  CQBCoordinateAxis* yAxis, int n, int priceType,
                                                  IQBChartIndicator* source) {
  return CreateMovingAverage(factory, xAxis, yAxis, n, priceType, source);
}

// The host passes a CR indicator as the source; the class is the same.
IQBChartIndicator* QBIndicatorCreateCRMovingAverage(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                    CQBCoordinateAxis* yAxis, int n, int priceType,
                                                    IQBChartIndicator* source) {
  return CreateMovingAverage(factory, xAxis, yAxis, n, priceType, source);
}

}  // extern "C"
