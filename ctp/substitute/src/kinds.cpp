/*
 * Describes the numbers that name requests, tables and pushes: display name, record sizes, and
 * whether a push belongs to one account. Kinds with typed records sit in one table searched in
 * order; hub and session extension kinds are number ranges whose offset indexes a name list.
 * Front::record takes the names of logged requests from kindInfo. The data is constant once
 * filled, so lookups need no lock. A new kind must be entered here, or it is logged with an empty
 * name.
 */
#include "kinds.h"

#include "ctp/md_api.h"
#include "ctp/operator_extension.h"
#include "ctp/trader_api.h"
#include "ctp_substitute/control.h"

namespace qbsub {

namespace {

// Takes the sizes from the struct types themselves, so they follow the headers when a field
// changes. The first type is the request, the second the answer; swapping them compiles without
// complaint.
#define K(kind, name, req, ans) {kind, {name, sizeof(req), sizeof(ans)}}
// Pairs the number with its description so that kindInfo can hand out a pointer to the description
// alone.
struct Entry {
  int kind;
  KindInfo info;
};
// Order does not affect the result as long as each kind appears once; with a duplicate the first
// row would win. Queries pair a filter with a different row type, as ReqQryOrder does with
// CThostFtdcOrderField, while the two bank transfer requests are answered with their own type. The
// last three rows are data tables rather than requests, so both sizes come from the stored record.
// The market data login has the prefix Md to tell it from the trader login in the log.
const Entry kinds[] = {
    K(QBSUB_REQ_AUTHENTICATE, "ReqAuthenticate", CThostFtdcReqAuthenticateField, CThostFtdcRspAuthenticateField),
    K(QBSUB_REQ_USER_LOGIN, "ReqUserLogin", CThostFtdcReqUserLoginField, CThostFtdcRspUserLoginField),
    K(QBSUB_REQ_USER_PASSWORD_UPDATE, "ReqUserPasswordUpdate", CThostFtdcUserPasswordUpdateField, CThostFtdcUserPasswordUpdateField),
    K(QBSUB_REQ_TRADING_ACCOUNT_PASSWORD_UPDATE, "ReqTradingAccountPasswordUpdate", CThostFtdcTradingAccountPasswordUpdateField, CThostFtdcTradingAccountPasswordUpdateField),
    K(QBSUB_REQ_ORDER_INSERT, "ReqOrderInsert", CThostFtdcInputOrderField, CThostFtdcInputOrderField),
    K(QBSUB_REQ_PARKED_ORDER_INSERT, "ReqParkedOrderInsert", CThostFtdcParkedOrderField, CThostFtdcParkedOrderField),
    K(QBSUB_REQ_PARKED_ORDER_ACTION, "ReqParkedOrderAction", CThostFtdcParkedOrderActionField, CThostFtdcParkedOrderActionField),
    K(QBSUB_REQ_ORDER_ACTION, "ReqOrderAction", CThostFtdcInputOrderActionField, CThostFtdcInputOrderActionField),
    K(QBSUB_REQ_SETTLEMENT_INFO_CONFIRM, "ReqSettlementInfoConfirm", CThostFtdcSettlementInfoConfirmField, CThostFtdcSettlementInfoConfirmField),
    K(QBSUB_REQ_REMOVE_PARKED_ORDER, "ReqRemoveParkedOrder", CThostFtdcRemoveParkedOrderField, CThostFtdcRemoveParkedOrderField),
    K(QBSUB_REQ_REMOVE_PARKED_ORDER_ACTION, "ReqRemoveParkedOrderAction", CThostFtdcRemoveParkedOrderActionField, CThostFtdcRemoveParkedOrderActionField),
    K(QBSUB_REQ_QRY_ORDER, "ReqQryOrder", CThostFtdcQryOrderField, CThostFtdcOrderField),
    K(QBSUB_REQ_QRY_TRADE, "ReqQryTrade", CThostFtdcQryTradeField, CThostFtdcTradeField),
    K(QBSUB_REQ_QRY_INVESTOR_POSITION, "ReqQryInvestorPosition", CThostFtdcQryInvestorPositionField, CThostFtdcInvestorPositionField),
    K(QBSUB_REQ_QRY_TRADING_ACCOUNT, "ReqQryTradingAccount", CThostFtdcQryTradingAccountField, CThostFtdcTradingAccountField),
    K(QBSUB_REQ_QRY_INVESTOR, "ReqQryInvestor", CThostFtdcQryInvestorField, CThostFtdcInvestorField),
    K(QBSUB_REQ_QRY_INSTRUMENT_MARGIN_RATE, "ReqQryInstrumentMarginRate", CThostFtdcQryInstrumentMarginRateField, CThostFtdcInstrumentMarginRateField),
    K(QBSUB_REQ_QRY_INSTRUMENT_COMMISSION_RATE, "ReqQryInstrumentCommissionRate", CThostFtdcQryInstrumentCommissionRateField, CThostFtdcInstrumentCommissionRateField),
    K(QBSUB_REQ_QRY_EXCHANGE, "ReqQryExchange", CThostFtdcQryExchangeField, CThostFtdcExchangeField),
    K(QBSUB_REQ_QRY_INSTRUMENT, "ReqQryInstrument", CThostFtdcQryInstrumentField, CThostFtdcInstrumentField),
    K(QBSUB_REQ_QRY_SETTLEMENT_INFO, "ReqQrySettlementInfo", CThostFtdcQrySettlementInfoField, CThostFtdcSettlementInfoField),
    K(QBSUB_REQ_QRY_INVESTOR_POSITION_DETAIL, "ReqQryInvestorPositionDetail", CThostFtdcQryInvestorPositionDetailField, CThostFtdcInvestorPositionDetailField),
    K(QBSUB_REQ_QRY_NOTICE, "ReqQryNotice", CThostFtdcQryNoticeField, CThostFtdcNoticeField),
    K(QBSUB_REQ_QRY_SETTLEMENT_INFO_CONFIRM, "ReqQrySettlementInfoConfirm", CThostFtdcQrySettlementInfoConfirmField, CThostFtdcSettlementInfoConfirmField),
    K(QBSUB_REQ_QRY_INVESTOR_POSITION_COMBINE_DETAIL, "ReqQryInvestorPositionCombineDetail", CThostFtdcQryInvestorPositionCombineDetailField, CThostFtdcInvestorPositionCombineDetailField),
    K(QBSUB_REQ_QRY_CFMMC_TRADING_ACCOUNT_KEY, "ReqQryCFMMCTradingAccountKey", CThostFtdcQryCFMMCTradingAccountKeyField, CThostFtdcCFMMCTradingAccountKeyField),
    K(QBSUB_REQ_QRY_EXCHANGE_MARGIN_RATE, "ReqQryExchangeMarginRate", CThostFtdcQryExchangeMarginRateField, CThostFtdcExchangeMarginRateField),
    K(QBSUB_REQ_QRY_EXCHANGE_RATE, "ReqQryExchangeRate", CThostFtdcQryExchangeRateField, CThostFtdcExchangeRateField),
    K(QBSUB_REQ_QRY_TRANSFER_SERIAL, "ReqQryTransferSerial", CThostFtdcQryTransferSerialField, CThostFtdcTransferSerialField),
    K(QBSUB_REQ_QRY_ACCOUNTREGISTER, "ReqQryAccountregister", CThostFtdcQryAccountregisterField, CThostFtdcAccountregisterField),
    K(QBSUB_REQ_QRY_CONTRACT_BANK, "ReqQryContractBank", CThostFtdcQryContractBankField, CThostFtdcContractBankField),
    K(QBSUB_REQ_QRY_PARKED_ORDER, "ReqQryParkedOrder", CThostFtdcQryParkedOrderField, CThostFtdcParkedOrderField),
    K(QBSUB_REQ_QRY_PARKED_ORDER_ACTION, "ReqQryParkedOrderAction", CThostFtdcQryParkedOrderActionField, CThostFtdcParkedOrderActionField),
    K(QBSUB_REQ_QRY_BROKER_TRADING_PARAMS, "ReqQryBrokerTradingParams", CThostFtdcQryBrokerTradingParamsField, CThostFtdcBrokerTradingParamsField),
    K(QBSUB_REQ_FROM_BANK_TO_FUTURE_BY_FUTURE, "ReqFromBankToFutureByFuture", CThostFtdcReqTransferField, CThostFtdcReqTransferField),
    K(QBSUB_REQ_FROM_FUTURE_TO_BANK_BY_FUTURE, "ReqFromFutureToBankByFuture", CThostFtdcReqTransferField, CThostFtdcReqTransferField),
    K(QBSUB_REQ_QUERY_BANK_ACCOUNT_MONEY_BY_FUTURE, "ReqQueryBankAccountMoneyByFuture", CThostFtdcReqQueryAccountField, CThostFtdcReqQueryAccountField),
    K(QBSUB_MD_USER_LOGIN, "MdReqUserLogin", CThostFtdcReqUserLoginField, CThostFtdcRspUserLoginField),
    K(QBSUB_MD_SUBSCRIBE, "SubscribeMarketData", CThostFtdcSpecificInstrumentField, CThostFtdcSpecificInstrumentField),
    K(QBSUB_MD_UNSUBSCRIBE, "UnSubscribeMarketData", CThostFtdcSpecificInstrumentField, CThostFtdcSpecificInstrumentField),
    K(QBSUB_TABLE_DEPTH, "DepthTable", CThostFtdcDepthMarketDataField, CThostFtdcDepthMarketDataField),
    K(QBSUB_TABLE_BANK_BALANCE, "BankBalanceTable", CThostFtdcNotifyQueryAccountField, CThostFtdcNotifyQueryAccountField),
    K(QBSUB_TABLE_TRANSFER_BANK, "TransferBankTable", CThostFtdcTransferBankField, CThostFtdcTransferBankField),
};
#undef K

// The position is the request slot: entry 5, ReqQryFundRight, is the slot number passed in
// extension_impl.cpp. The last entry, 24, is no method of the hub but the exported destroy
// function, which logs itself under that slot. Insert nothing in the middle, or the later names
// shift.
const char* const hubNames[25] = {
    "RegisterSpi", "ReqOperatorLogin", "ReqSetSubTradeRight", "ReqQrySubTradeRight", "ReqSetFundRight",
    "ReqQryFundRight", "ReqSetVolumeRight", "ReqQryVolumeRight", "ReqSetSubProductRight", "ReqQrySubProductRight",
    "ReqSetTimeRight", "ReqQryTimeRight", "ReqSetRangeValueRight", "ReqQryRangeValueRight",
    "ReqModifyOperatorPassword", "ReqSubFundTransfer", "ReqQryMonitorRight", "ReqQryFundAccountList",
    "ReqSubChangeOwner", "ReqResetSubAccountPassword", "ReqQryQBSubFund", "ReqQryFundRiskParam",
    "ReqMonitorFillTrade", "ReqQryMonitorTemplate", "destroyQBDealHubEx"};
// Indexed by the slot that SessionExtImpl passes to record(): 0 registers, 1 starts, 2 asks for
// the transfer rate. The prefix Ext keeps them apart from the hub's names, where RegisterSpi also
// occurs.
const char* const sessionExtNames[3] = {"ExtRegisterSpi", "ExtStart", "ExtReqQryTransferRate"};

}  // namespace

// Returns a pointer to static data, which callers must not free and may keep while the library is
// loaded. An unknown kind gives null, so check before reading the name, as Front::record does.
const KindInfo* kindInfo(int kind) {
  // The typed table is searched first, so a kind listed there would hide an extension slot with
  // the same number.
  for (const Entry& e : kinds)
    if (e.kind == kind) return &e.info;
  // The count 25 also stands in hubNames, in the fill loop and in the range check below; a new hub
  // slot has to change all four. The 3 of the session extension is repeated in the same way.
  static KindInfo hub[25];
  static KindInfo ext[3];
  // Initialising a local static runs the lambda once, and other threads arriving meanwhile wait
  // until it is done. A plain flag would let one of them read half-filled entries.
  static bool filled = [] {
    // Both sizes are 0 because these kinds have no single fixed record described here: some
    // requests log a struct, others a joined text. A 0 must therefore not be taken as the length
    // of the logged data.
    for (int i = 0; i < 25; ++i) hub[i] = {hubNames[i], 0, 0};
    for (int i = 0; i < 3; ++i) ext[i] = {sessionExtNames[i], 0, 0};
    return true;
  }();
  (void)filled;
  // The range is half open: offsets 0 to 24 are valid, and offset 25 falls through. Without both
  // bounds the subtraction would index outside the array.
  if (kind >= QBSUB_HUB_SLOT0 && kind < QBSUB_HUB_SLOT0 + 25) return &hub[kind - QBSUB_HUB_SLOT0];
  if (kind >= QBSUB_SESSION_EXT_SLOT0 && kind < QBSUB_SESSION_EXT_SLOT0 + 3) return &ext[kind - QBSUB_SESSION_EXT_SLOT0];
  return nullptr;
}

// Gives the size of the struct that a push carries, separate from kindInfo because pushes have
// their own numbers.
std::size_t pushRecordSize(int push) {
  switch (push) {
    case QBSUB_PUSH_ORDER: return sizeof(CThostFtdcOrderField);
    case QBSUB_PUSH_TRADE: return sizeof(CThostFtdcTradeField);
    case QBSUB_PUSH_ERR_ORDER_INSERT: return sizeof(CThostFtdcInputOrderField);
    // The failed action is pushed as CThostFtdcOrderActionField, not as the
    // CThostFtdcInputOrderActionField of the request, whereas a failed insert above keeps the
    // request's type.
    case QBSUB_PUSH_ERR_ORDER_ACTION: return sizeof(CThostFtdcOrderActionField);
    case QBSUB_PUSH_INSTRUMENT_STATUS: return sizeof(CThostFtdcInstrumentStatusField);
    // The four transfer directions and initiators share one record type; the two repeals below
    // share another.
    case QBSUB_PUSH_FROM_BANK_TO_FUTURE_BY_BANK:
    case QBSUB_PUSH_FROM_FUTURE_TO_BANK_BY_BANK:
    case QBSUB_PUSH_FROM_BANK_TO_FUTURE_BY_FUTURE:
    case QBSUB_PUSH_FROM_FUTURE_TO_BANK_BY_FUTURE: return sizeof(CThostFtdcRspTransferField);
    case QBSUB_PUSH_REPEAL_FROM_BANK_TO_FUTURE_BY_BANK:
    case QBSUB_PUSH_REPEAL_FROM_FUTURE_TO_BANK_BY_BANK: return sizeof(CThostFtdcRspRepealField);
    case QBSUB_PUSH_QUERY_BANK_BALANCE_BY_FUTURE: return sizeof(CThostFtdcNotifyQueryAccountField);
    case QBSUB_PUSH_TRANSFER_BANK_ANSWER: return sizeof(CThostFtdcTransferBankField);
    case QBSUB_PUSH_DEPTH: return sizeof(CThostFtdcDepthMarketDataField);
    case QBSUB_PUSH_FOR_QUOTE: return sizeof(CThostFtdcForQuoteRspField);
    // An error push has no record, only the error part. Unknown numbers also give 0, so the size
    // alone cannot tell the two apart.
    case QBSUB_PUSH_ERROR: return 0;
    default: return 0;
  }
}

// Separates pushes about one account's orders, trades and money from the rest, matching the split
// into privateFlows and publicFlow in Front.
bool isPrivatePush(int push) {
  // Instrument status, depth, quote requests, errors and the transfer bank answer are not listed
  // and give false, as does an unknown number. A new account-related push has to be added here, or
  // it counts as not private.
  switch (push) {
    case QBSUB_PUSH_ORDER:
    case QBSUB_PUSH_TRADE:
    case QBSUB_PUSH_ERR_ORDER_INSERT:
    case QBSUB_PUSH_ERR_ORDER_ACTION:
    case QBSUB_PUSH_FROM_BANK_TO_FUTURE_BY_BANK:
    case QBSUB_PUSH_FROM_FUTURE_TO_BANK_BY_BANK:
    case QBSUB_PUSH_REPEAL_FROM_BANK_TO_FUTURE_BY_BANK:
    case QBSUB_PUSH_REPEAL_FROM_FUTURE_TO_BANK_BY_BANK:
    case QBSUB_PUSH_FROM_BANK_TO_FUTURE_BY_FUTURE:
    case QBSUB_PUSH_FROM_FUTURE_TO_BANK_BY_FUTURE:
    case QBSUB_PUSH_QUERY_BANK_BALANCE_BY_FUTURE: return true;
    default: return false;
  }
}

}  // namespace qbsub
