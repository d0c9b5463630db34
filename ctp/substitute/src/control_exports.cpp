// The test control functions (ctp_substitute/control.h). Each takes the
// front's lock; none waits for a callback while holding it.
#include <cfloat>
#include <chrono>
#include <cstring>

#include "ctp/market_data_fields.h"
#include "ctp_substitute/control.h"
#include "extension_impl.h"
#include "kinds.h"
#include "md_api_impl.h"
#include "platform/fixed_text.h"
#include "trader_api_impl.h"

using qbsub::Bytes;
using qbsub::Front;
using qbsub::RspPart;

namespace {

// Turns an exception into -1 so that none leaves an exported function. Callers cannot tell it from
// the -1 most exports return for rejected arguments.
template <class Fn>
int guarded(Fn fn) {
  try {
    return fn();
  } catch (...) {
    return -1;
  }
}

// The kind must be known and have an answer record, and the caller's record size must equal this
// library's size for it. A struct built with another layout is refused here, before its bytes are
// copied at the wrong stride.
bool validTable(int kind, int recordSize) {
  const qbsub::KindInfo* info = qbsub::kindInfo(kind);
  return info != nullptr && info->answerSize > 0 && recordSize == static_cast<int>(info->answerSize);
}

// Splits one contiguous array into owned byte blocks: with recordSize 100, record 2 is bytes 200
// to 299. A count of 0 gives an empty vector and never reads records, which may then be null.
std::vector<Bytes> copyRecords(const void* records, int count, int recordSize) {
  std::vector<Bytes> out;
  const auto* p = static_cast<const unsigned char*>(records);
  for (int i = 0; i < count; ++i) out.emplace_back(p + i * recordSize, p + (i + 1) * recordSize);
  return out;
}

// A text argument cut to the width of its field.
std::string bounded(const char* s, std::size_t width) {
  // Stops at the width or the terminator, whichever comes first, so the text needs no terminator
  // within the width: "123456789" with width 8 gives "12345678". s itself must not be null.
  std::size_t n = 0;
  while (n < width && s[n] != '\0') ++n;
  return std::string(s, n);
}

// A null userId is the wildcard and matches every account, while an empty string matches only an
// object whose user id is empty.
bool matches(const char* userId, const std::string& have) { return userId == nullptr || have == userId; }

// A text field as a string, read within its width.
template <std::size_t N>
std::string fieldText(const char (&field)[N]) {
  return std::string(field, platform::fieldLength(field));
}

// Account owning a private push: the record's InvestorID (or UserID for the
// bank records).
std::string ownerOf(int push, const unsigned char* record) {
  // The record is cast by push value alone, so the caller must already have checked its size
  // against that push. Every value not listed is read as a transfer record; a new private push
  // with another layout needs its own case.
  switch (push) {
    case QBSUB_PUSH_ORDER: return fieldText(reinterpret_cast<const CThostFtdcOrderField*>(record)->InvestorID);
    case QBSUB_PUSH_TRADE: return fieldText(reinterpret_cast<const CThostFtdcTradeField*>(record)->InvestorID);
    case QBSUB_PUSH_ERR_ORDER_INSERT:
      return fieldText(reinterpret_cast<const CThostFtdcInputOrderField*>(record)->InvestorID);
    case QBSUB_PUSH_ERR_ORDER_ACTION:
      return fieldText(reinterpret_cast<const CThostFtdcOrderActionField*>(record)->InvestorID);
    case QBSUB_PUSH_QUERY_BANK_BALANCE_BY_FUTURE:
      return fieldText(reinterpret_cast<const CThostFtdcNotifyQueryAccountField*>(record)->UserID);
    case QBSUB_PUSH_REPEAL_FROM_BANK_TO_FUTURE_BY_BANK:
    case QBSUB_PUSH_REPEAL_FROM_FUTURE_TO_BANK_BY_BANK:
      return fieldText(reinterpret_cast<const CThostFtdcRspRepealField*>(record)->UserID);
    default: return fieldText(reinterpret_cast<const CThostFtdcRspTransferField*>(record)->UserID);
  }
}

}  // namespace

