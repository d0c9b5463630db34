#pragma once
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "callback_thread.h"
#include "ctp/trader_api.h"
#include "front.h"

namespace qbsub {

// A trading interface object of the substitute front. Requests are
// recorded, checked against the test's refusals and scripts and answered
// from the front's account on the object's own callback thread.
class TraderApiImpl final : public CThostFtdcTraderApi {
 public:
  explicit TraderApiImpl(const char* flowPath);

  void Release() override;
  void Init() override;
  const char* GetTradingDay() override;
  void RegisterFront(char* pszFrontAddress) override;
  void RegisterSpi(CThostFtdcTraderSpi* pSpi) override;
  void SubscribePrivateTopic(THOST_TE_RESUME_TYPE nResumeType) override;
  void SubscribePublicTopic(THOST_TE_RESUME_TYPE nResumeType) override;
  int ReqAuthenticate(CThostFtdcReqAuthenticateField* f, int id) override;
  int ReqUserLogin(CThostFtdcReqUserLoginField* f, int id) override;
  int ReqUserPasswordUpdate(CThostFtdcUserPasswordUpdateField* f, int id) override;
  int ReqTradingAccountPasswordUpdate(CThostFtdcTradingAccountPasswordUpdateField* f, int id) override;
  int ReqOrderInsert(CThostFtdcInputOrderField* f, int id) override;
  int ReqParkedOrderInsert(CThostFtdcParkedOrderField* f, int id) override;
  int ReqParkedOrderAction(CThostFtdcParkedOrderActionField* f, int id) override;
  int ReqOrderAction(CThostFtdcInputOrderActionField* f, int id) override;
  int ReqSettlementInfoConfirm(CThostFtdcSettlementInfoConfirmField* f, int id) override;
  int ReqRemoveParkedOrder(CThostFtdcRemoveParkedOrderField* f, int id) override;
  int ReqRemoveParkedOrderAction(CThostFtdcRemoveParkedOrderActionField* f, int id) override;
  int ReqQryOrder(CThostFtdcQryOrderField* f, int id) override;
  int ReqQryTrade(CThostFtdcQryTradeField* f, int id) override;
  int ReqQryInvestorPosition(CThostFtdcQryInvestorPositionField* f, int id) override;
  int ReqQryTradingAccount(CThostFtdcQryTradingAccountField* f, int id) override;
  int ReqQryInvestor(CThostFtdcQryInvestorField* f, int id) override;
  int ReqQryInstrumentMarginRate(CThostFtdcQryInstrumentMarginRateField* f, int id) override;
  int ReqQryInstrumentCommissionRate(CThostFtdcQryInstrumentCommissionRateField* f, int id) override;
  int ReqQryExchange(CThostFtdcQryExchangeField* f, int id) override;
  int ReqQryInstrument(CThostFtdcQryInstrumentField* f, int id) override;
  int ReqQrySettlementInfo(CThostFtdcQrySettlementInfoField* f, int id) override;
  int ReqQryInvestorPositionDetail(CThostFtdcQryInvestorPositionDetailField* f, int id) override;
  int ReqQryNotice(CThostFtdcQryNoticeField* f, int id) override;
  int ReqQrySettlementInfoConfirm(CThostFtdcQrySettlementInfoConfirmField* f, int id) override;
  int ReqQryInvestorPositionCombineDetail(CThostFtdcQryInvestorPositionCombineDetailField* f, int id) override;
  int ReqQryCFMMCTradingAccountKey(CThostFtdcQryCFMMCTradingAccountKeyField* f, int id) override;
  int ReqQryExchangeMarginRate(CThostFtdcQryExchangeMarginRateField* f, int id) override;
  int ReqQryExchangeRate(CThostFtdcQryExchangeRateField* f, int id) override;
  int ReqQryTransferSerial(CThostFtdcQryTransferSerialField* f, int id) override;
  int ReqQryAccountregister(CThostFtdcQryAccountregisterField* f, int id) override;
  int ReqQryContractBank(CThostFtdcQryContractBankField* f, int id) override;
  int ReqQryParkedOrder(CThostFtdcQryParkedOrderField* f, int id) override;
  int ReqQryParkedOrderAction(CThostFtdcQryParkedOrderActionField* f, int id) override;
  int ReqQryBrokerTradingParams(CThostFtdcQryBrokerTradingParamsField* f, int id) override;
  int ReqFromBankToFutureByFuture(CThostFtdcReqTransferField* f, int id) override;
  int ReqFromFutureToBankByFuture(CThostFtdcReqTransferField* f, int id) override;
  int ReqQueryBankAccountMoneyByFuture(CThostFtdcReqQueryAccountField* f, int id) override;

  // --- used by the front and the controls, with the front mutex held ---
  template <class R>
  using RspCallback = void (CThostFtdcTraderSpi::*)(R*, CThostFtdcRspInfoField*, int, bool);

  // Queues fn for the registered callback object.
  void deliver(std::function<void(CThostFtdcTraderSpi&)> fn);
  template <class R>
  void answer(RspCallback<R> cb, const Bytes& record, const RspPart& rsp, int requestId, bool last) {
    Bytes copy = record;
    RspPart part = rsp;
    deliver([cb, copy, part, requestId, last](CThostFtdcTraderSpi& spi) mutable {
      R* p = copy.empty() ? nullptr : reinterpret_cast<R*>(copy.data());
      (spi.*cb)(p, part.given ? &part.info : nullptr, requestId, last);
    });
  }
  // Each record with rsp, is-last on the final one; nullLast (or no record)
  // adds a closing (null, rsp, last).
  template <class R>
  void answerAll(RspCallback<R> cb, const std::vector<Bytes>& records, const RspPart& rsp, int requestId,
                 bool nullLast) {
    for (std::size_t i = 0; i < records.size(); ++i)
      answer(cb, records[i], rsp, requestId, i + 1 == records.size() && !nullLast);
    if (nullLast) answer(cb, Bytes(), rsp, requestId, true);
  }
  // Delivers a push and, for the private flow, keeps it for replays.
  void deliverPush(const FlowEntry& entry);

