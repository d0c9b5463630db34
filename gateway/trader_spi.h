#pragma once
#include <atomic>

#include "gateway/msg_callback.h"
#include "gateway/trader_api_slot.h"

namespace platform {
class DynamicLibrary;
}

// One trading account's session: owns the account's trading interface
// object and receives its callbacks.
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

  // Takes the trading interface object away and releases it, which ends its
  // callbacks. Waits for requests in flight on it; requests made later
  // answer -8888. Never call with the gateway's session mutex held.
  void releaseTradingApi();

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
  // after removal. Every request goes through tradingApi.call().
  TraderApiSlot tradingApi;
  std::atomic<MsgCallBack> msgCallBack{nullptr};
  std::atomic<bool> useLocalAddress{false};
};
