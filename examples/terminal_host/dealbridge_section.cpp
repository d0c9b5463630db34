#include "dealbridge_section.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "books/message_data.h"
#include "books/order_record.h"
#include "books/trade_record.h"
#include "deal_messages.h"
#include "gateway/dealbridge_api.h"
#include "host_events.h"
#include "host_exit.h"
#include "host_library.h"
#include "platform/dynamic_library.h"
#include "platform/fixed_text.h"

namespace {

// The stages in order; --until names the last one to run.
enum class Stage { Login, Chain, Subscribe, Order, Fill };
const char* const kStageNames[] = {"login", "chain", "subscribe", "order", "fill"};
// The worker threads and the order and trade books that report a fill are
// still being built; raise this to the fill when they land.
constexpr Stage kDefaultLastStage = Stage::Order;

constexpr int kLoginWaitMs = 10000;
constexpr int kChainWaitMs = 30000;
constexpr int kMarketDataLoginWaitMs = 10000;  // the session holds its login answer for 4 s
constexpr int kSubscribeWaitMs = 5000;
constexpr int kFillWaitMs = 10000;
constexpr int kBooksWaitMs = 5000;
constexpr int kQuietMs = 300;  // no message for this long: the books are done
constexpr int kLibraryTypeThost = 1;
const char kProductInfo[] = "qbexample";

struct DealbridgeExports {
  decltype(&::SetExPath) SetExPath;
  decltype(&::setMsgCallBack) setMsgCallBack;
  decltype(&::FreeMessageData) FreeMessageData;
  decltype(&::ReqUserLogin) ReqUserLogin;
  decltype(&::ReqQryInstrument) ReqQryInstrument;
  decltype(&::ReqUserLoginMD) ReqUserLoginMD;
  decltype(&::SubscribeMarketData) SubscribeMarketData;
  decltype(&::ReqNormalOrderInsert) ReqNormalOrderInsert;
  decltype(&::destroyDealbridge) destroyDealbridge;
  decltype(&::destroyAndQuit) destroyAndQuit;

  bool bind(HostLibrary& lib) {
    HOST_FIND(lib, *this, SetExPath);
    HOST_FIND(lib, *this, setMsgCallBack);
    HOST_FIND(lib, *this, FreeMessageData);
    HOST_FIND(lib, *this, ReqUserLogin);
    HOST_FIND(lib, *this, ReqQryInstrument);
    HOST_FIND(lib, *this, ReqUserLoginMD);
    HOST_FIND(lib, *this, SubscribeMarketData);
    HOST_FIND(lib, *this, ReqNormalOrderInsert);
    HOST_FIND(lib, *this, destroyDealbridge);
    HOST_FIND(lib, *this, destroyAndQuit);
    return lib.missingExport().empty();
  }
};

// What the messages told; changed under the events' lock.
struct DealState {
  HostEvents events;
  const DealbridgeExports* exports = nullptr;
  bool loginAnswered = false;
  std::string loginError;  // empty: the login succeeded
  bool chainDone = false;
  int mdLogin = -1;     // 1025: -1 none yet, 0 failed, 1 succeeded
  int subscribed = -1;  // 1245, likewise
  std::string orderRef;  // "%012d" of the example's order, once sent
  // By OrderRef, as the reports may come before ReqNormalOrderInsert returns.
  std::map<std::string, std::string> orderLines, tradeLines;
  std::set<std::string> filledRefs;
  std::string positionLine, fundLine;  // the latest since the first order report
  int messages = 0;
};
DealState* g_deal = nullptr;

template <std::size_t N>
std::string text(const char (&field)[N]) {
  return std::string(field, platform::fieldLength(field));
}

// The host callback: runs on the gateway's threads, reads the payload
// while it is valid, frees the MessageData and leaves the printing to the
// main thread.
void onDealMessage(int code, std::intptr_t a, std::intptr_t b) {
  try {
    if (isMarketDataMessage(code)) {
      g_deal->events.record("dealbridge: " + describeMarketDataMessage(code, a, b), [&] {
        if (code == 1025 && a == 1) g_deal->mdLogin = b == 1 ? 1 : 0;
        if (code == 1245 && a == 0) g_deal->subscribed = b == 1 ? 1 : 0;
      });
      return;
    }
    MessageData* message = reinterpret_cast<MessageData*>(a);
    if (message == nullptr) return;
    const std::string line = describeSessionMessage(code, *message);
    const bool hasError = message->rspInfo.ErrorID != 0;
    std::string orderRef;
    char orderStatus = 0;
    if (code == 1126 && message->data != nullptr) {
      orderRef = text(static_cast<const OrderRecord*>(message->data)->order.OrderRef);
      orderStatus = static_cast<const OrderRecord*>(message->data)->order.OrderStatus;
    } else if (code == 1132 && message->data != nullptr) {
      orderRef = text(static_cast<const TradeRecord*>(message->data)->trade.OrderRef);
    }
    const bool chainEnd = code == 1130 && message->data == nullptr && message->isLast;
    g_deal->exports->FreeMessageData(message);

    g_deal->events.record("dealbridge: " + line, [&] {
      DealState& s = *g_deal;
      if (code == 1158 && !s.loginAnswered) {
        s.loginAnswered = true;
        if (hasError) s.loginError = line;
      }
      if (chainEnd) s.chainDone = true;
      if (code == 1126 && !orderRef.empty()) {
        s.orderLines[orderRef] = line;
        if (orderStatus == '0') s.filledRefs.insert(orderRef);
      }
      if (code == 1132 && !orderRef.empty()) s.tradeLines[orderRef] = line;
      if (!s.orderLines.empty() && code == 1131) s.positionLine = line;
      if (!s.orderLines.empty() && code == 1136) s.fundLine = line;
      ++s.messages;
    });
  } catch (...) {
    // Nothing may cross back into the library.
  }
}

// Removes the account and closes the gateway however the section ends.
class GatewayScope {
 public:
  GatewayScope(const DealbridgeExports& db, DealState& state) : db_(db), state_(state) {}
  ~GatewayScope() { close(); }
  GatewayScope(const GatewayScope&) = delete;
  GatewayScope& operator=(const GatewayScope&) = delete;

