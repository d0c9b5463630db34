#pragma once
#include <atomic>
#include <string>

#include "callback_thread.h"
#include "ctp/operator_extension.h"
#include "front.h"

namespace qbsub {

// The operator extension of the substitute library: one object per
// library, its own callback thread from creation to the destroyer. Every
// slot is recorded and returns the test's result for it (0 by default);
// an accepted login is answered on slot 0, every other accepted call with
// an empty success answer on slot 1.
class HubImpl final : public QBDealHubEx {
 public:
  HubImpl();
  // Stops the thread (no callback after it) and deletes the object.
  void destroy();

  int RegisterSpi(CQBTradeSpiEx* spi) override;
  int ReqOperatorLogin(int mode, int value2, int value3, int value4) override;
  int ReqSetSubTradeRight(SubTradeRightRecord* record, int requestId) override;
  int ReqQrySubTradeRight(const char* account, int requestId) override;
  int ReqSetFundRight(FundRightRecord* record, int requestId) override;
  int ReqQryFundRight(const char* account, int requestId) override;
  int ReqSetVolumeRight(VolumeRightRecord* record, int requestId) override;
  int ReqQryVolumeRight(const char* account, int requestId) override;
  int ReqSetSubProductRight(SubProductRightRecord* record, int requestId) override;
  int ReqQrySubProductRight(const char* account, int requestId) override;
  int ReqSetTimeRight(TimeRightRecord* record, int requestId) override;
  int ReqQryTimeRight(const char* account, int requestId) override;
  int ReqSetRangeValueRight(RangeValueRightRecord* record, int requestId) override;
  int ReqQryRangeValueRight(const char* account, int requestId) override;
  int ReqModifyOperatorPassword(int value, const char* text2, const char* text3, const char* text4, int requestId) override;
  int ReqSubFundTransfer(const char* text1, const char* text2, const char* text3, int value4, double amount, int value6,
                         int value7, int requestId) override;
  int ReqQryMonitorRight(const char* text1, const char* text2, int requestId) override;
  int ReqQryFundAccountList(const char* text, int requestId) override;
  int ReqSubChangeOwner(const char* text, int value2, int value3, int requestId) override;
  int ReqResetSubAccountPassword(const char* text1, const char* text2, int requestId) override;
  int ReqQryQBSubFund(const char* text, int requestId) override;
  int ReqQryFundRiskParam(const char* text, int requestId) override;
  int ReqMonitorFillTrade(MonitorFillTradeRecord* record, int requestId) override;
  int ReqQryMonitorTemplate(const char* text, int requestId) override;

  // With the front mutex held: queue a call of slot `slot` of the spi.
  void push(int slot, const Bytes& record, int value, const RspPart& rsp, int requestId, bool isLast);

 private:
  ~HubImpl() = default;
  int call(int slot, const void* record, std::size_t size, int requestId);
  int callText(int slot, const std::string& args, int requestId);

  Front& front_;
  CallbackThread thread_;
  std::atomic<CQBTradeSpiEx*> spi_{nullptr};
};

// The per-session extension object. Its callbacks run on the callback
// thread of the trader object logged in with the registered UserID.
class SessionExtImpl final : public FuturesExtensionApi {
 public:
  int RegisterSpi(const char* userId, IQBFuturesTraderSpiEx* spi) override;
  int Start() override;
  int ReqQryTransferRate(std::int32_t value) override;

  // With the front mutex held.
  void push(int slot, const Bytes& record, int value, const RspPart& rsp, int requestId, bool isLast);
  const std::string& userId() const { return userId_; }

 private:
  int record(int slot, const std::string& args);
  std::string userId_;
  std::atomic<IQBFuturesTraderSpiEx*> spi_{nullptr};
};

}  // namespace qbsub
