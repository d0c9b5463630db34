// Creators of the indicators. Parameters go to the classes unchecked; their
// meaning is the indicator's.

#include <memory>

#include "chart/exports/indicator_exports.h"
#include "chart/exports/indicator_registry.h"
#include "chart/factory/factory_list.h"
#include "chart/indicators/bias_indicator.h"
#include "chart/indicators/bollinger_bands_indicator.h"
#include "chart/indicators/bull_and_bear_index_indicator.h"
#include "chart/indicators/commodity_channel_index_indicator.h"
#include "chart/indicators/cr_indicator.h"
#include "chart/indicators/different_of_moving_average_indicator.h"
#include "chart/indicators/directional_movement_index_indicator.h"
#include "chart/indicators/exponential_moving_average_indicator.h"
#include "chart/indicators/kdj_indicator.h"
#include "chart/indicators/moving_average_convergence_divergence_indicator.h"
#include "chart/indicators/moving_average_indicator.h"
#include "chart/indicators/on_balance_volume_indicator.h"
#include "chart/indicators/psychological_line_indicator.h"
#include "chart/indicators/relative_strength_index_indicator.h"
#include "chart/indicators/volume_indicator.h"
#include "chart/indicators/williams_rate_indicator.h"
#include "chart/series/host_request.h"

namespace {

// Builds an indicator on a live factory with its axes (a handle that is not
// a live axis counts as none). Null from inside a host data request: adding
// an indicator re-zooms and recalculates what is being walked.
template <class Make>
IQBChartIndicator* Create(CQBFactory* factory, CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis, Make make) {
  // The try spans the checks, the constructor and the adoption. An exception from any of them
  // turns into null, so none leaves through the C functions below.
  try {
    // This test comes first because the rest hands the factory on to other calls. Nothing has been
    // allocated yet when it returns null.
    if (!QBIsLiveFactory(factory) || QBCallsDeferred()) return nullptr;
    // The parameters themselves are overwritten, so the constructor and the adoption see the same
    // checked axes. A stale axis does not make the creation fail; the indicator is then built
    // without it.
    xAxis = QBLiveAxis(xAxis);
    yAxis = QBLiveAxis(yAxis);
    // make returns a raw pointer, which is put under ownership at once. If the adoption throws,
    // the unique_ptr frees the indicator, unless it has been moved from by then.
    std::unique_ptr<IQBChartIndicator> indicator(make(QBFactoryBars(factory), xAxis, yAxis));
    // Ownership is passed on here, and the host receives whatever the adoption returns, which may
    // differ from the pointer built above.
    return QBAdoptIndicator(factory, std::move(indicator), xAxis, yAxis);
  } catch (...) {
    return nullptr;
  }
}

// Shared by the two moving average creators. It does not use CreateWith because the source has to
// be looked up before the constructor runs.
IQBChartIndicator* CreateMovingAverage(CQBFactory* factory, CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis,
                                       int n, int priceType, IQBChartIndicator* source) {
  // Capturing by reference is sound because Create runs the lambda before it returns. Inside, use
  // x and y, the checked axes: the outer xAxis and yAxis are still the raw handles from the host.
  // The source lookup also sits inside so that it runs after the factory check and under the try
  // in Create.
  return Create(factory, xAxis, yAxis, [&](IQBBarSource* bars, CQBCoordinateAxis* x, CQBCoordinateAxis* y) {
    // A source that no live factory lists would be read after it is freed.
    IQBChartIndicator* live = QBFindIndicatorFactory(source) ? source : nullptr;
    // An unlisted source arrives as null, and the average is created all the same. A caller
    // therefore cannot tell from a non-null result that its source was accepted.
    return new CQBMovingAverageIndicator(factory, bars, x, y, n, priceType, live, nullptr);
  });
}

// Builds a class whose constructor takes (factory, bars, X axis, Y axis)
// followed by the creator's parameters.
template <class Indicator, class... Parameters>
IQBChartIndicator* CreateWith(CQBFactory* factory, CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis,
                              Parameters... parameters) {
  // The pack is held by value in this function and captured by reference, which is enough because
  // the lambda does not outlive the call.
  return Create(factory, xAxis, yAxis, [&](IQBBarSource* bars, CQBCoordinateAxis* x, CQBCoordinateAxis* y) {
    // Parameters are passed on in the order given. Most creators pass several ints, so two swapped
    // arguments would still compile; keep each call in line with its constructor.
    return new Indicator(factory, bars, x, y, parameters...);
  });
}

}  // namespace

