// Margin and commission rates of one instrument, asked for by the rate
// worker: matched to the request and handed to the book.
#include "books/book_event.h"
#include "gateway/export_guard.h"
#include "gateway/trader_spi.h"
#include "platform/fixed_text.h"

namespace {
constexpr double kNoRatio = 1.7e308;

void clearNoRatio(double& ratio) {
  if (ratio >= kNoRatio) ratio = 0;
}
}  // namespace

std::string CTraderSpi::takeRateRequest(int requestId, bool isLast) {
  std::lock_guard<std::mutex> lock(rateRequestsMutex);
  auto it = rateRequests.find(requestId);
  if (it == rateRequests.end()) return std::string();
  std::string instrumentId = it->second;
  // The last answer ends the request: the map keeps only those in flight.
  if (isLast) rateRequests.erase(it);
  return instrumentId;
}

void CTraderSpi::OnRspQryInstrumentMarginRate(CThostFtdcInstrumentMarginRateField* rate,
                                              CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {
  guardedVoid([&] {
    const std::string instrumentId = takeRateRequest(requestId, isLast);
    if (rate == nullptr || hasError(rspInfo) || instrumentId.empty()) return;
    // The answer may name the product: the book files it under the
    // instrument that was asked for.
    CThostFtdcInstrumentMarginRateField copy = *rate;
    platform::copyText(copy.InstrumentID, instrumentId.c_str());
    if (!book.markRateReceived(instrumentId.c_str(), RATE_QUERY_MARGIN)) return;
    clearNoRatio(copy.LongMarginRatioByMoney);
    clearNoRatio(copy.LongMarginRatioByVolume);
    clearNoRatio(copy.ShortMarginRatioByMoney);
    clearNoRatio(copy.ShortMarginRatioByVolume);
    book.queueBookEvent(BOOK_MARGIN_RATE, copyBookPayload(copy));
  });
}

void CTraderSpi::OnRspQryInstrumentCommissionRate(CThostFtdcInstrumentCommissionRateField* rate,
                                                  CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {
  guardedVoid([&] {
    const std::string instrumentId = takeRateRequest(requestId, isLast);
    if (rate == nullptr || hasError(rspInfo) || instrumentId.empty()) return;
    CThostFtdcInstrumentCommissionRateField copy = *rate;
    platform::copyText(copy.InstrumentID, instrumentId.c_str());
    if (!book.markRateReceived(instrumentId.c_str(), RATE_QUERY_COMMISSION)) return;
    clearNoRatio(copy.OpenRatioByMoney);
    clearNoRatio(copy.OpenRatioByVolume);
    clearNoRatio(copy.CloseRatioByMoney);
    clearNoRatio(copy.CloseRatioByVolume);
    clearNoRatio(copy.CloseTodayRatioByMoney);
    clearNoRatio(copy.CloseTodayRatioByVolume);
    book.queueBookEvent(BOOK_COMMISSION_RATE, copyBookPayload(copy));
  });
}
