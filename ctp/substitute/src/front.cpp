/*
 * Holds the shared state behind the interface objects: answer tables, scripted answers, refusals
 * and the log of received requests. A request typically consumes a refusal or script here and is
 * logged by record(), which wakes threads waiting for it. Apart from instance() and the
 * constructor, the methods expect the caller to hold the front mutex; none of them locks it.
 */
#include "front.h"

#include <cstring>

#include "ctp/instrument_fields.h"
#include "kinds.h"
#include "platform/fixed_text.h"
#include "platform/time.h"

namespace qbsub {

RspPart RspPart::success() {
  RspPart p;
  p.given = true;
  return p;
}

RspPart RspPart::error(int id, const char* msg) {
  RspPart p;
  p.given = true;
  p.info.ErrorID = id;
  platform::copyText(p.info.ErrorMsg, msg);
  return p;
}

RspPart RspPart::from(const CThostFtdcRspInfoField* rsp) {
  RspPart p;
  if (rsp != nullptr) {
    p.given = true;
    p.info = *rsp;
    // The text may come from outside without a terminator; the forced zero bounds later reads.
    p.info.ErrorMsg[sizeof p.info.ErrorMsg - 1] = '\0';
  }
  return p;
}

Front::Front() { reset(); }

namespace {
Front* theFront = nullptr;

// When the library is unloaded with no interface object left, nothing can
// reach the front any more: free it (objects still alive keep it).
struct UnloadRelease {
  ~UnloadRelease() {
    // Live objects still use the front, so any trader, market data object or hub keeps it
    // allocated.
    if (theFront == nullptr || !theFront->traders.empty() || !theFront->mds.empty() || theFront->hub != nullptr)
      return;
    for (SessionExtImpl* s : theFront->sessionExts) deleteSessionExt(s);
    delete theFront;
    theFront = nullptr;
  }
} unloadRelease;
}  // namespace

Front& Front::instance() {
  static Front* front = theFront = new Front;
  return *front;
}

// Live objects stay registered. The default account is loaded last, since it appends to the tables
// cleared here.
void Front::reset() {
  tables.clear();
  scripts.clear();
  refusals.clear();
  requests.clear();
  received.clear();
  receivedByAccount.clear();
  extResults.clear();
  privateFlows.clear();
  publicFlow.clear();
  onceModes.clear();
  defaultMode = OrderMode();
  hubDestroyResult = 1;
  hubAvailable = true;
  counter = 0;
  loadDefaultAccount(*this);
}

int Front::refusal(int kind) {
  // The kind's own refusals are used up before the general ones: two for the kind and one under
  // QBSUB_ANY refuse three requests.
  for (int k : {kind, static_cast<int>(QBSUB_ANY)}) {
    auto it = refusals.find(k);
    if (it == refusals.end() || it->second.count <= 0) continue;
    --it->second.count;
    return it->second.code;
  }
  return 0;
}

bool Front::takeScript(int kind, ScriptedAnswer& out) {
  auto it = scripts.find(kind);
  if (it == scripts.end() || it->second.empty()) return false;
  out = std::move(it->second.front());
  it->second.pop_front();
  return true;
}

void Front::record(int kind, int requestId, int result, const std::string& userId, const void* data,
                   std::size_t size) {
  QbSubRequestRecord r{};
  r.kind = kind;
  const KindInfo* info = kindInfo(kind);
  platform::copyText(r.name, info != nullptr ? info->name : "");
  r.requestId = requestId;
  r.result = result;
  r.timeMs = platform::wallMs();
  platform::copyText(r.userId, userId.c_str());
  if (data != nullptr) {
    // Longer data is cut to the record buffer, and size reports the bytes kept.
    r.size = static_cast<int>(size < sizeof r.record ? size : sizeof r.record);
    std::memcpy(r.record, data, static_cast<std::size_t>(r.size));
  }
  requests.push_back(r);
  for (int k : {kind, static_cast<int>(QBSUB_ANY)}) {
    ++received[k];
    ++receivedByAccount[{k, userId}];
  }
  requestArrived.notify_all();
}

OrderMode Front::nextOrderMode() {
  if (onceModes.empty()) return defaultMode;
  OrderMode m = onceModes.front();
  onceModes.pop_front();
  return m;
}

// The pointer leads into the table and is valid only until that table changes.
const unsigned char* Front::findInstrument(const char* instrumentId) const {
  auto it = tables.find(QBSUB_REQ_QRY_INSTRUMENT);
  if (it == tables.end() || instrumentId == nullptr) return nullptr;
  for (const Bytes& b : it->second) {
    const auto* inst = reinterpret_cast<const CThostFtdcInstrumentField*>(b.data());
    if (std::strncmp(inst->InstrumentID, instrumentId, sizeof inst->InstrumentID) == 0) return b.data();
  }
  return nullptr;
}

}  // namespace qbsub
