// Answers of the post-login query chain: each keeps what its step brings
// and, on the step's last answer, sends the next step.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "gateway/export_guard.h"
#include "books/field_text.h"
#include "books/host_message_code.h"
#include "books/instrument_book.h"
#include "gateway/manager.h"
#include "books/product_book.h"
#include "books/rate_manager.h"
#include "gateway/trader_spi.h"
#include "platform/fixed_text.h"

namespace {
bool hasError(const CThostFtdcRspInfoField* rspInfo) { return rspInfo != nullptr && rspInfo->ErrorID != 0; }
}  // namespace

void CTraderSpi::OnRspQryInstrument(CThostFtdcInstrumentField* instrument, CThostFtdcRspInfoField* rspInfo, int,
                                    bool isLast) {
  guardedVoid([&] {
    if (instrument != nullptr && reportRspError(MSG_INSTRUMENT, rspInfo) != 0) {
      if (!isLast) return;
      post(MSG_INSTRUMENT, nullptr, nullptr, isLast);
    } else if (instrument == nullptr) {
      if (!isLast) return;
      post(MSG_INSTRUMENT, nullptr, nullptr, isLast);
    } else if (skipReplayed(fieldText(instrument->InstrumentID).c_str(), RESUME_QUERY)) {
      // A replayed last answer still ends the query, or a chain resumed
      // after a reconnection would stop here for good.
      if (!isLast) return;
    } else {
      if (instrument->ProductClass != '5') {
        const CThostFtdcInstrumentField* stored = getDataInstrument().storeInstrument(instrument);
        if (stored != nullptr) post(MSG_INSTRUMENT, stored, nullptr, isLast);
      }
      if (instrument->ProductClass == '1') {
        std::string product = fieldText(instrument->ProductID);
        getDataProduct().addProduct(product.c_str(), isLast, product.c_str());
        if (instrument->MaxMarginSideAlgorithm == '1') getDataProduct().setMaxMarginSideAlgorithm(product.c_str());
      }
      if (!isLast) return;
    }
    if (std::shared_ptr<Manager> manager = Manager::current()) {
      getRateManager().readRateFile(manager->getExPath() + "rate.ini");
      manager->buildRateQueryListAll();
    }
    runQueryStep(userId().c_str(), 1, true);
    getDataProduct().addProduct("", true, "");
  });
}

void CTraderSpi::OnRspQryExchangeMarginRate(CThostFtdcExchangeMarginRateField* rate, CThostFtdcRspInfoField*,
                                            int, bool isLast) {
  guardedVoid([&] {
    if (isLast) runQueryStep(userId().c_str(), 2, true);
    if (rate != nullptr)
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
    if (isLast) runQueryStep(userId().c_str(), 4, true);
    if (params != nullptr) {
      if (reportRspError(MSG_BROKER_TRADING_PARAMS, rspInfo) != 0) return;
      {
        std::lock_guard<std::mutex> lock(book.fundMutex);
        book.MarginPriceType = params->MarginPriceType;
        book.Algorithm = params->Algorithm;
        book.AvailIncludeCloseProfit = params->AvailIncludeCloseProfit;
      }
      post(MSG_BROKER_TRADING_PARAMS, nullptr, nullptr, isLast);
    } else if (isLast) {
      post(MSG_BROKER_TRADING_PARAMS, nullptr, rspInfo, isLast);
    }
  });
}

void CTraderSpi::OnRspQryContractBank(CThostFtdcContractBankField* bank, CThostFtdcRspInfoField* rspInfo, int,
                                      bool isLast) {
  guardedVoid([&] {
    // A refused register query would stall the chain: it retries like
    // every chain request.
    if (isLast) sendWithRetry([&] { return ReqQryAccountregister(); });
    if (bank != nullptr) {
      if (reportRspError(MSG_BANK, rspInfo) != 0) return;
      if (skipReplayed(fieldText(bank->BankID).c_str(), RESUME_QUERY)) return;
      post(MSG_BANK, bank, rspInfo, isLast);
    } else if (isLast) {
      post(MSG_BANK, nullptr, rspInfo, isLast);
    }
  });
}

void CTraderSpi::OnRspQryAccountregister(CThostFtdcAccountregisterField* account, CThostFtdcRspInfoField* rspInfo,
                                         int, bool isLast) {
  guardedVoid([&] {
    if (isLast) runQueryStep(userId().c_str(), 5, true);
    // The bank records this answer would be matched with are never filled,
    // so it only moves the replay filter.
    if (account != nullptr && !hasError(rspInfo)) skipReplayed(fieldText(account->BankID).c_str(), RESUME_QUERY);
  });
}

void CTraderSpi::OnRspQryTransferBank(CThostFtdcTransferBankField* bank, CThostFtdcRspInfoField* rspInfo, int,
                                      bool isLast) {
  guardedVoid([&] {
    if (isLast) runQueryStep(userId().c_str(), 5, true);
    if (bank != nullptr) {
      if (reportRspError(MSG_BANK, rspInfo) != 0) return;
      if (bank->IsActive == 0) return;
      skipReplayed(fieldText(bank->BankID).c_str(), RESUME_QUERY);
    } else if (isLast) {
      post(MSG_BANK, nullptr, rspInfo, isLast);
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
        runQueryStep(userId().c_str(), 6, true);
        post(MSG_TRADING_ACCOUNT, nullptr, nullptr, isLast);
      }
      return;
    }
    if (chainAnswer) {
      if (isLast) runQueryStep(userId().c_str(), 6, true);
      {
        std::lock_guard<std::mutex> lock(book.fundMutex);
        book.setTradingAccount(*account);
      }
      post(MSG_TRADING_ACCOUNT, &book.fundBook.fund, nullptr, isLast);
      return;
    }
    {
      std::lock_guard<std::mutex> lock(book.fundMutex);
      book.queriedFunds = FundRecord();
      book.queriedFunds.account = *account;
    }
    post(MSG_TRADING_ACCOUNT, &book.queriedFunds, nullptr, isLast);
  });
}

