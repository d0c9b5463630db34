#pragma once
// Callback objects that record what a substitute delivers, for the tests.
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ctp/md_api.h"
#include "ctp/trader_api.h"

namespace qbtest {

struct Event {
  std::string name;
  std::vector<unsigned char> record;  // empty for a null record
  int errorId = 0;
  bool hasRspInfo = false;
  int requestId = 0;
  bool last = false;
  std::thread::id thread;

  template <class R>
  const R& as() const {
    return *reinterpret_cast<const R*>(record.data());
  }
};

class EventLog {
 public:
  template <class R>
  void add(const char* name, const R* record, const CThostFtdcRspInfoField* rsp = nullptr, int id = 0,
           bool last = false) {
    Event e;
    e.name = name;
    if (record != nullptr) {
      const auto* p = reinterpret_cast<const unsigned char*>(record);
      e.record.assign(p, p + sizeof(R));
    }
    e.hasRspInfo = rsp != nullptr;
    e.errorId = rsp != nullptr ? rsp->ErrorID : 0;
    e.requestId = id;
    e.last = last;
    e.thread = std::this_thread::get_id();
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(std::move(e));
  }
  std::vector<Event> events() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
  }
  std::vector<Event> named(const std::string& name) const {
    std::vector<Event> out;
    for (const Event& e : events())
      if (e.name == name) out.push_back(e);
    return out;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const Event& e : events()) out.push_back(e.name);
    return out;
  }
  void clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Event> events_;
};

#define QBTEST_RSP(Name, R) \
  void Name(R* r, CThostFtdcRspInfoField* info, int id, bool last) override { log.add(#Name, r, info, id, last); }

class TraderRecorder : public CThostFtdcTraderSpi {
 public:
  EventLog log;
  void OnFrontConnected() override { log.add<int>("OnFrontConnected", nullptr); }
  void OnFrontDisconnected(int reason) override { log.add("OnFrontDisconnected", &reason); }
  void OnHeartBeatWarning(int lapse) override { log.add("OnHeartBeatWarning", &lapse); }
  QBTEST_RSP(OnRspAuthenticate, CThostFtdcRspAuthenticateField)
  QBTEST_RSP(OnRspUserLogin, CThostFtdcRspUserLoginField)
  QBTEST_RSP(OnRspUserPasswordUpdate, CThostFtdcUserPasswordUpdateField)
  QBTEST_RSP(OnRspOrderInsert, CThostFtdcInputOrderField)
  QBTEST_RSP(OnRspOrderAction, CThostFtdcInputOrderActionField)
  QBTEST_RSP(OnRspParkedOrderInsert, CThostFtdcParkedOrderField)
  QBTEST_RSP(OnRspRemoveParkedOrder, CThostFtdcRemoveParkedOrderField)
  QBTEST_RSP(OnRspSettlementInfoConfirm, CThostFtdcSettlementInfoConfirmField)
  QBTEST_RSP(OnRspQryInstrument, CThostFtdcInstrumentField)
  QBTEST_RSP(OnRspQryExchangeMarginRate, CThostFtdcExchangeMarginRateField)
  QBTEST_RSP(OnRspQryInvestor, CThostFtdcInvestorField)
  QBTEST_RSP(OnRspQryBrokerTradingParams, CThostFtdcBrokerTradingParamsField)
  QBTEST_RSP(OnRspQryContractBank, CThostFtdcContractBankField)
  QBTEST_RSP(OnRspQryAccountregister, CThostFtdcAccountregisterField)
  QBTEST_RSP(OnRspQryTradingAccount, CThostFtdcTradingAccountField)
  QBTEST_RSP(OnRspQryInvestorPositionCombineDetail, CThostFtdcInvestorPositionCombineDetailField)
  QBTEST_RSP(OnRspQryParkedOrder, CThostFtdcParkedOrderField)
  QBTEST_RSP(OnRspQryParkedOrderAction, CThostFtdcParkedOrderActionField)
  QBTEST_RSP(OnRspQryInvestorPositionDetail, CThostFtdcInvestorPositionDetailField)
  QBTEST_RSP(OnRspQryNotice, CThostFtdcNoticeField)
  QBTEST_RSP(OnRspQryInstrumentMarginRate, CThostFtdcInstrumentMarginRateField)
  QBTEST_RSP(OnRspQryInstrumentCommissionRate, CThostFtdcInstrumentCommissionRateField)
  QBTEST_RSP(OnRspQrySettlementInfo, CThostFtdcSettlementInfoField)
  QBTEST_RSP(OnRspQrySettlementInfoConfirm, CThostFtdcSettlementInfoConfirmField)
  QBTEST_RSP(OnRspQryOrder, CThostFtdcOrderField)
  QBTEST_RSP(OnRspFromFutureToBankByFuture, CThostFtdcReqTransferField)
  void OnRtnOrder(CThostFtdcOrderField* o) override { log.add("OnRtnOrder", o); }
  void OnRtnTrade(CThostFtdcTradeField* t) override { log.add("OnRtnTrade", t); }
  void OnErrRtnOrderInsert(CThostFtdcInputOrderField* o, CThostFtdcRspInfoField* info) override {
    log.add("OnErrRtnOrderInsert", o, info);
  }
  void OnErrRtnOrderAction(CThostFtdcOrderActionField* a, CThostFtdcRspInfoField* info) override {
    log.add("OnErrRtnOrderAction", a, info);
  }
  void OnRtnInstrumentStatus(CThostFtdcInstrumentStatusField* s) override { log.add("OnRtnInstrumentStatus", s); }
  void OnRtnFromBankToFutureByFuture(CThostFtdcRspTransferField* t) override {
    log.add("OnRtnFromBankToFutureByFuture", t);
  }
  void OnRtnFromFutureToBankByFuture(CThostFtdcRspTransferField* t) override {
    log.add("OnRtnFromFutureToBankByFuture", t);
  }
  void OnRtnQueryBankBalanceByFuture(CThostFtdcNotifyQueryAccountField* n) override {
    log.add("OnRtnQueryBankBalanceByFuture", n);
  }
};

class MdRecorder : public CThostFtdcMdSpi {
 public:
  EventLog log;
  void OnFrontConnected() override { log.add<int>("OnFrontConnected", nullptr); }
  void OnFrontDisconnected(int reason) override { log.add("OnFrontDisconnected", &reason); }
  QBTEST_RSP(OnRspUserLogin, CThostFtdcRspUserLoginField)
  QBTEST_RSP(OnRspSubMarketData, CThostFtdcSpecificInstrumentField)
  QBTEST_RSP(OnRspUnSubMarketData, CThostFtdcSpecificInstrumentField)
  void OnRtnDepthMarketData(CThostFtdcDepthMarketDataField* d) override { log.add("OnRtnDepthMarketData", d); }
};

#undef QBTEST_RSP

}  // namespace qbtest
