#pragma once
// Test control of the substitute trading and market-data libraries.
//
// Every substitute file ("thosttraderapi.dll", "thostmduserapi.dll", ...)
// exports these plain C functions besides the interface factories. Each
// file keeps its own simulated front, so a test loads the same file the
// gateway loaded (platform::DynamicLibrary gives the same module for the
// same path) and binds them with qbsub::Control (control_client.h).
//
// Results: 0 (or a count) on success, -1 for a bad argument.
#include <cstdint>

#include "ctp/rsp_info.h"

// Request kinds, in the slot order of the interfaces. A query kind also
// names the account table that answers it (answer record type in brackets).
enum QbSubKind {
  QBSUB_ANY = 0,
  QBSUB_REQ_AUTHENTICATE = 1,          // CThostFtdcRspAuthenticateField
  QBSUB_REQ_USER_LOGIN,                // CThostFtdcRspUserLoginField
  QBSUB_REQ_USER_PASSWORD_UPDATE,      // CThostFtdcUserPasswordUpdateField
  QBSUB_REQ_TRADING_ACCOUNT_PASSWORD_UPDATE,  // CThostFtdcTradingAccountPasswordUpdateField
  QBSUB_REQ_ORDER_INSERT,              // CThostFtdcInputOrderField
  QBSUB_REQ_PARKED_ORDER_INSERT,       // CThostFtdcParkedOrderField
  QBSUB_REQ_PARKED_ORDER_ACTION,       // CThostFtdcParkedOrderActionField
  QBSUB_REQ_ORDER_ACTION,              // CThostFtdcInputOrderActionField
  QBSUB_REQ_SETTLEMENT_INFO_CONFIRM,   // CThostFtdcSettlementInfoConfirmField
  QBSUB_REQ_REMOVE_PARKED_ORDER,       // CThostFtdcRemoveParkedOrderField
  QBSUB_REQ_REMOVE_PARKED_ORDER_ACTION,  // CThostFtdcRemoveParkedOrderActionField
  QBSUB_REQ_QRY_ORDER,                 // CThostFtdcOrderField
  QBSUB_REQ_QRY_TRADE,                 // CThostFtdcTradeField
  QBSUB_REQ_QRY_INVESTOR_POSITION,     // CThostFtdcInvestorPositionField
  QBSUB_REQ_QRY_TRADING_ACCOUNT,       // CThostFtdcTradingAccountField
  QBSUB_REQ_QRY_INVESTOR,              // CThostFtdcInvestorField
  QBSUB_REQ_QRY_INSTRUMENT_MARGIN_RATE,  // CThostFtdcInstrumentMarginRateField
  QBSUB_REQ_QRY_INSTRUMENT_COMMISSION_RATE,  // CThostFtdcInstrumentCommissionRateField
  QBSUB_REQ_QRY_EXCHANGE,              // CThostFtdcExchangeField
  QBSUB_REQ_QRY_INSTRUMENT,            // CThostFtdcInstrumentField
  QBSUB_REQ_QRY_SETTLEMENT_INFO,       // CThostFtdcSettlementInfoField
  QBSUB_REQ_QRY_INVESTOR_POSITION_DETAIL,  // CThostFtdcInvestorPositionDetailField
  QBSUB_REQ_QRY_NOTICE,                // CThostFtdcNoticeField
  QBSUB_REQ_QRY_SETTLEMENT_INFO_CONFIRM,  // CThostFtdcSettlementInfoConfirmField
  QBSUB_REQ_QRY_INVESTOR_POSITION_COMBINE_DETAIL,  // CThostFtdcInvestorPositionCombineDetailField
  QBSUB_REQ_QRY_CFMMC_TRADING_ACCOUNT_KEY,  // CThostFtdcCFMMCTradingAccountKeyField
  QBSUB_REQ_QRY_EXCHANGE_MARGIN_RATE,  // CThostFtdcExchangeMarginRateField
  QBSUB_REQ_QRY_EXCHANGE_RATE,         // CThostFtdcExchangeRateField
  QBSUB_REQ_QRY_TRANSFER_SERIAL,       // CThostFtdcTransferSerialField
  QBSUB_REQ_QRY_ACCOUNTREGISTER,       // CThostFtdcAccountregisterField
  QBSUB_REQ_QRY_CONTRACT_BANK,         // CThostFtdcContractBankField
  QBSUB_REQ_QRY_PARKED_ORDER,          // CThostFtdcParkedOrderField
  QBSUB_REQ_QRY_PARKED_ORDER_ACTION,   // CThostFtdcParkedOrderActionField
  QBSUB_REQ_QRY_BROKER_TRADING_PARAMS,  // CThostFtdcBrokerTradingParamsField
  QBSUB_REQ_FROM_BANK_TO_FUTURE_BY_FUTURE,  // CThostFtdcReqTransferField
  QBSUB_REQ_FROM_FUTURE_TO_BANK_BY_FUTURE,  // CThostFtdcReqTransferField
  QBSUB_REQ_QUERY_BANK_ACCOUNT_MONEY_BY_FUTURE,  // CThostFtdcReqQueryAccountField
  // market data
  QBSUB_MD_USER_LOGIN,                 // CThostFtdcRspUserLoginField
  QBSUB_MD_SUBSCRIBE,                  // CThostFtdcSpecificInstrumentField
  QBSUB_MD_UNSUBSCRIBE,                // CThostFtdcSpecificInstrumentField
  // tables without a request of their own
  QBSUB_TABLE_DEPTH,                   // CThostFtdcDepthMarketDataField: snapshot sent after a subscription
  QBSUB_TABLE_BANK_BALANCE,            // CThostFtdcNotifyQueryAccountField: answer of the balance query
  QBSUB_TABLE_TRANSFER_BANK,           // CThostFtdcTransferBankField (injected only)
  // operator extension (QBDealHubEx slot n is QBSUB_HUB_SLOT0 + n) and the
  // session extension object (slot n is QBSUB_SESSION_EXT_SLOT0 + n)
  QBSUB_HUB_SLOT0 = 100,
  QBSUB_SESSION_EXT_SLOT0 = 130,
  QBSUB_KIND_END = 140
};

