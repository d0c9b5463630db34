#include "gateway/dealbridge_api.h"
#include "gateway/export_guard.h"
#include "gateway/trader_spi.h"

extern "C" {

QB_EXPORT int ReqNormalOrderInsert(const char* userId, const char* instrumentId, char direction,
                                   const char* combOffsetFlag, int volume, double limitPrice,
                                   const char* combHedgeFlag, char priceMode, int ticks) {
  return onSession(userId, [&](CTraderSpi& s) {
    return s.insertLimitOrder(instrumentId, direction, combOffsetFlag, volume, combHedgeFlag, priceMode, ticks,
                              limitPrice);
  });
}

QB_EXPORT int ReqFilterOrderInsert(const char* userId, const char* instrumentId, char direction,
                                   const char* combOffsetFlag, int volume, double limitPrice,
                                   const char* combHedgeFlag, char contingentCondition, double stopPrice) {
  return onSession(userId, [&](CTraderSpi& s) {
    return s.insertFilterOrder(instrumentId, direction, combOffsetFlag, volume, combHedgeFlag, contingentCondition,
                               limitPrice, stopPrice);
  });
}

QB_EXPORT int ReqMarketOrderInsert(const char* userId, const char* instrumentId, char direction,
                                   const char* combOffsetFlag, int volume, const char* combHedgeFlag) {
  return onSession(userId, [&](CTraderSpi& s) {
    return s.insertMarketOrder(instrumentId, direction, combOffsetFlag, volume, combHedgeFlag);
  });
}

QB_EXPORT int ReqMarketOrderInsertInUpperOrLower(const char* userId, const char* instrumentId, char direction,
                                                 const char* combOffsetFlag, int volume, const char* combHedgeFlag) {
  return onSession(userId, [&](CTraderSpi& s) {
    return s.insertMarketOrderInUpperOrLower(instrumentId, direction, combOffsetFlag, volume, combHedgeFlag);
  });
}

QB_EXPORT int ReqCancelOrderAction(const char* userId, const char* orderSysId, const char* exchangeId) {
  return onSession(userId, [&](CTraderSpi& s) { return s.ReqCancelOrderAction(orderSysId, exchangeId); });
}

QB_EXPORT int ReqCancelOrderActionInUpperOrLower(const char* userId, const char* orderSysId, const char* exchangeId,
                                                 const char* instrumentId, char direction) {
  return onSession(userId, [&](CTraderSpi& s) {
    return s.ReqCancelOrderActionInUpperOrLower(orderSysId, exchangeId, instrumentId, direction);
  });
}

QB_EXPORT int ReqCancelOrderActionByFront(const char* userId, int frontId, int sessionId, const char* orderRef) {
  return onSession(userId, [&](CTraderSpi& s) { return s.ReqCancelOrderActionByFront(frontId, sessionId, orderRef); });
}

QB_EXPORT int ReqUpdateOrderAction(const char* userId, const char* orderSysId, const char* exchangeId,
                                   double limitPrice, int volumeChange) {
  return onSession(userId, [&](CTraderSpi& s) {
    return s.ReqUpdateOrderAction(orderSysId, exchangeId, limitPrice, volumeChange);
  });
}

QB_EXPORT int ReqParkedNormalOrderInsert(const char* userId, const char* instrumentId, char direction,
                                         const char* combOffsetFlag, int volume, double limitPrice,
                                         const char* combHedgeFlag) {
  return onSession(userId, [&](CTraderSpi& s) {
    return s.ReqParkedNormalOrderInsert(instrumentId, direction, combOffsetFlag, volume, limitPrice, combHedgeFlag);
  });
}

QB_EXPORT int ReqParkedFilterOrderInsert(const char* userId, const char* instrumentId, char direction,
                                         const char* combOffsetFlag, int volume, double limitPrice,
                                         const char* combHedgeFlag, char contingentCondition, double stopPrice) {
  return onSession(userId, [&](CTraderSpi& s) {
    return s.ReqParkedFilterOrderInsert(instrumentId, direction, combOffsetFlag, volume, limitPrice, combHedgeFlag,
                                        contingentCondition, stopPrice);
  });
}

QB_EXPORT int ReqParkedMarketOrderInsert(const char* userId, const char* instrumentId, char direction,
                                         const char* combOffsetFlag, int volume, const char* combHedgeFlag) {
  return onSession(userId, [&](CTraderSpi& s) {
    return s.ReqParkedMarketOrderInsert(instrumentId, direction, combOffsetFlag, volume, combHedgeFlag);
  });
}

QB_EXPORT int ReqCancelParkedOrderAction(const char* userId, const char* orderSysId, const char* exchangeId,
                                         const char* instrumentId) {
  return onSession(userId, [&](CTraderSpi& s) {
    return s.ReqCancelParkedOrderAction(orderSysId, exchangeId, instrumentId);
  });
}

QB_EXPORT int ReqUpdateParkedOrderAction(const char* userId, const char* orderSysId, const char* exchangeId,
                                         double limitPrice, int volumeChange) {
  return onSession(userId, [&](CTraderSpi& s) {
    return s.ReqUpdateParkedOrderAction(orderSysId, exchangeId, limitPrice, volumeChange);
  });
}

QB_EXPORT int ReqRemoveParkedOrder(const char* userId, const char* parkedOrderId) {
  return onSession(userId, [&](CTraderSpi& s) { return s.ReqRemoveParkedOrder(parkedOrderId); });
}

QB_EXPORT int ReqRemoveParkedOrderAction(const char* userId, const char* parkedOrderActionId) {
  return onSession(userId, [&](CTraderSpi& s) { return s.ReqRemoveParkedOrderAction(parkedOrderActionId); });
}

}  // extern "C"
