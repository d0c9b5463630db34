#include <string>

#include "gateway/order_request_texts.h"
#include "gateway/trader_spi.h"
#include "platform/fixed_text.h"

namespace {
using order_texts::fits;
using order_texts::formatOrderRef;

CThostFtdcParkedOrderField parkedRecord(const CThostFtdcRspUserLoginField& login, const std::string& userId,
                                        const char* instrumentId, char direction, const char* combOffsetFlag,
                                        int volume, const char* combHedgeFlag) {
  CThostFtdcParkedOrderField order{};
  platform::copyText(order.BrokerID, login.BrokerID);
  platform::copyText(order.InvestorID, userId.c_str());
  platform::copyText(order.InstrumentID, instrumentId);
  order.Direction = direction;
  platform::copyText(order.CombOffsetFlag, combOffsetFlag);
  platform::copyText(order.CombHedgeFlag, combHedgeFlag);
  order.VolumeTotalOriginal = volume;
  order.OrderPriceType = '2';
  order.TimeCondition = '3';
  order.VolumeCondition = '1';
  order.MinVolume = 1;
  order.ContingentCondition = '1';
  order.ForceCloseReason = '0';
  order.IsAutoSuspend = 1;
  order.UserType = '0';
  return order;
}

CThostFtdcParkedOrderActionField parkedActionRecord(const CThostFtdcRspUserLoginField& login,
                                                    const std::string& userId, char actionFlag,
                                                    const char* orderSysId, const char* exchangeId) {
  CThostFtdcParkedOrderActionField action{};
  platform::copyText(action.BrokerID, login.BrokerID);
  platform::copyText(action.InvestorID, userId.c_str());
  action.ActionFlag = actionFlag;
  platform::copyText(action.ExchangeID, exchangeId);
  platform::copyText(action.OrderSysID, orderSysId);
  return action;
}

bool bySysIdFits(const char* orderSysId, const char* exchangeId) {
  return fits(&CThostFtdcParkedOrderActionField::OrderSysID, orderSysId) &&
         fits(&CThostFtdcParkedOrderActionField::ExchangeID, exchangeId);
}
}  // namespace

int CTraderSpi::ReqParkedNormalOrderInsert(const char* instrumentId, char direction, const char* combOffsetFlag,
                                           int volume, double limitPrice, const char* combHedgeFlag) {
  return ReqParkedFilterOrderInsert(instrumentId, direction, combOffsetFlag, volume, limitPrice, combHedgeFlag, '1',
                                    0);
}

int CTraderSpi::ReqParkedFilterOrderInsert(const char* instrumentId, char direction, const char* combOffsetFlag,
                                           int volume, double limitPrice, const char* combHedgeFlag,
                                           char contingentCondition, double stopPrice) {
  if (!hasTradingApi()) return kNoTradingApi;
  if (!order_texts::orderFits(instrumentId, combOffsetFlag, combHedgeFlag)) return -1;
  CThostFtdcParkedOrderField order =
      parkedRecord(book.loginAnswerCopy(), userId(), instrumentId, direction, combOffsetFlag, volume, combHedgeFlag);
  order.LimitPrice = limitPrice;
  order.ContingentCondition = contingentCondition;
  order.StopPrice = stopPrice;
  formatOrderRef(order.OrderRef, nextOrderRef());
  return sendRequest([&](CThostFtdcTraderApi* api, int number) { return api->ReqParkedOrderInsert(&order, number); });
}

int CTraderSpi::ReqParkedMarketOrderInsert(const char* instrumentId, char direction, const char* combOffsetFlag,
                                           int volume, const char* combHedgeFlag) {
  if (!hasTradingApi()) return kNoTradingApi;
  if (!order_texts::orderFits(instrumentId, combOffsetFlag, combHedgeFlag)) return -1;
  CThostFtdcParkedOrderField order =
      parkedRecord(book.loginAnswerCopy(), userId(), instrumentId, direction, combOffsetFlag, volume, combHedgeFlag);
  order.OrderPriceType = '1';
  order.TimeCondition = '1';
  formatOrderRef(order.OrderRef, nextOrderRef());
  return sendRequest([&](CThostFtdcTraderApi* api, int number) { return api->ReqParkedOrderInsert(&order, number); });
}

int CTraderSpi::ReqCancelParkedOrderAction(const char* orderSysId, const char* exchangeId, const char* instrumentId) {
  if (!hasTradingApi()) return kNoTradingApi;
  if (!bySysIdFits(orderSysId, exchangeId) || !fits(&CThostFtdcParkedOrderActionField::InstrumentID, instrumentId))
    return -1;
  CThostFtdcParkedOrderActionField action =
      parkedActionRecord(book.loginAnswerCopy(), userId(), '0', orderSysId, exchangeId);
  platform::copyText(action.InstrumentID, instrumentId);
  formatOrderRef(action.OrderRef, nextOrderRef());
  return sendRequest([&](CThostFtdcTraderApi* api, int number) { return api->ReqParkedOrderAction(&action, number); });
}

int CTraderSpi::ReqUpdateParkedOrderAction(const char* orderSysId, const char* exchangeId, double limitPrice,
                                           int volumeChange) {
  if (!hasTradingApi()) return kNoTradingApi;
  if (!bySysIdFits(orderSysId, exchangeId)) return -1;
  CThostFtdcParkedOrderActionField action =
      parkedActionRecord(book.loginAnswerCopy(), userId(), '3', orderSysId, exchangeId);
  action.LimitPrice = limitPrice;
  action.VolumeChange = volumeChange;
  return sendRequest([&](CThostFtdcTraderApi* api, int number) { return api->ReqParkedOrderAction(&action, number); });
}

int CTraderSpi::ReqRemoveParkedOrder(const char* parkedOrderId) {
  if (!hasTradingApi()) return kNoTradingApi;
  if (!fits(&CThostFtdcRemoveParkedOrderField::ParkedOrderID, parkedOrderId)) return -1;
  CThostFtdcRemoveParkedOrderField remove{};
  const CThostFtdcRspUserLoginField login = book.loginAnswerCopy();
  platform::copyText(remove.BrokerID, login.BrokerID);
  platform::copyText(remove.InvestorID, userId().c_str());
  platform::copyText(remove.ParkedOrderID, parkedOrderId);
  return sendRequest([&](CThostFtdcTraderApi* api, int number) { return api->ReqRemoveParkedOrder(&remove, number); });
}

int CTraderSpi::ReqRemoveParkedOrderAction(const char* parkedOrderActionId) {
  if (!hasTradingApi()) return kNoTradingApi;
  if (!fits(&CThostFtdcRemoveParkedOrderActionField::ParkedOrderActionID, parkedOrderActionId)) return -1;
  CThostFtdcRemoveParkedOrderActionField remove{};
  const CThostFtdcRspUserLoginField login = book.loginAnswerCopy();
  platform::copyText(remove.BrokerID, login.BrokerID);
  platform::copyText(remove.InvestorID, userId().c_str());
  platform::copyText(remove.ParkedOrderActionID, parkedOrderActionId);
  return sendRequest(
      [&](CThostFtdcTraderApi* api, int number) { return api->ReqRemoveParkedOrderAction(&remove, number); });
}
