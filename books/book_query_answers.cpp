#include <memory>

#include "books/trade_calculate.h"
#include "books/instrument_book.h"
#include "platform/fixed_text.h"

void CTradeCalculate::setTradingAccount(const CThostFtdcTradingAccountField& account) {
  fundBook.fund.account = account;
  CThostFtdcRspUserLoginField login = loginAnswerCopy();
  platform::copyText(fundBook.fund.UserID, login.UserID);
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

void CTradeCalculate::addCombinationDetail(const CThostFtdcInvestorPositionCombineDetailField& detail) {
  std::unique_ptr<CThostFtdcInvestorPositionCombineDetailField> copy(
      new CThostFtdcInvestorPositionCombineDetailField(detail));
  std::lock_guard<std::mutex> lock(combinationDetailsMutex);
  combinationDetails.push_back(copy.get());
  copy.release();
}
