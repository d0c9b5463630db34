#pragma once
#include <atomic>
#include <mutex>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "books/trade_calculate.h"
#include "ctp/operator_extension.h"
#include "ctp/trader_api.h"
#include "gateway/daily_log.h"
#include "gateway/interface_slot.h"
#include "books/msg_callback.h"
#include "gateway/resume_point.h"
#include "gateway/trader_api_slot.h"
#include "platform/time.h"

namespace platform {
class DynamicLibrary;
}

// Order entry's answer when no usable market price exists.
constexpr int kNoMarketPrice = 104;

// The gateway's host trading day (empty without a gateway); the books count
// days to expiry from it.
std::string hostTradingDayOfGateway();

// One trading account's session: owns the account's trading interface
// object and receives its callbacks. Members initialise themselves (default
// member initialisers or their own constructors); the constructor body in
// trader_spi_lifecycle.cpp stays empty.
class CTraderSpi : public CThostFtdcTraderSpi, public IQBFuturesTraderSpiEx, public CQBTradeSpiEx {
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
  // releases it, which ends its callbacks, and closes the daily log. Waits
  // for requests in flight on it; later requests answer -8888. Never call
  // with the gateway's session mutex held (Release joins the library's
  // thread, which may wait on it).
  void retire();
  bool hasTradingApi() const { return tradingApi.present(); }
  // The daily log is open; it closes when the account is removed.
  bool hasOpenLog() const { return log.isOpen(); }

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

  // --- session core: connect and login (trader_spi_connect.cpp, trader_spi_login.cpp) ---
  int ReqAuthenticate();
  // -8888 without a trading interface object, else the interface's result.
  int ReqUserLogin(const char* userId, const char* password, const char* brokerId);
  void OnFrontConnected() override;
  void OnFrontDisconnected(int nReason) override;
  void OnHeartBeatWarning(int nTimeLapse) override;
  void OnRspAuthenticate(CThostFtdcRspAuthenticateField* answer, CThostFtdcRspInfoField* rspInfo, int requestId,
                         bool isLast) override;
  void OnRspUserLogin(CThostFtdcRspUserLoginField* answer, CThostFtdcRspInfoField* rspInfo, int requestId,
                      bool isLast) override;
  void OnRspUserLogout(CThostFtdcUserLogoutField* answer, CThostFtdcRspInfoField* rspInfo, int requestId,
                       bool isLast) override;

  // --- numbers and errors ---
  static bool hasError(const CThostFtdcRspInfoField* rspInfo) { return rspInfo != nullptr && rspInfo->ErrorID != 0; }
  int nextRequestId();
  // Increments the order reference counter and returns the new value.
  int nextOrderRef();
  // 1 when the error record carries an error (posted as code), else 0.
  int reportRspError(int code, const CThostFtdcRspInfoField* rspInfo);
  // Posts a message of this session to its host callback.
  void post(int code, const void* data, const CThostFtdcRspInfoField* rspInfo, bool isLast);
  void postValue(int code, std::intptr_t value, bool isLast);
  // The account's UserID as the book keeps it.
  std::string userId() const;

  // --- replay filters (resume_point.cpp, trader_spi_pushes.cpp) ---
  bool skipReplayed(const char* key, int kind) { return replay.skipReplayed(key, kind); }
  void OnRtnOrder(CThostFtdcOrderField* order) override;
  void OnRtnTrade(CThostFtdcTradeField* trade) override;