extern "C" {

// Spells out the same constructor call that CreateWith would make, with priceType as the only
// parameter of its own.
IQBChartIndicator* QBIndicatorCreateVolume(CQBFactory* factory, CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis,
                                           int priceType) {
  return Create(factory, xAxis, yAxis, [&](IQBBarSource* bars, CQBCoordinateAxis* x, CQBCoordinateAxis* y) {
    return new CQBVolumeIndicator(factory, bars, x, y, priceType);
  });
}

// source may be null, in which case the constructor gets null whatever the lookup says.
IQBChartIndicator* QBIndicatorCreateMovingAverage(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                  CQBCoordinateAxis* yAxis, int n, int priceType,
                                                  IQBChartIndicator* source) {
  return CreateMovingAverage(factory, xAxis, yAxis, n, priceType, source);
}

// The host passes a CR indicator as the source; the class is the same.
IQBChartIndicator* QBIndicatorCreateCRMovingAverage(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                    CQBCoordinateAxis* yAxis, int n, int priceType,
                                                    IQBChartIndicator* source) {
  // Takes the same path as the plain moving average. The kind of the source is not checked, only
  // that a live factory lists it.
  return CreateMovingAverage(factory, xAxis, yAxis, n, priceType, source);
}

// Unlike the two creators above there is no source parameter, so the constructor is given the
// factory's bars alone.
IQBChartIndicator* QBIndicatorCreateExponentialMovingAverage(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                             CQBCoordinateAxis* yAxis, int n, int priceType) {
  return CreateWith<CQBExponentialMovingAverageIndicator>(factory, xAxis, yAxis, n, priceType);
}

// shortN and longN are not compared or put in order here; they reach the constructor as the host
// gave them.
IQBChartIndicator* QBIndicatorCreateMovingAverageConvergenceDivergence(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                                       CQBCoordinateAxis* yAxis, int shortN,
                                                                       int longN, int m, int priceType) {
  return CreateWith<CQBMovingAverageConvergenceDivergenceIndicator>(factory, xAxis, yAxis, shortN, longN, m,
                                                                    priceType);
}

// maN and sdN are separate arguments and may differ. All four parameters are ints, so the order in
// the call below is the only thing that keeps them apart.
IQBChartIndicator* QBIndicatorCreateBollingerBands(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                   CQBCoordinateAxis* yAxis, int maN, int sdN, int k, int priceType) {
  return CreateWith<CQBBollingerBandsIndicator>(factory, xAxis, yAxis, maN, sdN, k, priceType);
}

// There is no priceType here, so the host has no say in the price through this function.
IQBChartIndicator* QBIndicatorCreateKDJ(CQBFactory* factory, CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis,
                                        int n, int m1, int m2) {
  return CreateWith<CQBKDJIndicator>(factory, xAxis, yAxis, n, m1, m2);
}

IQBChartIndicator* QBIndicatorCreateRelativeStrengthIndex(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                          CQBCoordinateAxis* yAxis, int n, int priceType) {
  return CreateWith<CQBRelativeStrengthIndexIndicator>(factory, xAxis, yAxis, n, priceType);
}

IQBChartIndicator* QBIndicatorCreateBias(CQBFactory* factory, CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis,
                                         int n, int priceType) {
  return CreateWith<CQBBiasIndicator>(factory, xAxis, yAxis, n, priceType);
}

// Passes n and m alone; like the KDJ creator, it offers the host no price type.
IQBChartIndicator* QBIndicatorCreateDirectionalMovementIndex(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                             CQBCoordinateAxis* yAxis, int n, int m) {
  return CreateWith<CQBDirectionalMovementIndexIndicator>(factory, xAxis, yAxis, n, m);
}

// The parameter pack is empty, so the constructor gets just the factory, the bars and the two
// axes.
IQBChartIndicator* QBIndicatorCreateOnBalanceVolume(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                    CQBCoordinateAxis* yAxis) {
  return CreateWith<CQBOnBalanceVolumeIndicator>(factory, xAxis, yAxis);
}

// The four lengths are passed by position, without sorting or comparing them.
IQBChartIndicator* QBIndicatorCreateBullAndBearIndex(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                     CQBCoordinateAxis* yAxis, int firstN, int secondN, int thirdN,
                                                     int fourthN, int priceType) {
  return CreateWith<CQBBullAndBearIndexIndicator>(factory, xAxis, yAxis, firstN, secondN, thirdN, fourthN,
                                                  priceType);
}

IQBChartIndicator* QBIndicatorCreateWilliamsRate(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                 CQBCoordinateAxis* yAxis, int n, int priceType) {
  return CreateWith<CQBWilliamsRateIndicator>(factory, xAxis, yAxis, n, priceType);
}

// Has the same parameter list as the convergence divergence creator, so only the template argument
// decides which class is built.
IQBChartIndicator* QBIndicatorCreateDifferentOfMovingAverage(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                             CQBCoordinateAxis* yAxis, int shortN, int longN, int m,
                                                             int priceType) {
  return CreateWith<CQBDifferentOfMovingAverageIndicator>(factory, xAxis, yAxis, shortN, longN, m, priceType);
}

IQBChartIndicator* QBIndicatorCreateCommodityChannelIndex(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                          CQBCoordinateAxis* yAxis, int n, int priceType) {
  return CreateWith<CQBCommodityChannelIndexIndicator>(factory, xAxis, yAxis, n, priceType);
}

// The indicator returned here can serve as the source of QBIndicatorCreateCRMovingAverage, as long
// as a live factory still lists it at the time of that call.
IQBChartIndicator* QBIndicatorCreateCR(CQBFactory* factory, CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis,
                                       int n, int priceType) {
  return CreateWith<CQBCRIndicator>(factory, xAxis, yAxis, n, priceType);
}

// As with the other creators, null stands for a factory that is not live, a call from inside a
// host data request or an exception, and the host cannot tell which from the result.
IQBChartIndicator* QBIndicatorCreatePsychologicalLine(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                      CQBCoordinateAxis* yAxis, int n, int priceType) {
  return CreateWith<CQBPsychologicalLineIndicator>(factory, xAxis, yAxis, n, priceType);
}

}  // extern "C"