// Pushes a test can inject (record type in brackets).
enum QbSubPush {
  QBSUB_PUSH_ORDER = 1,                // CThostFtdcOrderField, private flow
  QBSUB_PUSH_TRADE,                    // CThostFtdcTradeField, private flow
  QBSUB_PUSH_ERR_ORDER_INSERT,         // CThostFtdcInputOrderField + error, private flow
  QBSUB_PUSH_ERR_ORDER_ACTION,         // CThostFtdcOrderActionField + error, private flow
  QBSUB_PUSH_INSTRUMENT_STATUS,        // CThostFtdcInstrumentStatusField, public flow
  QBSUB_PUSH_FROM_BANK_TO_FUTURE_BY_BANK,  // CThostFtdcRspTransferField, private flow
  QBSUB_PUSH_FROM_FUTURE_TO_BANK_BY_BANK,  // CThostFtdcRspTransferField
  QBSUB_PUSH_REPEAL_FROM_BANK_TO_FUTURE_BY_BANK,  // CThostFtdcRspRepealField
  QBSUB_PUSH_REPEAL_FROM_FUTURE_TO_BANK_BY_BANK,  // CThostFtdcRspRepealField
  QBSUB_PUSH_FROM_BANK_TO_FUTURE_BY_FUTURE,  // CThostFtdcRspTransferField
  QBSUB_PUSH_FROM_FUTURE_TO_BANK_BY_FUTURE,  // CThostFtdcRspTransferField
  QBSUB_PUSH_QUERY_BANK_BALANCE_BY_FUTURE,   // CThostFtdcNotifyQueryAccountField
  QBSUB_PUSH_TRANSFER_BANK_ANSWER,     // CThostFtdcTransferBankField as OnRspQryTransferBank (last)
  QBSUB_PUSH_DEPTH,                    // CThostFtdcDepthMarketDataField to the subscribed market-data objects
  QBSUB_PUSH_FOR_QUOTE,                // CThostFtdcForQuoteRspField to every market-data object
  QBSUB_PUSH_ERROR                     // OnRspError with the error record only
};

// How the front handles the next orders.
enum QbSubOrderMode {
  QBSUB_ORDER_FILL = 0,     // accepted, then filled whole at its limit price (default)
  QBSUB_ORDER_REST = 1,     // accepted and left queueing (cancel it later)
  QBSUB_ORDER_PARTIAL = 2,  // accepted, `volume` lots filled, the rest queueing
  QBSUB_ORDER_REJECT = 3,   // refused by the front: OnRspOrderInsert and OnErrRtnOrderInsert with the error
  QBSUB_ORDER_CANCEL = 4    // accepted, then canceled by the exchange (status '5', StatusMsg = the error text)
};

// Which interface objects a connection control reaches.
enum QbSubSide { QBSUB_SIDE_TRADER = 1, QBSUB_SIDE_MD = 2, QBSUB_SIDE_BOTH = 3 };

// One request as the front received it.
struct QbSubRequestRecord {
  int kind;                    // QbSubKind
  char name[48];               // the interface operation, e.g. "ReqOrderInsert"
  int requestId;               // the caller's request number (0 where the call has none)
  int result;                  // what the call returned
  std::int64_t timeMs;         // wall clock when received
  char userId[16];             // logged-in UserID of the object ("" before login)
  int size;                    // bytes used in record
  unsigned char record[1024];  // copy of the request record (subscriptions: ids joined by ';';
                               // extension calls without a record: arguments joined by '|')
};

#if defined(QBSUB_BUILDING)
#include "platform/export.h"
#define QBSUB_API extern "C" QB_EXPORT
#else
#define QBSUB_API extern "C"
#endif