  // --- query chain (trader_spi_query_chain.cpp) ---
  // Sends one step on this session, the one whose answer called it; nothing
  // once userId names another session or none (the account was removed,
  // perhaps logged in anew).
  void runQueryStep(const char* userId, int step, bool clearKey);
  // On the last answer of a chain step, sends the next step, while the
  // chain has not finished.
  void continueChain(int step, bool isLast);
  // Sends a chain request of this session again every 1000 ms while it is
  // refused and the session stays connected and logged in; a refusal for a
  // lost link, the removal or the loss of the interface object ends it.
  // Runs on this session's own thread only. Returns the last result.
  template <typename Request>
  int sendWithRetry(Request request);
  // The session may repeat a request the interface refused with `result`.
  bool canRetry(int result) const;
  // Waits out the pause before the next attempt; false when the session
  // stopped being able to retry meanwhile.
  bool waitBeforeRetry() const;
  // fn(api, requestNumber) on the live interface object; -8888 without one.
  template <typename Fn>
  int sendRequest(Fn&& fn) {
    return tradingApi.call([&](CThostFtdcTraderApi* api) { return fn(api, nextRequestId()); });
  }

  // --- query requests (query_requests.cpp) ---
  int ReqSettlementInfoConfirm();
  int ReqQrySettlementInfoConfirm();
  int ReqQryCFMMCTradingAccountKey();
  int ReqQryInvestor();
  int ReqQryOrder();
  int ReqQryTrade();
  int ReqQryInvestorPosition();
  int ReqQryInvestorPositionDetail();
  int ReqQryInvestorPositionCombineDetail();
  int ReqQryTradingAccount();
  int ReqQryBrokerTradingParams();
  int ReqQryParkedOrder();
  int ReqQryParkedOrderAction();
  int ReqQrySettlementInfo(const char* tradingDay);
  int ReqQryNotice();
  int ReqQryAccountregister();
  int ReqQryInstrument();
  int ReqQryExchange();
  int ReqQryContractBank();
  int ReqQryExchangeMarginRate();
  int ReqQryExchangeRate(const char* fromCurrencyId, const char* toCurrencyId);
  int ReqQryInstrumentMarginRate(const char* instrumentId, char hedgeFlag);
  int ReqQryInstrumentCommissionRate(const char* instrumentId);
  // The investor query that another account's chain sends for this one:
  // its answer does not move this account's own chain.
  int ReqQryInvestorForOtherChain();

  // --- answers of the chain (trader_spi_chain_answers.cpp) ---
  void OnRspQryInstrument(CThostFtdcInstrumentField* instrument, CThostFtdcRspInfoField* rspInfo, int requestId,
                          bool isLast) override;
  void OnRspQryExchangeMarginRate(CThostFtdcExchangeMarginRateField* rate, CThostFtdcRspInfoField* rspInfo,
                                  int requestId, bool isLast) override;
  void OnRspQryInvestor(CThostFtdcInvestorField* investor, CThostFtdcRspInfoField* rspInfo, int requestId,
                        bool isLast) override;
  void OnRspQryBrokerTradingParams(CThostFtdcBrokerTradingParamsField* params, CThostFtdcRspInfoField* rspInfo,
                                   int requestId, bool isLast) override;
  void OnRspQryTradingAccount(CThostFtdcTradingAccountField* account, CThostFtdcRspInfoField* rspInfo,
                              int requestId, bool isLast) override;
  void OnRspQryNotice(CThostFtdcNoticeField* notice, CThostFtdcRspInfoField* rspInfo, int requestId,
                      bool isLast) override;

