#pragma once
#include <cstdint>

#include "ctp/login_fields.h"
#include "ctp/rsp_info.h"

// The operator extension (rights and sub-accounts of an operator) and the
// per-session extension object, both living in the trader library file,
// with the records they exchange and the callback interfaces they call.
// Both sides compile this one header, so the slot order below is the
// contract.

#pragma pack(push, 1)

// Request records of the set calls: zeroed, texts copied up to the field
// width without a terminator when they fill it, packed (doubles unaligned).
// argN is the N-th argument of the host export (arg1 is the account text).
struct SubTradeRightRecord {
  char reserved[32];
  char account[16];
  char arg2;
  char arg3[128];
  char arg4;
};

struct FundRightRecord {
  char reserved[32];
  char account[16];
  std::int32_t arg2;
  char arg3;
  double arg4;
  char arg5;
  char arg6;
  char arg7;
};

struct VolumeRightRecord {
  char reserved[32];
  char account[16];
  char arg2[32];
  std::int32_t arg3;
  std::int32_t arg4;
  std::int32_t arg5;
  std::int32_t arg6;
  std::int32_t arg7;
  char arg8;
};

struct SubProductRightRecord {
  char reserved[32];
  char account[16];
  char arg2[32];
  char arg3;
  char arg4;
};

constexpr int kTimeRightItems = 10;
constexpr int kTimeRightItemSize = 30;

struct TimeRightRecord {
  char reserved[32];
  char account[16];
  std::int32_t arg2;
  char arg3[5];
  char arg4[255];
  std::int32_t itemCount;  // as given, even above kTimeRightItems
  char items[kTimeRightItems][kTimeRightItemSize];
  char arg7;
  char arg8[5];
  char arg9;
};

struct RangeValueRightRecord {
  char reserved[32];
  char account[16];
  std::int32_t arg2;
  double arg3;
  double arg4;
  char arg5;
  double arg6;
  char arg7;
};

struct MonitorFillTradeRecord {
  char reserved[32];
  char account[16];
  char arg2[32];
  char arg3;
  char arg4;
  char arg5;
  double arg6;
  std::int32_t arg7;
};

// Fund records the extension sends for sub-accounts; only the named fields
// are read, the rest is passed on as it came.
struct ExtFundRecord {
  char head[32];
  char UserID[16];
  double amount;
  char tail[8];
};

struct ExtFundAdjustRecord {
  char head[36];
  char UserID[16];
  char sign;  // '1' takes the amount away, anything else adds it
  double amount;
  char tail[20];
};

// Operator login answer and the operator account answer (slot 8); their
// contents are the extension's own.
struct OperatorLoginRecord {
  char data[92];
};

struct OperatorAccountRecord {
  char data[108];
};

#pragma pack(pop)

static_assert(sizeof(SubTradeRightRecord) == 178, "sub-trade right layout");
static_assert(sizeof(FundRightRecord) == 64, "fund right layout");
static_assert(sizeof(VolumeRightRecord) == 101, "volume right layout");
static_assert(sizeof(SubProductRightRecord) == 82, "sub-product right layout");
static_assert(sizeof(TimeRightRecord) == 623, "time right layout");
static_assert(sizeof(RangeValueRightRecord) == 78, "range value right layout");
static_assert(sizeof(MonitorFillTradeRecord) == 95, "monitor fill trade layout");
static_assert(sizeof(ExtFundRecord) == 64, "fund record layout");
static_assert(sizeof(ExtFundAdjustRecord) == 81, "fund adjust layout");
static_assert(sizeof(OperatorLoginRecord) == 92, "operator login layout");
static_assert(sizeof(OperatorAccountRecord) == 108, "operator account layout");

