// The fund amount the operator extension gives a sub-account: it stands
// beside the account's own money and changes none of its totals.
#include "books/host_message_code.h"
#include "books/trade_calculate.h"
#include "ctp/operator_extension.h"

void CTradeCalculate::onFundRecordEvent(const ExtFundRecord* record) {
  const double amount = record->amount;  // packed field: read by value
  {
    std::lock_guard<std::mutex> lock(fundMutex);
    fundBook.fund.ExtFundAmount = amount;
  }
  postMessage(MSG_TRADING_ACCOUNT, nullptr, &fundBook.fund, true);
}