  void loggedIn(const std::string& user) { user_ = user; }
  // Returns the two results (1 removed, 0 closed) for the report.
  void close(int* removed = nullptr, int* closed = nullptr) {
    if (done_) return;
    done_ = true;
    const int r = user_.empty() ? 0 : db_.destroyDealbridge(user_.c_str());
    const int q = db_.destroyAndQuit();
    state_.events.printQueued();
    g_deal = nullptr;
    if (removed != nullptr) *removed = r;
    if (closed != nullptr) *closed = q;
  }

 private:
  const DealbridgeExports& db_;
  DealState& state_;
  std::string user_;
  bool done_ = false;
};

bool parseStage(const std::string& name, Stage& stage) {
  if (name.empty()) {
    stage = kDefaultLastStage;
    return true;
  }
  for (int i = 0; i <= static_cast<int>(Stage::Fill); ++i)
    if (name == kStageNames[i]) {
      stage = static_cast<Stage>(i);
      return true;
    }
  return false;
}

std::string trailingSeparator(std::string dir) {
  if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
  return dir;
}

std::string within(int ms) { return " within " + std::to_string(ms / 1000) + " s"; }

// The stages, each kExitOk or the failure it reported.
class DealStages {
 public:
  DealStages(const HostOptions& o, const DealbridgeExports& db, DealState& state, GatewayScope& gateway)
      : o_(o), db_(db), state_(state), gateway_(gateway), user_(o.user.c_str()) {}

  // The front connects, then answers the login.
  int login() {
    const int r = db_.ReqUserLogin(kLibraryTypeThost, o_.front.c_str(), user_, o_.password.c_str(),
                                   o_.broker.c_str(), kProductInfo, "", "", 0);
    if (r != 1) return fail("login of " + o_.user + " refused (ReqUserLogin gave " + std::to_string(r) + ")");
    gateway_.loggedIn(o_.user);
    std::string error;  // read under the lock, as the callbacks write it
    if (!wait([&] { return state_.loginAnswered && (error = state_.loginError, true); }, kLoginWaitMs))
      return fail("no login answer for " + o_.user + within(kLoginWaitMs));
    if (!error.empty()) return fail("login of " + o_.user + " failed: " + error);
    std::printf("dealbridge: %s logged in\n", user_);
    return kExitOk;
  }

  // The host's instrument query starts the chain; the end of the position
  // details ends it.
  int chain() {
    const int r = db_.ReqQryInstrument(user_);
    if (r != 0) return fail("instrument query refused (" + std::to_string(r) + ")");
    if (!wait([&] { return state_.chainDone; }, kChainWaitMs))
      return fail("the query chain did not end" + within(kChainWaitMs));
    std::printf("dealbridge: query chain of %s done\n", user_);
    return kExitOk;
  }

