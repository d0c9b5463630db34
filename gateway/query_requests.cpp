#include <memory>

#include "gateway/manager.h"
#include "gateway/trader_spi.h"
#include "platform/fixed_text.h"

namespace {
// The default filling: BrokerID and InvestorID of the account.
template <typename Field>
Field accountRecord(const CThostFtdcRspUserLoginField& login) {
  Field f{};
  platform::copyText(f.BrokerID, login.BrokerID);
  platform::copyText(f.InvestorID, login.UserID);
  return f;
}

bool workersServe() {
  std::shared_ptr<Manager> manager = Manager::current();
  return manager && manager->threadsStarted.load();
}
}  // namespace

#define QB_ACCOUNT_QUERY(Name, Field, Step)                                            \
  int CTraderSpi::Name() {                                                             \
    Field f = accountRecord<Field>(book.loginAnswerCopy());                            \
    return sendRequest([&](CThostFtdcTraderApi* api, int number) {                     \
      if ((Step) >= 0) queryStep.store(Step);                                          \
      return api->Name(&f, number);                                                    \
    });                                                                                \
  }

// Queries whose answers run through the query resume point: once the
// workers serve the account, a later query is the host's own and must not
// be held back by a key of an old replay.
#define QB_RESUMED_QUERY(Name, Field, Step, Fill)                                      \
  int CTraderSpi::Name() {                                                             \
    Field f{};                                                                         \
    CThostFtdcRspUserLoginField login = book.loginAnswerCopy();                        \
    (void)login;                                                                       \
    Fill;                                                                              \
    if (ready.load() || workersServe()) replay.clearKey(RESUME_QUERY);                 \
    return sendRequest([&](CThostFtdcTraderApi* api, int number) {                     \
      if ((Step) >= 0) queryStep.store(Step);                                          \
      return api->Name(&f, number);                                                    \
    });                                                                                \
  }

QB_ACCOUNT_QUERY(ReqQrySettlementInfoConfirm, CThostFtdcQrySettlementInfoConfirmField, -1)
QB_ACCOUNT_QUERY(ReqQryCFMMCTradingAccountKey, CThostFtdcQryCFMMCTradingAccountKeyField, -1)
QB_ACCOUNT_QUERY(ReqQryInvestor, CThostFtdcQryInvestorField, 3)
QB_ACCOUNT_QUERY(ReqQryOrder, CThostFtdcQryOrderField, -1)
QB_ACCOUNT_QUERY(ReqQryTrade, CThostFtdcQryTradeField, -1)
QB_ACCOUNT_QUERY(ReqQryInvestorPosition, CThostFtdcQryInvestorPositionField, -1)
QB_ACCOUNT_QUERY(ReqQryTradingAccount, CThostFtdcQryTradingAccountField, 6)
QB_ACCOUNT_QUERY(ReqQryBrokerTradingParams, CThostFtdcQryBrokerTradingParamsField, 4)
QB_ACCOUNT_QUERY(ReqQryParkedOrder, CThostFtdcQryParkedOrderField, 8)
QB_ACCOUNT_QUERY(ReqQryParkedOrderAction, CThostFtdcQryParkedOrderActionField, -1)

QB_RESUMED_QUERY(ReqQryInvestorPositionDetail, CThostFtdcQryInvestorPositionDetailField, 10,
                 f = accountRecord<CThostFtdcQryInvestorPositionDetailField>(login))
QB_RESUMED_QUERY(ReqQryInvestorPositionCombineDetail, CThostFtdcQryInvestorPositionCombineDetailField, 7,
                 f = accountRecord<CThostFtdcQryInvestorPositionCombineDetailField>(login))
QB_RESUMED_QUERY(ReqQryNotice, CThostFtdcQryNoticeField, 11, platform::copyText(f.BrokerID, login.BrokerID))
QB_RESUMED_QUERY(ReqQryAccountregister, CThostFtdcQryAccountregisterField, 5,
                 platform::copyText(f.BrokerID, login.BrokerID))