// Answers of QBDealHubEx, on the extension's thread. The "standard" slots
// carry an answer record (valid during the call), the error part, the
// request number and the is-last flag; each is named by the host message
// it becomes.
class CQBTradeSpiEx {
 public:
  virtual void OnRspOperatorLogin(OperatorLoginRecord* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {}  // 0
  virtual void OnRspOperatorResult(CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {}  // 1
  virtual void OnRsp1551(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {}  // 2
  virtual void OnRsp1538(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {}  // 3
  virtual void OnRsp1539(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {}  // 4
  virtual void OnRsp1546(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {}  // 5
  virtual void OnRsp1540(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {}  // 6
  virtual void OnRsp1553(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {}  // 7
  virtual void OnRspOperatorAccount(OperatorAccountRecord* record, std::int32_t value, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {}  // 8
  virtual void OnRsp1544(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {}  // 9
  virtual void OnRsp1545(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {}  // 10
  virtual void OnRsp1547(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {}  // 11
  virtual void OnRsp1548(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {}  // 12
  virtual void OnRspResetSubAccountPassword(CThostFtdcUserPasswordUpdateField* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {}  // 13
  virtual void OnRtnFundRecord(ExtFundRecord* record) {}  // 14
  virtual void OnRtnFundAdjust(ExtFundAdjustRecord* record) {}  // 15
  virtual void OnRsp1554(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {}  // 16
  virtual void OnRsp1555(void* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {}  // 17

 protected:
  ~CQBTradeSpiEx() = default;
};

// The operator extension. Every call returns a 32-bit result that the
// gateway hands to the host unchanged; requestId is 0 unless noted.
class QBDealHubEx {
 public:
  virtual int RegisterSpi(CQBTradeSpiEx* spi) = 0;                                    // 0
  virtual int ReqOperatorLogin(int mode, int value2, int value3, int value4) = 0;     // 1
  virtual int ReqSetSubTradeRight(SubTradeRightRecord* record, int requestId) = 0;    // 2
  virtual int ReqQrySubTradeRight(const char* account, int requestId) = 0;            // 3
  virtual int ReqSetFundRight(FundRightRecord* record, int requestId) = 0;            // 4
  virtual int ReqQryFundRight(const char* account, int requestId) = 0;                // 5
  virtual int ReqSetVolumeRight(VolumeRightRecord* record, int requestId) = 0;        // 6
  virtual int ReqQryVolumeRight(const char* account, int requestId) = 0;              // 7
  virtual int ReqSetSubProductRight(SubProductRightRecord* record, int requestId) = 0;  // 8
  virtual int ReqQrySubProductRight(const char* account, int requestId) = 0;          // 9
  virtual int ReqSetTimeRight(TimeRightRecord* record, int requestId) = 0;            // 10
  virtual int ReqQryTimeRight(const char* account, int requestId) = 0;                // 11
  virtual int ReqSetRangeValueRight(RangeValueRightRecord* record, int requestId) = 0;  // 12
  virtual int ReqQryRangeValueRight(const char* account, int requestId) = 0;          // 13
  virtual int ReqModifyOperatorPassword(int value, const char* text2, const char* text3, const char* text4, int requestId) = 0;  // 14
  virtual int ReqSubFundTransfer(const char* text1, const char* text2, const char* text3, int value4, double amount, int value6, int value7, int requestId) = 0;  // 15
  virtual int ReqQryMonitorRight(const char* text1, const char* text2, int requestId) = 0;  // 16
  virtual int ReqQryFundAccountList(const char* text, int requestId) = 0;             // 17
  virtual int ReqSubChangeOwner(const char* text, int value2, int value3, int requestId) = 0;  // 18
  virtual int ReqResetSubAccountPassword(const char* text1, const char* text2, int requestId) = 0;  // 19
  virtual int ReqQryQBSubFund(const char* text, int requestId) = 0;                   // 20
  virtual int ReqQryFundRiskParam(const char* text, int requestId) = 0;               // 21
  virtual int ReqMonitorFillTrade(MonitorFillTradeRecord* record, int requestId) = 0;  // 22: the session's next request id
  virtual int ReqQryMonitorTemplate(const char* text, int requestId) = 0;             // 23: the session's next request id

 protected:
  ~QBDealHubEx() = default;  // destroyed by the library's destroyer
};

// Answers of a session's FuturesExtensionApi.
class IQBFuturesTraderSpiEx {
 public:
  // record: writable, at least 16 bytes; the session writes its UserID over its start.
  virtual void OnRspExtRecord(char* record, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {}  // 0
  virtual void OnRtnExtRecord(char* record) {}  // 1
  virtual void OnRspTransferRate(std::int32_t value, CThostFtdcRspInfoField* rspInfo, int requestId, bool isLast) {}  // 2
  virtual void OnExtEvent() {}  // 3

 protected:
  ~IQBFuturesTraderSpiEx() = default;
};

// The per-session extension object from "createTraderApiEx".
class FuturesExtensionApi {
 public:
  virtual int RegisterSpi(const char* userId, IQBFuturesTraderSpiEx* spi) = 0;  // 0
  virtual int Start() = 0;                                                    // 1
  virtual int ReqQryTransferRate(std::int32_t value) = 0;                     // 2

 protected:
  ~FuturesExtensionApi() = default;
};

// Entries of the trader library file.
typedef QBDealHubEx* (*CreateQBDealHubExFn)();
typedef int (*DestroyQBDealHubExFn)();
typedef FuturesExtensionApi* (*CreateTraderApiExFn)(const char* flowPath);
constexpr const char* kCreateQBDealHubExName = "?CreateQBDealHubEx@QBDealHubEx@@SAPAV1@XZ";
constexpr const char* kDestroyQBDealHubExName = "?destroyQBDealHubEx@QBDealHubEx@@SAHXZ";
constexpr const char* kCreateTraderApiExName = "createTraderApiEx";
