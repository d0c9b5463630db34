// Order and trade pushes: logged first, then filtered against the replay
// of the trading day that the front sends after every connection.
#include <string>

#include "books/book_event.h"
#include "gateway/export_guard.h"
#include "books/field_text.h"
#include "gateway/trader_spi.h"
#include "platform/fixed_text.h"

void CTraderSpi::forgetClearingOrder(int frontId, int sessionId, const char* orderRef) {
  const std::string key = CTradeCalculate::orderKey(frontId, sessionId, orderRef);
  std::lock_guard<std::mutex> lock(clearingOrderKeysMutex);
  clearingOrderKeys.erase(key);
}

void CTraderSpi::OnRtnOrder(CThostFtdcOrderField* order) {
  if (order == nullptr) return;
  guardedVoid([&] {
    log.line(log_text::kOrderPush, fieldText(order->InstrumentID).c_str(), order->Direction,
             order->CombOffsetFlag[0], order->SessionID, order->FrontID, fieldText(order->OrderRef).c_str(),
             order->VolumeTotalOriginal, order->VolumeTraded, fieldText(order->OrderSysID).c_str(),
             fieldText(order->ExchangeID).c_str(), order->OrderStatus, fieldText(order->InsertTime).c_str(),
             order->LimitPrice);
    if (replay.skipOrder(*order)) return;
    CThostFtdcOrderField copy = *order;
    copy.InstallID = 0;
    copy.CombOffsetFlag[1] = '\0';
    copy.CombHedgeFlag[1] = '\0';
    // The order's own session: a strategy's order placed before a re-login
    // carries the FrontID and SessionID of the login that sent it.
    forgetClearingOrder(copy.FrontID, copy.SessionID, fieldText(copy.OrderRef).c_str());
    book.queueBookEvent(BOOK_ORDER, copyBookPayload(copy));
  });
}

void CTraderSpi::OnRtnTrade(CThostFtdcTradeField* trade) {
  if (trade == nullptr) return;
  guardedVoid([&] {
    log.line(log_text::kTradePush, fieldText(trade->InstrumentID).c_str(), trade->Direction, trade->OffsetFlag,
             fieldText(trade->OrderRef).c_str(), trade->Volume, fieldText(trade->OrderSysID).c_str(),
             fieldText(trade->ExchangeID).c_str(), fieldText(trade->TradeTime).c_str(),
             fieldText(trade->TradeID).c_str(), trade->Price);
    if (replay.skipTrade(*trade)) return;
    book.queueBookEvent(BOOK_TRADE, copyBookPayload(*trade));
  });
}
