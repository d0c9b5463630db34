#pragma once
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ctp/rsp_info.h"
#include "ctp_substitute/control.h"

namespace qbsub {

class TraderApiImpl;
class MdApiImpl;
class HubImpl;
class SessionExtImpl;

using Bytes = std::vector<unsigned char>;

// An optional error part of an answer or push.
struct RspPart {
  bool given = false;
  CThostFtdcRspInfoField info{};
  const CThostFtdcRspInfoField* get() const { return given ? &info : nullptr; }
  static RspPart success();
  static RspPart error(int id, const char* msg);
  static RspPart from(const CThostFtdcRspInfoField* rsp);
};

// One push of a flow, kept for replay after a login.
struct FlowEntry {
  int push;
  Bytes record;
  RspPart rsp;
};

struct ScriptedAnswer {
  std::vector<Bytes> records;
  RspPart rsp;
  bool nullLast = false;
};

struct OrderMode {
  int mode = QBSUB_ORDER_FILL;
  int volume = 0;
  int errorId = 0;
  std::string errorMsg;
};

// The simulated front of one library file: the account it answers from,
// the test's scripts and refusals, the recorded requests, the flows and
// every live interface object. One mutex guards it all; it is never held
// while a callback runs (callbacks are queued on the objects' threads).
class Front {
 public:
  static Front& instance();  // never destroyed: threads may outlive statics

  std::mutex mutex;

  // account
  std::map<int, std::vector<Bytes>> tables;
  std::string brokerId;
  std::string tradingDay;
  std::string maxOrderRef;
  std::string date;
  std::string time;
  int frontId = 1;
  int nextSessionId = 1;
  OrderMode defaultMode;
  std::deque<OrderMode> onceModes;
  int counter = 0;  // order system ids, trade ids, serials: one rising number

  // test control
  std::map<int, std::deque<ScriptedAnswer>> scripts;
  struct Refusal {
    int count = 0;
    int code = -1;
  };
  std::map<int, Refusal> refusals;
  std::vector<QbSubRequestRecord> requests;
  // Requests received per kind (in all under QBSUB_ANY), also per account,
  // since the last reset; clearing the recorded list leaves them.
  std::map<int, long> received;
  std::map<std::pair<int, std::string>, long> receivedByAccount;
  std::condition_variable requestArrived;
  std::map<int, int> extResults;
  int hubDestroyResult = 1;
  bool hubAvailable = true;

  // flows: private per account (InvestorID), public for everyone
  std::map<std::string, std::vector<FlowEntry>> privateFlows;
  std::vector<FlowEntry> publicFlow;

  // live objects
  std::vector<TraderApiImpl*> traders;
  std::vector<MdApiImpl*> mds;
  HubImpl* hub = nullptr;
  std::vector<SessionExtImpl*> sessionExts;  // never freed: the gateway keeps them to the end

  // Back to the default account (default_account.cpp) and empty controls.
  void reset();
  // The refusal code for the next request of kind (consumed), 0 to admit.
  int refusal(int kind);
  bool takeScript(int kind, ScriptedAnswer& out);
  void record(int kind, int requestId, int result, const std::string& userId, const void* data, std::size_t size);
  OrderMode nextOrderMode();
  int nextNumber() { return ++counter; }

  std::vector<Bytes>& table(int kind) { return tables[kind]; }
  // First instrument record with this InstrumentID, or null.
  const unsigned char* findInstrument(const char* instrumentId) const;

 private:
  Front();
};

void loadDefaultAccount(Front& front);
void deleteSessionExt(SessionExtImpl* ext);  // extension_impl.cpp

template <class R>
Bytes toBytes(const R& record) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(&record);
  return Bytes(p, p + sizeof(R));
}

template <class R>
R fromBytes(const Bytes& bytes) {
  R r{};
  std::memcpy(&r, bytes.data(), bytes.size() < sizeof(R) ? bytes.size() : sizeof(R));
  return r;
}

}  // namespace qbsub
