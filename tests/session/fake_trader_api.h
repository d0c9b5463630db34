/*
 * Lets session tests run without a real front. Each Req method hands its name, record and number
 * to the private record(), which applies a scripted refusal, logs the request and, if it was
 * accepted, runs answerInside. Tests script refusals with refuse(), read the log through sent() or
 * names() and empty it with clear(). The mutex guards the log and the refusals but not the public
 * fields, so set those while no other thread is sending.
 */
#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ctp/trader_api.h"

// A trading interface object that records every request and answers each
// with 0, or with a scripted refusal. Tests play the front themselves by
// calling the session's callbacks.
class FakeTraderApi final : public CThostFtdcTraderApi {
 public:
  // `record` is a byte copy of the request struct, so it outlives the caller's struct and can be
  // copied back into the same type with memcpy. `name` ends in "!" if the request was refused.
  struct Request {
    std::string name;
    int number;
    std::vector<char> record;
  };

  // Sets a flag and deletes nothing, so the test keeps ownership and can still read the log after
  // the session has let go of the object.
  void Release() override { released = true; }
  // No connection callback follows; a test that wants one calls OnFrontConnected itself.
  void Init() override { initialised = true; }
  const char* GetTradingDay() override { return "20260102"; }
  // The text is copied into a std::string, so the address need not outlive the call.
  void RegisterFront(char* address) override { fronts.push_back(address); }
  void RegisterSpi(CThostFtdcTraderSpi* spi) override { this->spi = spi; }
  void SubscribePrivateTopic(THOST_TE_RESUME_TYPE type) override { privateTopic = type; }
  void SubscribePublicTopic(THOST_TE_RESUME_TYPE type) override { publicTopic = type; }
  // This method and the request methods below share one pattern: the method's own name, and the
  // size of its own record type. `r` must not be null, because record() reads that many bytes
  // through it. A method that skipped record() would be missing from sent() and could not be
  // refused.
  int ReqAuthenticate(CThostFtdcReqAuthenticateField* r, int n) override { return record("ReqAuthenticate", r, sizeof(*r), n); }
  int ReqUserLogin(CThostFtdcReqUserLoginField* r, int n) override { return record("ReqUserLogin", r, sizeof(*r), n); }
  int ReqUserPasswordUpdate(CThostFtdcUserPasswordUpdateField* r, int n) override { return record("ReqUserPasswordUpdate", r, sizeof(*r), n); }
  int ReqTradingAccountPasswordUpdate(CThostFtdcTradingAccountPasswordUpdateField* r, int n) override { return record("ReqTradingAccountPasswordUpdate", r, sizeof(*r), n); }
  int ReqOrderInsert(CThostFtdcInputOrderField* r, int n) override { return record("ReqOrderInsert", r, sizeof(*r), n); }
  int ReqParkedOrderInsert(CThostFtdcParkedOrderField* r, int n) override { return record("ReqParkedOrderInsert", r, sizeof(*r), n); }
  int ReqParkedOrderAction(CThostFtdcParkedOrderActionField* r, int n) override { return record("ReqParkedOrderAction", r, sizeof(*r), n); }
  int ReqOrderAction(CThostFtdcInputOrderActionField* r, int n) override { return record("ReqOrderAction", r, sizeof(*r), n); }
  int ReqSettlementInfoConfirm(CThostFtdcSettlementInfoConfirmField* r, int n) override { return record("ReqSettlementInfoConfirm", r, sizeof(*r), n); }
  int ReqRemoveParkedOrder(CThostFtdcRemoveParkedOrderField* r, int n) override { return record("ReqRemoveParkedOrder", r, sizeof(*r), n); }
  int ReqRemoveParkedOrderAction(CThostFtdcRemoveParkedOrderActionField* r, int n) override { return record("ReqRemoveParkedOrderAction", r, sizeof(*r), n); }
  int ReqQryOrder(CThostFtdcQryOrderField* r, int n) override { return record("ReqQryOrder", r, sizeof(*r), n); }
  int ReqQryTrade(CThostFtdcQryTradeField* r, int n) override { return record("ReqQryTrade", r, sizeof(*r), n); }
  int ReqQryInvestorPosition(CThostFtdcQryInvestorPositionField* r, int n) override { return record("ReqQryInvestorPosition", r, sizeof(*r), n); }
  int ReqQryTradingAccount(CThostFtdcQryTradingAccountField* r, int n) override { return record("ReqQryTradingAccount", r, sizeof(*r), n); }
  int ReqQryInvestor(CThostFtdcQryInvestorField* r, int n) override { return record("ReqQryInvestor", r, sizeof(*r), n); }
  int ReqQryInstrumentMarginRate(CThostFtdcQryInstrumentMarginRateField* r, int n) override { return record("ReqQryInstrumentMarginRate", r, sizeof(*r), n); }
  int ReqQryInstrumentCommissionRate(CThostFtdcQryInstrumentCommissionRateField* r, int n) override { return record("ReqQryInstrumentCommissionRate", r, sizeof(*r), n); }
  int ReqQryExchange(CThostFtdcQryExchangeField* r, int n) override { return record("ReqQryExchange", r, sizeof(*r), n); }
  int ReqQryInstrument(CThostFtdcQryInstrumentField* r, int n) override { return record("ReqQryInstrument", r, sizeof(*r), n); }
  int ReqQrySettlementInfo(CThostFtdcQrySettlementInfoField* r, int n) override { return record("ReqQrySettlementInfo", r, sizeof(*r), n); }
  int ReqQryInvestorPositionDetail(CThostFtdcQryInvestorPositionDetailField* r, int n) override { return record("ReqQryInvestorPositionDetail", r, sizeof(*r), n); }
  int ReqQryNotice(CThostFtdcQryNoticeField* r, int n) override { return record("ReqQryNotice", r, sizeof(*r), n); }
  int ReqQrySettlementInfoConfirm(CThostFtdcQrySettlementInfoConfirmField* r, int n) override { return record("ReqQrySettlementInfoConfirm", r, sizeof(*r), n); }
  int ReqQryInvestorPositionCombineDetail(CThostFtdcQryInvestorPositionCombineDetailField* r, int n) override { return record("ReqQryInvestorPositionCombineDetail", r, sizeof(*r), n); }
  int ReqQryCFMMCTradingAccountKey(CThostFtdcQryCFMMCTradingAccountKeyField* r, int n) override { return record("ReqQryCFMMCTradingAccountKey", r, sizeof(*r), n); }
  int ReqQryExchangeMarginRate(CThostFtdcQryExchangeMarginRateField* r, int n) override { return record("ReqQryExchangeMarginRate", r, sizeof(*r), n); }
  int ReqQryExchangeRate(CThostFtdcQryExchangeRateField* r, int n) override { return record("ReqQryExchangeRate", r, sizeof(*r), n); }
  int ReqQryTransferSerial(CThostFtdcQryTransferSerialField* r, int n) override { return record("ReqQryTransferSerial", r, sizeof(*r), n); }
  int ReqQryAccountregister(CThostFtdcQryAccountregisterField* r, int n) override { return record("ReqQryAccountregister", r, sizeof(*r), n); }
  int ReqQryContractBank(CThostFtdcQryContractBankField* r, int n) override { return record("ReqQryContractBank", r, sizeof(*r), n); }
  int ReqQryParkedOrder(CThostFtdcQryParkedOrderField* r, int n) override { return record("ReqQryParkedOrder", r, sizeof(*r), n); }
  int ReqQryParkedOrderAction(CThostFtdcQryParkedOrderActionField* r, int n) override { return record("ReqQryParkedOrderAction", r, sizeof(*r), n); }
  int ReqQryBrokerTradingParams(CThostFtdcQryBrokerTradingParamsField* r, int n) override { return record("ReqQryBrokerTradingParams", r, sizeof(*r), n); }
  int ReqFromBankToFutureByFuture(CThostFtdcReqTransferField* r, int n) override { return record("ReqFromBankToFutureByFuture", r, sizeof(*r), n); }
  int ReqFromFutureToBankByFuture(CThostFtdcReqTransferField* r, int n) override { return record("ReqFromFutureToBankByFuture", r, sizeof(*r), n); }
  int ReqQueryBankAccountMoneyByFuture(CThostFtdcReqQueryAccountField* r, int n) override { return record("ReqQueryBankAccountMoneyByFuture", r, sizeof(*r), n); }

