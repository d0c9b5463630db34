#pragma once
// The tick-chart exports. A chart crosses the boundary as an opaque pointer;
// one that is null or not live (never created, or destroyed) is ignored:
// setters do nothing, readers answer 0 or null. Returned pointers stay valid
// until the next change of that axis or of the chart's data.

#include "chart/tick/axis_tick.h"
#include "chart/tick/tick_market_data.h"
#include "chart/tick/time_axis_point.h"
#include "platform/export.h"

class CQBTickChart;

extern "C" {
// Null when any of the three texts is null or empty.
QB_EXPORT CQBTickChart* QBCreateTickChart(const char* code, const char* sessions, const char* shortText,
                                          double priceStep, int priceAxisMode, int volumeAxisMode,
                                          int positionAxisMode);
// The series of the code stays registered.
QB_EXPORT void QBDestoryTickChart(CQBTickChart* chart);
QB_EXPORT void QBSetCallback(CQBTickChart* chart, void* callback);
QB_EXPORT void QBUpdateMarketData(CQBTickChart* chart, const QBTickMarketData* records, int count);
QB_EXPORT void QBUpdateMarketLastData(CQBTickChart* chart, const QBTickMarketData* record);
QB_EXPORT void QBSetTickChartParam(CQBTickChart* chart, const char* shortText, double referencePrice, int value);
QB_EXPORT void QBSetTickChartDayCount(CQBTickChart* chart, int days);
QB_EXPORT void QBSetPriceAxisLength(CQBTickChart* chart, int length);
QB_EXPORT void QBSetVolumeAxisLength(CQBTickChart* chart, int length);
QB_EXPORT void QBSetPositionAxisLength(CQBTickChart* chart, int length);
QB_EXPORT void QBSetTimeAxisLength(CQBTickChart* chart, int length);
QB_EXPORT void QBSetPriceAxisCenterSymmetry(CQBTickChart* chart, double centre, int on);
QB_EXPORT void QBSetVolumeAxisCenterSymmetry(CQBTickChart* chart, double centre, int on);
QB_EXPORT void QBSetPositionAxisCenterSymmetry(CQBTickChart* chart, double centre, int on);
QB_EXPORT double QBGetPriceAxisValueByPixel(CQBTickChart* chart, float px);
QB_EXPORT int QBGetVolumeAxisValueByPixel(CQBTickChart* chart, float px);
QB_EXPORT int QBGetPositionAxisValueByPixel(CQBTickChart* chart, float px);
QB_EXPORT int QBGetTimeAxisValueByPixel(CQBTickChart* chart, float px);
QB_EXPORT float QBGetPriceAxisPixelByValue(CQBTickChart* chart, double value);
QB_EXPORT float QBGetVolumeAxisPixelByValue(CQBTickChart* chart, int value);
QB_EXPORT float QBGetPositionAxisPixelByValue(CQBTickChart* chart, int value);
QB_EXPORT int QBGetPriceBarCount(CQBTickChart* chart);
QB_EXPORT int QBGetVolumeBarCount(CQBTickChart* chart);
QB_EXPORT int QBGetPositionBarCount(CQBTickChart* chart);
QB_EXPORT int QBGetTimeBarCount(CQBTickChart* chart);
QB_EXPORT const QBAxisTick* QBGetPriceAxisData(CQBTickChart* chart, int i);
QB_EXPORT const QBAxisTick* QBGetVolumeAxisData(CQBTickChart* chart, int i);
QB_EXPORT const QBAxisTick* QBGetPositionAxisData(CQBTickChart* chart, int i);
QB_EXPORT const QBTimeAxisPoint* QBGetTimeAxisData(CQBTickChart* chart, int i);
}
