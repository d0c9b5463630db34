/*
 * Answers whether a host's handle is still live by searching the factories' own lists, and carries
 * out the shared steps of adopting an indicator and announcing its removal.
 */
#include "chart/exports/indicator_registry.h"

#include "chart/candlestick/candle_stick_indicator.h"
#include "chart/factory/factory_list.h"
#include "chart/indicator/bar_source.h"

CQBFactory* QBFindIndicatorFactory(const IQBChartIndicator* indicator) { return QBIndicatorOwner(indicator); }

CQBCoordinateAxis* QBLiveAxis(CQBCoordinateAxis* axis) {
  if (!axis) return nullptr;
  for (CQBFactory* factory : QBFactoryList()) {
    // OwnsAxis only compares addresses, so a pointer to a deleted axis can be asked about without
    // being read.
    if (factory->OwnsAxis(axis)) return axis;
  }
  return nullptr;
}

IQBChartIndicator* QBFactoryCandleStick(CQBFactory* factory) {
  return factory ? factory->GetCandleStick() : nullptr;
}

// Null when the factory is null or its candlestick is not a CQBCandleStickIndicator.
IQBBarSource* QBFactoryBars(CQBFactory* factory) {
  return dynamic_cast<CQBCandleStickIndicator*>(QBFactoryCandleStick(factory));
}

IQBChartIndicator* QBAdoptIndicator(CQBFactory* factory, std::unique_ptr<IQBChartIndicator> indicator,
                                    CQBCoordinateAxis* xAxis, CQBCoordinateAxis* yAxis) {
  // Taken before the move below empties the unique_ptr.
  IQBChartIndicator* raw = indicator.get();
  factory->UseAxes(xAxis, yAxis);
  if (xAxis) xAxis->AddIndicator(raw);
  if (yAxis) yAxis->AddIndicator(raw);
  factory->AddIndicator(std::move(indicator));
  return raw;
}

void QBBroadcastIndicatorRemoved(IQBChartIndicator* indicator) {
  for (CQBFactory* factory : QBFactoryList()) {
    // Runs while the indicator still exists; deletion comes afterwards.
    for (const auto& listed : factory->Indicators()) listed->OnIndicatorRemoved(indicator);
  }
}
