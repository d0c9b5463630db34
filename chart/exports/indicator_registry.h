#pragma once
// Lookups that make host handles safe: which live factory lists an
// indicator, whether an axis belongs to a live factory, and the creation
// and removal steps every creator and QBIndicatorDestory share.

#include <memory>

#include "chart/axis/coordinate_axis.h"
#include "chart/factory/factory.h"
#include "chart/factory/factory_candle_stick.h"
#include "chart/indicator/chart_indicator.h"
#include "chart/indicator/chart_indicator_data.h"

class IQBBarSource;

// The live factory whose list holds the indicator, or null.
CQBFactory* QBFindIndicatorFactory(const IQBChartIndicator* indicator);
// The axis when a live factory created it, else null.
CQBCoordinateAxis* QBLiveAxis(CQBCoordinateAxis* axis);
// The factory's candlestick, as an indicator and as the bar source.
IQBChartIndicator* QBFactoryCandleStick(CQBFactory* factory);
IQBBarSource* QBFactoryBars(CQBFactory* factory);

// Registers the axes with the factory, attaches the indicator to its X and
// then its Y axis and hands it to the factory's list.
IQBChartIndicator* QBAdoptIndicator(CQBFactory* factory, std::unique_ptr<IQBChartIndicator> indicator,
                                    CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis);

// Every indicator of every live factory hears that `indicator` goes.
void QBBroadcastIndicatorRemoved(IQBChartIndicator* indicator);

// The record at an index when it is a RecordClass, else null.
template <class RecordClass>
const RecordClass* QBReadRecord(IQBChartIndicator* indicator, int index) {
  if (!QBFindIndicatorFactory(indicator)) return nullptr;
  return dynamic_cast<const RecordClass*>(indicator->GetData(index));
}
