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

void CTradeCalculate::addPositionDetail(const CThostFtdcInvestorPositionDetailField* detail, bool) {
  if (detail == nullptr) return;
  std::unique_ptr<PositionDetailCopy> copy(new PositionDetailCopy());
  copy->detail = *detail;
  copy->detail.InstrumentID[sizeof(copy->detail.InstrumentID) - 1] = '\0';
  if (const CThostFtdcInstrumentField* instrument = getDataInstrument().getInstrument(copy->detail.InstrumentID))
    platform::copyText(copy->ProductID, instrument->ProductID);
  bool kept;
  {
    std::lock_guard<std::mutex> lock(detailsMutex);
    kept = pushDetail(copy.get());
  }
  if (kept) copy.release();
}

// Positions are derived from the details by the position book; until it
// holds sides there is nothing to post.
void CTradeCalculate::postAllPositions() {}

namespace {
template <std::size_t N>
bool sameField(const char (&a)[N], const char (&b)[N]) {
  const std::size_t n = platform::fieldLength(a);
  return n == platform::fieldLength(b) && std::memcmp(a, b, n) == 0;
}

// One leg of one combination trade, whatever its volume and margins now.
bool sameCombinationDetail(const CThostFtdcInvestorPositionCombineDetailField& a,
                           const CThostFtdcInvestorPositionCombineDetailField& b) {
  return sameField(a.OpenDate, b.OpenDate) && sameField(a.ExchangeID, b.ExchangeID) &&
         sameField(a.TradeID, b.TradeID) && sameField(a.ComTradeID, b.ComTradeID) &&
         sameField(a.InstrumentID, b.InstrumentID) && sameField(a.CombInstrumentID, b.CombInstrumentID) &&
         a.LegID == b.LegID && a.Direction == b.Direction && a.HedgeFlag == b.HedgeFlag;
}
}  // namespace

bool CTradeCalculate::addCombinationDetail(const CThostFtdcInvestorPositionCombineDetailField& detail) {
  std::unique_ptr<CThostFtdcInvestorPositionCombineDetailField> copy(
      new CThostFtdcInvestorPositionCombineDetailField(detail));
  std::lock_guard<std::mutex> lock(combinationDetailsMutex);
  // A re-query answers every detail again; a second copy would count its
  // volume twice.
  for (const auto* held : combinationDetails)
    if (sameCombinationDetail(*held, detail)) return false;
  combinationDetails.push_back(copy.get());
  copy.release();
  return true;
}
