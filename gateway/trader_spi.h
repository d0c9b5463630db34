#pragma once
#include <atomic>
#include <mutex>

#include "gateway/msg_callback.h"
#include "gateway/trader_api_slot.h"

namespace platform {
class DynamicLibrary;
}

// One trading account's session: owns the account's trading interface
// object and receives its callbacks. Members initialise themselves (default
// member initialisers or their own constructors); the constructor body in
// trader_spi_lifecycle.cpp stays empty.
class CTraderSpi {
 public:
  CTraderSpi();
  virtual ~CTraderSpi();
  CTraderSpi(const CTraderSpi&) = delete;
  CTraderSpi& operator=(const CTraderSpi&) = delete;

  // --- lifecycle (trader_spi_lifecycle.cpp) ---

  // The host callback; every login call refreshes the copy.
  void setMsgCallBack(MsgCallBack cb) { msgCallBack.store(cb); }
  MsgCallBack getMsgCallBack() const { return msgCallBack.load(); }

  void setUseLocalAddress(bool on) { useLocalAddress.store(on); }
  bool getUseLocalAddress() const { return useLocalAddress.load(); }

  // Held by the gateway around each login call of this account, so a login
  // and the account's removal never interleave.
  std::unique_lock<std::mutex> lockForLogin() { return std::unique_lock<std::mutex>(loginCallMutex); }
  // True once the account was removed; the gateway then logs in a new session.
  bool isRetired() const { return retired.load(); }
  // Marks the session removed, takes the trading interface object away and
  // releases it, which ends its callbacks. Waits for requests in flight on
  // it; later requests answer -8888. Never call with the gateway's session
  // mutex held (Release joins the library's thread, which may wait on it).
  void retire();
  bool hasTradingApi() const { return tradingApi.present(); }

  // --- connection and login (session core) ---

  // 0 when the connection was started, -1 for a null module, a missing
  // factory or a bad UserID, else the result of the login request.
  int connectTrader(const platform::DynamicLibrary* module, const char* flowPath, const char* frontAddresses,
                    const char* userId, const char* password, const char* brokerId, const char* userProductInfo,
                    const char* authCode);
  int connectTraderAuth(const platform::DynamicLibrary* module, const char* flowPath, const char* frontAddresses,
                        const char* userId, const char* password, const char* brokerId,
                        const char* userProductInfo, const char* authCode, const char* oneTimePassword,
                        const char* clientIpAddress, const char* macAddress);

 protected:
  // The trading interface object; null until the first connect and again
  // after removal. The connect installs a new object before its Init; every
  // request goes through tradingApi.call().
  TraderApiSlot tradingApi;
  std::atomic<MsgCallBack> msgCallBack{nullptr};
  std::atomic<bool> useLocalAddress{false};

 private:
  std::mutex loginCallMutex;
  std::atomic<bool> retired{false};
};
