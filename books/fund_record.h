#pragma once
#include "ctp/account_fields.h"

// The account's funds as the book keeps them; payload of message 1136.
struct FundRecord {
  CThostFtdcTradingAccountField account;
  double StaticEquity;
  double Balance;
  double MarginRiskRatio;
  double ExchangeRiskRatio;
  char reserved1[4];
  char UserID[16];
  char reserved2[4];
  double LongMargin;
  double ShortMargin;
  double LongExchMargin;
  double ShortExchMargin;
  double LongMarketValue;
  double ShortMarketValue;
  double ExtFundAmount;
  char reserved3[8];
};
static_assert(sizeof(FundRecord) == 496, "FundRecord layout");

// The fund book: the record and the static-equity percentage.
class data_AccountFund {
 public:
  data_AccountFund() : fund(), staticEquityPercent(100) {}
  virtual ~data_AccountFund() = default;
  FundRecord fund;
  double staticEquityPercent;
};