QB_RESUMED_QUERY(ReqQryInstrument, CThostFtdcQryInstrumentField, 1, )
QB_RESUMED_QUERY(ReqQryContractBank, CThostFtdcQryContractBankField, 5, )

#undef QB_ACCOUNT_QUERY
#undef QB_RESUMED_QUERY

int CTraderSpi::ReqQryInvestorForOtherChain() {
  CThostFtdcQryInvestorField f = accountRecord<CThostFtdcQryInvestorField>(book.loginAnswerCopy());
  return sendRequest([&](CThostFtdcTraderApi* api, int number) {
    {
      std::lock_guard<std::mutex> lock(foreignInvestorMutex);
      foreignInvestorRequests.insert(number);
    }
    return api->ReqQryInvestor(&f, number);
  });
}

int CTraderSpi::ReqSettlementInfoConfirm() {
  CThostFtdcRspUserLoginField login = book.loginAnswerCopy();
  CThostFtdcSettlementInfoConfirmField f = accountRecord<CThostFtdcSettlementInfoConfirmField>(login);
  platform::copyText(f.ConfirmDate, login.TradingDay);
  return sendRequest([&](CThostFtdcTraderApi* api, int number) { return api->ReqSettlementInfoConfirm(&f, number); });
}

int CTraderSpi::ReqQrySettlementInfo(const char* tradingDay) {
  CThostFtdcQrySettlementInfoField f = accountRecord<CThostFtdcQrySettlementInfoField>(book.loginAnswerCopy());
  if (tradingDay != nullptr && !platform::copyText(f.TradingDay, tradingDay)) return -1;
  return sendRequest([&](CThostFtdcTraderApi* api, int number) { return api->ReqQrySettlementInfo(&f, number); });
}

int CTraderSpi::ReqQryExchange() {
  CThostFtdcQryExchangeField f{};
  return sendRequest([&](CThostFtdcTraderApi* api, int number) {
    queryStep.store(1);
    return api->ReqQryExchange(&f, number);
  });
}

int CTraderSpi::ReqQryExchangeMarginRate() {
  CThostFtdcQryExchangeMarginRateField f{};
  return sendRequest([&](CThostFtdcTraderApi* api, int number) { return api->ReqQryExchangeMarginRate(&f, number); });
}

int CTraderSpi::ReqQryExchangeRate(const char* fromCurrencyId, const char* toCurrencyId) {
  CThostFtdcQryExchangeRateField f{};
  if (!platform::copyText(f.FromCurrencyID, fromCurrencyId) || !platform::copyText(f.ToCurrencyID, toCurrencyId))
    return -1;
  return sendRequest([&](CThostFtdcTraderApi* api, int number) { return api->ReqQryExchangeRate(&f, number); });
}

int CTraderSpi::ReqQryInstrumentMarginRate(const char* instrumentId, char hedgeFlag) {
  CThostFtdcQryInstrumentMarginRateField f =
      accountRecord<CThostFtdcQryInstrumentMarginRateField>(book.loginAnswerCopy());
  if (!platform::copyText(f.InstrumentID, instrumentId)) return -1;
  f.HedgeFlag = hedgeFlag;
  return sendRequest([&](CThostFtdcTraderApi* api, int number) {
    {
      std::lock_guard<std::mutex> lock(rateRequestsMutex);
      rateRequests[number] = f.InstrumentID;
    }
    return api->ReqQryInstrumentMarginRate(&f, number);
  });
}

int CTraderSpi::ReqQryInstrumentCommissionRate(const char* instrumentId) {
  CThostFtdcQryInstrumentCommissionRateField f =
      accountRecord<CThostFtdcQryInstrumentCommissionRateField>(book.loginAnswerCopy());
  if (!platform::copyText(f.InstrumentID, instrumentId)) return -1;
  return sendRequest([&](CThostFtdcTraderApi* api, int number) {
    {
      std::lock_guard<std::mutex> lock(rateRequestsMutex);
      rateRequests[number] = f.InstrumentID;
    }
    return api->ReqQryInstrumentCommissionRate(&f, number);
  });
}
