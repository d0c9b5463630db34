#include <cstring>

#include "gateway/manager.h"
#include "gateway/trader_spi.h"
#include "gateway/user_id.h"
#include "platform/fixed_text.h"
#include "platform/host_info.h"

void Manager::setMsgCallBack(MsgCallBack cb) {
  msgCallBack.store(cb);
  if (cb != nullptr) giveMdSessionCallBack(cb);
}

void Manager::fillLocalAddress() {
  std::lock_guard<std::mutex> lock(localAddressMutex);
  if (localMac[0] != '\0') return;
  getLocalIp();
  getMacAddress();
}

void Manager::copyLocalAddress(char (&ip)[16], char (&mac)[21]) {
  std::lock_guard<std::mutex> lock(localAddressMutex);
  platform::copyText(ip, localIp);
  platform::copyText(mac, localMac);
}

void Manager::getLocalIp() { platform::copyText(localIp, platform::localIPv4Address().c_str()); }

void Manager::getMacAddress() { platform::copyText(localMac, platform::localMacAddress().c_str()); }

template <typename Connect>
int Manager::loginSession(const char* userId, char useLocalAddress, Connect connect) {
  // Refused before any session exists: the map never holds a UserID the
  // connect would refuse.
  if (!isValidUserId(userId)) return -1;
  if (useLocalAddress != 0) fillLocalAddress();
  for (;;) {
    CTraderSpi* session = nullptr;
    {
      std::lock_guard<std::mutex> lock(sessionMutex);
      if (closing) return -1;
      auto it = sessions.find(userId);
      if (it == sessions.end()) {
        ownedSessions.push_back(std::make_unique<CTraderSpi>());
        session = ownedSessions.back().get();
        sessions.emplace(userId, session);
      } else {
        session = it->second;
      }
      if (statusSession.load() == nullptr) statusSession.store(session);
    }
    auto lock = session->lockForLogin();
    // Removed between the lookup and the lock: log a new session in.
    if (session->isRetired()) continue;
    session->setUseLocalAddress(useLocalAddress != 0);
    session->setMsgCallBack(msgCallBack.load());
    const int result = connect(*session);
    return result >= 0 ? 1 : result;
  }
}

int Manager::ReqUserLogin(int libraryType, const char* frontAddresses, const char* userId, const char* password,
                          const char* brokerId, const char* userProductInfo, const char* authCode,
                          const char* flowPath, char useLocalAddress) {
  return loginSession(userId, useLocalAddress, [&](CTraderSpi& s) {
    return s.connectTrader(loadTraderLibrary(libraryType), flowPath, frontAddresses, userId, password, brokerId,
                           userProductInfo, authCode);
  });
}

int Manager::ReqUserLoginAuth(int libraryType, const char* frontAddresses, const char* userId, const char* password,
                              const char* brokerId, const char* userProductInfo, const char* authCode,
                              const char* flowPath, char useLocalAddress, const char* oneTimePassword,
                              const char* clientIpAddress, const char* macAddress) {
  return loginSession(userId, useLocalAddress, [&](CTraderSpi& s) {
    return s.connectTraderAuth(loadTraderLibrary(libraryType), flowPath, frontAddresses, userId, password,
                               brokerId, userProductInfo, authCode, oneTimePassword, clientIpAddress, macAddress);
  });
}