QBSUB_API int qbsub_reset(void) {
  return guarded([] {
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    // Runs with f.mutex held, and std::mutex is not recursive, so Front::reset must not lock it
    // again.
    f.reset();
    return 0;
  });
}

// Returns the table's size after loading, not the number added: 2 records appended to 3 give 5.
// With append 0 the old rows go first, so a count of 0 empties the table. Rejected arguments leave
// it unchanged.
QBSUB_API int qbsub_load_records(int kind, const void* records, int count, int recordSize, int append) {
  return guarded([&] {
    if (!validTable(kind, recordSize) || count < 0 || (count > 0 && records == nullptr)) return -1;
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    auto& table = f.table(kind);
    if (append == 0) table.clear();
    for (Bytes& b : copyRecords(records, count, recordSize)) table.push_back(std::move(b));
    return static_cast<int>(table.size());
  });
}

QBSUB_API int qbsub_table_record(int kind, int index, void* out, int recordSize) {
  return guarded([&] {
    if (!validTable(kind, recordSize)) return -1;
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    const auto& table = f.table(kind);
    // A null out is a pure size query: index is ignored and only the row count comes back.
    // recordSize must still be right, as it is checked before this.
    if (out != nullptr) {
      if (index < 0 || index >= static_cast<int>(table.size())) return -1;
      std::memcpy(out, table[static_cast<std::size_t>(index)].data(), static_cast<std::size_t>(recordSize));
    }
    return static_cast<int>(table.size());
  });
}

// Null texts and zero ids leave the current value in place, so a caller can change one setting
// alone. It follows that neither id can be set to 0 here.
QBSUB_API int qbsub_set_login(const char* tradingDay, int frontId, int sessionId, const char* maxOrderRef) {
  return guarded([&] {
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    if (tradingDay != nullptr) f.tradingDay = bounded(tradingDay, 8);
    if (frontId != 0) f.frontId = frontId;
    if (sessionId != 0) f.nextSessionId = sessionId;
    if (maxOrderRef != nullptr) f.maxOrderRef = bounded(maxOrderRef, 12);
    return 0;
  });
}

QBSUB_API int qbsub_set_clock(const char* date, const char* time) {
  return guarded([&] {
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    if (date != nullptr) f.date = bounded(date, 8);
    if (time != nullptr) f.time = bounded(time, 8);
    return 0;
  });
}

QBSUB_API int qbsub_set_order_mode(int mode, int volume, int errorId, const char* errorMsg, int once) {
  return guarded([&] {
    if (mode < QBSUB_ORDER_FILL || mode > QBSUB_ORDER_CANCEL) return -1;
    qbsub::OrderMode m;
    m.mode = mode;
    m.volume = volume;
    m.errorId = errorId;
    if (errorMsg != nullptr) m.errorMsg = bounded(errorMsg, 80);
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    // One-shot modes are queued, so several calls line up several modes, while the default is
    // simply overwritten. Setting a default does not remove queued one-shot modes.
    if (once != 0)
      f.onceModes.push_back(m);
    else
      f.defaultMode = m;
    return 0;
  });
}

QBSUB_API int qbsub_script_answer(int kind, const void* records, int count, int recordSize,
                                  const CThostFtdcRspInfoField* rspInfo, int nullLast) {
  return guarded([&] {
    // An answer without records is allowed, for instance to script just an error; recordSize is
    // then not checked. The next check still refuses unknown kinds and those from
    // QBSUB_TABLE_DEPTH upwards.
    if (count < 0 || (count > 0 && (records == nullptr || !validTable(kind, recordSize)))) return -1;
    if (qbsub::kindInfo(kind) == nullptr || kind >= QBSUB_TABLE_DEPTH) return -1;
    qbsub::ScriptedAnswer s;
    s.records = copyRecords(records, count, recordSize);
    s.rsp = RspPart::from(rspInfo);
    s.nullLast = nullLast != 0;
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    f.scripts[kind].push_back(std::move(s));
    return 0;
  });
}

