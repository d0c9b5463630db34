// Orders, cancels and parked orders. An accepted order goes through the
// states a front reports (submitted, queueing, then traded, partly traded
// or canceled as the test's order mode says); every report is a push of
// the account's private flow, and the latest report of each order answers
// the order query.
#include <cfloat>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "ctp/instrument_fields.h"
#include "ctp/market_data_fields.h"
#include "platform/fixed_text.h"
#include "text_fields.h"
#include "trader_api_impl.h"

namespace qbsub {

namespace {

constexpr int kOrderNotFound = 25;
constexpr int kActionNotSupported = 26;
constexpr int kParkedNotFound = 90;
constexpr int kRejected = 31;

bool sameOrder(const CThostFtdcOrderField& a, const CThostFtdcOrderField& b) {
  return a.FrontID == b.FrontID && a.SessionID == b.SessionID && sameText(a.OrderRef, b.OrderRef) &&
         sameText(a.InvestorID, b.InvestorID);
}

// The latest report of an order replaces the previous one in the order table.
void keepOrder(Front& front, const CThostFtdcOrderField& order) {
  for (Bytes& b : front.table(QBSUB_REQ_QRY_ORDER)) {
    if (sameOrder(fromBytes<CThostFtdcOrderField>(b), order)) {
      b = toBytes(order);
      return;
    }
  }
  front.table(QBSUB_REQ_QRY_ORDER).push_back(toBytes(order));
}

bool isOpen(char status) {
  return status == THOST_FTDC_OST_PartTradedQueueing || status == THOST_FTDC_OST_NoTradeQueueing ||
         status == THOST_FTDC_OST_Unknown;
}

void numberText(char* out, std::size_t size, int n) { std::snprintf(out, size, "%12d", n); }

// Opening trades add a position detail; closing ones take volume from the
// oldest details of the other direction.
void bookTrade(Front& front, const CThostFtdcTradeField& t) {
  auto& details = front.table(QBSUB_REQ_QRY_INVESTOR_POSITION_DETAIL);
  if (t.OffsetFlag == THOST_FTDC_OF_Open) {
    CThostFtdcInvestorPositionDetailField d{};
    std::memcpy(d.InstrumentID, t.InstrumentID, sizeof d.InstrumentID);
    std::memcpy(d.BrokerID, t.BrokerID, sizeof d.BrokerID);
    std::memcpy(d.InvestorID, t.InvestorID, sizeof d.InvestorID);
    d.HedgeFlag = t.HedgeFlag;
    d.Direction = t.Direction;
    std::memcpy(d.OpenDate, t.TradingDay, sizeof d.OpenDate);
    std::memcpy(d.TradeID, t.TradeID, sizeof d.TradeID);
    d.Volume = t.Volume;
    d.OpenPrice = t.Price;
    std::memcpy(d.TradingDay, t.TradingDay, sizeof d.TradingDay);
    d.TradeType = THOST_FTDC_TRDT_Common;
    std::memcpy(d.ExchangeID, t.ExchangeID, sizeof d.ExchangeID);
    d.LastSettlementPrice = t.Price;
    details.push_back(toBytes(d));
    return;
  }
  int left = t.Volume;
  const char held = t.Direction == THOST_FTDC_D_Buy ? THOST_FTDC_D_Sell : THOST_FTDC_D_Buy;
  for (Bytes& b : details) {
    if (left <= 0) break;
    auto d = fromBytes<CThostFtdcInvestorPositionDetailField>(b);
    if (d.Direction != held || d.HedgeFlag != t.HedgeFlag || d.Volume <= 0 ||
        !sameText(d.InstrumentID, t.InstrumentID) || !sameText(d.InvestorID, t.InvestorID))
      continue;
    const int take = d.Volume < left ? d.Volume : left;
    d.Volume -= take;
    d.CloseVolume += take;
    left -= take;
    b = toBytes(d);
  }
}

}  // namespace

void TraderApiImpl::fillOrder(CThostFtdcOrderField& order, int volume, double price) {
  order.VolumeTraded += volume;
  order.VolumeTotal = order.VolumeTotalOriginal - order.VolumeTraded;
  order.OrderStatus = order.VolumeTotal == 0 ? THOST_FTDC_OST_AllTraded : THOST_FTDC_OST_PartTradedQueueing;
  order.SequenceNo = front_.nextNumber();
  platform::copyText(order.UpdateTime, front_.time.c_str());
  pushPrivate(QBSUB_PUSH_ORDER, toBytes(order), RspPart());

  CThostFtdcTradeField t{};
  std::memcpy(t.BrokerID, order.BrokerID, sizeof t.BrokerID);
  std::memcpy(t.InvestorID, order.InvestorID, sizeof t.InvestorID);
  std::memcpy(t.InstrumentID, order.InstrumentID, sizeof t.InstrumentID);
  std::memcpy(t.OrderRef, order.OrderRef, sizeof t.OrderRef);
  std::memcpy(t.UserID, order.UserID, sizeof t.UserID);
  std::memcpy(t.ExchangeID, order.ExchangeID, sizeof t.ExchangeID);
  numberText(t.TradeID, sizeof t.TradeID, front_.nextNumber());
  t.Direction = order.Direction;
  std::memcpy(t.OrderSysID, order.OrderSysID, sizeof t.OrderSysID);
  t.TradingRole = '1';
  std::memcpy(t.ExchangeInstID, order.InstrumentID, sizeof t.ExchangeInstID);
  t.OffsetFlag = order.CombOffsetFlag[0];
  t.HedgeFlag = order.CombHedgeFlag[0];
  t.Price = price;
  t.Volume = volume;
  platform::copyText(t.TradeDate, front_.date.c_str());
  platform::copyText(t.TradeTime, front_.time.c_str());
  t.TradeType = THOST_FTDC_TRDT_Common;
  t.PriceSource = '0';
  std::memcpy(t.OrderLocalID, order.OrderLocalID, sizeof t.OrderLocalID);
  t.SequenceNo = order.SequenceNo;
  platform::copyText(t.TradingDay, front_.tradingDay.c_str());
  t.BrokerOrderSeq = order.BrokerOrderSeq;
  front_.table(QBSUB_REQ_QRY_TRADE).push_back(toBytes(t));
  bookTrade(front_, t);
  pushPrivate(QBSUB_PUSH_TRADE, toBytes(t), RspPart());
}

void TraderApiImpl::onOrderInsert(const CThostFtdcInputOrderField& f, int id) {
  const OrderMode mode = front_.nextOrderMode();
  if (mode.mode == QBSUB_ORDER_REJECT) {
    const RspPart err = RspPart::error(mode.errorId != 0 ? mode.errorId : kRejected,
                                       mode.errorMsg.empty() ? "CTP:order refused" : mode.errorMsg.c_str());
    answer(&CThostFtdcTraderSpi::OnRspOrderInsert, toBytes(f), err, id, true);
    pushPrivate(QBSUB_PUSH_ERR_ORDER_INSERT, toBytes(f), err);
    return;
  }
  const auto* inst = reinterpret_cast<const CThostFtdcInstrumentField*>(front_.findInstrument(f.InstrumentID));

  static_assert(offsetof(CThostFtdcInputOrderField, RequestID) == offsetof(CThostFtdcOrderField, RequestID),
                "an order starts with the fields of its input");
  CThostFtdcOrderField o{};
  std::memcpy(&o, &f, offsetof(CThostFtdcInputOrderField, RequestID));
  o.RequestID = id;
  o.UserForceClose = f.UserForceClose;
  o.IsSwapOrder = f.IsSwapOrder;
  numberText(o.OrderLocalID, sizeof o.OrderLocalID, front_.nextNumber());
  if (inst != nullptr) platform::copyText(o.ExchangeID, inst->ExchangeID);
  std::memcpy(o.ExchangeInstID, f.InstrumentID, sizeof o.ExchangeInstID);
  platform::copyText(o.ParticipantID, front_.brokerId.c_str());
  platform::copyText(o.TradingDay, front_.tradingDay.c_str());
  o.OrderSubmitStatus = THOST_FTDC_OSS_InsertSubmitted;
  o.OrderStatus = THOST_FTDC_OST_Unknown;
  o.OrderType = '0';
  o.VolumeTotal = f.VolumeTotalOriginal;
  platform::copyText(o.InsertDate, front_.date.c_str());
  platform::copyText(o.InsertTime, front_.time.c_str());
  o.FrontID = frontId_;
  o.SessionID = sessionId_;
  o.BrokerOrderSeq = front_.nextNumber();
  o.SequenceNo = front_.nextNumber();
  pushPrivate(QBSUB_PUSH_ORDER, toBytes(o), RspPart());

  // accepted by the exchange
  numberText(o.OrderSysID, sizeof o.OrderSysID, front_.nextNumber());
  o.OrderSubmitStatus = THOST_FTDC_OSS_Accepted;
  o.OrderStatus = THOST_FTDC_OST_NoTradeQueueing;
  o.SequenceNo = front_.nextNumber();
  pushPrivate(QBSUB_PUSH_ORDER, toBytes(o), RspPart());

  // A market order fills at the last price when there is one.
  double price = f.LimitPrice;
  if (f.OrderPriceType == THOST_FTDC_OPT_AnyPrice) {
    for (const Bytes& b : front_.table(QBSUB_TABLE_DEPTH)) {
      const auto* d = reinterpret_cast<const CThostFtdcDepthMarketDataField*>(b.data());
      if (sameText(d->InstrumentID, f.InstrumentID) && d->LastPrice < DBL_MAX) price = d->LastPrice;
    }
  }
  switch (mode.mode) {
    case QBSUB_ORDER_REST: break;
    case QBSUB_ORDER_PARTIAL: {
      int v = mode.volume < 1 ? 1 : mode.volume;
      if (v > o.VolumeTotalOriginal) v = o.VolumeTotalOriginal;
      fillOrder(o, v, price);
      break;
    }
    case QBSUB_ORDER_CANCEL:
      o.OrderStatus = THOST_FTDC_OST_Canceled;
      o.SequenceNo = front_.nextNumber();
      platform::copyText(o.CancelTime, front_.time.c_str());
      platform::copyText(o.StatusMsg, mode.errorMsg.empty() ? "canceled by the exchange" : mode.errorMsg.c_str());
      pushPrivate(QBSUB_PUSH_ORDER, toBytes(o), RspPart());
      break;
    default:
      if (o.VolumeTotalOriginal > 0) fillOrder(o, o.VolumeTotalOriginal, price);
      break;
  }
  keepOrder(front_, o);
}

bool TraderApiImpl::fillResting(const char* orderSysId, int volume, double price) {
  for (Bytes& b : front_.table(QBSUB_REQ_QRY_ORDER)) {
    auto o = fromBytes<CThostFtdcOrderField>(b);
    if (!isOpen(o.OrderStatus) || userId_ != std::string(o.InvestorID, platform::fieldLength(o.InvestorID)) ||
        std::strncmp(o.OrderSysID, orderSysId, sizeof o.OrderSysID) != 0)
      continue;
    const int left = o.VolumeTotalOriginal - o.VolumeTraded;
    const int v = volume <= 0 || volume > left ? left : volume;
    if (v <= 0) return false;
    fillOrder(o, v, price != 0 ? price : o.LimitPrice);
    b = toBytes(o);
    return true;
  }
  return false;
}

void TraderApiImpl::onOrderAction(const CThostFtdcInputOrderActionField& f, int id) {
  CThostFtdcOrderField* target = nullptr;
  Bytes* held = nullptr;
  for (Bytes& b : front_.table(QBSUB_REQ_QRY_ORDER)) {
    auto* o = reinterpret_cast<CThostFtdcOrderField*>(b.data());
    const bool bySys = f.OrderSysID[0] != '\0';
    const bool same = bySys ? sameText(o->OrderSysID, f.OrderSysID) && sameText(o->ExchangeID, f.ExchangeID)
                            : o->FrontID == f.FrontID && o->SessionID == f.SessionID && sameText(o->OrderRef, f.OrderRef);
    if (same && sameText(o->InvestorID, f.InvestorID)) {
      target = o;
      held = &b;
    }
  }
  const bool cancel = f.ActionFlag == THOST_FTDC_AF_Delete;
  if (target != nullptr && cancel && isOpen(target->OrderStatus)) {
    CThostFtdcOrderField o = *target;
    o.OrderStatus = THOST_FTDC_OST_Canceled;
    o.OrderSubmitStatus = THOST_FTDC_OSS_Accepted;
    o.SequenceNo = front_.nextNumber();
    platform::copyText(o.CancelTime, front_.time.c_str());
    platform::copyText(o.StatusMsg, "canceled");
    *held = toBytes(o);
    pushPrivate(QBSUB_PUSH_ORDER, toBytes(o), RspPart());
    return;
  }
  const RspPart err = !cancel ? RspPart::error(kActionNotSupported, "CTP:action not supported")
                              : RspPart::error(kOrderNotFound, "CTP:order not found or finished");
  answer(&CThostFtdcTraderSpi::OnRspOrderAction, toBytes(f), err, id, true);
  CThostFtdcOrderActionField a{};
  std::memcpy(a.BrokerID, f.BrokerID, sizeof a.BrokerID);
  std::memcpy(a.InvestorID, f.InvestorID, sizeof a.InvestorID);
  a.OrderActionRef = f.OrderActionRef;
  std::memcpy(a.OrderRef, f.OrderRef, sizeof a.OrderRef);
  a.RequestID = id;
  a.FrontID = f.FrontID;
  a.SessionID = f.SessionID;
  std::memcpy(a.ExchangeID, f.ExchangeID, sizeof a.ExchangeID);
  std::memcpy(a.OrderSysID, f.OrderSysID, sizeof a.OrderSysID);
  a.ActionFlag = f.ActionFlag;
  a.LimitPrice = f.LimitPrice;
  a.VolumeChange = f.VolumeChange;
  platform::copyText(a.ActionDate, front_.date.c_str());
  platform::copyText(a.ActionTime, front_.time.c_str());
  a.OrderActionStatus = THOST_FTDC_OAS_Rejected;
  std::memcpy(a.UserID, f.UserID, sizeof a.UserID);
  platform::copyText(a.StatusMsg, err.info.ErrorMsg);
  std::memcpy(a.InstrumentID, f.InstrumentID, sizeof a.InstrumentID);
  pushPrivate(QBSUB_PUSH_ERR_ORDER_ACTION, toBytes(a), err);
}

void TraderApiImpl::onParkedOrderInsert(const CThostFtdcParkedOrderField& f, int id) {
  CThostFtdcParkedOrderField p = f;
  numberText(p.ParkedOrderID, sizeof p.ParkedOrderID, front_.nextNumber());
  p.RequestID = id;
  p.Status = THOST_FTDC_PAOS_NotSend;
  if (const auto* inst = reinterpret_cast<const CThostFtdcInstrumentField*>(front_.findInstrument(f.InstrumentID)))
    platform::copyText(p.ExchangeID, inst->ExchangeID);
  front_.table(QBSUB_REQ_QRY_PARKED_ORDER).push_back(toBytes(p));
  answer(&CThostFtdcTraderSpi::OnRspParkedOrderInsert, toBytes(p), RspPart::success(), id, true);
}

void TraderApiImpl::onParkedOrderAction(const CThostFtdcParkedOrderActionField& f, int id) {
  CThostFtdcParkedOrderActionField p = f;
  numberText(p.ParkedOrderActionID, sizeof p.ParkedOrderActionID, front_.nextNumber());
  p.RequestID = id;
  p.Status = THOST_FTDC_PAOS_NotSend;
  front_.table(QBSUB_REQ_QRY_PARKED_ORDER_ACTION).push_back(toBytes(p));
  answer(&CThostFtdcTraderSpi::OnRspParkedOrderAction, toBytes(p), RspPart::success(), id, true);
}

namespace {

// Marks the account's kept parked record of that id removed; false when
// there is none left to remove.
template <class Kept, std::size_t N>
bool removeParked(std::vector<Bytes>& kept, const char (&investor)[13], const char (&id)[N], char (Kept::*idField)[N]) {
  for (Bytes& b : kept) {
    auto* p = reinterpret_cast<Kept*>(b.data());
    if (p->Status != THOST_FTDC_PAOS_Deleted && sameText(p->*idField, id) && sameText(p->InvestorID, investor)) {
      p->Status = THOST_FTDC_PAOS_Deleted;
      return true;
    }
  }
  return false;
}

}  // namespace

void TraderApiImpl::onRemoveParkedOrder(const CThostFtdcRemoveParkedOrderField& f, int id) {
  const bool removed = removeParked(front_.table(QBSUB_REQ_QRY_PARKED_ORDER), f.InvestorID, f.ParkedOrderID,
                                    &CThostFtdcParkedOrderField::ParkedOrderID);
  answer(&CThostFtdcTraderSpi::OnRspRemoveParkedOrder, toBytes(f),
         removed ? RspPart::success() : RspPart::error(kParkedNotFound, "CTP:parked order not found"), id, true);
}

void TraderApiImpl::onRemoveParkedOrderAction(const CThostFtdcRemoveParkedOrderActionField& f, int id) {
  const bool removed = removeParked(front_.table(QBSUB_REQ_QRY_PARKED_ORDER_ACTION), f.InvestorID,
                                    f.ParkedOrderActionID, &CThostFtdcParkedOrderActionField::ParkedOrderActionID);
  answer(&CThostFtdcTraderSpi::OnRspRemoveParkedOrderAction, toBytes(f),
         removed ? RspPart::success() : RspPart::error(kParkedNotFound, "CTP:parked order action not found"), id,
         true);
}

}  // namespace qbsub
