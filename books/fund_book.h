#pragma once
#include "books/fund_record.h"
#include "ctp/account_fields.h"

// The broker's rules for what the available funds count (from the broker
// trading parameters; 0 until they arrive, and then everything counts).
struct FundRules {
  char Algorithm;                // '2' losses only, '3' gains only, '4' no position profit
  char AvailIncludeCloseProfit;  // '2': close gains do not count
};

// The fund book: the account's FundRecord and the share of a positive
// static equity that counts towards the available funds. The book's
// fundMutex guards both.
class data_AccountFund {
 public:
  data_AccountFund() : fund(), staticEquityPercent(100) {}
  virtual ~data_AccountFund() = default;

  // Takes a funds answer as the new base: copies it, names the account, and
  // zeroes what the book keeps from its own events; then recalculates.
  // Null for a missing answer.
  FundRecord* setTradingAccount(const char* userId, const CThostFtdcTradingAccountField* account,
                                FundRules rules);
  // The fund formulas on `record` (the book's own record when null).
  void recalcFund(FundRecord* record, FundRules rules);

  FundRecord fund;
  double staticEquityPercent;
};
