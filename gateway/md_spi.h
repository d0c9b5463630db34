#pragma once
#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "books/market_prices.h"
#include "books/msg_callback.h"
#include "ctp/md_api.h"
#include "platform/time.h"

namespace platform {
class DynamicLibrary;
}
class marketDataStore;
class marketCombination;
struct MarketDataRecord;

// The gateway's one market-data session: owns the market-data interface
// object, logs in, keeps the subscribed instruments, stores every depth
// record and reports to the host in the market-data message form.
class CMDSpi : public CThostFtdcMdSpi {
 public:
  CMDSpi();
  // Releases the interface object, which ends its callbacks. Never call
  // on the session's own callback thread (see onCallbackThread).
  virtual ~CMDSpi();
  CMDSpi(const CMDSpi&) = delete;
  CMDSpi& operator=(const CMDSpi&) = delete;

  // --- connection and login (md_spi_connect.cpp) ---
  // -1 for a null module, one without the factory or texts wider than
  // their fields; else 0 after Init.
  int connectMd(const platform::DynamicLibrary* module, const char* frontAddresses, const char* userId,
                const char* password, const char* brokerId, const char* userProductInfo, const char* flowPath);
  // -8888 without an interface object, else the interface's result.
  int loginMd(const char* userId, const char* password, const char* brokerId);
  void OnFrontConnected() override;
  void OnFrontDisconnected(int nReason) override;
  void OnRspUserLogin(CThostFtdcRspUserLoginField* answer, CThostFtdcRspInfoField* rspInfo, int requestId,
                      bool isLast) override;
  void OnRspUserLogout(CThostFtdcUserLogoutField* answer, CThostFtdcRspInfoField* rspInfo, int requestId,
                       bool isLast) override;

  // --- subscriptions (md_spi_subscriptions.cpp) ---
  // ";" list of at most `count` ids; -8888 without an interface object or
  // for a count below 1; 0 when nothing new was to be sent.
  int SubscribeMarketData(char* ids, int count);
  int UnSubscribeMarketData(char* ids, int count);
  // For the account books: true when a subscription request was sent.
  bool subscribeForBook(const char* instrumentId);
  // After a login: every subscribed id again, repeated every 1000 ms while
  // refused, until accepted, the front is gone or the session is closing.
  void resubscribeAll();
  void OnRspSubMarketData(CThostFtdcSpecificInstrumentField* instrument, CThostFtdcRspInfoField* rspInfo,
                          int requestId, bool isLast) override;
  void OnRspUnSubMarketData(CThostFtdcSpecificInstrumentField* instrument, CThostFtdcRspInfoField* rspInfo,
                            int requestId, bool isLast) override;

  // --- depth records (md_spi_depth.cpp) ---
  void OnRtnDepthMarketData(CThostFtdcDepthMarketDataField* depth) override;
  void PushMarketData(CThostFtdcDepthMarketDataField* depth);

  // --- price readers (answered from the store and the instrument book) ---
  bool getBidPrice(const char* id, double* out) const { return market_prices::getBidPrice(id, out); }
  bool getAskPrice(const char* id, double* out) const { return market_prices::getAskPrice(id, out); }
  bool getPreSettlementPrice(const char* id, double* out) const {
    return market_prices::getPreSettlementPrice(id, out);
  }
  bool getLastPrice(const char* id, double* out) const { return market_prices::getLastPrice(id, out); }
  bool getAveragePrice(const char* id, double* out) const { return market_prices::getAveragePrice(id, out); }
  bool getMarketBuyPrice(const char* id, double* out) const { return market_prices::getMarketBuyPrice(id, out); }
  bool getMarketSellPrice(const char* id, double* out) const { return market_prices::getMarketSellPrice(id, out); }
  bool isAtUpperLimit(const char* id) const { return market_prices::isAtUpperLimit(id); }
  bool isAtLowerLimit(const char* id) const { return market_prices::isAtLowerLimit(id); }

  // --- state ---
  void setMsgCallBack(MsgCallBack cb) { msgCallBack.store(cb); }
  void setSendMessage(bool on) { isSendMessage.store(on); }
  char getIsLogined() const { return isLogined.load() ? 1 : 0; }
  bool hasApi() const { return api.load() != nullptr; }
  // True on the thread that runs this session's callbacks right now.
  bool onCallbackThread() const;
  // Ends the login answer's waits and the re-subscription at once: the
  // session is being replaced or the gateway closes.
  void close() { closing.set(); }

 private:
  void post(int code, std::intptr_t a, std::intptr_t b);
  // Sends 1246 with a copy of each combination entry of which `leg` is a
  // leg; `exchangeId` (when not null) becomes their depth's exchange first.
  void postCombinationsOfLeg(const char* leg, const char* exchangeId);
  // Marks the calling thread as this session's callback thread.
  void enterCallback();

  char password[41] = {};
  int requestCounter = 0;  // requestMutex
  std::atomic<bool> isSendMessage{false};
  std::atomic<bool> isLogined{false};
  std::atomic<CThostFtdcMdApi*> api{nullptr};
  char BrokerID[11] = {};
  char UserID[16] = {};
  std::mutex subscriptionMutex;
  std::mutex requestMutex;
  std::set<std::string> hostSubscriptions;  // subscriptionMutex
  std::set<std::string> bookSubscriptions;  // subscriptionMutex
  std::atomic<MsgCallBack> msgCallBack{nullptr};
  char userProductInfo[11] = {};
  marketDataStore& store;
  marketCombination& combinations;
  platform::WakeSignal closing;
  std::atomic<std::thread::id> callbackThread{};
};
