#pragma once
#include <cstdint>

#include "ctp/order_fields.h"

// One order of the account as the book keeps it; payload of message 1126.
struct OrderRecord {
  CThostFtdcOrderField order;  // the latest report, copied whole on every event
  double FrozenCommission;
  double FrozenMargin;
  int32_t TradedVolume;
  char reserved1[4];
  double AvgTradePrice;
  double PriceDifference;
  int32_t OwnSession;
  char ProductID[31];
  char UserID[16];
  char reserved2[5];
};
static_assert(sizeof(OrderRecord) == 672, "OrderRecord layout");
