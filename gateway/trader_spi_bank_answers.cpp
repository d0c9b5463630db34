// Bank queries of the chain, the answers to the account's own transfer and
// balance requests, and the balance notice.
#include "books/field_text.h"
#include "books/host_message_code.h"
#include "gateway/export_guard.h"
#include "gateway/trader_spi.h"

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
    continueChain(5, isLast);
    // The bank records this answer would be matched with are never filled,
    // so it only moves the replay filter.
    if (account != nullptr && !hasError(rspInfo)) skipReplayed(fieldText(account->BankID).c_str(), RESUME_QUERY);
  });
}

void CTraderSpi::OnRspQryTransferBank(CThostFtdcTransferBankField* bank, CThostFtdcRspInfoField* rspInfo, int,
                                      bool isLast) {
  guardedVoid([&] {
    continueChain(5, isLast);
    if (bank != nullptr) {
      if (reportRspError(MSG_BANK, rspInfo) != 0) return;
      if (bank->IsActive == 0) return;
      skipReplayed(fieldText(bank->BankID).c_str(), RESUME_QUERY);
    } else if (isLast) {
      post(MSG_BANK, nullptr, rspInfo, isLast);
    }
  });
}

void CTraderSpi::OnRspFromBankToFutureByFuture(CThostFtdcReqTransferField*, CThostFtdcRspInfoField* rspInfo, int,
                                               bool) {
  guardedVoid([&] {
    if (rspInfo != nullptr) reportRspError(MSG_BANK_TO_FUTURE_ERROR, rspInfo);
  });
}

void CTraderSpi::OnRspFromFutureToBankByFuture(CThostFtdcReqTransferField*, CThostFtdcRspInfoField* rspInfo, int,
                                               bool) {
  guardedVoid([&] {
    // Every answer with a result reaches the host; the error part only
    // when it is one.
    if (rspInfo != nullptr) post(MSG_FUTURE_TO_BANK_RSP, nullptr, rspInfo, true);
  });
}

void CTraderSpi::OnRspQueryBankAccountMoneyByFuture(CThostFtdcReqQueryAccountField*, CThostFtdcRspInfoField* rspInfo,
                                                    int, bool) {
  guardedVoid([&] {
    if (rspInfo != nullptr) reportRspError(MSG_BANK_BALANCE_ERROR, rspInfo);
  });
}

void CTraderSpi::OnRtnQueryBankBalanceByFuture(CThostFtdcNotifyQueryAccountField* notice) {
  guardedVoid([&] {
    if (notice == nullptr) return;
    // Written and shown on this thread only.
    book.bankBalance = *notice;
    post(MSG_BANK_BALANCE, &book.bankBalance, nullptr, true);
  });
}
