/*
 * Turns a funds answer into the account's base record and derives equity, risk ratios and
 * available funds from it. setTradingAccount resets the fields that later events build up and ends
 * in recalcFund. After any change to those fields recalcFund must run again; it recomputes the
 * results from the inputs, so repeating it does no harm. Neither method locks, so the caller holds
 * fundMutex.
 */
#include "books/fund_book.h"

#include <cmath>

#include "platform/fixed_text.h"

namespace {
constexpr double kEpsilon = 1e-7;

// With '2' a profit of 500 counts as 0 and a loss of -300 stays -300; '3' does the reverse.
double countedPositionProfit(double profit, char algorithm) {
  switch (algorithm) {
    case '2':  // only losses count
      return profit >= kEpsilon ? 0 : profit;
    case '3':  // only gains count
      return profit <= kEpsilon ? 0 : profit;
    case '4':
      return 0;
    default:
      return profit;
  }
}
}  // namespace

FundRecord* data_AccountFund::setTradingAccount(const char* userId, const CThostFtdcTradingAccountField* account,
                                                FundRules rules) {
  if (account == nullptr) return nullptr;
  fund.account = *account;
  // An empty or null user ID keeps the name already held.
  if (userId != nullptr && userId[0] != '\0') platform::copyText(fund.UserID, userId);
  CThostFtdcTradingAccountField& a = fund.account;
  // The book sums these itself from the trading day's events (replayed
  // after every login), so the answer's values would count twice.
  a.Deposit = a.Withdraw = 0;
  a.FrozenMargin = a.FrozenCash = a.FrozenCommission = 0;
  a.CurrMargin = a.Commission = a.CloseProfit = a.PositionProfit = 0;
  a.Available = a.WithdrawQuota = a.ExchangeMargin = 0;
  recalcFund(&fund, rules);
  return &fund;
}

void data_AccountFund::recalcFund(FundRecord* record, FundRules rules) {
  FundRecord& r = record != nullptr ? *record : fund;
  CThostFtdcTradingAccountField& a = r.account;
  r.StaticEquity = a.PreBalance - a.PreMortgage - a.PreCredit + a.Deposit - a.Withdraw + a.Mortgage;
  r.Balance = r.StaticEquity + a.CloseProfit + a.PositionProfit - a.Commission;
  // The rules limit only Available; Balance above takes both profits in full.
  const double positionProfit = countedPositionProfit(a.PositionProfit, rules.Algorithm);
  const double closeProfit =
      rules.AvailIncludeCloseProfit == '2' && a.CloseProfit > kEpsilon ? 0 : a.CloseProfit;
  // A balance of practically zero would make the ratios infinite or meaningless, so they are
  // reported as 0.
  if (std::fabs(r.Balance) < kEpsilon) {
    r.MarginRiskRatio = r.ExchangeRiskRatio = 0;
  } else {
    r.MarginRiskRatio = (a.DeliveryMargin + a.CurrMargin) * 100 / r.Balance;
    r.ExchangeRiskRatio = (a.ExchangeDeliveryMargin + a.ExchangeMargin) * 100 / r.Balance;
  }
  // Only a positive equity is scaled: at 80 percent, 1000 counts as 800, while -1000 stays -1000.
  const double staticEquity = r.StaticEquity > 0 ? r.StaticEquity * staticEquityPercent / 100 : r.StaticEquity;
  a.Available = staticEquity - a.Commission - a.FrozenMargin - a.FrozenCommission - a.CurrMargin + a.Credit -
                a.DeliveryMargin + closeProfit + positionProfit;
}
