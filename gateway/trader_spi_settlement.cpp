// The settlement statement and its confirmation, and the CFMMC key.
#include "books/field_text.h"
#include "books/host_message_code.h"
#include "gateway/export_guard.h"
#include "gateway/trader_spi.h"
#include "platform/time.h"

namespace {
constexpr int kSettlementRetries = 10;
constexpr int kSettlementRetryMs = 1200;
constexpr int kRetrySliceMs = 100;
}  // namespace

void CTraderSpi::OnRspSettlementInfoConfirm(CThostFtdcSettlementInfoConfirmField* confirm,
                                            CThostFtdcRspInfoField* rspInfo, int, bool isLast) {
  guardedVoid([&] {
    if (confirm != nullptr && !hasError(rspInfo))
      postValue(MSG_SETTLEMENT_CONFIRM, 1, true);
    else if (isLast)
      postValue(MSG_SETTLEMENT_CONFIRM, 0, true);
  });
}

void CTraderSpi::OnRspQrySettlementInfoConfirm(CThostFtdcSettlementInfoConfirmField* confirm,
                                               CThostFtdcRspInfoField* rspInfo, int, bool) {
  guardedVoid([&] {
    if (confirm != nullptr && !hasError(rspInfo) &&
        fieldText(confirm->ConfirmDate) == book.loginAnswerCopy().TradingDay) {
      post(MSG_SETTLEMENT_CONFIRM, nullptr, nullptr, true);
      return;
    }
    // Not confirmed today: the host is shown the statement to confirm.
    int result = ReqQrySettlementInfo(nullptr);
    for (int retry = 0; result != 0 && retry < kSettlementRetries && canRetry(result); ++retry) {
      // In slices, so a removal waiting for this thread is not held long.
      for (int waited = 0; waited < kSettlementRetryMs; waited += kRetrySliceMs) {
        platform::sleepMs(kRetrySliceMs);
        if (!canRetry(0)) return;
      }
      result = ReqQrySettlementInfo(nullptr);
    }
  });
}

void CTraderSpi::OnRspQrySettlementInfo(CThostFtdcSettlementInfoField* info, CThostFtdcRspInfoField* rspInfo,
                                        int requestId, bool isLast) {
  guardedVoid([&] {
    const int current = settlementRequestId.load();
    if (requestId < current) return;  // answers of an older request
    if (requestId > current) {
      settlementText.clear();
      settlementRequestId.store(requestId);
    }
    if (info != nullptr && !hasError(rspInfo)) settlementText += fieldText(info->Content);
    if (isLast) post(MSG_SETTLEMENT_INFO, settlementText.c_str(), nullptr, true);
  });
}

void CTraderSpi::OnRspQryCFMMCTradingAccountKey(CThostFtdcCFMMCTradingAccountKeyField* key,
                                                CThostFtdcRspInfoField* rspInfo, int, bool) {
  guardedVoid([&] {
    if (key == nullptr || reportRspError(MSG_CFMMC_KEY, rspInfo) != 0) return;
    // The key goes to the host only, never to the log.
    cfmmcKey = *key;
    post(MSG_CFMMC_KEY, &cfmmcKey, nullptr, true);
  });
}
