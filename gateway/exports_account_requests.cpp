#include "gateway/dealbridge_api.h"
#include "gateway/export_guard.h"
#include "gateway/trader_spi.h"

extern "C" {

QB_EXPORT int ReqUserPasswordUpdate(const char* userId, const char* oldPassword, const char* newPassword) {
  return onSession(userId, [&](CTraderSpi& s) { return s.ReqUserPasswordUpdate(oldPassword, newPassword); });
}

QB_EXPORT int ReqTradingAccountPasswordUpdate(const char* userId, const char* oldPassword, const char* newPassword) {
  return onSession(userId, [&](CTraderSpi& s) { return s.ReqTradingAccountPasswordUpdate(oldPassword, newPassword); });
}

QB_EXPORT int ReqFromBankToFutureByFuture(const char* userId, const char* bankId, double tradeAmount,
                                          const char* currencyId, const char* bankPassWord, const char* password) {
  return onSession(userId, [&](CTraderSpi& s) {
    return s.ReqFromBankToFutureByFuture(bankId, tradeAmount, currencyId, bankPassWord, password);
  });
}

QB_EXPORT int ReqFromFutureToBankByFuture(const char* userId, const char* bankId, double tradeAmount,
                                          const char* currencyId, const char* bankPassWord, const char* password) {
  return onSession(userId, [&](CTraderSpi& s) {
    return s.ReqFromFutureToBankByFuture(bankId, tradeAmount, currencyId, bankPassWord, password);
  });
}

// The amount is not part of a balance query.
QB_EXPORT int ReqQueryBankAccountMoneyByFuture(const char* userId, const char* bankId, double, const char* currencyId,
                                               const char* bankPassWord, const char* password) {
  return onSession(userId, [&](CTraderSpi& s) {
    return s.ReqQueryBankAccountMoneyByFuture(bankId, currencyId, bankPassWord, password);
  });
}

QB_EXPORT int ReqQryTransferSerial(const char* userId, const char* accountId, const char* bankId) {
  return onSession(userId, [&](CTraderSpi& s) { return s.ReqQryTransferSerial(accountId, bankId); });
}

}  // extern "C"
