#pragma once
#include <cstdint>

#include "ctp/order_fields.h"

// One trade of the account; payload of message 1132.
struct TradeRecord {
  CThostFtdcTradeField trade;
  double Commission;
  int32_t TodayVolume;
  int32_t HistoryVolume;
  int32_t UserForceClose;
  char ProductID[31];
  char UserID[16];
  char reserved[5];
};
static_assert(sizeof(TradeRecord) == 392, "TradeRecord layout");

// Trades of one instrument summed per direction, offset and hedge flag;
// payload of message 1133.
struct TradeSummaryRecord {
  char InstrumentID[31];
  char ExchangeID[9];
  char Direction;
  char OffsetFlag;
  char reserved1[6];
  double Price;
  int32_t Volume;
  char reserved2[4];
  double Commission;
  int32_t TodayVolume;
  int32_t HistoryVolume;
  char ProductID[31];
  char UserID[16];
  char HedgeFlag;
};
static_assert(sizeof(TradeSummaryRecord) == 128, "TradeSummaryRecord layout");
