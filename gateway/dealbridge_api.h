/*
 * Declares the C interface through which a host program drives the trading gateway: it sets a
 * message callback and options, logs trading and market data sessions in, then sends orders,
 * transfers, queries and strategy calls. Trading sessions are named by a UserID text in the call,
 * so the host holds no session object for them. The int of a request function reports how the
 * request went, not the data asked for; records travel as messages through the callback. A host
 * that wants the messages of a login therefore sets the callback first.
 */
#pragma once
#include <cstdint>

#include "books/msg_callback.h"
#include "platform/export.h"

// Named only, since the functions below pass these types by pointer; code that reads their members
// needs the full definitions.
struct MessageData;
struct MarketDataRecord;
struct CThostFtdcDepthMarketDataField;

// dealbridge's exported functions (plain names, cdecl). While no gateway
// exists every function but the creating ones answers its fixed failure
// value; session functions answer -1 for a null, empty or unknown UserID.
extern "C" {

// Lifecycle and configuration
QB_EXPORT void SetExPath(const char* path);
// C linkage puts no parameter types into the exported names. A changed signature would still
// resolve in a host that looks functions up by name, and would then misread its arguments.
QB_EXPORT void setMsgCallBack(MsgCallBack callback);
QB_EXPORT void setOpenOff(char flag);
QB_EXPORT void* setParam1(const char* userId, char flag);
QB_EXPORT const char* getHostDay();
QB_EXPORT void FreeMessageData(MessageData* message);
// frontAddresses, userId and the other texts are plain char pointers with no lengths, so each must
// be NUL-terminated.
QB_EXPORT int ReqUserLogin(int libraryType, const char* frontAddresses, const char* userId, const char* password,
                           const char* brokerId, const char* userProductInfo, const char* authCode,
                           const char* flowPath, char useLocalAddress);
// Takes the parameters of ReqUserLogin in the same order, followed by a one-time password, a
// client IP address and a MAC address.
QB_EXPORT int ReqUserLoginAuth(int libraryType, const char* frontAddresses, const char* userId,
                               const char* password, const char* brokerId, const char* userProductInfo,
                               const char* authCode, const char* flowPath, char useLocalAddress,
                               const char* oneTimePassword, const char* clientIpAddress, const char* macAddress);
// Names one session, whereas destroyAndQuit takes no user.
QB_EXPORT int destroyDealbridge(const char* userId);
QB_EXPORT int destroyAndQuit();

// Market data and prices
QB_EXPORT int ReqUserLoginMD(int libraryType, const char* frontAddresses, const char* userId, const char* password,
                             const char* brokerId, const char* userProductInfo, const char* flowPath);
QB_EXPORT void* CreateMDSpi();
// Answers in a char, not a bool or int; a host binding this by hand must read one byte.
QB_EXPORT char IsMDlogined();
QB_EXPORT void setMDisSendMessage(char flag);
// ids is one block of characters with a count beside it, not an array of pointers.
QB_EXPORT int SubscribeMarketData(char* ids, int count);
QB_EXPORT int UnSubscribeMarketData(char* ids, int count);
// Lets the host hand in a depth record of its own, in the CTP layout.
QB_EXPORT void PushMarketData(CThostFtdcDepthMarketDataField* record);
// Returns a pointer rather than filling a caller's buffer, unlike copyMarketData in the store,
// which copies the record out.
QB_EXPORT MarketDataRecord* getOneMarketData(const char* instrumentId);
QB_EXPORT double getPriceFromMarketData(const char* instrumentId, char kind);
// Returns a char while PriceIsOverflow returns an int, so the two need different bindings although
// their parameters match.
QB_EXPORT char PriceIsRight(const char* instrumentId, double price);
QB_EXPORT int PriceIsOverflow(const char* instrumentId, double price);
QB_EXPORT double getUpperLimitPrice(const char* instrumentId);
QB_EXPORT double getLowerLimitPrice(const char* instrumentId);
// Takes the same argument as getUpperLimitPrice but answers an int, so it cannot carry a
// fractional price.
QB_EXPORT int getInstrumentUpper(const char* instrumentId);
QB_EXPORT int getInstrumentLower(const char* instrumentId);

// Reference books
QB_EXPORT int isForwardInstrument(const char* instrumentId);
// Keyed by product, unlike isForwardInstrument, which takes an instrument.
QB_EXPORT const char* getProductNearInstrument(const char* productId);

// Orders, order actions and parked orders
QB_EXPORT int ReqNormalOrderInsert(const char* userId, const char* instrumentId, char direction,
                                   const char* combOffsetFlag, int volume, double limitPrice,
                                   const char* combHedgeFlag, char priceMode, int ticks);
// Has a trigger condition and stop price in place of the priceMode and ticks of
// ReqNormalOrderInsert.
QB_EXPORT int ReqFilterOrderInsert(const char* userId, const char* instrumentId, char direction,
                                   const char* combOffsetFlag, int volume, double limitPrice,
                                   const char* combHedgeFlag, char contingentCondition, double stopPrice);
// Takes no price at all; the variant below has the same parameters.
QB_EXPORT int ReqMarketOrderInsert(const char* userId, const char* instrumentId, char direction,
                                   const char* combOffsetFlag, int volume, const char* combHedgeFlag);
QB_EXPORT int ReqMarketOrderInsertInUpperOrLower(const char* userId, const char* instrumentId, char direction,
                                                 const char* combOffsetFlag, int volume, const char* combHedgeFlag);
// Finds the order by the exchange's number, which is unique only together with the exchange ID.
QB_EXPORT int ReqCancelOrderAction(const char* userId, const char* orderSysId, const char* exchangeId);
QB_EXPORT int ReqCancelOrderActionInUpperOrLower(const char* userId, const char* orderSysId, const char* exchangeId,
                                                 const char* instrumentId, char direction);
// Front, session and order reference are CTP's other key for an order. It works before the
// exchange has given the order a number.
QB_EXPORT int ReqCancelOrderActionByFront(const char* userId, int frontId, int sessionId, const char* orderRef);
// Carries a volume change, not a new total volume, next to the limit price.
QB_EXPORT int ReqUpdateOrderAction(const char* userId, const char* orderSysId, const char* exchangeId,
                                   double limitPrice, int volumeChange);
// Parked orders take no priceMode or ticks, so the caller supplies the final limit price.
QB_EXPORT int ReqParkedNormalOrderInsert(const char* userId, const char* instrumentId, char direction,
                                         const char* combOffsetFlag, int volume, double limitPrice,
                                         const char* combHedgeFlag);
QB_EXPORT int ReqParkedFilterOrderInsert(const char* userId, const char* instrumentId, char direction,
                                         const char* combOffsetFlag, int volume, double limitPrice,
                                         const char* combHedgeFlag, char contingentCondition, double stopPrice);
QB_EXPORT int ReqParkedMarketOrderInsert(const char* userId, const char* instrumentId, char direction,
                                         const char* combOffsetFlag, int volume, const char* combHedgeFlag);
// Names its order by orderSysId, while ReqRemoveParkedOrder takes the parked order's own ID; the
// two are not interchangeable.
QB_EXPORT int ReqCancelParkedOrderAction(const char* userId, const char* orderSysId, const char* exchangeId,
                                         const char* instrumentId);
QB_EXPORT int ReqUpdateParkedOrderAction(const char* userId, const char* orderSysId, const char* exchangeId,
                                         double limitPrice, int volumeChange);
QB_EXPORT int ReqRemoveParkedOrder(const char* userId, const char* parkedOrderId);
// Parked actions have IDs of their own, separate from those of parked orders.
QB_EXPORT int ReqRemoveParkedOrderAction(const char* userId, const char* parkedOrderActionId);

// Passwords, bank transfers and settlement
QB_EXPORT int ReqUserPasswordUpdate(const char* userId, const char* oldPassword, const char* newPassword);
QB_EXPORT int ReqTradingAccountPasswordUpdate(const char* userId, const char* oldPassword, const char* newPassword);
// The session method fills in broker, user, trading day and time itself, so the host passes only
// the bank side, the amount and the passwords.
QB_EXPORT int ReqFromBankToFutureByFuture(const char* userId, const char* bankId, double tradeAmount,
                                          const char* currencyId, const char* bankPassWord, const char* password);
QB_EXPORT int ReqFromFutureToBankByFuture(const char* userId, const char* bankId, double tradeAmount,
                                          const char* currencyId, const char* bankPassWord, const char* password);
// Takes a tradeAmount to match the two transfers, although the session method of this name has no
// such parameter.
QB_EXPORT int ReqQueryBankAccountMoneyByFuture(const char* userId, const char* bankId, double tradeAmount,
                                               const char* currencyId, const char* bankPassWord,
                                               const char* password);
// The session method posts one MSG_TRANSFER_SERIAL message per stored record once the session is
// ready, then an empty one marking the end.
QB_EXPORT int ReqQryTransferSerial(const char* userId, const char* accountId, const char* bankId);
QB_EXPORT int ReqSettlementInfoConfirm(const char* userId);
QB_EXPORT int ReqQrySettlementInfoConfirm(const char* userId);
// Unlike the confirmation calls above, this one names the trading day wanted.
QB_EXPORT int ReqQrySettlementInfo(const char* userId, const char* tradingDay);

// Queries
QB_EXPORT int ReqQryOrder(const char* userId);
QB_EXPORT int ReqQryTrade(const char* userId);
QB_EXPORT int ReqQryInvestorPosition(const char* userId);
QB_EXPORT int ReqQryTradingAccount(const char* userId);
QB_EXPORT int ReqQryInvestor(const char* userId);
QB_EXPORT int ReqQryInstrument(const char* userId);
QB_EXPORT int ReqQryExchange(const char* userId);
QB_EXPORT int ReqQryInvestorPositionDetail(const char* userId);
QB_EXPORT int ReqQryNotice(const char* userId);
QB_EXPORT int ReqQryInvestorPositionCombineDetail(const char* userId);
QB_EXPORT int ReqQryContractBank(const char* userId);
QB_EXPORT int ReqQryParkedOrder(const char* userId);
QB_EXPORT int ReqQryParkedOrderAction(const char* userId);
QB_EXPORT int ReqQryBrokerTradingParams(const char* userId);
QB_EXPORT int ReqQryCFMMCTradingAccountKey(const char* userId);
// The pair is ordered: from and to are separate texts, and swapping them asks for the opposite
// rate.
QB_EXPORT int ReqQryExchangeRate(const char* userId, const char* fromCurrencyId, const char* toCurrencyId);

// Book questions
QB_EXPORT char GetOffsetFlagByFilter(const char* userId, char hedgeFlag, char direction, const char* instrumentId);
// Three volumes come back through pointers. closeToday is separate from close because some
// exchanges use a different offset flag for positions opened the same day.
QB_EXPORT void AccountInvestorOffset(const char* userId, char hedgeFlag, char direction, const char* instrumentId,
                                     double price, int* maxOpen, int* closeToday, int* close);
QB_EXPORT void AccountInvestorOpenVolume(const char* userId, char hedgeFlag, char direction,
                                         const char* instrumentId, double price, int* maxOpen);
// Needs no price, unlike the opening volume, which depends on the margin a price implies.
QB_EXPORT void AccountInvestorCloseVolume(const char* userId, char hedgeFlag, char direction,
                                          const char* instrumentId, int* closeToday, int* close);

// Strategies
QB_EXPORT int ClearPosition(const char* userId, int basis, int priceMode, int exchangeFilter);
QB_EXPORT int ClearPositionByExchangeStatus(const char* userId, int basis, int priceMode, int exchangeFilter);
// Replaces the exchangeFilter number of the two calls above with a text of products.
QB_EXPORT int ClearPositionByProducts(const char* userId, int basis, int priceMode, const char* products);
// Takes a userIds text rather than one userId, and direction and hedgeFlag are ints here, not the
// chars used by the order functions.
QB_EXPORT int BackHand(const char* userIds, const char* instrumentId, int direction, int hedgeFlag, int mode);

// Operator extension
QB_EXPORT int LoginOperator(int mode, std::intptr_t a, std::intptr_t b, std::intptr_t c);
QB_EXPORT int destroyQBDealHubEx();
QB_EXPORT int ReqSetFundRight(const char* account, int a2, char a3, double a4, char a5, char a6, char a7);
QB_EXPORT int ReqSetVolumeRight(const char* account, const char* a2, int a3, int a4, int a5, int a6, int a7,
                                char a8);
QB_EXPORT int ReqSetSubTradeRight(const char* account, char a2, const char* a3, char a4);
QB_EXPORT int ReqSetSubProductRight(const char* account, const char* a2, char a3, char a4);
// items is one character block with its number of entries in count, so the two must agree.
QB_EXPORT int ReqSetTimeRight(const char* account, int a2, const char* a3, const char* a4, const char* items,
                              int count, char a7, const char* a8, char a9);
QB_EXPORT int ReqSetRangeValueRight(const char* account, int a2, double a3, double a4, char a5, double a6, char a7);
QB_EXPORT int ReqMonitorFillTrade(const char* account, const char* a2, char a3, char a4, char a5, double a6, int a7);
QB_EXPORT int ReqQrySubTradeRight(const char* account);
QB_EXPORT int ReqQryFundRight(const char* account);
QB_EXPORT int ReqQryVolumeRight(const char* account);
QB_EXPORT int ReqQrySubProductRight(const char* account);
QB_EXPORT int ReqQryTimeRight(const char* account);
QB_EXPORT int ReqQryRangeValueRight(const char* account);
// Has an int first where the neighbouring operator calls start with a text.
QB_EXPORT int ReqModifyOperatorPassword(int a1, const char* a2, const char* a3, const char* a4);
QB_EXPORT int ReqSubFundTransfer(const char* a1, const char* a2, const char* a3, int a4, double a5, int a6, int a7);
QB_EXPORT int ReqQryMonitorRight(const char* a1, const char* a2);
QB_EXPORT int ReqQryFundAccountList(const char* a1);
QB_EXPORT int ReqQryQBSubFund(const char* a1);
QB_EXPORT int ReqQryFundRiskParam(const char* a1);
QB_EXPORT int ReqSubChangeOwner(const char* a1, int a2, int a3);
QB_EXPORT int ReqResetSubAccountPassword(const char* a1, const char* a2);
QB_EXPORT int ReqQryMonitorTemplate(const char* a1);
QB_EXPORT int ReqQryTransferRate(const char* userId, int value);

}  // extern "C"
