// Bank transfers as the book's fund sees them: the front pushes each one
// (started at the bank or by the account) and each repeal of one; the book
// moves Deposit or Withdraw and keeps a transfer serial.
#include "books/host_message_code.h"
#include "books/trade_calculate.h"

template <typename Change>
void CTradeCalculate::changeFund(Change change) {
  {
    std::lock_guard<std::mutex> lock(fundMutex);
    change(fundBook.fund.account);
    recalcFund();
  }
  postMessage(MSG_TRADING_ACCOUNT, nullptr, &fundBook.fund, true);
}

// A repeal takes its transfer back, whatever its own result says.
void CTradeCalculate::onRepealBankToFuture(CThostFtdcRspRepealField* repeal) {
  const double amount = repeal->TradeAmount;
  changeFund([amount](CThostFtdcTradingAccountField& a) { a.Deposit -= amount; });
}

void CTradeCalculate::onRepealFutureToBank(CThostFtdcRspRepealField* repeal) {
  const double amount = repeal->TradeAmount;
  changeFund([amount](CThostFtdcTradingAccountField& a) { a.Withdraw -= amount; });
}

void CTradeCalculate::onBankToFutureByBank(CThostFtdcRspTransferField* transfer) {
  const double amount = transfer->TradeAmount;
  if (transfer->ErrorID == 0) changeFund([amount](CThostFtdcTradingAccountField& a) { a.Deposit += amount; });
  addTransferSerial(*transfer);
}

void CTradeCalculate::onFutureToBankByBank(CThostFtdcRspTransferField* transfer) {
  const double amount = transfer->TradeAmount;
  if (transfer->ErrorID == 0) changeFund([amount](CThostFtdcTradingAccountField& a) { a.Withdraw += amount; });
  addTransferSerial(*transfer);
}

void CTradeCalculate::onBankToFutureByFuture(CThostFtdcRspTransferField* transfer) {
  // The whole record: a copy cut before ErrorMsg would show the previous
  // transfer's error text with this one's result.
  bankToFutureCopy = *transfer;
  postMessage(MSG_BANK_TO_FUTURE, nullptr, &bankToFutureCopy, true);
  const double amount = transfer->TradeAmount;
  if (transfer->ErrorID == 0) changeFund([amount](CThostFtdcTradingAccountField& a) { a.Deposit += amount; });
  addTransferSerial(*transfer);
}

void CTradeCalculate::onFutureToBankByFuture(CThostFtdcRspTransferField* transfer) {
  futureToBankCopy = *transfer;
  postMessage(MSG_FUTURE_TO_BANK, nullptr, &futureToBankCopy, true);
  const double amount = transfer->TradeAmount;
  if (transfer->ErrorID == 0) changeFund([amount](CThostFtdcTradingAccountField& a) { a.Withdraw += amount; });
  addTransferSerial(*transfer);
}
