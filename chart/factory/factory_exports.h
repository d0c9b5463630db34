#pragma once
// The factory exports. A factory crosses the boundary as an opaque pointer;
// one that is not live (never created, or destroyed) is ignored like null.

#include "chart/types/data_request.h"
#include "chart/types/market_data.h"
#include "platform/export.h"

class CQBFactory;

extern "C" {
QB_EXPORT const char* version();
QB_EXPORT const char* buildTime();
QB_EXPORT CQBFactory* QBFactoryCreate(const char* code, int period, int unit);
QB_EXPORT void QBFactoryDestory(CQBFactory* factory);
QB_EXPORT void QBFactorySetCallback(CQBFactory* factory, QBDataRequestCallback* callback);
QB_EXPORT void QBSetFactoryPreiodUnit(CQBFactory* factory, int period, int unit);
QB_EXPORT void QBFactoryUpdateMarketData(CQBFactory* factory, const QBMarketData* records, int count, int unit);
QB_EXPORT void QBFactoryClearMarketData(const char* code, int unit);
QB_EXPORT void QBFactorySetOpenCloseTime(CQBFactory* factory, const char* sessions, const char* exchange);
}