QBSUB_API int qbsub_refuse_next(int kind, int count, int code) {
  return guarded([&] {
    if (count < 0 || (kind != QBSUB_ANY && qbsub::kindInfo(kind) == nullptr) || code == 0) return -1;
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    // Replaces an earlier setting for the same kind instead of adding to its count. QBSUB_ANY is
    // stored under its own key, next to those of single kinds. A code of 0 was refused above.
    f.refusals[kind] = {count, code};
    return 0;
  });
}

QBSUB_API int qbsub_push(const char* userId, int push, const void* record, int recordSize,
                         const CThostFtdcRspInfoField* rspInfo) {
  return guarded([&] {
    const std::size_t size = qbsub::pushRecordSize(push);
    if (push < QBSUB_PUSH_ORDER || push > QBSUB_PUSH_ERROR) return -1;
    // Pushes that carry no record have size 0; for them record and recordSize are ignored and the
    // entry holds empty bytes.
    if (size > 0 && (record == nullptr || recordSize != static_cast<int>(size))) return -1;
    const auto* p = static_cast<const unsigned char*>(record);
    qbsub::FlowEntry e{push, size > 0 ? Bytes(p, p + size) : Bytes(), RspPart::from(rspInfo)};
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    if (push == QBSUB_PUSH_DEPTH) {
      // the latest record of an instrument also answers later subscriptions
      const auto* d = reinterpret_cast<const CThostFtdcDepthMarketDataField*>(p);
      // The stored rows are changed under the same lock that covers the delivery below, so others
      // taking the lock see both or neither. userId plays no part in depth and quote pushes.
      auto& table = f.table(QBSUB_TABLE_DEPTH);
      bool kept = false;
      for (Bytes& b : table)
        if (std::strncmp(reinterpret_cast<const CThostFtdcDepthMarketDataField*>(b.data())->InstrumentID,
                         d->InstrumentID, sizeof d->InstrumentID) == 0) {
          b = e.record;
          kept = true;
        }
      // The first push of an instrument adds a row and later ones overwrite it, so pushes alone
      // leave one row per instrument.
      if (!kept) table.push_back(e.record);
      for (qbsub::MdApiImpl* m : f.mds) m->pushDepth(e.record);
      return 0;
    }
    if (push == QBSUB_PUSH_FOR_QUOTE) {
      for (qbsub::MdApiImpl* m : f.mds) m->pushForQuote(e.record);
      return 0;
    }
    if (qbsub::isPrivatePush(push)) {
      // An explicit userId overrides the account named inside the record, which is how a push can
      // be routed to another account.
      const std::string owner = userId != nullptr ? std::string(userId) : ownerOf(push, p);
      // The entry joins the owner's flow even when nobody is logged in under that account. Only
      // sessions logged in now get it at once through deliverPush.
      f.privateFlows[owner].push_back(e);
      for (qbsub::TraderApiImpl* t : f.traders)
        if (t->loggedIn() && t->userId() == owner) t->deliverPush(e);
      return 0;
    }
    // Kept whether or not userId narrows the delivery below to one account.
    if (push == QBSUB_PUSH_INSTRUMENT_STATUS) f.publicFlow.push_back(e);
    // Market data objects get an error only when it is addressed to everyone; with a userId it
    // goes to matching traders alone.
    if (push == QBSUB_PUSH_ERROR && userId == nullptr)
      for (qbsub::MdApiImpl* m : f.mds) m->pushError(e.rsp);
    for (qbsub::TraderApiImpl* t : f.traders)
      if (t->loggedIn() && matches(userId, t->userId())) t->deliverPush(e);
    return 0;
  });
}

QBSUB_API int qbsub_fill_resting(const char* userId, const char* orderSysId, int volume, double price) {
  return guarded([&] {
    if (userId == nullptr || orderSysId == nullptr) return -1;
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    // The first trader object with this user id decides the result. If its fillResting fails, the
    // call returns -1 without trying another object of the same account.
    for (qbsub::TraderApiImpl* t : f.traders)
      if (t->userId() == userId) return t->fillResting(orderSysId, volume, price) ? 0 : -1;
    return -1;
  });
}