void CTraderSpi::OnRspQryInvestorPositionCombineDetail(CThostFtdcInvestorPositionCombineDetailField* detail,
                                                       CThostFtdcRspInfoField* rspInfo, int, bool isLast) {
  guardedVoid([&] {
    if (isLast) runQueryStep(userId().c_str(), 7, true);
    if (detail != nullptr) {
      if (reportRspError(MSG_COMBINATION_POSITION, rspInfo) != 0) return;
      std::string key =
          fieldText(detail->CombInstrumentID) + fieldText(detail->TradeID) + fieldText(detail->ExchangeID);
      if (skipReplayed(key.c_str(), RESUME_QUERY)) return;
      if (fieldText(detail->OpenDate) != book.loginAnswerCopy().TradingDay) {
        book.addCombinationDetail(*detail);
        return;
      }
    }
    if (isLast) post(MSG_COMBINATION_POSITION, nullptr, nullptr, isLast);
  });
}

namespace {
// Overwrites the kept record of the same id or keeps a new copy; returns
// the kept record.
template <typename Record, typename SameId>
Record* keepRecord(std::vector<Record*>& kept, const Record& record, SameId sameId) {
  for (Record* held : kept)
    if (sameId(*held, record)) {
      *held = record;
      return held;
    }
  std::unique_ptr<Record> copy(new Record(record));
  kept.push_back(copy.get());
  return copy.release();
}
}  // namespace

void CTraderSpi::OnRspQryParkedOrder(CThostFtdcParkedOrderField* order, CThostFtdcRspInfoField* rspInfo, int,
                                     bool isLast) {
  guardedVoid([&] {
    if (isLast) runQueryStep(userId().c_str(), 8, true);
    if (order != nullptr) {
      if (reportRspError(MSG_PARKED_ORDER, rspInfo) != 0) return;
      CThostFtdcParkedOrderField* kept;
      {
        std::lock_guard<std::mutex> lock(book.parkedOrdersMutex);
        kept = keepRecord(book.parkedOrders, *order, [](const auto& a, const auto& b) {
          return fieldText(a.ParkedOrderID) == fieldText(b.ParkedOrderID);
        });
      }
      post(MSG_PARKED_ORDER, kept, nullptr, isLast);
    } else if (isLast) {
      post(MSG_PARKED_ORDER, nullptr, rspInfo, isLast);
    }
  });
}

void CTraderSpi::OnRspQryParkedOrderAction(CThostFtdcParkedOrderActionField* action,
                                           CThostFtdcRspInfoField* rspInfo, int, bool isLast) {
  guardedVoid([&] {
    if (isLast) runQueryStep(userId().c_str(), 9, true);
    if (action != nullptr) {
      if (reportRspError(MSG_PARKED_ORDER_ACTION, rspInfo) != 0) return;
      CThostFtdcParkedOrderActionField* kept;
      {
        std::lock_guard<std::mutex> lock(book.parkedActionsMutex);
        kept = keepRecord(book.parkedOrderActions, *action, [](const auto& a, const auto& b) {
          return fieldText(a.ParkedOrderActionID) == fieldText(b.ParkedOrderActionID);
        });
      }
      post(MSG_PARKED_ORDER_ACTION, kept, nullptr, isLast);
    } else if (isLast) {
      post(MSG_PARKED_ORDER_ACTION, nullptr, rspInfo, isLast);
    }
  });
}

void CTraderSpi::OnRspQryInvestorPositionDetail(CThostFtdcInvestorPositionDetailField* detail,
                                                CThostFtdcRspInfoField* rspInfo, int, bool isLast) {
  guardedVoid([&] {
    if (detail != nullptr && !hasError(rspInfo)) {
      std::string key = std::string(1, detail->Direction) + fieldText(detail->TradeID) +
                        fieldText(detail->ExchangeID) + fieldText(detail->OpenDate);
      if (skipReplayed(key.c_str(), RESUME_QUERY)) {
        // A replayed last answer still ends the query (see the instruments).
        if (!isLast) return;
      } else if (fieldText(detail->OpenDate) != book.loginAnswerCopy().TradingDay) {
        // Today's positions come from the trades.
        CThostFtdcInvestorPositionDetailField copy = *detail;
        copy.Volume += copy.CloseVolume;
        copy.CloseVolume = 0;
        copy.CloseProfitByDate = 0;
        copy.PositionProfitByDate = 0;
        copy.Margin = 0;
        copy.ExchMargin = 0;
        book.addPositionDetail(&copy, false);
      }
    } else if (detail != nullptr) {
      reportRspError(MSG_POSITION_DETAIL, rspInfo);
    }
    if (!isLast || ready.load()) return;
    ready.store(true);
    post(MSG_POSITION_DETAIL, nullptr, nullptr, isLast);
    book.postAllPositions();
    runQueryStep(userId().c_str(), 10, true);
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
