#include "gateway/dealbridge_api.h"
#include "gateway/export_guard.h"
#include "gateway/md_spi.h"

namespace {
// fn(CMDSpi&) on the market-data session; `none` without the gateway or
// the session.
template <typename R, typename Fn>
R onMdSession(R none, Fn&& fn) noexcept {
  return withManager(none, [&](Manager& m) -> R {
    std::shared_ptr<CMDSpi> s = m.mdSession();
    return s ? static_cast<R>(fn(*s)) : none;
  });
}
}  // namespace

extern "C" {

// Loads the market-data library of the type by its bare name (the system's
// search order finds it) and replaces the market-data session; always 1.
QB_EXPORT int ReqUserLoginMD(int libraryType, const char* frontAddresses, const char* userId, const char* password,
                             const char* brokerId, const char* userProductInfo, const char* flowPath) {
  guardedVoid([&] {
    std::shared_ptr<Manager> m = Manager::obtain();
    const platform::DynamicLibrary* module = m->loadMdLibrary(libraryType);
    m->ReqUserLoginMD(module, frontAddresses, userId, password, brokerId, userProductInfo, flowPath);
  });
  return 1;
}

QB_EXPORT void* CreateMDSpi() {
  return guarded<void*>(nullptr, [] { return static_cast<void*>(Manager::obtain()->CreateMDSpi()); });
}

QB_EXPORT char IsMDlogined() {
  return onMdSession<char>(0, [](CMDSpi& s) { return s.getIsLogined(); });
}

QB_EXPORT void setMDisSendMessage(char flag) {
  onMdSession(0, [flag](CMDSpi& s) {
    s.setSendMessage(flag != 0);
    return 0;
  });
}

QB_EXPORT int SubscribeMarketData(char* ids, int count) {
  return onMdSession(0, [&](CMDSpi& s) { return s.SubscribeMarketData(ids, count); });
}

QB_EXPORT int UnSubscribeMarketData(char* ids, int count) {
  return onMdSession(0, [&](CMDSpi& s) { return s.UnSubscribeMarketData(ids, count); });
}

QB_EXPORT void PushMarketData(CThostFtdcDepthMarketDataField* record) {
  onMdSession(0, [record](CMDSpi& s) {
    s.PushMarketData(record);
    return 0;
  });
}

QB_EXPORT int getInstrumentUpper(const char* instrumentId) {
  if (instrumentId == nullptr) return -1;
  return onMdSession(-1, [instrumentId](CMDSpi& s) { return s.isAtUpperLimit(instrumentId) ? 1 : 0; });
}

QB_EXPORT int getInstrumentLower(const char* instrumentId) {
  if (instrumentId == nullptr) return -1;
  return onMdSession(-1, [instrumentId](CMDSpi& s) { return s.isAtLowerLimit(instrumentId) ? 1 : 0; });
}

}  // extern "C"