namespace {

// Calls fn on each matching object of the chosen sides and returns how many there were: 1 trader
// and 2 market data objects give 3. No match gives 0, while a side without a valid bit gives -1.
// fn must accept both object types, hence the generic lambdas below. It runs with f.mutex held, so
// it must not take that lock again.
template <class Fn>
int eachObject(int side, const char* userId, Fn fn) {
  if ((side & QBSUB_SIDE_BOTH) == 0) return -1;
  Front& f = Front::instance();
  std::lock_guard<std::mutex> lock(f.mutex);
  int n = 0;
  if (side & QBSUB_SIDE_TRADER)
    for (qbsub::TraderApiImpl* t : f.traders)
      if (matches(userId, t->userId())) fn(*t), ++n;
  if (side & QBSUB_SIDE_MD)
    for (qbsub::MdApiImpl* m : f.mds)
      if (matches(userId, m->userId())) fn(*m), ++n;
  return n;
}

}  // namespace

QBSUB_API int qbsub_disconnect(int side, const char* userId, int reason) {
  return guarded([&] { return eachObject(side, userId, [reason](auto& o) { o.disconnectFront(reason); }); });
}

QBSUB_API int qbsub_reconnect(int side, const char* userId) {
  return guarded([&] { return eachObject(side, userId, [](auto& o) { o.connectFront(); }); });
}

QBSUB_API int qbsub_heartbeat_warning(int side, const char* userId, int lapseSeconds) {
  return guarded([&] { return eachObject(side, userId, [lapseSeconds](auto& o) { o.heartbeatWarning(lapseSeconds); }); });
}

QBSUB_API int qbsub_wait_idle(int timeoutMs) {
  // Takes no front lock, so callbacks that need it can go on and finish during the wait.
  return guarded([&] { return qbsub::Activity::instance().waitIdle(timeoutMs) ? 1 : 0; });
}

QBSUB_API int qbsub_wait_requests(int kind, const char* userId, int count, int timeoutMs) {
  return guarded([&] {
    Front& f = Front::instance();
    // Cut to 15 characters, so the lookup key is the same for any longer text with that beginning.
    const std::string account = userId != nullptr ? bounded(userId, 15) : std::string();
    auto reached = [&] {
      return (userId == nullptr ? f.received[kind] : f.receivedByAccount[{kind, account}]) >= count;
    };
    // wait_for releases f.mutex while it sleeps and holds it again whenever it runs reached.
    // Requests can therefore be recorded meanwhile, and the counters are read only under the lock.
    // A negative timeout becomes 0, which just tests the current state.
    std::unique_lock<std::mutex> lock(f.mutex);
    return f.requestArrived.wait_for(lock, std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs), reached)
               ? 1
               : 0;
  });
}

QBSUB_API int qbsub_request_count(void) {
  return guarded([] {
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    return static_cast<int>(f.requests.size());
  });
}

QBSUB_API int qbsub_get_request(int index, QbSubRequestRecord* out) {
  return guarded([&] {
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    if (out == nullptr || index < 0 || index >= static_cast<int>(f.requests.size())) return -1;
    *out = f.requests[static_cast<std::size_t>(index)];
    return 0;
  });
}

QBSUB_API int qbsub_find_request(int kind, int nth, QbSubRequestRecord* out) {
  return guarded([&] {
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    int seen = 0;
    for (std::size_t i = 0; i < f.requests.size(); ++i) {
      if (f.requests[i].kind != kind && kind != QBSUB_ANY) continue;
      // nth counts from 0 among the matching requests. With matches at 2, 5 and 7 and nth 1, index
      // 2 is skipped and 5 is returned. That index is the position in the whole list, as
      // qbsub_get_request expects.
      if (seen++ < nth) continue;
      if (out != nullptr) *out = f.requests[i];
      return static_cast<int>(i);
    }
    return -1;
  });
}

QBSUB_API int qbsub_clear_requests(void) {
  return guarded([] {
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    // Empties the list only. The received counters that qbsub_wait_requests compares are not
    // changed here, so its count still includes earlier requests.
    f.requests.clear();
    return 0;
  });
}

