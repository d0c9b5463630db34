// Answers of the post-login query chain: each keeps what its step brings
// and, on the step's last answer, sends the next step.
#include <cstdlib>
#include <memory>
#include <string>

#include "books/field_text.h"
#include "books/host_message_code.h"
#include "books/instrument_book.h"
#include "books/product_book.h"
#include "books/rate_manager.h"
#include "gateway/export_guard.h"
#include "gateway/manager.h"
#include "gateway/trader_spi.h"

void CTraderSpi::continueChain(int step, bool isLast) {
  // A finished chain is not run again: later answers are the host's own
  // queries.
  if (isLast && !ready.load()) runQueryStep(userId().c_str(), step, true);
}

void CTraderSpi::finishInstrumentQuery() {
  if (std::shared_ptr<Manager> manager = Manager::current()) {
    getRateManager().readRateFile(manager->getExPath() + "rate.ini");
    manager->buildRateQueryListAll();
  }
  continueChain(1, true);
  getDataProduct().addProduct("", true, "");
}

void CTraderSpi::OnRspQryInstrument(CThostFtdcInstrumentField* instrument, CThostFtdcRspInfoField* rspInfo, int,
                                    bool isLast) {
  guardedVoid([&] {
    // Whatever becomes of the last answer, the host's list ends with it.
    bool closed = false;
    if (instrument == nullptr || reportRspError(MSG_INSTRUMENT, rspInfo) != 0) {
      // nothing stored
    } else if (!skipReplayed(fieldText(instrument->InstrumentID).c_str(), RESUME_QUERY)) {
      if (instrument->ProductClass != '5') {
        if (const CThostFtdcInstrumentField* stored = getDataInstrument().storeInstrument(instrument)) {
          post(MSG_INSTRUMENT, stored, nullptr, isLast);
          closed = true;
        }
      }
      if (instrument->ProductClass == '1') {
        const std::string product = fieldText(instrument->ProductID);
        getDataProduct().addProduct(product.c_str(), isLast, product.c_str());
        if (instrument->MaxMarginSideAlgorithm == '1') getDataProduct().setMaxMarginSideAlgorithm(product.c_str());
      }
    }
    if (!isLast) return;
    if (!closed) post(MSG_INSTRUMENT, nullptr, nullptr, true);
    finishInstrumentQuery();
  });
}

void CTraderSpi::OnRspQryExchangeMarginRate(CThostFtdcExchangeMarginRateField* rate, CThostFtdcRspInfoField* rspInfo,
                                            int, bool isLast) {
  guardedVoid([&] {
    continueChain(2, isLast);
    // A refused answer carries no ratios worth keeping.
    if (rate == nullptr || hasError(rspInfo)) return;
    getDataInstrument().setMarginRatios(fieldText(rate->InstrumentID).c_str(), rate->LongMarginRatioByMoney,
                                        rate->ShortMarginRatioByMoney);
  });
}

void CTraderSpi::OnRspQryInvestor(CThostFtdcInvestorField* record, CThostFtdcRspInfoField* rspInfo, int number,
                                  bool isLast) {
  guardedVoid([&] {
    // Every account is asked at this step; only the chain that stands at
    // it goes on, so another account's chain is not run twice.
    bool foreign;
    {
      std::lock_guard<std::mutex> lock(foreignInvestorMutex);
      foreign = foreignInvestorRequests.count(number) != 0;
      if (isLast) foreignInvestorRequests.erase(number);
    }
    if (isLast && !foreign && !ready.load() && queryStep.load() == 3) runQueryStep(userId().c_str(), 3, true);
    if (record != nullptr) {
      if (reportRspError(MSG_INVESTOR, rspInfo) != 0) return;
      {
        std::lock_guard<std::mutex> lock(investorMutex);
        investor = *record;
      }
      char* end = nullptr;
      long model = std::strtol(fieldText(record->CommModelID).c_str(), &end, 10);
      {
        std::lock_guard<std::mutex> lock(book.fundMutex);
        book.fundBook.staticEquityPercent = (model > 0 && model <= 100) ? static_cast<double>(model) : 100.0;
      }
      post(MSG_INVESTOR, &investor, nullptr, isLast);
    } else if (isLast) {
      post(MSG_INVESTOR, nullptr, nullptr, isLast);
    }
  });
}

void CTraderSpi::OnRspQryBrokerTradingParams(CThostFtdcBrokerTradingParamsField* params,
                                             CThostFtdcRspInfoField* rspInfo, int, bool isLast) {
  guardedVoid([&] {
    continueChain(4, isLast);
    if (params != nullptr) {
      if (reportRspError(MSG_BROKER_TRADING_PARAMS, rspInfo) != 0) return;
      book.MarginPriceType = params->MarginPriceType;
      book.Algorithm = params->Algorithm;
      book.AvailIncludeCloseProfit = params->AvailIncludeCloseProfit;
      post(MSG_BROKER_TRADING_PARAMS, nullptr, nullptr, isLast);
    } else if (isLast) {
      post(MSG_BROKER_TRADING_PARAMS, nullptr, rspInfo, isLast);
    }
  });
}

void CTraderSpi::OnRspQryTradingAccount(CThostFtdcTradingAccountField* account, CThostFtdcRspInfoField* rspInfo,
                                        int, bool isLast) {
  guardedVoid([&] {
    const bool chainAnswer = !ready.load();
    if (account == nullptr || hasError(rspInfo)) {
      if (account != nullptr) reportRspError(MSG_TRADING_ACCOUNT, rspInfo);
      if (isLast && chainAnswer) {
        // An empty or refused funds answer ends the step all the same.
        continueChain(6, isLast);
        post(MSG_TRADING_ACCOUNT, nullptr, nullptr, isLast);
      }
      return;
    }
    if (chainAnswer) {
      continueChain(6, isLast);
      FundRecord* fund;
      {
        std::lock_guard<std::mutex> lock(book.fundMutex);
        fund = book.setTradingAccount(*account);
      }
      post(MSG_TRADING_ACCOUNT, fund, nullptr, isLast);
      return;
    }
    // The worker's periodic re-query only brings the day's transfers in.
    if (fundsRefreshPending.exchange(false)) {
      book.applyDepositWithdraw(*account);
      return;
    }
    post(MSG_TRADING_ACCOUNT, book.setQueriedFunds(*account), nullptr, isLast);
  });
}

void CTraderSpi::OnRspQryNotice(CThostFtdcNoticeField* notice, CThostFtdcRspInfoField* rspInfo, int,
                                bool isLast) {
  guardedVoid([&] {
    if (notice != nullptr && hasError(rspInfo)) {
      if (isLast && !noticeText.empty()) post(MSG_NOTICE, notice, nullptr, isLast);
    } else if (notice != nullptr) {
      if (skipReplayed(fieldText(notice->SequenceLabel).c_str(), RESUME_QUERY)) return;
      noticeText += fieldText(notice->Content);
      post(MSG_NOTICE, notice, nullptr, true);
    } else if (isLast && !noticeText.empty()) {
      post(MSG_NOTICE, nullptr, nullptr, isLast);
    }
  });
}
