/*
 * Implements the operator extension (the hub) and the per-session extension as recorders with
 * scripted results. A request is turned into a kind number, looks up its result in the front's
 * extResults, is recorded under the front mutex, and on result 0 may queue an answer. The hub runs
 * callbacks on its own thread, while a session extension borrows the thread of the trader logged
 * in with its UserID. Callback pointers are atomic because the callback threads read them without
 * the mutex. Request slots and callback slots are separate numberings.
 */
#include "extension_impl.h"

#include <cstring>

#include "trader_api_impl.h"

namespace qbsub {

namespace {

// Keeps a null argument visible as a field of the joined text; constructing a std::string from
// null would be undefined.
std::string text(const char* s) { return s != nullptr ? std::string(s) : std::string("(null)"); }

// Needs the front mutex. Uses find, so asking for a kind does not add an entry; a kind without one
// counts as accepted (0).
int resultOf(Front& front, int kind) {
  auto it = front.extResults.find(kind);
  return it != front.extResults.end() ? it->second : 0;
}

// Size of the typed record of a CQBTradeSpiEx slot (0: the slot's record is untyped).
std::size_t hubRecordSize(int slot) {
  // These are callback slots as in HubImpl::push, not request slots: 13 is the password reset
  // answer here, while that request is slot 19. A new typed callback needs its size here and its
  // case in push.
  switch (slot) {
    case 0: return sizeof(OperatorLoginRecord);
    case 8: return sizeof(OperatorAccountRecord);
    case 13: return sizeof(CThostFtdcUserPasswordUpdateField);
    case 14: return sizeof(ExtFundRecord);
    case 15: return sizeof(ExtFundAdjustRecord);
    default: return 0;
  }
}

}  // namespace

// The factory constructs this while holding the front mutex, so nothing here may lock it. The
// thread runs before a callback object is registered; calls queued until then find null and are
// dropped.
HubImpl::HubImpl() : front_(Front::instance()) { thread_.start(); }

// The thread stops before the delete because queued calls hold this. Call it without the front
// mutex: a running callback may be waiting for that mutex inside a request.
void HubImpl::destroy() {
  thread_.stop();
  delete this;
}

void HubImpl::push(int slot, const Bytes& record, int value, const RspPart& rsp, int requestId, bool isLast) {
  Bytes copy = record;
  // the callback reads the whole record: a shorter one is zero-filled
  if (!copy.empty() && copy.size() < hubRecordSize(slot)) copy.resize(hubRecordSize(slot), 0);
  RspPart part = rsp;
  // Captures copies, as the caller's record may be gone when the call runs. It is mutable because
  // the callbacks take non-const pointers into those copies, valid only during the callback.
  thread_.post([this, slot, copy, value, part, requestId, isLast]() mutable {
    // Read when the call runs, not when it is queued, so a newly registered object also gets the
    // calls still waiting.
    CQBTradeSpiEx* spi = spi_.load();
    if (spi == nullptr) return;
    // An empty record reaches the callback as null, not as a pointer to zero bytes.
    void* p = copy.empty() ? nullptr : copy.data();
    CThostFtdcRspInfoField* info = part.given ? &part.info : nullptr;
    // Only slot 8 uses value, slot 1 passes no record, and slots 14 and 15 pass neither error part
    // nor request id.
    switch (slot) {
      case 0: spi->OnRspOperatorLogin(static_cast<OperatorLoginRecord*>(p), info, requestId, isLast); break;
      case 1: spi->OnRspOperatorResult(info, requestId, isLast); break;
      case 2: spi->OnRsp1551(p, info, requestId, isLast); break;
      case 3: spi->OnRsp1538(p, info, requestId, isLast); break;
      case 4: spi->OnRsp1539(p, info, requestId, isLast); break;
      case 5: spi->OnRsp1546(p, info, requestId, isLast); break;
      case 6: spi->OnRsp1540(p, info, requestId, isLast); break;
      case 7: spi->OnRsp1553(p, info, requestId, isLast); break;
      case 8: spi->OnRspOperatorAccount(static_cast<OperatorAccountRecord*>(p), value, info, requestId, isLast); break;
      case 9: spi->OnRsp1544(p, info, requestId, isLast); break;
      case 10: spi->OnRsp1545(p, info, requestId, isLast); break;
      case 11: spi->OnRsp1547(p, info, requestId, isLast); break;
      case 12: spi->OnRsp1548(p, info, requestId, isLast); break;
      case 13: spi->OnRspResetSubAccountPassword(static_cast<CThostFtdcUserPasswordUpdateField*>(p), info, requestId, isLast); break;
      case 14: spi->OnRtnFundRecord(static_cast<ExtFundRecord*>(p)); break;
      case 15: spi->OnRtnFundAdjust(static_cast<ExtFundAdjustRecord*>(p)); break;
      case 16: spi->OnRsp1554(p, info, requestId, isLast); break;
      case 17: spi->OnRsp1555(p, info, requestId, isLast); break;
      default: break;
    }
  });
}

// Common path of the hub requests. It holds the mutex throughout, so the record precedes its
// answer; the answer runs on the callback thread and may arrive before this returns.
int HubImpl::call(int slot, const void* record, std::size_t size, int requestId) {
  std::lock_guard<std::mutex> lock(front_.mutex);
  const int kind = QBSUB_HUB_SLOT0 + slot;
  // A null record with a non-zero size is a missing argument and gives -1, whatever the test set.
  // Registration passes size 0 and so is not refused.
  const int result = record == nullptr && size > 0 ? -1 : resultOf(front_, kind);
  front_.record(kind, requestId, result, std::string(), record, record != nullptr ? size : 0);
  // Refused requests are recorded but get no callback; slot 0 is the registration, which has no
  // answer.
  if (result != 0 || slot == 0) return result;
  if (slot == 1) {
    OperatorLoginRecord login{};
    // Copies the eight letters without a terminator; the rest of the record is zero from the {}
    // above.
    std::memcpy(login.data, "operator", 8);
    push(0, toBytes(login), 0, RspPart::success(), requestId, true);
  } else {
    push(1, Bytes(), 0, RspPart::success(), requestId, true);
  }
  return result;
}

// The size includes the terminating zero, so an empty text is recorded as one byte and stays
// distinct from a null one, recorded with size 0.
int HubImpl::callText(int slot, const std::string& args, int requestId) {
  return call(slot, args.c_str(), args.size() + 1, requestId);
}

// The pointer is stored before the result is looked up, so it takes effect even when the test
// makes the call return an error.
int HubImpl::RegisterSpi(CQBTradeSpiEx* spi) {
  spi_.store(spi);
  return call(0, nullptr, 0, 0);
}

int HubImpl::ReqOperatorLogin(int mode, int value2, int value3, int value4) {
  // Arguments 1, 2, 3, 4 are recorded as "1|2|3|4". The interface has no request id here, so the
  // answer carries 0.
  return callText(1, std::to_string(mode) + "|" + std::to_string(value2) + "|" + std::to_string(value3) + "|" +
                         std::to_string(value4),
                  0);
}

#define QBSUB_RECORD_SLOT(Op, Record, slot) \
  int HubImpl::Op(Record* record, int requestId) { return call(slot, record, sizeof(Record), requestId); }
// Size 1 with a null pointer makes call() return -1; size 0 would let the null text pass as
// accepted.
#define QBSUB_TEXT_SLOT(Op, slot) \
  int HubImpl::Op(const char* t, int requestId) { return t == nullptr ? call(slot, nullptr, 1, requestId) : callText(slot, t, requestId); }

// The slot numbers must agree with the order of hubNames in kinds.cpp, or requests are recorded
// under another name.
QBSUB_RECORD_SLOT(ReqSetSubTradeRight, SubTradeRightRecord, 2)
QBSUB_TEXT_SLOT(ReqQrySubTradeRight, 3)
QBSUB_RECORD_SLOT(ReqSetFundRight, FundRightRecord, 4)
QBSUB_TEXT_SLOT(ReqQryFundRight, 5)
QBSUB_RECORD_SLOT(ReqSetVolumeRight, VolumeRightRecord, 6)
QBSUB_TEXT_SLOT(ReqQryVolumeRight, 7)
QBSUB_RECORD_SLOT(ReqSetSubProductRight, SubProductRightRecord, 8)
QBSUB_TEXT_SLOT(ReqQrySubProductRight, 9)
QBSUB_RECORD_SLOT(ReqSetTimeRight, TimeRightRecord, 10)
QBSUB_TEXT_SLOT(ReqQryTimeRight, 11)
QBSUB_RECORD_SLOT(ReqSetRangeValueRight, RangeValueRightRecord, 12)
QBSUB_TEXT_SLOT(ReqQryRangeValueRight, 13)
QBSUB_TEXT_SLOT(ReqQryFundAccountList, 17)
QBSUB_TEXT_SLOT(ReqQryQBSubFund, 20)
QBSUB_TEXT_SLOT(ReqQryFundRiskParam, 21)
QBSUB_RECORD_SLOT(ReqMonitorFillTrade, MonitorFillTradeRecord, 22)
QBSUB_TEXT_SLOT(ReqQryMonitorTemplate, 23)

#undef QBSUB_RECORD_SLOT
#undef QBSUB_TEXT_SLOT

int HubImpl::ReqModifyOperatorPassword(int value, const char* text2, const char* text3, const char* text4, int requestId) {
  // Null texts are accepted and written as "(null)", unlike in the single-text requests, which
  // refuse null.
  return callText(14, std::to_string(value) + "|" + text(text2) + "|" + text(text3) + "|" + text(text4), requestId);
}

int HubImpl::ReqSubFundTransfer(const char* text1, const char* text2, const char* text3, int value4, double amount,
                                int value6, int value7, int requestId) {
  char money[64];
  // Fixed two decimals give tests a stable text: 1234.5 becomes "1234.50".
  std::snprintf(money, sizeof money, "%.2f", amount);
  return callText(15,
                  text(text1) + "|" + text(text2) + "|" + text(text3) + "|" + std::to_string(value4) + "|" + money +
                      "|" + std::to_string(value6) + "|" + std::to_string(value7),
                  requestId);
}

int HubImpl::ReqQryMonitorRight(const char* text1, const char* text2, int requestId) {
  return callText(16, text(text1) + "|" + text(text2), requestId);
}

int HubImpl::ReqSubChangeOwner(const char* t, int value2, int value3, int requestId) {
  return callText(18, text(t) + "|" + std::to_string(value2) + "|" + std::to_string(value3), requestId);
}

int HubImpl::ReqResetSubAccountPassword(const char* text1, const char* text2, int requestId) {
  return callText(19, text(text1) + "|" + text(text2), requestId);
}

// --- session extension ---

void deleteSessionExt(SessionExtImpl* ext) { delete ext; }

// Does not lock, as its callers already hold the non-recursive front mutex. It records under the
// current userId_, so a registration must set that first.
int SessionExtImpl::record(int slot, const std::string& args) {
  Front& front = Front::instance();
  const int kind = QBSUB_SESSION_EXT_SLOT0 + slot;
  const int result = resultOf(front, kind);
  front.record(kind, 0, result, userId_, args.c_str(), args.size() + 1);
  return result;
}

int SessionExtImpl::RegisterSpi(const char* userId, IQBFuturesTraderSpiEx* spi) {
  Front& front = Front::instance();
  std::lock_guard<std::mutex> lock(front.mutex);
  // A null callback object stops this object only: it serves no account.
  userId_ = userId != nullptr && spi != nullptr ? userId : "";
  // An older object of this account belongs to a session that is gone: its
  // callback object must not be reached any more.
  if (spi != nullptr)
    for (SessionExtImpl* other : front.sessionExts)
      if (other != this && other->userId_ == userId_) {
        // Clearing the UserID ends the match with that account's trader; clearing the pointer
        // silences calls already queued.
        other->userId_.clear();
        other->spi_.store(nullptr);
      }
  spi_.store(spi);
  return record(0, userId_);
}

int SessionExtImpl::Start() {
  std::lock_guard<std::mutex> lock(Front::instance().mutex);
  const int result = record(1, std::string());
  // Without a logged-in trader of this UserID the event is dropped, and Start still returns 0.
  if (result == 0) push(3, Bytes(), 0, RspPart(), 0, true);
  return result;
}

int SessionExtImpl::ReqQryTransferRate(std::int32_t value) {
  std::lock_guard<std::mutex> lock(Front::instance().mutex);
  const int result = record(2, std::to_string(value));
  if (result == 0) push(2, Bytes(), value, RspPart::success(), 0, true);
  return result;
}

// Looks up the trader at the time of the push and uses only its thread; the trader's own callback
// object is ignored.
void SessionExtImpl::push(int slot, const Bytes& record, int value, const RspPart& rsp, int requestId, bool isLast) {
  // The session writes its UserID over the record's start: hand out room.
  Bytes copy = record;
  // A 10-byte record grows to 64 bytes, a 100-byte one keeps its size. The other slots pass no
  // record.
  if ((slot == 0 || slot == 1) && copy.size() < 64) copy.resize(64, 0);
  RspPart part = rsp;
  for (TraderApiImpl* t : Front::instance().traders) {
    if (!t->loggedIn() || t->userId() != userId_) continue;
    t->deliver([this, slot, copy, value, part, requestId, isLast](CThostFtdcTraderSpi&) mutable {
      IQBFuturesTraderSpiEx* spi = spi_.load();
      if (spi == nullptr) return;
      CThostFtdcRspInfoField* info = part.given ? &part.info : nullptr;
      char* p = reinterpret_cast<char*>(copy.data());
      switch (slot) {
        case 0: spi->OnRspExtRecord(p, info, requestId, isLast); break;
        case 1: spi->OnRtnExtRecord(p); break;
        case 2: spi->OnRspTransferRate(value, info, requestId, isLast); break;
        case 3: spi->OnExtEvent(); break;
        default: break;
      }
    });
    return;  // one session per account
  }
}

}  // namespace qbsub