  int subscribe() {
    db_.ReqUserLoginMD(kLibraryTypeThost, o_.front.c_str(), user_, o_.password.c_str(), o_.broker.c_str(),
                       kProductInfo, "");
    int answer = -1;
    if (!wait([&] { return (answer = state_.mdLogin) >= 0; }, kMarketDataLoginWaitMs) || answer != 1)
      return fail("market-data login failed or unanswered");
    std::vector<char> ids(o_.instrument.begin(), o_.instrument.end());
    ids.push_back('\0');
    const int r = db_.SubscribeMarketData(ids.data(), 1);
    if (r != 0) return fail("subscription of " + o_.instrument + " refused (" + std::to_string(r) + ")");
    if (!wait([&] { return (answer = state_.subscribed) >= 0; }, kSubscribeWaitMs) || answer != 1)
      return fail("subscription of " + o_.instrument + " failed or unanswered");
    std::printf("dealbridge: %s subscribed\n", o_.instrument.c_str());
    return kExitOk;
  }

  // Buys one lot to open at the given limit price (PriceMode '0'); the
  // substitute front fills it whole.
  int order() {
    const int ref = db_.ReqNormalOrderInsert(user_, o_.instrument.c_str(), '0', "0", 1, o_.price, "1", '0', 0);
    if (ref <= 0 || ref == 104) return fail("order refused (ReqNormalOrderInsert gave " + std::to_string(ref) + ")");
    char refText[16];
    std::snprintf(refText, sizeof refText, "%012d", ref);
    state_.events.withState([&] { state_.orderRef = refText; });
    std::printf("dealbridge: order %s sent: buy 1 %s to open at %.2f\n", refText, o_.instrument.c_str(), o_.price);
    return kExitOk;
  }

  // The books report the order filled and its trade, then the position and
  // the funds that follow from it.
  int fill() {
    const std::string& ref = state_.orderRef;
    if (!wait([&] { return state_.filledRefs.count(ref) != 0 && state_.tradeLines.count(ref) != 0; }, kFillWaitMs))
      return fail("order " + ref + " not reported filled" + within(kFillWaitMs));
    // The books post the position and funds of the fill in a burst; its
    // last ones are the state after the fill.
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(kBooksWaitMs)) {
      int seen = 0;
      state_.events.withState([&] { seen = state_.messages; });
      if (!wait([&] { return state_.messages != seen; }, kQuietMs)) break;
    }
    bool booked = false;
    state_.events.withState([&] { booked = !state_.positionLine.empty() && !state_.fundLine.empty(); });
    if (!booked) return fail("no position and funds after the fill" + within(kBooksWaitMs));
    std::string lines[4];
    state_.events.withState([&] {
      lines[0] = state_.orderLines[ref];
      lines[1] = state_.tradeLines[ref];
      lines[2] = state_.positionLine;
      lines[3] = state_.fundLine;
    });
    const char* const labels[] = {"order", "trade", "position", "funds"};
    for (int i = 0; i < 4; ++i) std::printf("dealbridge: %s after the fill: %s\n", labels[i], lines[i].c_str());
    return kExitOk;
  }

  int closeGateway() {
    int removed = 0, closed = -1;
    gateway_.close(&removed, &closed);
    if (removed != 1) return fail("destroyDealbridge(" + o_.user + ") gave " + std::to_string(removed));
    std::printf("dealbridge: account %s removed, gateway closed (%d)\n", user_, closed);
    return kExitOk;
  }

 private:
  bool wait(const std::function<bool()>& done, int limitMs) { return state_.events.printUntil(done, limitMs); }
  static int fail(const std::string& line) { return failWith(kExitFailed, "dealbridge: " + line); }

  const HostOptions& o_;
  const DealbridgeExports& db_;
  DealState& state_;
  GatewayScope& gateway_;
  const char* user_;
};

}  // namespace

int runDealbridgeSection(const HostOptions& o) {
  Stage last;
  if (!parseStage(o.until, last)) return failWith(kExitUsage, "dealbridge: unknown stage " + o.until);
  std::string error;
  DealbridgeExports db{};
  std::unique_ptr<HostLibrary> lib = loadWithExports(o.libraryDir, "dealbridge", db, error);
  if (!lib) return failWith(kExitNoLibrary, "dealbridge: " + error);

  DealState state;
  state.exports = &db;
  g_deal = &state;
  GatewayScope gateway(db, state);
  const std::string folder = trailingSeparator(o.libraryDir.empty() ? platform::executableDirectory() : o.libraryDir);
  db.SetExPath(folder.c_str());
  db.setMsgCallBack(onDealMessage);
  std::printf("dealbridge: trader library folder %s, daily log in Log/ of %s\n", folder.c_str(), o.outDir.c_str());

  DealStages stages(o, db, state, gateway);
  int (DealStages::*const run[])() = {&DealStages::login, &DealStages::chain, &DealStages::subscribe,
                                      &DealStages::order, &DealStages::fill};
  for (int i = 0; i <= static_cast<int>(last); ++i)
    if (const int code = (stages.*run[i])(); code != kExitOk) return code;
  return stages.closeGateway();
}
