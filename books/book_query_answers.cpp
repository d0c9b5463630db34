#include <cstring>
#include <memory>

#include "books/trade_calculate.h"
#include "books/host_message_code.h"
#include "books/instrument_book.h"
#include "platform/fixed_text.h"

FundRecord* CTradeCalculate::setTradingAccount(const CThostFtdcTradingAccountField& account) {
  CThostFtdcRspUserLoginField login = loginAnswerCopy();
  return fundBook.setTradingAccount(login.UserID, &account, fundRules());
}

void CTradeCalculate::applyDepositWithdraw(const CThostFtdcTradingAccountField& account) {
  {
    std::lock_guard<std::mutex> lock(fundMutex);
    fundBook.fund.account.Deposit = account.Deposit;
    fundBook.fund.account.Withdraw = account.Withdraw;
    recalcFund();
  }
  postMessage(MSG_TRADING_ACCOUNT, nullptr, &fundBook.fund, true);
}

FundRecord* CTradeCalculate::setQueriedFunds(const CThostFtdcTradingAccountField& account) {
  std::lock_guard<std::mutex> lock(fundMutex);
  queriedFunds = FundRecord();
  queriedFunds.account = account;
  platform::copyText(queriedFunds.UserID, loginAnswerCopy().UserID);
  recalcFund(&queriedFunds);
  return &queriedFunds;
}
