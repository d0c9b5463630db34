// The operator extension's exports besides the rights records: login and
// destruction, queries and sub-account operations (texts handed on as
// given, a null one refused), and the sessions' transfer-rate query.
#include "gateway/dealbridge_api.h"
#include "gateway/operator_hub_call.h"

extern "C" {

QB_EXPORT int LoginOperator(int mode, std::intptr_t a, std::intptr_t b, std::intptr_t c) {
  return guarded(-1, [&] {
    return Manager::obtain()->LoginOperator(mode, static_cast<int>(a), static_cast<int>(b), static_cast<int>(c));
  });
}

QB_EXPORT int destroyQBDealHubEx() {
  return withManager(-1, [](Manager& m) { return m.destroyQBDealHubEx(); });
}

#define QB_OPERATOR_TEXT_QUERY(Name)                                                            \
  QB_EXPORT int Name(const char* text) {                                                        \
    if (text == nullptr) return -1;                                                             \
    return onOperatorHub([&](QBDealHubEx& hub, CTraderSpi&) { return hub.Name(text, 0); });     \
  }
QB_OPERATOR_TEXT_QUERY(ReqQrySubTradeRight)
QB_OPERATOR_TEXT_QUERY(ReqQryFundRight)
QB_OPERATOR_TEXT_QUERY(ReqQryVolumeRight)
QB_OPERATOR_TEXT_QUERY(ReqQrySubProductRight)
QB_OPERATOR_TEXT_QUERY(ReqQryTimeRight)
QB_OPERATOR_TEXT_QUERY(ReqQryRangeValueRight)
QB_OPERATOR_TEXT_QUERY(ReqQryFundAccountList)
QB_OPERATOR_TEXT_QUERY(ReqQryQBSubFund)
QB_OPERATOR_TEXT_QUERY(ReqQryFundRiskParam)
#undef QB_OPERATOR_TEXT_QUERY

QB_EXPORT int ReqQryMonitorTemplate(const char* text) {
  if (text == nullptr) return -1;
  return onOperatorHub(
      [&](QBDealHubEx& hub, CTraderSpi& session) { return hub.ReqQryMonitorTemplate(text, session.nextRequestId()); });
}

// The passwords go to the extension only; nothing of them is logged or kept.
QB_EXPORT int ReqModifyOperatorPassword(int a1, const char* a2, const char* a3, const char* a4) {
  if (!allTextsGiven(a2, a3, a4)) return -1;
  return onOperatorHub([&](QBDealHubEx& hub, CTraderSpi&) { return hub.ReqModifyOperatorPassword(a1, a2, a3, a4, 0); });
}

QB_EXPORT int ReqSubFundTransfer(const char* a1, const char* a2, const char* a3, int a4, double a5, int a6, int a7) {
  if (!allTextsGiven(a1, a2, a3)) return -1;
  return onOperatorHub(
      [&](QBDealHubEx& hub, CTraderSpi&) { return hub.ReqSubFundTransfer(a1, a2, a3, a4, a5, a6, a7, 0); });
}

QB_EXPORT int ReqQryMonitorRight(const char* a1, const char* a2) {
  if (!allTextsGiven(a1, a2)) return -1;
  return onOperatorHub([&](QBDealHubEx& hub, CTraderSpi&) { return hub.ReqQryMonitorRight(a1, a2, 0); });
}

QB_EXPORT int ReqSubChangeOwner(const char* a1, int a2, int a3) {
  if (a1 == nullptr) return -1;
  return onOperatorHub([&](QBDealHubEx& hub, CTraderSpi&) { return hub.ReqSubChangeOwner(a1, a2, a3, 0); });
}

QB_EXPORT int ReqResetSubAccountPassword(const char* a1, const char* a2) {
  if (!allTextsGiven(a1, a2)) return -1;
  return onOperatorHub([&](QBDealHubEx& hub, CTraderSpi&) { return hub.ReqResetSubAccountPassword(a1, a2, 0); });
}

QB_EXPORT int ReqQryTransferRate(const char* userId, int value) {
  return onSession(userId, [&](CTraderSpi& s) { return s.ReqQryTransferRate(value); });
}

}  // extern "C"
