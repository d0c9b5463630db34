#pragma once
#include <cstddef>
#include <cstdint>

#include "ctp/market_data_fields.h"

// One instrument's entry of the market-data store. The host receives
// pointers to it (message 1246, getOneMarketData), so the layout is fixed.
// Entries are never freed while the library is loaded.
struct MarketDataRecord {
  CThostFtdcDepthMarketDataField depth;  // latest record as stored
  int32_t VolumeMultiple;                // from the instrument book; 0 until known
  char ExchangeID[9];                    // from the instrument book; empty until known
  char queued;                           // 1 while waiting in the dispatch queue
  char leg1[31];                         // first leg, or the whole InstrumentID
  char leg2[31];                         // second leg; empty for a plain instrument
  char padding[4];
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(MarketDataRecord) == 488, "market-data record layout");
static_assert(offsetof(MarketDataRecord, VolumeMultiple) == 408, "market-data record layout");
static_assert(offsetof(MarketDataRecord, ExchangeID) == 412, "market-data record layout");
static_assert(offsetof(MarketDataRecord, queued) == 421, "market-data record layout");
static_assert(offsetof(MarketDataRecord, leg1) == 422, "market-data record layout");
static_assert(offsetof(MarketDataRecord, leg2) == 453, "market-data record layout");
#endif

// The queued flag is set and cleared by the dispatch queue while readers
// copy the rest of the record, so it is only touched atomically.
inline char loadQueued(const MarketDataRecord& r) { return __atomic_load_n(&r.queued, __ATOMIC_ACQUIRE); }
inline void storeQueued(MarketDataRecord& r, char v) { __atomic_store_n(&r.queued, v, __ATOMIC_RELEASE); }
