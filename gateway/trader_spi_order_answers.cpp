// Answers and error pushes of order inserts and order actions.
#include "books/book_event.h"
#include "books/field_text.h"
#include "books/host_message_code.h"
#include "gateway/export_guard.h"
#include "gateway/trader_spi.h"
#include "platform/fixed_text.h"

namespace {
// The order the book keeps for an insert the front refused: the request's
// own fields, the gateway's status 'd' and the refusal.
CThostFtdcOrderField refusedOrder(const CThostFtdcInputOrderField& input, const CThostFtdcRspInfoField* rspInfo,
                                  const CThostFtdcRspUserLoginField& login) {
  // Zeroed first, so fields the request does not supply, such as VolumeTraded and OrderSysID, stay
  // zero or empty.
  CThostFtdcOrderField order{};
  platform::copyField(order.BrokerID, input.BrokerID);
  platform::copyField(order.InvestorID, input.InvestorID);
  platform::copyField(order.InstrumentID, input.InstrumentID);
  platform::copyField(order.OrderRef, input.OrderRef);
  platform::copyField(order.UserID, input.UserID);
  order.OrderPriceType = input.OrderPriceType;
  order.Direction = input.Direction;
  platform::copyField(order.CombOffsetFlag, input.CombOffsetFlag);
  platform::copyField(order.CombHedgeFlag, input.CombHedgeFlag);
  order.LimitPrice = input.LimitPrice;
  order.VolumeTotalOriginal = input.VolumeTotalOriginal;
  // Nothing was traded: a refused order for 5 lots shows 5 original and 5 remaining.
  order.VolumeTotal = input.VolumeTotalOriginal;
  order.ContingentCondition = input.ContingentCondition;
  order.StopPrice = input.StopPrice;
  order.ForceCloseReason = input.ForceCloseReason;
  order.OrderStatus = 'd';
  // The ids come from the current login; together with OrderRef they form the key that
  // forgetClearingOrder erases.
  order.FrontID = login.FrontID;
  order.SessionID = login.SessionID;
  platform::copyText(order.InsertDate, "00000000");
  platform::copyText(order.InsertTime, "00:00:00");
  if (rspInfo != nullptr) {
    platform::copyField(order.StatusMsg, rspInfo->ErrorMsg);
    // InstallID carries the error number of the refusal. OnRtnOrder sets the same field to 0 for
    // pushed orders. Without rspInfo it stays 0 and StatusMsg stays empty.
    order.InstallID = rspInfo->ErrorID;
  }
  return order;
}
}  // namespace

void CTraderSpi::OnRspOrderInsert(CThostFtdcInputOrderField* input, CThostFtdcRspInfoField* rspInfo, int, bool) {
  guardedVoid([&] {
    // Only an explicit ErrorID of 0 means acceptance; an answer with no rspInfo is handled as a
    // refusal.
    if (input == nullptr || (rspInfo != nullptr && rspInfo->ErrorID == 0)) return;
    const CThostFtdcRspUserLoginField login = book.loginAnswerCopy();
    const CThostFtdcOrderField order = refusedOrder(*input, rspInfo, login);
    forgetClearingOrder(login.FrontID, login.SessionID, order.OrderRef);
    // The event gets its own copy, since order is a local that ends with this callback.
    book.queueBookEvent(BOOK_ORDER, copyBookPayload(order));
  });
}

void CTraderSpi::OnErrRtnOrderInsert(CThostFtdcInputOrderField*, CThostFtdcRspInfoField* rspInfo) {
  guardedVoid([&] {
    // Errors that arrive before the order replay has passed are dropped, so the host is not told
    // of them again after a reconnect. The book is not changed here; only the host gets the
    // message.
    if (!replay.orderReplayPassed()) return;
    post(MSG_ORDER, nullptr, rspInfo, true);
  });
}

void CTraderSpi::OnErrRtnOrderAction(CThostFtdcOrderActionField* action, CThostFtdcRspInfoField*) {
  guardedVoid([&] {
    if (action == nullptr || !replay.orderReplayPassed()) return;
    // Unlike an insert error, this one goes through the book's event queue, and rspInfo is not
    // passed along.
    book.queueBookEvent(BOOK_ORDER_ACTION_ERROR, copyBookPayload(*action));
  });
}

void CTraderSpi::OnRspOrderAction(CThostFtdcInputOrderActionField*, CThostFtdcRspInfoField* rspInfo, int, bool) {
  // Not held back by the replay check, as this answers a request rather than being a push. An
  // answer without an error posts nothing.
  guardedVoid([&] { reportRspError(MSG_ORDER_ACTION_ERROR, rspInfo); });
}
