/*
 * Plain C entry points through which a host builds indicators on a factory, reads their records by
 * index and later moves or removes them. The usual path is a creator, then the begin and last
 * index for the range, then the typed reader that matches the creator, called once per index.
 * Readers look the handle up among the live factories and check the stored record's type, so a
 * handle paired with the wrong reader gives null. Readers, axis assignment and removal swallow C++
 * exceptions, so none of those crosses into the host.
 */
#pragma once
// The indicator exports: creators, readers, axis assignment and removal.
// Indicators, factories and axes cross the boundary as opaque pointers; a
// handle that is not live (never handed out, or destroyed) is treated as
// null. Record pointers stay valid until the next update, clear or
// destruction of their indicator.

#include "chart/indicator/candle_stick_data.h"
#include "chart/indicator/price_type.h"
#include "chart/indicators/bollinger_bands_data.h"
#include "chart/indicators/different_of_moving_average_data.h"
#include "chart/indicators/directional_movement_index_data.h"
#include "chart/indicators/kdj_data.h"
#include "chart/indicators/moving_average_convergence_divergence_data.h"
#include "chart/indicators/single_value_data.h"
#include "chart/indicators/volume_data.h"
#include "platform/export.h"

// Forward declarations are enough for these classes because the exports pass them only by pointer.
// The record structs are included in full, since a host reads their fields through the returned
// pointers.
class CQBCoordinateAxis;
class CQBFactory;
class IQBChartIndicator;

