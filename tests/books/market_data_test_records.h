/*
 * Builds the input of the market-data tests: zeroed depth records with a price band of 3000 to
 * 4000, and instruments placed in the shared book. What knowInstrument stores outlives the test
 * that calls it.
 */
#pragma once
#include <cfloat>

#include "books/instrument_book.h"
#include "ctp/market_data_fields.h"
#include "platform/fixed_text.h"

// Depth and instrument records for the market-data tests.
inline CThostFtdcDepthMarketDataField depthOf(const char* id, double last, int volume = 1) {
  CThostFtdcDepthMarketDataField d{};
  platform::copyText(d.InstrumentID, id);
  d.LastPrice = last;
  d.Volume = volume;
  d.PreSettlementPrice = 3500;
  d.UpperLimitPrice = 4000;
  d.LowerLimitPrice = 3000;
  // The quotes follow the last price: 3600 gives 3599 and 3601, but 0 gives -1 and 1, so tests
  // with no last price must set the quotes themselves if they matter.
  d.BidPrice1 = last - 1;
  d.AskPrice1 = last + 1;
  d.BidVolume1 = 5;
  d.AskVolume1 = 5;
  return d;
}

// Stores an instrument in the process-wide book (ids are unique per test).
inline void knowInstrument(const char* id, const char* exchange, int multiple, double tick = 1,
                           const char* product = "xx", char productClass = '1') {
  CThostFtdcInstrumentField r{};
  platform::copyText(r.InstrumentID, id);
  platform::copyText(r.ExchangeID, exchange);
  platform::copyText(r.ProductID, product);
  r.VolumeMultiple = multiple;
  r.PriceTick = tick;
  r.ProductClass = productClass;
  r.MaxLimitOrderVolume = 1000;
  r.MaxMarketOrderVolume = 1000;
  getDataInstrument().storeInstrument(&r);
}