// Back to the default account and settings; forgets scripts, refusals,
// recorded requests, flows and resting orders. Live objects stay.
QBSUB_API int qbsub_reset(void);
// Replaces (append = 0) or extends the account table of `kind` with `count`
// records of `recordSize` bytes (the kind's answer record).
QBSUB_API int qbsub_load_records(int kind, const void* records, int count, int recordSize, int append);
// Number of records in a table; copies record `index` to `out` when given.
QBSUB_API int qbsub_table_record(int kind, int index, void* out, int recordSize);
// Login answer values: TradingDay, FrontID, first SessionID, MaxOrderRef
// (null keeps a text, 0 keeps a number).
QBSUB_API int qbsub_set_login(const char* tradingDay, int frontId, int sessionId, const char* maxOrderRef);
// Date and time stamped on orders, trades and transfers ("20240102", "09:30:00").
QBSUB_API int qbsub_set_clock(const char* date, const char* time);
// Order handling: for every following order (once = 0) or only the next one.
QBSUB_API int qbsub_set_order_mode(int mode, int volume, int errorId, const char* errorMsg, int once);
// The next request of `kind` is answered with these records instead of the
// account: each with `rspInfo` (null = success), the last flagged last;
// with nullLast a final (null, rspInfo, last) follows. count 0 and nullLast 0
// means no answer at all.
QBSUB_API int qbsub_script_answer(int kind, const void* records, int count, int recordSize,
                                  const CThostFtdcRspInfoField* rspInfo, int nullLast);
// The next `count` requests of `kind` (QBSUB_ANY: of every kind) return
// `code` (-1 not connected, -2 too many waiting, -3 too many per second)
// and are not answered.
QBSUB_API int qbsub_refuse_next(int kind, int count, int code);
// Injects a push (QbSubPush). userId selects the account (null: the
// record's InvestorID, else every object); private pushes join that
// account's flow and are replayed after each login in restart mode.
QBSUB_API int qbsub_push(const char* userId, int push, const void* record, int recordSize,
                         const CThostFtdcRspInfoField* rspInfo);
// Fills `volume` lots (0: all that is left) of a resting order of the
// account at `price` (0: its limit price): order and trade pushes follow.
QBSUB_API int qbsub_fill_resting(const char* userId, const char* orderSysId, int volume, double price);
// Front connection: disconnect with a reason (OnFrontDisconnected), connect
// again (OnFrontConnected; the caller logs in again), heartbeat warning.
// userId null reaches every object of the side.
QBSUB_API int qbsub_disconnect(int side, const char* userId, int reason);
QBSUB_API int qbsub_reconnect(int side, const char* userId);
QBSUB_API int qbsub_heartbeat_warning(int side, const char* userId, int lapseSeconds);
// Waits until every callback thread has nothing queued or running.
// 1 when idle, 0 on time-out or when called on a callback thread.
QBSUB_API int qbsub_wait_idle(int timeoutMs);
// Waits until `count` requests of `kind` (QBSUB_ANY: of every kind),
// accepted or refused, were received since the last reset on the objects
// logged in as userId (null: on any object). 1 when they were, 0 on
// time-out.
QBSUB_API int qbsub_wait_requests(int kind, const char* userId, int count, int timeoutMs);
// Recorded requests, in arrival order.
QBSUB_API int qbsub_request_count(void);
QBSUB_API int qbsub_get_request(int index, QbSubRequestRecord* out);
// Index of the nth (0-based) request of `kind`, copied to out; -1 if none.
QBSUB_API int qbsub_find_request(int kind, int nth, QbSubRequestRecord* out);
QBSUB_API int qbsub_clear_requests(void);
// Live interface objects of a side (created and not released).
QBSUB_API int qbsub_live_objects(int side);
// Operator extension: result of a QBDealHubEx or session-extension slot
// (kind QBSUB_HUB_SLOT0 + n / QBSUB_SESSION_EXT_SLOT0 + n), the destroyer's
// result, and whether the factory gives an object at all.
QBSUB_API int qbsub_set_ext_result(int kind, int result);
QBSUB_API int qbsub_set_hub_destroy_result(int result);
QBSUB_API int qbsub_set_hub_available(int available);
// Calls slot `slot` of the registered CQBTradeSpiEx (target 0) or of the
// IQBFuturesTraderSpiEx registered for userId (target 1), queued on that
// object's callback thread. record/recordSize: the slot's record (copied;
// session slots 0 and 1 get a writable copy of at least 64 bytes), value:
// the 32-bit value of hub slot 8 and session slot 2.
QBSUB_API int qbsub_ext_push(int target, const char* userId, int slot, const void* record, int recordSize,
                             int value, const CThostFtdcRspInfoField* rspInfo, int requestId, int isLast);
// Fronts registered with the newest live market-data object; -1 without one.
QBSUB_API int qbsub_md_fronts(void);
// Fills a depth record with "no value" (DBL_MAX) in every price field.
QBSUB_API int qbsub_blank_depth(void* depth, const char* instrumentId);
