#include "dealbridge_section.h"

#include <cstdio>
#include <memory>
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
// The market-data session, order entry and the order, trade and position
// books behind the later stages are still being built; raise this as they
// land.
constexpr Stage kDefaultLastStage = Stage::Chain;

constexpr int kLoginWaitMs = 10000;
constexpr int kChainWaitMs = 30000;
constexpr int kMarketDataLoginWaitMs = 10000;  // the session holds its login answer for 4 s
constexpr int kSubscribeWaitMs = 5000;
constexpr int kFillWaitMs = 10000;
constexpr int kBooksWaitMs = 5000;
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
  std::string orderRef;  // "%012d" of the example's order
  std::string orderLine, tradeLine, positionLine, fundLine;  // the latest, from the trade on
  bool filled = false;
  bool traded = false;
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
      const bool ours = !s.orderRef.empty() && orderRef == s.orderRef;
      if (code == 1126 && ours) {
        s.orderLine = line;
        s.filled = orderStatus == '0';
      }
      if (code == 1132 && ours) {
        s.tradeLine = line;
        s.traded = true;
      }
      if (s.traded && code == 1131) s.positionLine = line;
      if (s.traded && code == 1136) s.fundLine = line;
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

}  // namespace

int runDealbridgeSection(const HostOptions& o) {
  Stage last;
  if (!parseStage(o.until, last)) return failWith(kExitUsage, "dealbridge: unknown stage " + o.until);
  std::string error;
  std::unique_ptr<HostLibrary> lib = HostLibrary::load(HostLibrary::fileName(o.libraryDir, "dealbridge"), error);
  if (!lib) return failWith(kExitNoLibrary, "dealbridge: " + error);
  DealbridgeExports db{};
  if (!db.bind(*lib)) return failWith(kExitNoLibrary, "dealbridge: no export " + lib->missingExport() + " in " + lib->path());

  DealState state;
  state.exports = &db;
  g_deal = &state;
  GatewayScope gateway(db, state);
  const std::string folder = trailingSeparator(o.libraryDir.empty() ? platform::executableDirectory() : o.libraryDir);
  db.SetExPath(folder.c_str());
  db.setMsgCallBack(onDealMessage);
  std::printf("dealbridge: trader library folder %s, daily log in Log/ of %s\n", folder.c_str(), o.outDir.c_str());

  // Login: the front connects, then answers the login.
  const char* user = o.user.c_str();
  const int login = db.ReqUserLogin(kLibraryTypeThost, o.front.c_str(), user, o.password.c_str(), o.broker.c_str(),
                                    kProductInfo, "", "", 0);
  if (login != 1) return failWith(kExitFailed, "dealbridge: login of " + o.user + " refused (ReqUserLogin gave " + std::to_string(login) + ")");
  gateway.loggedIn(o.user);
  if (!state.events.printUntil([&] { return state.loginAnswered; }, kLoginWaitMs))
    return failWith(kExitFailed, "dealbridge: no login answer for " + o.user + " within " + std::to_string(kLoginWaitMs / 1000) + " s");
  if (!state.loginError.empty()) return failWith(kExitFailed, "dealbridge: login of " + o.user + " failed: " + state.loginError);
  std::printf("dealbridge: %s logged in\n", user);

  if (last >= Stage::Chain) {
    // The host's instrument query starts the chain; the end of the
    // position details ends it.
    const int r = db.ReqQryInstrument(user);
    if (r != 0) return failWith(kExitFailed, "dealbridge: instrument query refused (" + std::to_string(r) + ")");
    if (!state.events.printUntil([&] { return state.chainDone; }, kChainWaitMs))
      return failWith(kExitFailed, "dealbridge: the query chain did not end within " + std::to_string(kChainWaitMs / 1000) + " s");
    std::printf("dealbridge: query chain of %s done\n", user);
  }

  if (last >= Stage::Subscribe) {
    db.ReqUserLoginMD(kLibraryTypeThost, o.front.c_str(), user, o.password.c_str(), o.broker.c_str(), kProductInfo, "");
    if (!state.events.printUntil([&] { return state.mdLogin >= 0; }, kMarketDataLoginWaitMs) || state.mdLogin != 1)
      return failWith(kExitFailed, "dealbridge: market-data login failed or unanswered");
    std::vector<char> ids(o.instrument.begin(), o.instrument.end());
    ids.push_back('\0');
    const int r = db.SubscribeMarketData(ids.data(), 1);
    if (r != 0) return failWith(kExitFailed, "dealbridge: subscription of " + o.instrument + " refused (" + std::to_string(r) + ")");
    if (!state.events.printUntil([&] { return state.subscribed >= 0; }, kSubscribeWaitMs) || state.subscribed != 1)
      return failWith(kExitFailed, "dealbridge: subscription of " + o.instrument + " failed or unanswered");
    std::printf("dealbridge: %s subscribed\n", o.instrument.c_str());
  }

  if (last >= Stage::Order) {
    // Buy one lot to open at the given limit price (PriceMode '0').
    const int ref = db.ReqNormalOrderInsert(user, o.instrument.c_str(), '0', "0", 1, o.price, "1", '0', 0);
    if (ref <= 0 || ref == 104)
      return failWith(kExitFailed, "dealbridge: order refused (ReqNormalOrderInsert gave " + std::to_string(ref) + ")");
    char refText[16];
    std::snprintf(refText, sizeof refText, "%012d", ref);
    state.events.record("", [&] { state.orderRef = refText; });
    std::printf("dealbridge: order %s sent: buy 1 %s to open at %.2f\n", refText, o.instrument.c_str(), o.price);
    if (!state.events.printUntil([&] { return state.filled && state.traded; }, kFillWaitMs))
      return failWith(kExitFailed, std::string("dealbridge: order ") + refText + " not filled within " + std::to_string(kFillWaitMs / 1000) + " s");
  }

  if (last >= Stage::Fill) {
    if (!state.events.printUntil([&] { return !state.positionLine.empty() && !state.fundLine.empty(); }, kBooksWaitMs))
      return failWith(kExitFailed, "dealbridge: no position and funds after the fill within " + std::to_string(kBooksWaitMs / 1000) + " s");
    std::string lines[4];
    state.events.record("", [&] {
      lines[0] = state.orderLine;
      lines[1] = state.tradeLine;
      lines[2] = state.positionLine;
      lines[3] = state.fundLine;
    });
    const char* const labels[] = {"order", "trade", "position", "funds"};
    for (int i = 0; i < 4; ++i) std::printf("dealbridge: %s after the fill: %s\n", labels[i], lines[i].c_str());
  }

  int removed = 0, closed = -1;
  gateway.close(&removed, &closed);
  if (removed != 1) return failWith(kExitFailed, "dealbridge: destroyDealbridge(" + o.user + ") gave " + std::to_string(removed));
  std::printf("dealbridge: account %s removed, gateway closed (%d)\n", user, closed);
  return kExitOk;
}