extern "C" {
// The factory keeps ownership of what a creator returns and deletes it in QBIndicatorDestory or in
// its own destructor, so a host must not free the pointer. Names here are unmangled, so renaming
// an export breaks hosts that bind to it by name.
QB_EXPORT IQBChartIndicator* QBIndicatorCreateVolume(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                     CQBCoordinateAxis* yAxis, int priceType);
// A source indicator may belong to another factory. Before a source is deleted, OnIndicatorRemoved
// reaches the indicators of the other live factories too, so an average can drop its pointer in
// time.
QB_EXPORT IQBChartIndicator* QBIndicatorCreateMovingAverage(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                            CQBCoordinateAxis* yAxis, int n, int priceType,
                                                            IQBChartIndicator* source);
QB_EXPORT IQBChartIndicator* QBIndicatorCreateCRMovingAverage(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                              CQBCoordinateAxis* yAxis, int n, int priceType,
                                                              IQBChartIndicator* source);
QB_EXPORT IQBChartIndicator* QBIndicatorCreateExponentialMovingAverage(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                                       CQBCoordinateAxis* yAxis, int n, int priceType);
// The three lengths are adjacent plain ints, so swapped arguments still compile. The customary 12,
// 26, 9 is passed in exactly that order, followed by the price type.
QB_EXPORT IQBChartIndicator* QBIndicatorCreateMovingAverageConvergenceDivergence(CQBFactory* factory,
                                                                                 CQBCoordinateAxis* xAxis,
                                                                                 CQBCoordinateAxis* yAxis, int shortN,
                                                                                 int longN, int m, int priceType);
// All the numeric arguments are ints, so a host passing 2.5 for k hands over 2.
QB_EXPORT IQBChartIndicator* QBIndicatorCreateBollingerBands(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                             CQBCoordinateAxis* yAxis, int maN, int sdN, int k,
                                                             int priceType);
// This creator takes no price type, and neither do those for the directional movement index and
// on-balance volume. The others end in one, or in one followed by a source.
QB_EXPORT IQBChartIndicator* QBIndicatorCreateKDJ(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                  CQBCoordinateAxis* yAxis, int n, int m1, int m2);
QB_EXPORT IQBChartIndicator* QBIndicatorCreateRelativeStrengthIndex(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                                    CQBCoordinateAxis* yAxis, int n, int priceType);
QB_EXPORT IQBChartIndicator* QBIndicatorCreateBias(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                   CQBCoordinateAxis* yAxis, int n, int priceType);
QB_EXPORT IQBChartIndicator* QBIndicatorCreateDirectionalMovementIndex(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                                       CQBCoordinateAxis* yAxis, int n, int m);
QB_EXPORT IQBChartIndicator* QBIndicatorCreateOnBalanceVolume(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                              CQBCoordinateAxis* yAxis);
QB_EXPORT IQBChartIndicator* QBIndicatorCreateBullAndBearIndex(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                               CQBCoordinateAxis* yAxis, int firstN, int secondN,
                                                               int thirdN, int fourthN, int priceType);
QB_EXPORT IQBChartIndicator* QBIndicatorCreateWilliamsRate(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                           CQBCoordinateAxis* yAxis, int n, int priceType);
QB_EXPORT IQBChartIndicator* QBIndicatorCreateDifferentOfMovingAverage(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                                       CQBCoordinateAxis* yAxis, int shortN,
                                                                       int longN, int m, int priceType);
QB_EXPORT IQBChartIndicator* QBIndicatorCreateCommodityChannelIndex(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                                    CQBCoordinateAxis* yAxis, int n, int priceType);
QB_EXPORT IQBChartIndicator* QBIndicatorCreateCR(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                 CQBCoordinateAxis* yAxis, int n, int priceType);
QB_EXPORT IQBChartIndicator* QBIndicatorCreatePsychologicalLine(CQBFactory* factory, CQBCoordinateAxis* xAxis,
                                                                CQBCoordinateAxis* yAxis, int n, int priceType);

// The candlestick is made together with the factory, so there is no creator for it, and
// QBIndicatorDestory refuses to remove it.
QB_EXPORT IQBChartIndicator* QBIndicatorGetCandlestick(CQBFactory* factory);
// A handle that is not live gives 0, which is also a possible first index, so 0 alone does not
// tell a host that the handle is good.
QB_EXPORT int QBIndicatorGetBeginIndex(IQBChartIndicator* indicator);
// The last index is inclusive: a host loops from the begin index while index <= last.
QB_EXPORT int QBIndicatorGetLastIndex(IQBChartIndicator* indicator);
QB_EXPORT const QBCandleStickData* QBIndicatorGetCandlestickData(IQBChartIndicator* indicator, int index);
QB_EXPORT const QBVolumeData* QBIndicatorGetVolume(IQBChartIndicator* indicator, int index);
// The readers of single-value records differ in return type and name, not in what they accept.
// Null means a dead handle, no record at that index, a record of another shape or an exception;
// the host cannot tell these apart.
QB_EXPORT const QBMovingAverageData* QBIndicatorGetMovingAverage(IQBChartIndicator* indicator, int index);
QB_EXPORT const QBMovingAverageData* QBIndicatorGetCRMovingAverage(IQBChartIndicator* indicator, int index);
QB_EXPORT const QBExponentialMovingAverageData* QBIndicatorGetExponentialMovingAverage(IQBChartIndicator* indicator,
                                                                                       int index);
// The record holds several values, so it has its own class, and the single-value readers return
// null for it.
QB_EXPORT const QBMovingAverageConvergenceDivergenceData* QBIndicatorGetMovingAverageConvergenceDivergence(
    IQBChartIndicator* indicator, int index);
QB_EXPORT const QBKDJData* QBIndicatorGetKDJ(IQBChartIndicator* indicator, int index);
QB_EXPORT const QBOnBalanceVolumeData* QBIndicatorGetOnBalanceVolume(IQBChartIndicator* indicator, int index);
QB_EXPORT const QBBollingerBandsData* QBIndicatorGetBollingerBands(IQBChartIndicator* indicator, int index);
QB_EXPORT const QBRelativeStrengthIndexData* QBIndicatorGetRelativeStrengthIndex(IQBChartIndicator* indicator,
                                                                                 int index);
QB_EXPORT const QBBiasData* QBIndicatorGetBias(IQBChartIndicator* indicator, int index);
QB_EXPORT const QBDirectionalMovementIndexData* QBIndicatorGetDirectionalMovementIndex(IQBChartIndicator* indicator,
                                                                                       int index);
QB_EXPORT const QBBullAndBearIndexData* QBIndicatorGetBullAndBearIndex(IQBChartIndicator* indicator, int index);
QB_EXPORT const QBWilliamsRateData* QBIndicatorGetWilliamsRate(IQBChartIndicator* indicator, int index);
QB_EXPORT const QBDifferentOfMovingAverageData* QBIndicatorGetDifferentOfMovingAverage(IQBChartIndicator* indicator,
                                                                                       int index);
QB_EXPORT const QBCommodityChannelIndexData* QBIndicatorGetCommodityChannelIndex(IQBChartIndicator* indicator,
                                                                                 int index);
QB_EXPORT const QBCRData* QBIndicatorGetCR(IQBChartIndicator* indicator, int index);
QB_EXPORT const QBPsychologicalLineData* QBIndicatorGetPsychologicalLine(IQBChartIndicator* indicator, int index);

// Both axes are replaced together. Null or a dead handle in one argument is passed on as no axis,
// so to change only one axis a host must pass the current other one again. An axis of another live
// factory is accepted.
QB_EXPORT void QBSetIndicatorAxis(IQBChartIndicator* indicator, CQBCoordinateAxis* xAxis,
                                  CQBCoordinateAxis* yAxis);
// The factory must be the one that lists the indicator; any other pairing is ignored. Nothing is
// returned, so a refused call looks the same to the host as a completed one.
QB_EXPORT void QBIndicatorDestory(CQBFactory* factory, IQBChartIndicator* indicator);
}