  // --- banks (trader_spi_bank_answers.cpp, trader_spi_bank_pushes.cpp) ---
  void OnRspQryContractBank(CThostFtdcContractBankField* bank, CThostFtdcRspInfoField* rspInfo, int requestId,
                            bool isLast) override;
  void OnRspQryAccountregister(CThostFtdcAccountregisterField* account, CThostFtdcRspInfoField* rspInfo,
                               int requestId, bool isLast) override;
  void OnRspQryTransferBank(CThostFtdcTransferBankField* bank, CThostFtdcRspInfoField* rspInfo, int requestId,
                            bool isLast) override;
  void OnRspFromBankToFutureByFuture(CThostFtdcReqTransferField* request, CThostFtdcRspInfoField* rspInfo,
                                     int requestId, bool isLast) override;
  void OnRspFromFutureToBankByFuture(CThostFtdcReqTransferField* request, CThostFtdcRspInfoField* rspInfo,
                                     int requestId, bool isLast) override;
  void OnRspQueryBankAccountMoneyByFuture(CThostFtdcReqQueryAccountField* request, CThostFtdcRspInfoField* rspInfo,
                                          int requestId, bool isLast) override;
  void OnRtnQueryBankBalanceByFuture(CThostFtdcNotifyQueryAccountField* notice) override;
  void OnRtnRepealFromBankToFutureByBank(CThostFtdcRspRepealField* repeal) override;
  void OnRtnRepealFromFutureToBankByBank(CThostFtdcRspRepealField* repeal) override;
  void OnRtnFromBankToFutureByBank(CThostFtdcRspTransferField* transfer) override;
  void OnRtnFromFutureToBankByBank(CThostFtdcRspTransferField* transfer) override;
  void OnRtnFromBankToFutureByFuture(CThostFtdcRspTransferField* transfer) override;
  void OnRtnFromFutureToBankByFuture(CThostFtdcRspTransferField* transfer) override;