  // Refuses the next `count` requests of that name with `code`.
  void refuse(const std::string& name, int count, int code = -3) {
    std::lock_guard<std::mutex> lock(mutex);
    // Replaces what was scripted for the name instead of adding to it: a count of 1 set after a
    // count of 100 leaves one refusal.
    refusals[name] = {count, code};
  }
  // Returns a copy, so the caller can walk it without the lock while requests keep coming in.
  std::vector<Request> sent() {
    std::lock_guard<std::mutex> lock(mutex);
    return requests;
  }
  // Takes no lock of its own: sent() locks the mutex, which is not recursive, so holding it here
  // would deadlock. Refused requests show up with their "!".
  std::vector<std::string> names() {
    std::vector<std::string> n;
    for (const Request& r : sent()) n.push_back(r.name);
    return n;
  }
  // Empties the log but leaves the remaining refusals and the public fields as they are.
  void clear() {
    std::lock_guard<std::mutex> lock(mutex);
    requests.clear();
  }

  // Runs inside an accepted request, as a front whose answer overtakes the
  // request's return.
  std::function<void(const std::string& name, int number)> answerInside;
  // Kept as registered and not owned. Nothing in this class calls it.
  CThostFtdcTraderSpi* spi = nullptr;
  std::vector<std::string> fronts;
  THOST_TE_RESUME_TYPE privateTopic = THOST_TERT_QUICK;
  THOST_TE_RESUME_TYPE publicTopic = THOST_TERT_QUICK;
  bool initialised = false;
  bool released = false;

 private:
  // Returns what the caller of the request sees: 0, or the scripted code. The lock covers the
  // refusal and the log entry together, so requests from several threads are logged one at a time.
  int record(const char* name, const void* r, std::size_t size, int number) {
    int result = 0;
    {
      std::lock_guard<std::mutex> lock(mutex);
      auto refusal = refusals.find(name);
      // A used-up entry stays in the map with a count of 0, and the check on the count lets later
      // requests through.
      if (refusal != refusals.end() && refusal->second.first > 0) {
        --refusal->second.first;
        result = refusal->second.second;
      }
      const char* bytes = static_cast<const char*>(r);
      // Refused requests are logged too, so retries can be counted. After refuse("ReqQryOrder", 1)
      // the first call is logged as "ReqQryOrder!" and returns -3, the second as "ReqQryOrder" and
      // returns 0.
      requests.push_back(
          {name + std::string(result != 0 ? "!" : ""), number, std::vector<char>(bytes, bytes + size)});
    }
    // Runs after the lock is released, because an answer may make the session send its next
    // request on this same thread. That request enters record() again and would deadlock on a held
    // mutex.
    if (result == 0 && answerInside) answerInside(name, number);
    return result;
  }
  std::mutex mutex;
  std::vector<Request> requests;
  // Maps a request name to the refusals still to give and the code to return.
  std::map<std::string, std::pair<int, int>> refusals;
};
