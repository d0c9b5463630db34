#pragma once
#include <cstddef>

#include "ctp/account_fields.h"

// The account's funds as the book keeps them; payload of message 1136.
// `account` holds the last funds answer with the book's own deposits,
// frozen amounts, margins, commission and profits in its fields.
struct FundRecord {
  CThostFtdcTradingAccountField account;
  double StaticEquity;
  double Balance;            // dynamic equity
  double MarginRiskRatio;    // percent
  double ExchangeRiskRatio;  // percent
  char reserved1[4];
  char UserID[16];
  char reserved2[4];
  double LongMargin;
  double ShortMargin;
  double LongExchMargin;
  double ShortExchMargin;
  double LongMarketValue;
  double ShortMarketValue;
  double ExtFundAmount;  // given by the operator extension
  char reserved3[8];
};
static_assert(sizeof(FundRecord) == 496, "FundRecord layout");
#if defined(_WIN32) && !defined(_WIN64)
static_assert(offsetof(FundRecord, StaticEquity) == 376, "FundRecord layout");
static_assert(offsetof(FundRecord, ExchangeRiskRatio) == 400, "FundRecord layout");
static_assert(offsetof(FundRecord, UserID) == 412, "FundRecord layout");
static_assert(offsetof(FundRecord, LongMargin) == 432, "FundRecord layout");
static_assert(offsetof(FundRecord, ExtFundAmount) == 480, "FundRecord layout");
#endif
