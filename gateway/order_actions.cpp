#include <string>

#include "books/instrument_book.h"
#include "gateway/order_request_texts.h"
#include "gateway/session_prices.h"
#include "gateway/trader_spi.h"
#include "platform/fixed_text.h"

namespace {
using order_texts::fits;

// An order action on the order named by its exchange and OrderSysID.
CThostFtdcInputOrderActionField actionRecord(const CThostFtdcRspUserLoginField& login, const std::string& userId,
                                             char actionFlag) {
  CThostFtdcInputOrderActionField action{};
  platform::copyText(action.BrokerID, login.BrokerID);
  platform::copyText(action.InvestorID, userId.c_str());
  action.ActionFlag = actionFlag;
  return action;
}

bool bySysIdFits(const char* orderSysId, const char* exchangeId) {
  return fits(&CThostFtdcInputOrderActionField::OrderSysID, orderSysId) &&
         fits(&CThostFtdcInputOrderActionField::ExchangeID, exchangeId);
}
}  // namespace

int CTraderSpi::ReqCancelOrderAction(const char* orderSysId, const char* exchangeId) {
  if (!hasTradingApi()) return kNoTradingApi;
  if (!bySysIdFits(orderSysId, exchangeId)) return -1;
  const std::string user = userId();
  CThostFtdcInputOrderActionField action = actionRecord(book.loginAnswerCopy(), user, '0');
  platform::copyText(action.ExchangeID, exchangeId);
  platform::copyText(action.OrderSysID, orderSysId);
  platform::copyText(action.UserID, user.c_str());
  return sendRequest([&](CThostFtdcTraderApi* api, int number) { return api->ReqOrderAction(&action, number); });
}

int CTraderSpi::ReqCancelOrderActionInUpperOrLower(const char* orderSysId, const char* exchangeId,
                                                   const char* instrumentId, char direction) {
  if (!hasTradingApi()) return kNoTradingApi;
  if (direction == '1' && session_prices::atLowerLimit(instrumentId)) return -1;
  if (direction == '0' && session_prices::atUpperLimit(instrumentId)) return -1;
  const std::string exchange = exchangeId != nullptr ? exchangeId : "";
  if (exchange == "CFFEX" && getDataInstrument().isForwardInstrument(instrumentId)) return -1;
  return ReqCancelOrderAction(orderSysId, exchangeId);
}

int CTraderSpi::ReqCancelOrderActionByFront(int frontId, int sessionId, const char* orderRef) {
  if (!hasTradingApi()) return kNoTradingApi;
  // A cut reference would name another order of the session.
  if (!fits(&CThostFtdcInputOrderActionField::OrderRef, orderRef)) return -1;
  const std::string user = userId();
  CThostFtdcInputOrderActionField action = actionRecord(book.loginAnswerCopy(), user, '0');
  action.FrontID = frontId;
  action.SessionID = sessionId;
  platform::copyText(action.OrderRef, orderRef);
  platform::copyText(action.UserID, user.c_str());
  return sendRequest([&](CThostFtdcTraderApi* api, int number) { return api->ReqOrderAction(&action, number); });
}

int CTraderSpi::ReqUpdateOrderAction(const char* orderSysId, const char* exchangeId, double limitPrice,
                                     int volumeChange) {
  if (!hasTradingApi()) return kNoTradingApi;
  if (!bySysIdFits(orderSysId, exchangeId)) return -1;
  CThostFtdcInputOrderActionField action = actionRecord(book.loginAnswerCopy(), userId(), '3');
  platform::copyText(action.ExchangeID, exchangeId);
  platform::copyText(action.OrderSysID, orderSysId);
  action.LimitPrice = limitPrice;
  action.VolumeChange = volumeChange;
  return sendRequest([&](CThostFtdcTraderApi* api, int number) { return api->ReqOrderAction(&action, number); });
}
