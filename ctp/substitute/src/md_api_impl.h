#pragma once
#include <atomic>
#include <functional>
#include <set>
#include <string>

#include "callback_thread.h"
#include "ctp/md_api.h"
#include "front.h"

namespace qbsub {

// A market-data interface object of the substitute front: login, one
// answer per subscribed or unsubscribed instrument, and the depth records
// of the subscribed instruments (the table's snapshot right after the
// subscription, then whatever the test pushes).
class MdApiImpl final : public CThostFtdcMdApi {
 public:
  MdApiImpl();

  void Release() override;
  void Init() override;
  void RegisterFront(char* pszFrontAddress) override;
  void RegisterSpi(CThostFtdcMdSpi* pSpi) override;
  int SubscribeMarketData(char* ppInstrumentID[], int nCount) override;
  int UnSubscribeMarketData(char* ppInstrumentID[], int nCount) override;
  int ReqUserLogin(CThostFtdcReqUserLoginField* pReqUserLoginField, int nRequestID) override;

  // --- with the front mutex held ---
  void deliver(std::function<void(CThostFtdcMdSpi&)> fn);
  void pushDepth(const Bytes& depth);  // only when subscribed
  void pushForQuote(const Bytes& record);
  void pushError(const RspPart& rsp);
  void connectFront();
  void disconnectFront(int reason);
  void heartbeatWarning(int lapse);
  const std::string& userId() const { return userId_; }
  int frontCount() const { return fronts_; }

 private:
  ~MdApiImpl() = default;
  int subscription(int kind, char* ids[], int count);

  Front& front_;
  CallbackThread thread_;
  std::atomic<CThostFtdcMdSpi*> spi_{nullptr};
  int fronts_ = 0;
  bool initialized_ = false;
  bool connected_ = false;
  bool released_ = false;
  std::string userId_;
  std::set<std::string> subscribed_;
};

}  // namespace qbsub
