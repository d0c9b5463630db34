#include "trader_api_impl.h"

#include <algorithm>
#include <cstring>

#include "kinds.h"
#include "platform/fixed_text.h"

namespace qbsub {

TraderApiImpl::TraderApiImpl(const char* /*flowPath*/) : front_(Front::instance()) {
  std::lock_guard<std::mutex> lock(front_.mutex);
  platform::copyText(tradingDay_, front_.tradingDay.c_str());
  front_.traders.push_back(this);
}

void TraderApiImpl::Release() {
  {
    std::lock_guard<std::mutex> lock(front_.mutex);
    released_ = true;
    auto& v = front_.traders;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  thread_.stop();  // joins: no callback after this
  delete this;
}

void TraderApiImpl::Init() {
  std::lock_guard<std::mutex> lock(front_.mutex);
  if (initialized_ || released_) return;
  initialized_ = true;
  thread_.start();
  // Without a front address there is nothing to connect to.
  if (!fronts_.empty()) connectFront();
}

const char* TraderApiImpl::GetTradingDay() {
  std::lock_guard<std::mutex> lock(front_.mutex);
  return tradingDay_;
}

void TraderApiImpl::RegisterFront(char* pszFrontAddress) {
  if (pszFrontAddress == nullptr || *pszFrontAddress == '\0') return;
  std::lock_guard<std::mutex> lock(front_.mutex);
  fronts_.emplace_back(pszFrontAddress);
}

void TraderApiImpl::RegisterSpi(CThostFtdcTraderSpi* pSpi) { spi_.store(pSpi); }

void TraderApiImpl::SubscribePrivateTopic(THOST_TE_RESUME_TYPE nResumeType) {
  std::lock_guard<std::mutex> lock(front_.mutex);
  privateMode_ = nResumeType;
}

void TraderApiImpl::SubscribePublicTopic(THOST_TE_RESUME_TYPE nResumeType) {
  std::lock_guard<std::mutex> lock(front_.mutex);
  publicMode_ = nResumeType;
}

void TraderApiImpl::deliver(std::function<void(CThostFtdcTraderSpi&)> fn) {
  thread_.post([this, fn] {
    if (CThostFtdcTraderSpi* spi = spi_.load()) fn(*spi);
  });
}

void TraderApiImpl::connectFront() {
  if (connected_ || !initialized_ || released_) return;
  connected_ = true;
  loggedIn_ = false;
  deliver([](CThostFtdcTraderSpi& spi) { spi.OnFrontConnected(); });
}

void TraderApiImpl::disconnectFront(int reason) {
  if (!connected_) return;
  connected_ = false;
  loggedIn_ = false;
  deliver([reason](CThostFtdcTraderSpi& spi) { spi.OnFrontDisconnected(reason); });
}

void TraderApiImpl::heartbeatWarning(int lapse) {
  if (!connected_) return;
  deliver([lapse](CThostFtdcTraderSpi& spi) { spi.OnHeartBeatWarning(lapse); });
}

void TraderApiImpl::deliverPush(const FlowEntry& e) {
  Bytes rec = e.record;
  RspPart rsp = e.rsp;
  const int push = e.push;
  deliver([push, rec, rsp](CThostFtdcTraderSpi& spi) mutable {
    void* p = rec.empty() ? nullptr : rec.data();
    CThostFtdcRspInfoField* info = rsp.given ? &rsp.info : nullptr;
    switch (push) {
      case QBSUB_PUSH_ORDER: spi.OnRtnOrder(static_cast<CThostFtdcOrderField*>(p)); break;
      case QBSUB_PUSH_TRADE: spi.OnRtnTrade(static_cast<CThostFtdcTradeField*>(p)); break;
      case QBSUB_PUSH_ERR_ORDER_INSERT: spi.OnErrRtnOrderInsert(static_cast<CThostFtdcInputOrderField*>(p), info); break;
      case QBSUB_PUSH_ERR_ORDER_ACTION: spi.OnErrRtnOrderAction(static_cast<CThostFtdcOrderActionField*>(p), info); break;
      case QBSUB_PUSH_INSTRUMENT_STATUS: spi.OnRtnInstrumentStatus(static_cast<CThostFtdcInstrumentStatusField*>(p)); break;
      case QBSUB_PUSH_FROM_BANK_TO_FUTURE_BY_BANK: spi.OnRtnFromBankToFutureByBank(static_cast<CThostFtdcRspTransferField*>(p)); break;
      case QBSUB_PUSH_FROM_FUTURE_TO_BANK_BY_BANK: spi.OnRtnFromFutureToBankByBank(static_cast<CThostFtdcRspTransferField*>(p)); break;
      case QBSUB_PUSH_REPEAL_FROM_BANK_TO_FUTURE_BY_BANK: spi.OnRtnRepealFromBankToFutureByBank(static_cast<CThostFtdcRspRepealField*>(p)); break;
      case QBSUB_PUSH_REPEAL_FROM_FUTURE_TO_BANK_BY_BANK: spi.OnRtnRepealFromFutureToBankByBank(static_cast<CThostFtdcRspRepealField*>(p)); break;
      case QBSUB_PUSH_FROM_BANK_TO_FUTURE_BY_FUTURE: spi.OnRtnFromBankToFutureByFuture(static_cast<CThostFtdcRspTransferField*>(p)); break;
      case QBSUB_PUSH_FROM_FUTURE_TO_BANK_BY_FUTURE: spi.OnRtnFromFutureToBankByFuture(static_cast<CThostFtdcRspTransferField*>(p)); break;
      case QBSUB_PUSH_QUERY_BANK_BALANCE_BY_FUTURE: spi.OnRtnQueryBankBalanceByFuture(static_cast<CThostFtdcNotifyQueryAccountField*>(p)); break;
      case QBSUB_PUSH_TRANSFER_BANK_ANSWER: spi.OnRspQryTransferBank(static_cast<CThostFtdcTransferBankField*>(p), info, 0, true); break;
      case QBSUB_PUSH_ERROR: spi.OnRspError(info, 0, true); break;
      default: break;
    }
  });
}

void TraderApiImpl::pushPrivate(int push, const Bytes& record, const RspPart& rsp) {
  FlowEntry e{push, record, rsp};
  front_.privateFlows[userId_].push_back(e);
  for (TraderApiImpl* t : front_.traders)
    if (t->loggedIn_ && t->userId_ == userId_) t->deliverPush(e);
}

// Restart mode replays the whole trading day after each login, as a real
// front does; the caller drops what it has already seen.
void TraderApiImpl::replayFlows() {
  if (privateMode_ == THOST_TERT_RESTART) {
    auto it = front_.privateFlows.find(userId_);
    if (it != front_.privateFlows.end())
      for (const FlowEntry& e : it->second) deliverPush(e);
  }
  if (publicMode_ == THOST_TERT_RESTART)
    for (const FlowEntry& e : front_.publicFlow) deliverPush(e);
}

template <class Req, class R>
int TraderApiImpl::request(int kind, Req* req, int id, RspCallback<R> cb,
                           void (TraderApiImpl::*fallback)(const Req&, int)) {
  std::lock_guard<std::mutex> lock(front_.mutex);
  int result = -1;  // no record, released or not connected: not sent
  if (req != nullptr && !released_ && connected_) result = front_.refusal(kind);
  front_.record(kind, id, result, userId_, req, req != nullptr ? sizeof(Req) : 0);
  if (result != 0) return result;
  ScriptedAnswer script;
  if (front_.takeScript(kind, script)) {
    answerAll(cb, script.records, script.rsp.given ? script.rsp : RspPart::success(), id, script.nullLast);
    return 0;
  }
  (this->*fallback)(*req, id);
  return 0;
}

#define QBSUB_REQUEST(Op, Kind, Field, Callback, Fallback) \
  int TraderApiImpl::Op(Field* f, int id) { return request(Kind, f, id, &CThostFtdcTraderSpi::Callback, &TraderApiImpl::Fallback); }

QBSUB_REQUEST(ReqAuthenticate, QBSUB_REQ_AUTHENTICATE, CThostFtdcReqAuthenticateField, OnRspAuthenticate, onAuthenticate)
QBSUB_REQUEST(ReqUserLogin, QBSUB_REQ_USER_LOGIN, CThostFtdcReqUserLoginField, OnRspUserLogin, onUserLogin)
QBSUB_REQUEST(ReqUserPasswordUpdate, QBSUB_REQ_USER_PASSWORD_UPDATE, CThostFtdcUserPasswordUpdateField, OnRspUserPasswordUpdate, onUserPasswordUpdate)
QBSUB_REQUEST(ReqTradingAccountPasswordUpdate, QBSUB_REQ_TRADING_ACCOUNT_PASSWORD_UPDATE, CThostFtdcTradingAccountPasswordUpdateField, OnRspTradingAccountPasswordUpdate, onTradingAccountPasswordUpdate)
QBSUB_REQUEST(ReqOrderInsert, QBSUB_REQ_ORDER_INSERT, CThostFtdcInputOrderField, OnRspOrderInsert, onOrderInsert)
QBSUB_REQUEST(ReqParkedOrderInsert, QBSUB_REQ_PARKED_ORDER_INSERT, CThostFtdcParkedOrderField, OnRspParkedOrderInsert, onParkedOrderInsert)
QBSUB_REQUEST(ReqParkedOrderAction, QBSUB_REQ_PARKED_ORDER_ACTION, CThostFtdcParkedOrderActionField, OnRspParkedOrderAction, onParkedOrderAction)
QBSUB_REQUEST(ReqOrderAction, QBSUB_REQ_ORDER_ACTION, CThostFtdcInputOrderActionField, OnRspOrderAction, onOrderAction)
QBSUB_REQUEST(ReqSettlementInfoConfirm, QBSUB_REQ_SETTLEMENT_INFO_CONFIRM, CThostFtdcSettlementInfoConfirmField, OnRspSettlementInfoConfirm, onSettlementInfoConfirm)
QBSUB_REQUEST(ReqRemoveParkedOrder, QBSUB_REQ_REMOVE_PARKED_ORDER, CThostFtdcRemoveParkedOrderField, OnRspRemoveParkedOrder, onRemoveParkedOrder)
QBSUB_REQUEST(ReqRemoveParkedOrderAction, QBSUB_REQ_REMOVE_PARKED_ORDER_ACTION, CThostFtdcRemoveParkedOrderActionField, OnRspRemoveParkedOrderAction, onRemoveParkedOrderAction)
QBSUB_REQUEST(ReqQryOrder, QBSUB_REQ_QRY_ORDER, CThostFtdcQryOrderField, OnRspQryOrder, onQryOrder)
QBSUB_REQUEST(ReqQryTrade, QBSUB_REQ_QRY_TRADE, CThostFtdcQryTradeField, OnRspQryTrade, onQryTrade)
QBSUB_REQUEST(ReqQryInvestorPosition, QBSUB_REQ_QRY_INVESTOR_POSITION, CThostFtdcQryInvestorPositionField, OnRspQryInvestorPosition, onQryInvestorPosition)
QBSUB_REQUEST(ReqQryTradingAccount, QBSUB_REQ_QRY_TRADING_ACCOUNT, CThostFtdcQryTradingAccountField, OnRspQryTradingAccount, onQryTradingAccount)
QBSUB_REQUEST(ReqQryInvestor, QBSUB_REQ_QRY_INVESTOR, CThostFtdcQryInvestorField, OnRspQryInvestor, onQryInvestor)
QBSUB_REQUEST(ReqQryInstrumentMarginRate, QBSUB_REQ_QRY_INSTRUMENT_MARGIN_RATE, CThostFtdcQryInstrumentMarginRateField, OnRspQryInstrumentMarginRate, onQryInstrumentMarginRate)
QBSUB_REQUEST(ReqQryInstrumentCommissionRate, QBSUB_REQ_QRY_INSTRUMENT_COMMISSION_RATE, CThostFtdcQryInstrumentCommissionRateField, OnRspQryInstrumentCommissionRate, onQryInstrumentCommissionRate)
QBSUB_REQUEST(ReqQryExchange, QBSUB_REQ_QRY_EXCHANGE, CThostFtdcQryExchangeField, OnRspQryExchange, onQryExchange)
QBSUB_REQUEST(ReqQryInstrument, QBSUB_REQ_QRY_INSTRUMENT, CThostFtdcQryInstrumentField, OnRspQryInstrument, onQryInstrument)
QBSUB_REQUEST(ReqQrySettlementInfo, QBSUB_REQ_QRY_SETTLEMENT_INFO, CThostFtdcQrySettlementInfoField, OnRspQrySettlementInfo, onQrySettlementInfo)
QBSUB_REQUEST(ReqQryInvestorPositionDetail, QBSUB_REQ_QRY_INVESTOR_POSITION_DETAIL, CThostFtdcQryInvestorPositionDetailField, OnRspQryInvestorPositionDetail, onQryInvestorPositionDetail)
QBSUB_REQUEST(ReqQryNotice, QBSUB_REQ_QRY_NOTICE, CThostFtdcQryNoticeField, OnRspQryNotice, onQryNotice)
QBSUB_REQUEST(ReqQrySettlementInfoConfirm, QBSUB_REQ_QRY_SETTLEMENT_INFO_CONFIRM, CThostFtdcQrySettlementInfoConfirmField, OnRspQrySettlementInfoConfirm, onQrySettlementInfoConfirm)
QBSUB_REQUEST(ReqQryInvestorPositionCombineDetail, QBSUB_REQ_QRY_INVESTOR_POSITION_COMBINE_DETAIL, CThostFtdcQryInvestorPositionCombineDetailField, OnRspQryInvestorPositionCombineDetail, onQryInvestorPositionCombineDetail)
QBSUB_REQUEST(ReqQryCFMMCTradingAccountKey, QBSUB_REQ_QRY_CFMMC_TRADING_ACCOUNT_KEY, CThostFtdcQryCFMMCTradingAccountKeyField, OnRspQryCFMMCTradingAccountKey, onQryCFMMCTradingAccountKey)
QBSUB_REQUEST(ReqQryExchangeMarginRate, QBSUB_REQ_QRY_EXCHANGE_MARGIN_RATE, CThostFtdcQryExchangeMarginRateField, OnRspQryExchangeMarginRate, onQryExchangeMarginRate)
QBSUB_REQUEST(ReqQryExchangeRate, QBSUB_REQ_QRY_EXCHANGE_RATE, CThostFtdcQryExchangeRateField, OnRspQryExchangeRate, onQryExchangeRate)
QBSUB_REQUEST(ReqQryTransferSerial, QBSUB_REQ_QRY_TRANSFER_SERIAL, CThostFtdcQryTransferSerialField, OnRspQryTransferSerial, onQryTransferSerial)
QBSUB_REQUEST(ReqQryAccountregister, QBSUB_REQ_QRY_ACCOUNTREGISTER, CThostFtdcQryAccountregisterField, OnRspQryAccountregister, onQryAccountregister)
QBSUB_REQUEST(ReqQryContractBank, QBSUB_REQ_QRY_CONTRACT_BANK, CThostFtdcQryContractBankField, OnRspQryContractBank, onQryContractBank)
QBSUB_REQUEST(ReqQryParkedOrder, QBSUB_REQ_QRY_PARKED_ORDER, CThostFtdcQryParkedOrderField, OnRspQryParkedOrder, onQryParkedOrder)
QBSUB_REQUEST(ReqQryParkedOrderAction, QBSUB_REQ_QRY_PARKED_ORDER_ACTION, CThostFtdcQryParkedOrderActionField, OnRspQryParkedOrderAction, onQryParkedOrderAction)
QBSUB_REQUEST(ReqQryBrokerTradingParams, QBSUB_REQ_QRY_BROKER_TRADING_PARAMS, CThostFtdcQryBrokerTradingParamsField, OnRspQryBrokerTradingParams, onQryBrokerTradingParams)
QBSUB_REQUEST(ReqFromBankToFutureByFuture, QBSUB_REQ_FROM_BANK_TO_FUTURE_BY_FUTURE, CThostFtdcReqTransferField, OnRspFromBankToFutureByFuture, onFromBankToFuture)
QBSUB_REQUEST(ReqFromFutureToBankByFuture, QBSUB_REQ_FROM_FUTURE_TO_BANK_BY_FUTURE, CThostFtdcReqTransferField, OnRspFromFutureToBankByFuture, onFromFutureToBank)
QBSUB_REQUEST(ReqQueryBankAccountMoneyByFuture, QBSUB_REQ_QUERY_BANK_ACCOUNT_MONEY_BY_FUTURE, CThostFtdcReqQueryAccountField, OnRspQueryBankAccountMoneyByFuture, onQueryBankAccount)

#undef QBSUB_REQUEST

}  // namespace qbsub
