// Exports and operations whose work is not built yet. Each keeps the checks
// at the boundary (no gateway, unknown UserID) and then answers its failure
// value without doing anything.
#include "gateway/dealbridge_api.h"
#include "gateway/export_guard.h"
#include "gateway/pending_parts.h"

namespace {
constexpr char kUnknownOffsetFlag = static_cast<char>(0xFF);

int pendingSessionRequest(const char* userId) {
  return onSession(userId, [](CTraderSpi&) { return -1; });
}

}  // namespace

// pending: account book strategies
int pending::clearPosition(CTraderSpi&, int, int, int) { return -1; }
int pending::clearPositionByExchangeStatus(CTraderSpi&, int, int, int) { return -1; }
int pending::clearPositionByProducts(CTraderSpi&, int, int, const char*) { return -1; }
int pending::backHand(CTraderSpi&, const char*, char, char, int) { return -1; }
// pending: worker threads
void pending::setPeriodicFundsQuery(CTraderSpi&, bool) {}
void Manager::startWorkers() {}

extern "C" {

// pending: order entry, order actions and parked orders
QB_EXPORT int ReqNormalOrderInsert(const char* userId, const char*, char, const char*, int, double, const char*, char,
                                   int) {
  return pendingSessionRequest(userId);
}
QB_EXPORT int ReqFilterOrderInsert(const char* userId, const char*, char, const char*, int, double, const char*, char,
                                   double) {
  return pendingSessionRequest(userId);
}
QB_EXPORT int ReqMarketOrderInsert(const char* userId, const char*, char, const char*, int, const char*) {
  return pendingSessionRequest(userId);
}
QB_EXPORT int ReqMarketOrderInsertInUpperOrLower(const char* userId, const char*, char, const char*, int,
                                                 const char*) {
  return pendingSessionRequest(userId);
}
QB_EXPORT int ReqCancelOrderAction(const char* userId, const char*, const char*) {
  return pendingSessionRequest(userId);
}
QB_EXPORT int ReqCancelOrderActionInUpperOrLower(const char* userId, const char*, const char*, const char*, char) {
  return pendingSessionRequest(userId);
}
QB_EXPORT int ReqCancelOrderActionByFront(const char* userId, int, int, const char*) {
  return pendingSessionRequest(userId);
}
QB_EXPORT int ReqUpdateOrderAction(const char* userId, const char*, const char*, double, int) {
  return pendingSessionRequest(userId);
}
QB_EXPORT int ReqParkedNormalOrderInsert(const char* userId, const char*, char, const char*, int, double,
                                         const char*) {
  return pendingSessionRequest(userId);
}
QB_EXPORT int ReqParkedFilterOrderInsert(const char* userId, const char*, char, const char*, int, double,
                                         const char*, char, double) {
  return pendingSessionRequest(userId);
}
QB_EXPORT int ReqParkedMarketOrderInsert(const char* userId, const char*, char, const char*, int, const char*) {
  return pendingSessionRequest(userId);
}
QB_EXPORT int ReqCancelParkedOrderAction(const char* userId, const char*, const char*, const char*) {
  return pendingSessionRequest(userId);
}
QB_EXPORT int ReqUpdateParkedOrderAction(const char* userId, const char*, const char*, double, int) {
  return pendingSessionRequest(userId);
}
QB_EXPORT int ReqRemoveParkedOrder(const char* userId, const char*) { return pendingSessionRequest(userId); }
QB_EXPORT int ReqRemoveParkedOrderAction(const char* userId, const char*) { return pendingSessionRequest(userId); }

// pending: password and bank-transfer requests
QB_EXPORT int ReqUserPasswordUpdate(const char* userId, const char*, const char*) {
  return pendingSessionRequest(userId);
}
QB_EXPORT int ReqTradingAccountPasswordUpdate(const char* userId, const char*, const char*) {
  return pendingSessionRequest(userId);
}
QB_EXPORT int ReqFromBankToFutureByFuture(const char* userId, const char*, double, const char*, const char*,
                                          const char*) {
  return pendingSessionRequest(userId);
}
QB_EXPORT int ReqFromFutureToBankByFuture(const char* userId, const char*, double, const char*, const char*,
                                          const char*) {
  return pendingSessionRequest(userId);
}
QB_EXPORT int ReqQueryBankAccountMoneyByFuture(const char* userId, const char*, double, const char*, const char*,
                                               const char*) {
  return pendingSessionRequest(userId);
}
QB_EXPORT int ReqQryTransferSerial(const char* userId, const char*, const char*) {
  return pendingSessionRequest(userId);
}

// pending: trading-capacity queries of the account book
QB_EXPORT char GetOffsetFlagByFilter(const char* userId, char, char, const char*) {
  return withManager<char>(0, [](Manager&) { return kUnknownOffsetFlag; });
}
QB_EXPORT void AccountInvestorOffset(const char*, char, char, const char*, double, int*, int*, int*) {}
QB_EXPORT void AccountInvestorOpenVolume(const char*, char, char, const char*, double, int*) {}
QB_EXPORT void AccountInvestorCloseVolume(const char*, char, char, const char*, int*, int*) {}

}  // extern "C"
