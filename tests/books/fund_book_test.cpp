// The fund formulas by table, and what a funds answer leaves in the book.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "books/fund_book.h"

namespace {

// A funds answer with every field the formulas read set apart.
CThostFtdcTradingAccountField baseAccount() {
  // Static equity is 100000 - 1000 - 2000 + 5000 - 3000 + 500 = 99500, and the balance adds 1200 +
  // 800 - 50. No two amounts are equal, so a term that is left out or has the wrong sign changes
  // the result.
  CThostFtdcTradingAccountField a{};
  a.PreBalance = 100000;
  a.PreMortgage = 1000;
  a.PreCredit = 2000;
  a.Deposit = 5000;
  a.Withdraw = 3000;
  a.Mortgage = 500;  // static equity 99500
  a.CloseProfit = 1200;
  a.PositionProfit = 800;
  a.Commission = 50;  // balance 101450
  a.FrozenMargin = 300;
  a.FrozenCommission = 20;
  a.CurrMargin = 20000;
  a.Credit = 400;
  a.DeliveryMargin = 100;
  a.ExchangeMargin = 15000;
  a.ExchangeDeliveryMargin = 60;
  return a;
}

// One row of the formula table. The change is applied to the base account before the calculation,
// and a null one leaves the base as it is.
struct FundRow {
  const char* name;
  std::function<void(CThostFtdcTradingAccountField&)> change;
  // The first rule is for position profit, the second for close profit. They act on Available
  // alone: with '2' and a gain of 500 the balance still counts the 500, while Available is 81430 -
  // 800 = 80630.
  FundRules rules;
  double percent;
  double staticEquity;
  double balance;
  double available;
  double marginRisk;
  double exchangeRisk;
};

class FundFormulas : public ::testing::TestWithParam<FundRow> {};

TEST_P(FundFormulas, GiveTheDerivedValues) {
  const FundRow& row = GetParam();
  data_AccountFund book;
  // The percentage belongs to the book, not to the record, so it has to be set before recalcFund.
  book.staticEquityPercent = row.percent;
  FundRecord record{};
  record.account = baseAccount();
  if (row.change) row.change(record.account);
  book.recalcFund(&record, row.rules);
  EXPECT_DOUBLE_EQ(record.StaticEquity, row.staticEquity);
  EXPECT_DOUBLE_EQ(record.Balance, row.balance);
  EXPECT_DOUBLE_EQ(record.account.Available, row.available);
  EXPECT_DOUBLE_EQ(record.MarginRiskRatio, row.marginRisk);
  EXPECT_DOUBLE_EQ(record.ExchangeRiskRatio, row.exchangeRisk);
}

// The lambda captures the amount by value, since it runs long after this function has returned.
auto positionProfit(double p) {
  return [p](CThostFtdcTradingAccountField& a) { a.PositionProfit = p; };
}
auto closeProfit(double p) {
  return [p](CThostFtdcTradingAccountField& a) { a.CloseProfit = p; };
}
// Only the previous balance: static equity and balance are that amount.
auto onlyPreBalance(double b) {
  // Scaling shows in Available: 80 percent of 10000 less the margin of 10 is 7990, with
  // StaticEquity still 10000. The negative row gives -5010 and not -4010. Both margins are
  // non-zero, so the zero risk of the tiny balance comes from the balance and not from an empty
  // numerator.
  return [b](CThostFtdcTradingAccountField& a) {
    a = CThostFtdcTradingAccountField{};
    a.PreBalance = b;
    a.CurrMargin = 10;
    a.ExchangeMargin = 5;
  };
}

// Delivery margin 100 plus current margin 20000, and 15000 plus 60 on the exchange side.
const double kRisk = 20100.0 * 100 / 101450;  // (delivery + current margin) x 100 / balance
const double kExchRisk = 15060.0 * 100 / 101450;

// Available of the base: 99500 - 50 - 300 - 20 - 20000 + 400 - 100 + 1200 + 800.
INSTANTIATE_TEST_SUITE_P(
    Rows, FundFormulas,
    ::testing::Values(
        FundRow{"base", nullptr, {0, 0}, 100, 99500, 101450, 81430, kRisk, kExchRisk},
        FundRow{"lossesOnlyDropAGain", positionProfit(500), {'2', 0}, 100, 99500, 101150, 80630,
                20100.0 * 100 / 101150, 15060.0 * 100 / 101150},
        FundRow{"lossesOnlyKeepALoss", positionProfit(-500), {'2', 0}, 100, 99500, 100150, 80130,
                20100.0 * 100 / 100150, 15060.0 * 100 / 100150},
        FundRow{"gainsOnlyKeepAGain", positionProfit(500), {'3', 0}, 100, 99500, 101150, 81130,
                20100.0 * 100 / 101150, 15060.0 * 100 / 101150},
        FundRow{"gainsOnlyDropALoss", positionProfit(-500), {'3', 0}, 100, 99500, 100150, 80630,
                20100.0 * 100 / 100150, 15060.0 * 100 / 100150},
        FundRow{"noPositionProfit", nullptr, {'4', 0}, 100, 99500, 101450, 80630, kRisk, kExchRisk},
        FundRow{"closeGainsDropped", nullptr, {0, '2'}, 100, 99500, 101450, 80230, kRisk, kExchRisk},
        FundRow{"closeLossesKept", closeProfit(-1200), {0, '2'}, 100, 99500, 99050, 79030,
                20100.0 * 100 / 99050, 15060.0 * 100 / 99050},
        FundRow{"percentScalesStaticEquity", onlyPreBalance(10000), {0, 0}, 80, 10000, 10000, 7990, 0.1, 0.05},
        FundRow{"negativeStaticEquityIsNotScaled", onlyPreBalance(-5000), {0, 0}, 80, -5000, -5000, -5010, -0.2,
                -0.1},
        FundRow{"tinyBalanceHasNoRisk", onlyPreBalance(5e-8), {0, 0}, 100, 5e-8, 5e-8, 5e-8 - 10, 0, 0}),
    [](const ::testing::TestParamInfo<FundRow>& info) { return std::string(info.param.name); });

// The book keeps its own running totals of deposits, margin, commission and profit, so the
// answer's amounts for them are cleared. Otherwise they would be counted twice.
TEST(FundBook, AFundsAnswerBecomesTheBaseOfTheBooksOwnTotals) {
  data_AccountFund book;
  EXPECT_EQ(book.setTradingAccount("8001", nullptr, {0, 0}), nullptr);
  CThostFtdcTradingAccountField answer = baseAccount();
  // Set to non-zero values so that the checks below prove they were cleared or, for Available,
  // worked out anew.
  answer.FrozenCash = 7;
  answer.Available = 12345;
  answer.WithdrawQuota = 999;
  FundRecord* record = book.setTradingAccount("8001", &answer, {0, 0});
  // The result points at the book's own record, so record and the reference a also show what the
  // second answer does.
  ASSERT_EQ(record, &book.fund);
  EXPECT_STREQ(record->UserID, "8001");
  const CThostFtdcTradingAccountField& a = record->account;
  for (double kept : {a.Deposit, a.Withdraw, a.FrozenMargin, a.FrozenCash, a.FrozenCommission, a.CurrMargin,
                      a.Commission, a.CloseProfit, a.PositionProfit, a.WithdrawQuota, a.ExchangeMargin})
    EXPECT_EQ(kept, 0);
  EXPECT_EQ(a.PreBalance, 100000);
  EXPECT_EQ(a.Credit, 400);
  // 100000 - 1000 - 2000 + 500.
  EXPECT_DOUBLE_EQ(record->StaticEquity, 97500);  // without the answer's deposit and withdrawal
  EXPECT_DOUBLE_EQ(a.Available, 97500 + 400 - 100);
  // A later answer without a UserID keeps the account's.
  book.setTradingAccount("", &answer, {0, 0});
  EXPECT_STREQ(record->UserID, "8001");
}

}  // namespace