QBSUB_API int qbsub_live_objects(int side) {
  return guarded([&] {
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    // A side with neither bit set gives 0 here, not the -1 that eachObject returns.
    int n = 0;
    if (side & QBSUB_SIDE_TRADER) n += static_cast<int>(f.traders.size());
    if (side & QBSUB_SIDE_MD) n += static_cast<int>(f.mds.size());
    return n;
  });
}

QBSUB_API int qbsub_md_fronts(void) {
  return guarded([&] {
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    // Asks the last object in f.mds; -1 means there is none, which keeps it apart from an object
    // reporting 0 fronts.
    return f.mds.empty() ? -1 : f.mds.back()->frontCount();
  });
}

QBSUB_API int qbsub_set_ext_result(int kind, int result) {
  return guarded([&] {
    // The upper bound is exclusive: QBSUB_KIND_END itself is refused.
    if (kind < QBSUB_HUB_SLOT0 || kind >= QBSUB_KIND_END) return -1;
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    f.extResults[kind] = result;
    return 0;
  });
}

QBSUB_API int qbsub_set_hub_destroy_result(int result) {
  return guarded([&] {
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    f.hubDestroyResult = result;
    return 0;
  });
}

QBSUB_API int qbsub_set_hub_available(int available) {
  return guarded([&] {
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    f.hubAvailable = available != 0;
    return 0;
  });
}

QBSUB_API int qbsub_ext_push(int target, const char* userId, int slot, const void* record, int recordSize,
                             int value, const CThostFtdcRspInfoField* rspInfo, int requestId, int isLast) {
  return guarded([&] {
    if (recordSize < 0 || (recordSize > 0 && record == nullptr)) return -1;
    const auto* p = static_cast<const unsigned char*>(record);
    Bytes rec = recordSize > 0 ? Bytes(p, p + recordSize) : Bytes();
    Front& f = Front::instance();
    std::lock_guard<std::mutex> lock(f.mutex);
    // Target 0 is the hub, with slots 0 to 17, and needs a live hub object; userId is not used for
    // it.
    if (target == 0) {
      if (f.hub == nullptr || slot < 0 || slot > 17) return -1;
      f.hub->push(slot, rec, value, RspPart::from(rspInfo), requestId, isLast != 0);
      return 0;
    }
    // Target 1 is the session extension of one account, with slots 0 to 3. Here userId is
    // required, not a wildcard, and only the first match receives the push.
    if (target != 1 || slot < 0 || slot > 3 || userId == nullptr) return -1;
    for (qbsub::SessionExtImpl* s : f.sessionExts)
      if (s->userId() == userId) {
        s->push(slot, rec, value, RspPart::from(rspInfo), requestId, isLast != 0);
        return 0;
      }
    return -1;
  });
}

QBSUB_API int qbsub_blank_depth(void* depth, const char* instrumentId) {
  return guarded([&] {
    if (depth == nullptr) return -1;
    // Works on the caller's memory alone, so no front lock is taken. The buffer must be a whole
    // depth record, since there is no size argument to check.
    auto* d = static_cast<CThostFtdcDepthMarketDataField*>(depth);
    *d = CThostFtdcDepthMarketDataField{};
    platform::copyText(d->InstrumentID, instrumentId);
    platform::copyText(d->ExchangeInstID, instrumentId);
    // DBL_MAX is the CTP convention for a price that is not set. This must follow the zeroing
    // above, which would otherwise wipe it; numeric fields missing from this list, such as
    // volumes, stay 0.
    for (double* v : {&d->LastPrice, &d->PreSettlementPrice, &d->PreClosePrice, &d->OpenPrice, &d->HighestPrice,
                      &d->LowestPrice, &d->ClosePrice, &d->SettlementPrice, &d->UpperLimitPrice, &d->LowerLimitPrice,
                      &d->PreDelta, &d->CurrDelta, &d->BidPrice1, &d->AskPrice1, &d->BidPrice2, &d->AskPrice2,
                      &d->BidPrice3, &d->AskPrice3, &d->BidPrice4, &d->AskPrice4, &d->BidPrice5, &d->AskPrice5,
                      &d->AveragePrice})
      *v = DBL_MAX;
    return 0;
  });
}
