#pragma once
#include <cstddef>
#include <cstdint>

struct PositionCommon;

// One direction of a position; payload of message 1131. The volume, price,
// margin and profit fields are filled by the detail and trade handlers and
// the revaluation; the position book fills the identity of the record, the
// market value and margin ratio, the two links and the day counts.
struct PositionSide {
  char InstrumentID[31];  // empty until the first position detail reaches the side
  char Direction;         // '0' long, '1' short
  char HedgeFlag;
  char ExchangeID[9];
  char reserved1[2];
  int32_t Position;
  int32_t TodayPosition;
  int32_t TodayCloseable;    // only on exchanges that keep today apart
  int32_t HistoryCloseable;  // elsewhere all closable volume
  char reserved2[4];
  double LastPrice;
  double PositionPrice;  // older volume at the last settlement, today's at its open price
  double OpenAvgPrice;
  double LastSettlementPrice;
  double TodayOpenAvgPrice;
  double Margin;
  double HistoryMargin;
  double TodayMargin;
  double ExchMargin;
  double HistoryExchMargin;
  double TodayExchMargin;
  double HistoryPositionProfit;
  double TodayPositionProfit;
  double PositionProfit;
  double CloseProfit;
  double TotalProfit;
  double PreSettlementPrice;
  int32_t CloseVolume;
  int32_t CombTodayVolume;    // first legs of combinations, opened today
  int32_t CombHistoryVolume;  // first legs of combinations, older
  char reserved3[4];
  double CombTodayAvgPrice;
  char ProductID[31];
  char UserID[16];
  char reserved4[1];
  double MarginRatio;  // Margin x 100 / the fund's Balance
  double MarketValue;  // Position x PositionPrice x UnderlyingMultiple
  PositionSide* Other;
  PositionCommon* Common;
  int32_t DaysToExpireMonth;  // host trading day to the first day of the expiry month
  int32_t DaysToExpire;       // host trading day to the ExpireDate
};

// The part both sides of a PositionRecord share.
struct PositionCommon {
  double NetValue;    // long minus short MarketValue
  double GrossValue;  // long plus short MarketValue
  char InstrumentID[31];
  char HedgeFlag;
};

// The long and the short side of one instrument and hedge flag.
struct PositionRecord {
  PositionSide Long;
  PositionSide Short;
  PositionCommon common;
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(PositionSide) == 304, "PositionSide layout");
static_assert(offsetof(PositionSide, Position) == 44, "PositionSide layout");
static_assert(offsetof(PositionSide, LastPrice) == 64, "PositionSide layout");
static_assert(offsetof(PositionSide, CloseVolume) == 200, "PositionSide layout");
static_assert(offsetof(PositionSide, CombTodayAvgPrice) == 216, "PositionSide layout");
static_assert(offsetof(PositionSide, ProductID) == 224, "PositionSide layout");
static_assert(offsetof(PositionSide, UserID) == 255, "PositionSide layout");
static_assert(offsetof(PositionSide, MarginRatio) == 272, "PositionSide layout");
static_assert(offsetof(PositionSide, Other) == 288, "PositionSide layout");
static_assert(offsetof(PositionSide, DaysToExpire) == 300, "PositionSide layout");
static_assert(sizeof(PositionRecord) == 656, "PositionRecord layout");
static_assert(offsetof(PositionRecord, Short) == 304, "PositionRecord layout");
static_assert(offsetof(PositionRecord, common) == 608, "PositionRecord layout");
static_assert(offsetof(PositionRecord, common) + offsetof(PositionCommon, InstrumentID) == 624, "PositionRecord layout");
static_assert(offsetof(PositionRecord, common) + offsetof(PositionCommon, HedgeFlag) == 655, "PositionRecord layout");
#endif
