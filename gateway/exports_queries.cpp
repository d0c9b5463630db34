#include "gateway/dealbridge_api.h"
#include "gateway/export_guard.h"
#include "gateway/trader_spi.h"

// Queries and settlement: session exports that forward to the account's
// session (-1 without the gateway or the session, -8888 without its trading
// interface object, else the interface's result).
extern "C" {

QB_EXPORT int ReqQryOrder(const char* userId) {
  return onSession(userId, [](CTraderSpi& s) { return s.ReqQryOrder(); });
}

QB_EXPORT int ReqQryTrade(const char* userId) {
  return onSession(userId, [](CTraderSpi& s) { return s.ReqQryTrade(); });
}

QB_EXPORT int ReqQryInvestorPosition(const char* userId) {
  return onSession(userId, [](CTraderSpi& s) { return s.ReqQryInvestorPosition(); });
}

QB_EXPORT int ReqQryTradingAccount(const char* userId) {
  return onSession(userId, [](CTraderSpi& s) { return s.ReqQryTradingAccount(); });
}

QB_EXPORT int ReqQryInvestor(const char* userId) {
  return onSession(userId, [](CTraderSpi& s) { return s.ReqQryInvestor(); });
}

QB_EXPORT int ReqQryInstrument(const char* userId) {
  return onSession(userId, [](CTraderSpi& s) { return s.ReqQryInstrument(); });
}

QB_EXPORT int ReqQryExchange(const char* userId) {
  return onSession(userId, [](CTraderSpi& s) { return s.ReqQryExchange(); });
}

QB_EXPORT int ReqQryInvestorPositionDetail(const char* userId) {
  return onSession(userId, [](CTraderSpi& s) { return s.ReqQryInvestorPositionDetail(); });
}

QB_EXPORT int ReqQryNotice(const char* userId) {
  return onSession(userId, [](CTraderSpi& s) { return s.ReqQryNotice(); });
}

QB_EXPORT int ReqQryInvestorPositionCombineDetail(const char* userId) {
  return onSession(userId, [](CTraderSpi& s) { return s.ReqQryInvestorPositionCombineDetail(); });
}

QB_EXPORT int ReqQryContractBank(const char* userId) {
  return onSession(userId, [](CTraderSpi& s) { return s.ReqQryContractBank(); });
}

QB_EXPORT int ReqQryParkedOrder(const char* userId) {
  return onSession(userId, [](CTraderSpi& s) { return s.ReqQryParkedOrder(); });
}

QB_EXPORT int ReqQryParkedOrderAction(const char* userId) {
  return onSession(userId, [](CTraderSpi& s) { return s.ReqQryParkedOrderAction(); });
}

QB_EXPORT int ReqQryBrokerTradingParams(const char* userId) {
  return onSession(userId, [](CTraderSpi& s) { return s.ReqQryBrokerTradingParams(); });
}

QB_EXPORT int ReqQryCFMMCTradingAccountKey(const char* userId) {
  return onSession(userId, [](CTraderSpi& s) { return s.ReqQryCFMMCTradingAccountKey(); });
}

QB_EXPORT int ReqSettlementInfoConfirm(const char* userId) {
  return onSession(userId, [](CTraderSpi& s) { return s.ReqSettlementInfoConfirm(); });
}

QB_EXPORT int ReqQrySettlementInfoConfirm(const char* userId) {
  return onSession(userId, [](CTraderSpi& s) { return s.ReqQrySettlementInfoConfirm(); });
}

QB_EXPORT int ReqQrySettlementInfo(const char* userId, const char* tradingDay) {
  return onSession(userId, [&](CTraderSpi& s) { return s.ReqQrySettlementInfo(tradingDay); });
}

QB_EXPORT int ReqQryExchangeRate(const char* userId, const char* fromCurrencyId, const char* toCurrencyId) {
  return onSession(userId, [&](CTraderSpi& s) { return s.ReqQryExchangeRate(fromCurrencyId, toCurrencyId); });
}

}  // extern "C"
