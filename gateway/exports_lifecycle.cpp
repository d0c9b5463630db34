#include "gateway/dealbridge_api.h"
#include "gateway/export_guard.h"
#include "books/message_data.h"
#include "books/msg_callback.h"
#include "gateway/trader_spi.h"

extern "C" {

QB_EXPORT void SetExPath(const char* path) {
  guardedVoid([&] { Manager::obtain()->setExPath(path); });
}

QB_EXPORT void setMsgCallBack(MsgCallBack callback) {
  guardedVoid([&] { Manager::obtain()->setMsgCallBack(callback); });
}

QB_EXPORT void setOpenOff(char flag) {
  withManager(0, [&](Manager& m) {
    m.openOff.store(flag != 0);
    return 0;
  });
}

QB_EXPORT void* setParam1(const char* userId, char flag) {
  return guarded<void*>(nullptr, [&]() -> void* {
    CTraderSpi* s = Manager::obtain()->getTrader(userId);
    if (s == nullptr) return nullptr;
    s->setPeriodicFundsQuery(flag != 0);
    return s;
  });
}

QB_EXPORT const char* getHostDay() {
  return withManager<const char*>(nullptr, [](Manager& m) { return m.getHostDay(); });
}

// Frees the record whether or not the gateway still exists: a record handed
// out before destroyAndQuit is the host's to give back.
QB_EXPORT void FreeMessageData(MessageData* message) { freeMessage(message); }

QB_EXPORT int ReqUserLogin(int libraryType, const char* frontAddresses, const char* userId, const char* password,
                           const char* brokerId, const char* userProductInfo, const char* authCode,
                           const char* flowPath, char useLocalAddress) {
  return guarded(-1, [&] {
    return Manager::obtain()->ReqUserLogin(libraryType, frontAddresses, userId, password, brokerId, userProductInfo,
                                           authCode, flowPath, useLocalAddress);
  });
}

QB_EXPORT int ReqUserLoginAuth(int libraryType, const char* frontAddresses, const char* userId,
                               const char* password, const char* brokerId, const char* userProductInfo,
                               const char* authCode, const char* flowPath, char useLocalAddress,
                               const char* oneTimePassword, const char* clientIpAddress, const char* macAddress) {
  return guarded(-1, [&] {
    return Manager::obtain()->ReqUserLoginAuth(libraryType, frontAddresses, userId, password, brokerId,
                                               userProductInfo, authCode, flowPath, useLocalAddress,
                                               oneTimePassword, clientIpAddress, macAddress);
  });
}

QB_EXPORT int destroyDealbridge(const char* userId) {
  return withManager(0, [&](Manager& m) { return m.removeSession(userId) ? 1 : 0; });
}

// Writes the rates, releases every interface object, lets the threads
// leave, and only then frees the gateway (which unloads the libraries). An
// export still running elsewhere keeps the gateway's memory until it returns.
QB_EXPORT int destroyAndQuit() {
  guardedVoid([] {
    std::shared_ptr<Manager> m = Manager::take();
    if (!m) return;
    m->saveRates();
    m->shutdown();
    // From inside the host callback this thread still runs in a trading
    // library and in a session's handler: the released gateway is kept, so
    // neither is unloaded or freed under it.
    if (insideHostCallback()) Manager::keepForever(std::move(m));
  });
  return 0;
}

}  // extern "C"
