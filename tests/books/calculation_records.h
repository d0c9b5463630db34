/*
 * Fills zeroed exchange API records from a few plain arguments and hands them to the process-wide
 * books, so that a calculation under test finds its instrument, rates and price there. Each
 * builder starts from a value-initialised struct, so a field it doesn't set reads as zero or as an
 * empty string. Instruments and depth records go in by instrument id alone, while margin and
 * commission rates also take a section name.
 */
#pragma once
// Reference records for the calculation tests: instruments, rates and
// pushed market data in the process-wide books (ids unique per suite).
#include "books/instrument_book.h"
#include "books/market_data_store.h"
#include "books/rate_manager.h"
#include "platform/fixed_text.h"

namespace calctest {

// The margin ratios default to zero, which gives an exchange margin of zero for an instrument
// stored without them.
inline void instrument(const char* id, double um, int vm, double longRatio = 0, double shortRatio = 0,
                       const char* exchange = "DCE", const char* product = "cl", char productClass = '1',
                       char maxMarginSide = '0') {
  CThostFtdcInstrumentField r{};
  platform::copyText(r.InstrumentID, id);
  platform::copyText(r.ProductID, product);
  platform::copyText(r.ExchangeID, exchange);
  r.ProductClass = productClass;
  r.UnderlyingMultiple = um;
  r.VolumeMultiple = vm;
  r.LongMarginRatio = longRatio;
  r.ShortMarginRatio = shortRatio;
  r.MaxMarginSideAlgorithm = maxMarginSide;
  getDataInstrument().storeInstrument(&r);
}

// The short pair defaults to zero. A case that looks at the long side can leave it out, but a
// short margin worked out from such a record has nothing to multiply.
inline void marginRate(const char* section, const char* id, char hedge, double longMoney, double longVolume,
                       double shortMoney = 0, double shortVolume = 0) {
  CThostFtdcInstrumentMarginRateField r{};
  platform::copyText(r.InstrumentID, id);
  r.HedgeFlag = hedge;
  r.LongMarginRatioByMoney = longMoney;
  r.LongMarginRatioByVolume = longVolume;
  r.ShortMarginRatioByMoney = shortMoney;
  r.ShortMarginRatioByVolume = shortVolume;
  getRateManager().setMarginRate(section, &r);
}

// Returned by value, so the caller can file it under a section, as commissionRate does, or use the
// record by itself.
inline CThostFtdcInstrumentCommissionRateField commissionRecord(const char* id, double openMoney, double openVolume,
                                                               double closeMoney, double closeVolume,
                                                               double todayMoney, double todayVolume) {
  CThostFtdcInstrumentCommissionRateField r{};
  platform::copyText(r.InstrumentID, id);
  r.OpenRatioByMoney = openMoney;
  r.OpenRatioByVolume = openVolume;
  r.CloseRatioByMoney = closeMoney;
  r.CloseRatioByVolume = closeVolume;
  r.CloseTodayRatioByMoney = todayMoney;
  r.CloseTodayRatioByVolume = todayVolume;
  return r;
}

inline void commissionRate(const char* section, const char* id, double openMoney, double openVolume,
                           double closeMoney, double closeVolume, double todayMoney, double todayVolume) {
  CThostFtdcInstrumentCommissionRateField r =
      commissionRecord(id, openMoney, openVolume, closeMoney, closeVolume, todayMoney, todayVolume);
  getRateManager().setCommissionRate(section, &r);
}

// A host-pushed depth record (queued for the dispatch worker when new).
inline void pushDepth(const char* id, double last, double preSettlement, double average = 0,
                      double lower = 0, double upper = 0) {
  // Prices left at their default stay 0 in the record, so a test that depends on the average or on
  // a price limit has to pass it.
  CThostFtdcDepthMarketDataField d{};
  platform::copyText(d.InstrumentID, id);
  d.LastPrice = last;
  d.PreSettlementPrice = preSettlement;
  d.AveragePrice = average;
  d.LowerLimitPrice = lower;
  d.UpperLimitPrice = upper;
  d.Volume = 1;
  getMarketDataStore().storePushedMarketData(&d);
}

}  // namespace calctest
