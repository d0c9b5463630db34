#pragma once
// The indicator exports: creators, readers, axis assignment and removal.
// Indicators, factories and axes cross the boundary as opaque pointers; a
// handle that is not live (never handed out, or destroyed) is treated as
// null. Record pointers stay valid until the next update, clear or
// destruction of their indicator.

#include "chart/indicator/candle_stick_data.h"
#include "chart/indicator/price_type.h"
#include "chart/indicators/single_value_data.h"
#include "chart/indicators/volume_data.h"
#include "platform/export.h"

class CQBCoordinateAxis;
class CQBFactory;
class IQBChartIndicator;

extern "C" {
QB_EXPORT IQBChartIndicator* QBIndicatorCreateVolume(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                     CQBCoordinateAxis* yAxis, int priceType);
QB_EXPORT IQBChartIndicator* QBIndicatorCreateMovingAverage(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                            CQBCoordinateAxis* yAxis, int n, int priceType,
                                                            IQBChartIndicator* source);
QB_EXPORT IQBChartIndicator* QBIndicatorCreateCRMovingAverage(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                              CQBCoordinateAxis* yAxis, int n, int priceType,
                                                              IQBChartIndicator* source);

QB_EXPORT IQBChartIndicator* QBIndicatorGetCandlestick(CQBFactory* factory);
QB_EXPORT int QBIndicatorGetBeginIndex(IQBChartIndicator* indicator);
QB_EXPORT int QBIndicatorGetLastIndex(IQBChartIndicator* indicator);
QB_EXPORT const QBCandleStickData* QBIndicatorGetCandlestickData(IQBChartIndicator* indicator, int index);
QB_EXPORT const QBVolumeData* QBIndicatorGetVolume(IQBChartIndicator* indicator, int index);
QB_EXPORT const QBMovingAverageData* QBIndicatorGetMovingAverage(IQBChartIndicator* indicator, int index);
QB_EXPORT const QBMovingAverageData* QBIndicatorGetCRMovingAverage(IQBChartIndicator* indicator, int index);

QB_EXPORT void QBSetIndicatorAxis(IQBChartIndicator* indicator, CQBCoordinateAxis* xAxis,
                                  CQBCoordinateAxis* yAxis);
QB_EXPORT void QBIndicatorDestory(CQBFactory* factory, IQBChartIndicator* indicator);
}