  // --- positions (trader_spi_position_answers.cpp) ---
  void OnRspQryInvestorPositionCombineDetail(CThostFtdcInvestorPositionCombineDetailField* detail,
                                             CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;
  void OnRspQryInvestorPositionDetail(CThostFtdcInvestorPositionDetailField* detail,
                                      CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;

  // --- orders and parked orders (trader_spi_order_answers.cpp, trader_spi_parked_orders.cpp) ---
  void OnRspOrderInsert(CThostFtdcInputOrderField* input, CThostFtdcRspInfoField* rspInfo, int requestId,
                        bool isLast) override;
  void OnErrRtnOrderInsert(CThostFtdcInputOrderField* input, CThostFtdcRspInfoField* rspInfo) override;
  void OnErrRtnOrderAction(CThostFtdcOrderActionField* action, CThostFtdcRspInfoField* rspInfo) override;
  void OnRspOrderAction(CThostFtdcInputOrderActionField* input, CThostFtdcRspInfoField* rspInfo, int requestId,
                        bool isLast) override;
  void OnRspParkedOrderInsert(CThostFtdcParkedOrderField* order, CThostFtdcRspInfoField* rspInfo, int requestId,
                              bool isLast) override;
  void OnRspParkedOrderAction(CThostFtdcParkedOrderActionField* action, CThostFtdcRspInfoField* rspInfo,
                              int requestId, bool isLast) override;
  void OnRspRemoveParkedOrder(CThostFtdcRemoveParkedOrderField* removal, CThostFtdcRspInfoField* rspInfo,
                              int requestId, bool isLast) override;
  void OnRspRemoveParkedOrderAction(CThostFtdcRemoveParkedOrderActionField* removal,
                                    CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;
  void OnRspQryParkedOrder(CThostFtdcParkedOrderField* order, CThostFtdcRspInfoField* rspInfo, int requestId,
                           bool isLast) override;
  void OnRspQryParkedOrderAction(CThostFtdcParkedOrderActionField* action, CThostFtdcRspInfoField* rspInfo,
                                 int requestId, bool isLast) override;

  // --- rates, settlement, exchanges, passwords (trader_spi_rate_answers.cpp,
  // trader_spi_settlement.cpp, trader_spi_exchange_answers.cpp, trader_spi_passwords.cpp) ---
  void OnRspQryInstrumentMarginRate(CThostFtdcInstrumentMarginRateField* rate, CThostFtdcRspInfoField* rspInfo,
                                    int requestId, bool isLast) override;
  void OnRspQryInstrumentCommissionRate(CThostFtdcInstrumentCommissionRateField* rate,
                                        CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;
  void OnRspSettlementInfoConfirm(CThostFtdcSettlementInfoConfirmField* confirm, CThostFtdcRspInfoField* rspInfo,
                                  int requestId, bool isLast) override;
  void OnRspQrySettlementInfoConfirm(CThostFtdcSettlementInfoConfirmField* confirm, CThostFtdcRspInfoField* rspInfo,
                                     int requestId, bool isLast) override;
  void OnRspQrySettlementInfo(CThostFtdcSettlementInfoField* info, CThostFtdcRspInfoField* rspInfo, int requestId,
                              bool isLast) override;
  void OnRspQryCFMMCTradingAccountKey(CThostFtdcCFMMCTradingAccountKeyField* key, CThostFtdcRspInfoField* rspInfo,
                                      int requestId, bool isLast) override;
  void OnRspQryExchange(CThostFtdcExchangeField* exchange, CThostFtdcRspInfoField* rspInfo, int requestId,
                        bool isLast) override;
  void OnRspQryExchangeRate(CThostFtdcExchangeRateField* rate, CThostFtdcRspInfoField* rspInfo, int requestId,
                            bool isLast) override;
  void OnRspUserPasswordUpdate(CThostFtdcUserPasswordUpdateField* update, CThostFtdcRspInfoField* rspInfo,
                               int requestId, bool isLast) override;
  void OnRspTradingAccountPasswordUpdate(CThostFtdcTradingAccountPasswordUpdateField* update,
                                         CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;

  // --- instrument statuses (trader_spi_instrument_status.cpp) ---
  void OnRtnInstrumentStatus(CThostFtdcInstrumentStatusField* status) override;
  // Posts every kept status again (1163); the worker start calls it on the
  // status session.
  void replayInstrumentStatus();

  // The worker's periodic funds query is in flight: its answer only brings
  // the day's deposits and withdrawals in.
  void setFundsRefreshPending(bool pending) { fundsRefreshPending.store(pending); }
  bool isFundsRefreshPending() const { return fundsRefreshPending.load(); }

  // --- worker steps (trader_spi_worker_steps.cpp) ---
  // setParam1: the dispatch worker refreshes this account's funds.
  void setPeriodicFundsQuery(bool on) { periodicFundsQuery.store(on); }
  bool wantsPeriodicFunds() const { return periodicFundsQuery.load(); }
  // Sends the funds query of the periodic refresh with its pending mark set
  // (its answer then updates only Deposit and Withdraw); a refused query
  // takes the mark back, so the host's next funds answer is not swallowed.
  int queryPeriodicFunds();
  // The rate worker's re-login step: counts a pass while the front is up
  // but the account is not logged in, and logs in again on the 31st, at
  // most 50 times between disconnections. True when a login was sent.
  bool reloginPass();
  // The rate worker's rate step: asks for the next missing rate.
  void rateQueryPass(bool prioritizedOnly);
  int getReloginTries() const { return reloginTries.load(); }

  // --- session extension object (trader_spi_extension.cpp) ---
  // Transfer-rate query of the extension object; -1 without one.
  int ReqQryTransferRate(std::int32_t value);
  void OnRspExtRecord(char* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;
  void OnRtnExtRecord(char* record) override;
  void OnRspTransferRate(std::int32_t value, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;
  void OnExtEvent() override;
  // Takes the extension object away and registers no callback object with
  // it, so nothing reaches this session through it any more.
  void stopExtension();
  bool hasExtension() const { return extensionApi.load() != nullptr; }

  // --- operator session (operator_session*.cpp) ---
  // The operator extension object; -1 from every call without one.
  using OperatorHubSlot = InterfaceSlot<QBDealHubEx, -1>;
  OperatorHubSlot& operatorHub() { return operatorHubSlot; }
  // Adopts a new login password (a sub-account's reset by the operator),
  // at most 40 characters with its terminator; the next re-login sends it.
  void adoptLoginPassword(const char (&password)[41]);
  // A copy of the login password the session sends (tests, re-login).
  std::string loginPasswordText();
  // Answers of the operator extension, posted as 1536 to 1555 or queued to
  // the sub-accounts' books.
  void OnRspOperatorLogin(OperatorLoginRecord* record, CThostFtdcRspInfoField* rspInfo, int requestId,
                          bool isLast) override;
  void OnRspOperatorResult(CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;
  void OnRsp1551(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;
  void OnRsp1538(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;
  void OnRsp1539(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;
  void OnRsp1546(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;
  void OnRsp1540(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;
  void OnRsp1553(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;
  void OnRspOperatorAccount(OperatorAccountRecord* record, std::int32_t value, CThostFtdcRspInfoField* rspInfo,
                            int requestId, bool isLast) override;
  void OnRsp1544(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;
  void OnRsp1545(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;
  void OnRsp1547(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;
  void OnRsp1548(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;
  void OnRspResetSubAccountPassword(CThostFtdcUserPasswordUpdateField* record, CThostFtdcRspInfoField* rspInfo,
                                    int requestId, bool isLast) override;
  void OnRtnFundRecord(ExtFundRecord* record) override;
  void OnRtnFundAdjust(ExtFundAdjustRecord* record) override;
  void OnRsp1554(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;
  void OnRsp1555(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) override;

  // --- order entry (order_entry.cpp) ---
  // Limit orders in pieces of the instrument's maximum volume: the number
  // of the last piece's order reference when that piece was accepted; -1
  // when it was refused, for a volume below 1 or texts that do not fit
  // their fields; 104 without a usable market price; -8888.
  int insertLimitOrder(const char* instrumentId, char direction, const char* combOffsetFlag, int volume,
                       const char* combHedgeFlag, char priceMode, int ticks, double limitPrice);
  int insertFilterOrder(const char* instrumentId, char direction, const char* combOffsetFlag, int volume,
                        const char* combHedgeFlag, char contingentCondition, double limitPrice, double stopPrice);
  int insertMarketOrder(const char* instrumentId, char direction, const char* combOffsetFlag, int volume,
                        const char* combHedgeFlag);
  int insertMarketOrderIfPriced(const char* instrumentId, char direction, const char* combOffsetFlag, int volume,
                                const char* combHedgeFlag);
  int insertMarketOrderInUpperOrLower(const char* instrumentId, char direction, const char* combOffsetFlag,
                                      int volume, const char* combHedgeFlag);

  // --- order actions (order_actions.cpp) ---
  int ReqCancelOrderAction(const char* orderSysId, const char* exchangeId);
  // -1 without sending while the order's side sits at its limit, or for a
  // forward month of CFFEX.
  int ReqCancelOrderActionInUpperOrLower(const char* orderSysId, const char* exchangeId, const char* instrumentId,
                                         char direction);
  int ReqCancelOrderActionByFront(int frontId, int sessionId, const char* orderRef);
  int ReqUpdateOrderAction(const char* orderSysId, const char* exchangeId, double limitPrice, int volumeChange);

  // --- clearing and reverse strategies (trader_spi_clearing.cpp, trader_spi_back_hand.cpp) ---
  // One strategy of a session runs at a time (strategyMutex). Basis 0
  // closes the closable volumes, 1 the position volumes; any other basis
  // answers -1 on reaching a side (orders of earlier sides stay). Price mode
  // 0 sends limit orders at the best price on the other side, 1 market
  // orders; no limit order goes out without a price.
  // Every filled side. Exchange filter, on the instrument's exchange: 0 all,
  // 1 all but CFFEX, 2 CFFEX, 3 SGX, 4 HKEX, other values all; with a filter
  // other than 0 a side of an unknown instrument is skipped.
  int ClearPosition(int basis, int priceMode, int exchangeFilter);
  // The sides whose product is in continuous trading (CFFEX, SHFE, CZCE and
  // DCE are gated, other exchanges not); nothing while the session is not
  // logged in or an earlier clearing order has not been answered.
  int ClearPositionByExchangeStatus(int basis, int priceMode, int exchangeFilter);
  // As ClearPositionByExchangeStatus, for the sides of the products of a
  // "," list (an empty piece ends it), without an exchange filter.
  int ClearPositionByProducts(int basis, int priceMode, const char* products);
  // Closes the side of `direction` and opens its Position the other way;
  // mode 0 limit orders at the best price, 1 market orders. -1 for an empty
  // id, another mode or no price.
  int BackHand(const char* instrumentId, char direction, char hedgeFlag, int mode);

  // --- parked orders (parked_orders.cpp) ---
  int ReqParkedNormalOrderInsert(const char* instrumentId, char direction, const char* combOffsetFlag, int volume,
                                 double limitPrice, const char* combHedgeFlag);
  int ReqParkedFilterOrderInsert(const char* instrumentId, char direction, const char* combOffsetFlag, int volume,
                                 double limitPrice, const char* combHedgeFlag, char contingentCondition,
                                 double stopPrice);
  int ReqParkedMarketOrderInsert(const char* instrumentId, char direction, const char* combOffsetFlag, int volume,
                                 const char* combHedgeFlag);
  int ReqCancelParkedOrderAction(const char* orderSysId, const char* exchangeId, const char* instrumentId);
  int ReqUpdateParkedOrderAction(const char* orderSysId, const char* exchangeId, double limitPrice,
                                 int volumeChange);
  int ReqRemoveParkedOrder(const char* parkedOrderId);
  int ReqRemoveParkedOrderAction(const char* parkedOrderActionId);

  // --- passwords and bank requests (account_requests.cpp) ---
  int ReqUserPasswordUpdate(const char* oldPassword, const char* newPassword);
  int ReqTradingAccountPasswordUpdate(const char* oldPassword, const char* newPassword);
  int ReqFromBankToFutureByFuture(const char* bankId, double tradeAmount, const char* currencyId,
                                  const char* bankPassWord, const char* password);
  int ReqFromFutureToBankByFuture(const char* bankId, double tradeAmount, const char* currencyId,
                                  const char* bankPassWord, const char* password);
  int ReqQueryBankAccountMoneyByFuture(const char* bankId, const char* currencyId, const char* bankPassWord,
                                       const char* password);
  // On a ready session the book's transfer serials answer (1170 each, then
  // a closing 1170) and 0 is returned; before that the front is asked.
  int ReqQryTransferSerial(const char* accountId, const char* bankId);

  // --- state read by the workers and the tests ---
  CTradeCalculate& getBook() { return book; }
  bool isReady() const { return ready.load(); }
  bool isLoggedIn() const { return loggedIn.load(); }
  bool isLoginPending() const { return loginPending.load(); }
  bool isDisconnected() const { return disconnected.load(); }
  int getQueryStep() const { return queryStep.load(); }

 protected:
  // The trading interface object; null until the first connect and again
  // after removal. The connect installs a new object before its Init; every
  // request goes through tradingApi.call().
  TraderApiSlot tradingApi;
  std::atomic<MsgCallBack> msgCallBack{nullptr};
  std::atomic<bool> useLocalAddress{false};

  // --- session core state ---
  DailyLog log;
  // The session's extension object from "createTraderApiEx", when the
  // trader library has one; registered and started at every login answer.
  std::atomic<FuturesExtensionApi*> extensionApi{nullptr};
  std::mutex requestIdMutex;
  int requestId = 0;  // requestIdMutex
  std::mutex orderRefMutex;
  int orderRefCounter = 0;  // orderRefMutex
  std::atomic<int> loginRequestId{-1};
  std::atomic<int> settlementRequestId{-1};
  std::string settlementText;
  std::string noticeText;
  // Login texts at their CTP widths; the password is never logged.
  std::mutex loginTextMutex;
  char loginPassword[41] = {};
  char userProductInfo[11] = {};
  char authCode[17] = {};
  char oneTimePassword[41] = {};
  char clientIpAddress[16] = {};
  char macAddress[21] = {};
  std::mutex clearingOrderKeysMutex;
  std::set<std::string> clearingOrderKeys;
  std::mutex rateRequestsMutex;
  std::map<int, std::string> rateRequests;
  std::atomic<bool> disconnected{false};
  std::atomic<int> queryStep{-1};
  ReplayFilters replay;
  char replayTradingDay[9] = {};  // trading day of the flow the resume points belong to
  std::atomic<bool> ready{false};
  std::atomic<bool> loggedIn{false};
  std::atomic<bool> loginPending{false};
  std::atomic<int> reloginPasses{0};
  std::atomic<int> reloginTries{0};
  std::atomic<bool> periodicFundsQuery{false};
  // Numbers of investor queries that other accounts' chains sent for this one.
  std::mutex foreignInvestorMutex;
  std::set<int> foreignInvestorRequests;
  std::mutex investorMutex;
  CThostFtdcInvestorField investor{};
  CThostFtdcCFMMCTradingAccountKeyField cfmmcKey{};  // callback thread only
  std::atomic<bool> fundsRefreshPending{false};
  // The operator session's extension object and its last login answer (92
  // bytes), or the operator account answer (108 bytes and a 32-bit value)
  // that overwrites it; only the extension's callback thread touches it.
  OperatorHubSlot operatorHubSlot;
  unsigned char operatorAnswer[112] = {};
  // The account book; posts through this session's callback.
  CTradeCalculate book{&msgCallBack, &hostTradingDayOfGateway};

 private:
  // Helpers of the answers.
  void finishInstrumentQuery();
  void forgetClearingOrder(int frontId, int sessionId, const char* orderRef);
  void subscribeDetailInstrument(const char* instrumentId);
  void bookPositionDetail(const CThostFtdcInvestorPositionDetailField& detail);
  void settleCombinationLeg(const CThostFtdcInvestorPositionDetailField& detail, int closedVolume);
  // The InstrumentID a rate request asked for (empty when unknown).
  std::string takeRateRequest(int requestId, bool isLast);
  template <typename Record>
  void queueTransfer(const Record* record, int resumeKind, int bookKind, bool dropErrors);

  // The clearing that waits for its orders' answers; `pass` picks the sides.
  using SideFilter = std::function<bool(const PositionSide&, const CThostFtdcInstrumentField&)>;
  int clearTradingSides(int basis, int priceMode, const SideFilter& pass);
  // Places one clearing order under clearingOrderKeysMutex, so its answer
  // cannot be handled first, and keeps the key of an order that went out.
  void placeClearingOrder(const std::function<int()>& place);
  // One strategy of the session at a time: a second call sees the keys the
  // first one kept.
  std::mutex strategyMutex;

  struct AuthTexts {
    const char* oneTimePassword;
    const char* clientIpAddress;
    const char* macAddress;
  };
  // Sends `order` in pieces of at most `piece` lots, each under the next
  // order reference and logged; the last piece's reference number when it
  // was accepted, else -1 (also for a volume below 1).
  int sendOrderPieces(CThostFtdcInputOrderField& order, int volume, int piece);
  // Both connects; auth is null for the plain one.
  int connectSession(const platform::DynamicLibrary* module, const char* flowPath, const char* frontAddresses,
                     const char* userId, const char* password, const char* brokerId, const char* userProductInfo,
                     const char* authCode, const AuthTexts* auth);

  std::mutex loginCallMutex;
  std::atomic<bool> retired{false};
};

template <typename Request>
int CTraderSpi::sendWithRetry(Request request) {
  int result = request();
  while (result != 0 && canRetry(result) && waitBeforeRetry()) result = request();
  return result;
}
