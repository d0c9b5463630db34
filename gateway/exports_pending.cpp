// Exports and operations whose work is not built yet. Each keeps the checks
// at the boundary (no gateway, unknown UserID) and then answers its failure
// value without doing anything.
#include "gateway/dealbridge_api.h"
#include "gateway/export_guard.h"

namespace {
int pendingOperatorRequest() {
  return withManager(-1, [](Manager&) { return -1; });
}
}  // namespace

// pending: operator extension
void Manager::releaseOperatorSession() {}

extern "C" {

// pending: operator extension
QB_EXPORT int LoginOperator(int, std::intptr_t, std::intptr_t, std::intptr_t) {
  return guarded(-1, [] {
    Manager::obtain();
    return -1;
  });
}
QB_EXPORT int destroyQBDealHubEx() { return pendingOperatorRequest(); }
QB_EXPORT int ReqSetFundRight(const char*, int, char, double, char, char, char) { return pendingOperatorRequest(); }
QB_EXPORT int ReqSetVolumeRight(const char*, const char*, int, int, int, int, int, char) {
  return pendingOperatorRequest();
}
QB_EXPORT int ReqSetSubTradeRight(const char*, char, const char*, char) { return pendingOperatorRequest(); }
QB_EXPORT int ReqSetSubProductRight(const char*, const char*, char, char) { return pendingOperatorRequest(); }
QB_EXPORT int ReqSetTimeRight(const char*, int, const char*, const char*, const char*, int, char, const char*, char) {
  return pendingOperatorRequest();
}
QB_EXPORT int ReqSetRangeValueRight(const char*, int, double, double, char, double, char) {
  return pendingOperatorRequest();
}
QB_EXPORT int ReqMonitorFillTrade(const char*, const char*, char, char, char, double, int) {
  return pendingOperatorRequest();
}
QB_EXPORT int ReqQrySubTradeRight(const char*) { return pendingOperatorRequest(); }
QB_EXPORT int ReqQryFundRight(const char*) { return pendingOperatorRequest(); }
QB_EXPORT int ReqQryVolumeRight(const char*) { return pendingOperatorRequest(); }
QB_EXPORT int ReqQrySubProductRight(const char*) { return pendingOperatorRequest(); }
QB_EXPORT int ReqQryTimeRight(const char*) { return pendingOperatorRequest(); }
QB_EXPORT int ReqQryRangeValueRight(const char*) { return pendingOperatorRequest(); }
QB_EXPORT int ReqModifyOperatorPassword(int, const char*, const char*, const char*) { return pendingOperatorRequest(); }
QB_EXPORT int ReqSubFundTransfer(const char*, const char*, const char*, int, double, int, int) {
  return pendingOperatorRequest();
}
QB_EXPORT int ReqQryMonitorRight(const char*, const char*) { return pendingOperatorRequest(); }
QB_EXPORT int ReqQryFundAccountList(const char*) { return pendingOperatorRequest(); }
QB_EXPORT int ReqQryQBSubFund(const char*) { return pendingOperatorRequest(); }
QB_EXPORT int ReqQryFundRiskParam(const char*) { return pendingOperatorRequest(); }
QB_EXPORT int ReqSubChangeOwner(const char*, int, int) { return pendingOperatorRequest(); }
QB_EXPORT int ReqResetSubAccountPassword(const char*, const char*) { return pendingOperatorRequest(); }
QB_EXPORT int ReqQryMonitorTemplate(const char*) { return pendingOperatorRequest(); }
QB_EXPORT int ReqQryTransferRate(const char*, int) { return pendingOperatorRequest(); }

}  // extern "C"