  // Fills `volume` lots (0: all left) of this account's resting order at
  // `price` (0: its limit price); false when no such order is open.
  bool fillResting(const char* orderSysId, int volume, double price);

  void connectFront();               // OnFrontConnected
  void disconnectFront(int reason);  // OnFrontDisconnected
  void heartbeatWarning(int lapse);
  bool loggedIn() const { return loggedIn_; }
  const std::string& userId() const { return userId_; }
  bool released() const { return released_; }

 private:
  ~TraderApiImpl() = default;

  // Shared request path: record, refusals, scripts, then the default.
  template <class Req, class R>
  int request(int kind, Req* req, int id, RspCallback<R> cb, void (TraderApiImpl::*fallback)(const Req&, int));
  void replayFlows();

  // default answers (trader_login.cpp, trader_queries.cpp, trader_orders.cpp, trader_bank.cpp)
  void onAuthenticate(const CThostFtdcReqAuthenticateField& f, int id);
  void onUserLogin(const CThostFtdcReqUserLoginField& f, int id);
  void onUserPasswordUpdate(const CThostFtdcUserPasswordUpdateField& f, int id);
  void onTradingAccountPasswordUpdate(const CThostFtdcTradingAccountPasswordUpdateField& f, int id);
  void onOrderInsert(const CThostFtdcInputOrderField& f, int id);
  void onParkedOrderInsert(const CThostFtdcParkedOrderField& f, int id);
  void onParkedOrderAction(const CThostFtdcParkedOrderActionField& f, int id);
  void onOrderAction(const CThostFtdcInputOrderActionField& f, int id);
  void onSettlementInfoConfirm(const CThostFtdcSettlementInfoConfirmField& f, int id);
  void onRemoveParkedOrder(const CThostFtdcRemoveParkedOrderField& f, int id);
  void onRemoveParkedOrderAction(const CThostFtdcRemoveParkedOrderActionField& f, int id);
  void onQryOrder(const CThostFtdcQryOrderField& f, int id);
  void onQryTrade(const CThostFtdcQryTradeField& f, int id);
  void onQryInvestorPosition(const CThostFtdcQryInvestorPositionField& f, int id);
  void onQryTradingAccount(const CThostFtdcQryTradingAccountField& f, int id);
  void onQryInvestor(const CThostFtdcQryInvestorField& f, int id);
  void onQryInstrumentMarginRate(const CThostFtdcQryInstrumentMarginRateField& f, int id);
  void onQryInstrumentCommissionRate(const CThostFtdcQryInstrumentCommissionRateField& f, int id);
  void onQryExchange(const CThostFtdcQryExchangeField& f, int id);
  void onQryInstrument(const CThostFtdcQryInstrumentField& f, int id);
  void onQrySettlementInfo(const CThostFtdcQrySettlementInfoField& f, int id);
  void onQryInvestorPositionDetail(const CThostFtdcQryInvestorPositionDetailField& f, int id);
  void onQryNotice(const CThostFtdcQryNoticeField& f, int id);
  void onQrySettlementInfoConfirm(const CThostFtdcQrySettlementInfoConfirmField& f, int id);
  void onQryInvestorPositionCombineDetail(const CThostFtdcQryInvestorPositionCombineDetailField& f, int id);
  void onQryCFMMCTradingAccountKey(const CThostFtdcQryCFMMCTradingAccountKeyField& f, int id);
  void onQryExchangeMarginRate(const CThostFtdcQryExchangeMarginRateField& f, int id);
  void onQryExchangeRate(const CThostFtdcQryExchangeRateField& f, int id);
  void onQryTransferSerial(const CThostFtdcQryTransferSerialField& f, int id);
  void onQryAccountregister(const CThostFtdcQryAccountregisterField& f, int id);
  void onQryContractBank(const CThostFtdcQryContractBankField& f, int id);
  void onQryParkedOrder(const CThostFtdcQryParkedOrderField& f, int id);
  void onQryParkedOrderAction(const CThostFtdcQryParkedOrderActionField& f, int id);
  void onQryBrokerTradingParams(const CThostFtdcQryBrokerTradingParamsField& f, int id);
  void onFromBankToFuture(const CThostFtdcReqTransferField& f, int id);
  void onFromFutureToBank(const CThostFtdcReqTransferField& f, int id);
  void onQueryBankAccount(const CThostFtdcReqQueryAccountField& f, int id);

  // order helpers (trader_orders.cpp)
  void pushPrivate(int push, const Bytes& record, const RspPart& rsp);
  void fillOrder(CThostFtdcOrderField& order, int volume, double price);

  Front& front_;
  CallbackThread thread_;
  std::atomic<CThostFtdcTraderSpi*> spi_{nullptr};
  std::vector<std::string> fronts_;
  THOST_TE_RESUME_TYPE privateMode_ = THOST_TERT_RESTART;
  THOST_TE_RESUME_TYPE publicMode_ = THOST_TERT_RESTART;
  bool initialized_ = false;
  bool connected_ = false;
  bool loggedIn_ = false;
  bool released_ = false;
  std::string userId_;
  std::string brokerId_;
  int frontId_ = 0;
  int sessionId_ = 0;
  char tradingDay_[9] = {};
};

}  // namespace qbsub
