// Time from a push injected at the substitute trading front to its message
// at the host, with 1 and with 100 accounts logged in and served by the
// book thread (a pass every 10 ms is the floor). Order pushes are reported
// as message 1126 once the book posts order events; order-action error
// pushes (1142) take the same road: the front's callback thread, the
// account's event queue, the book thread's pass and the host callback.
// Beside them, the cheapest alternative: the same push to a bare interface
// object of the same front, received in its callback.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "books/message_data.h"
#include "books/order_record.h"
#include "ctp/login_fields.h"
#include "ctp/order_fields.h"
#include "ctp/trader_api.h"
#include "ctp_substitute/control_client.h"
#include "gateway/dealbridge_api.h"
#include "gateway/library_names.h"
#include "gateway/manager.h"
#include "gateway/trader_spi.h"
#include "platform/dynamic_library.h"
#include "platform/fixed_text.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSamples = 300;

// The message the bench waits for: its code, account and tag.
struct Awaited {
  std::mutex mutex;
  std::condition_variable arrived;
  int code = 0;
  std::string userId;
  int tag = -1;
  bool seen = false;
  Clock::time_point at;
};
Awaited awaited;

int tagOf(int code, const void* data) {
  if (data == nullptr) return -1;
  if (code == 1126) return std::atoi(static_cast<const OrderRecord*>(data)->order.OrderRef);
  if (code == 1142) return static_cast<const CThostFtdcOrderActionField*>(data)->OrderActionRef;
  return -1;
}

void onMessage(int code, std::intptr_t a, std::intptr_t b) {
  const auto now = Clock::now();
  const bool mdForm = code == 1025 || (code >= 1245 && code <= 1248);
  if (mdForm) return;
  MessageData* m = reinterpret_cast<MessageData*>(a);
  const int tag = tagOf(code, m->data);
  const char* user = reinterpret_cast<const char*>(b);
  FreeMessageData(m);
  std::lock_guard<std::mutex> lock(awaited.mutex);
  if (code != awaited.code || tag != awaited.tag || user == nullptr || awaited.userId != user) return;
  awaited.seen = true;
  awaited.at = now;
  awaited.arrived.notify_all();
}

// One gateway with `accounts` logged-in accounts whose chains have ended.
struct Gateway {
  const platform::DynamicLibrary* library = nullptr;
  qbsub::Control control;
  std::vector<std::string> users;
  bool ok = false;

  explicit Gateway(int accounts) {
    const std::string dir = platform::executableDirectory();
    const auto scratch = std::filesystem::temp_directory_path() / "qb_push_latency_bench";
    std::filesystem::create_directories(scratch / "Log");
    std::filesystem::current_path(scratch);
    library = platform::DynamicLibrary::open(dir + traderLibraryName(1)).release();
    if (library == nullptr || !control.bind(*library)) return;
    control.qbsub_reset();
    SetExPath(dir.c_str());
    setMsgCallBack(&onMessage);
    for (int i = 0; i < accounts; ++i) {
      char user[16];
      std::snprintf(user, sizeof user, "L%03d", i + 1);
      users.push_back(user);
      if (ReqUserLogin(1, "tcp://127.0.0.1:41209", user, "pw", "9999", "", "", "", 0) != 1) return;
    }
    control.qbsub_wait_idle(30000);
    for (const std::string& u : users) ReqQryInstrument(u.c_str());
    control.qbsub_wait_idle(60000);
    std::shared_ptr<Manager> m = Manager::current();
    ok = m && m->workersRunning.load();
  }
  ~Gateway() { destroyAndQuit(); }

  // Pushes one record to an account; the latency to its message, or a
  // negative value when it did not come within a second.
  double pushOnce(int code, const std::string& user, int tag) {
    {
      std::lock_guard<std::mutex> lock(awaited.mutex);
      awaited.code = code;
      awaited.userId = user;
      awaited.tag = tag;
      awaited.seen = false;
    }
    const auto start = Clock::now();
    if (code == 1126) {
      CThostFtdcOrderField o{};
      platform::copyText(o.BrokerID, "9999");
      platform::copyText(o.InvestorID, user.c_str());
      platform::copyText(o.InstrumentID, "rb2405");
      platform::copyText(o.ExchangeID, "SHFE");
      char ref[16];
      std::snprintf(ref, sizeof ref, "%012d", tag);
      platform::copyText(o.OrderRef, ref);
      o.FrontID = 9;
      o.SessionID = 9;
      o.OrderStatus = '3';
      o.VolumeTotalOriginal = 1;
      o.VolumeTotal = 1;
      control.qbsub_push(user.c_str(), QBSUB_PUSH_ORDER, &o, sizeof o, nullptr);
    } else {
      CThostFtdcOrderActionField a{};
      platform::copyText(a.InvestorID, user.c_str());
      platform::copyText(a.InstrumentID, "rb2405");
      a.OrderActionRef = tag;
      CThostFtdcRspInfoField error{};
      error.ErrorID = 26;
      control.qbsub_push(user.c_str(), QBSUB_PUSH_ERR_ORDER_ACTION, &a, sizeof a, &error);
    }
    std::unique_lock<std::mutex> lock(awaited.mutex);
    if (!awaited.arrived.wait_for(lock, std::chrono::seconds(1), [] { return awaited.seen; })) return -1;
    return std::chrono::duration<double>(awaited.at - start).count();
  }
};

void report(benchmark::State& state, std::vector<double>& ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["max_ms"] = ms.back();
}

void pushToMessage(benchmark::State& state, int code) {
  const int accounts = static_cast<int>(state.range(0));
  Gateway gateway(accounts);
  if (!gateway.ok) {
    state.SkipWithError("the accounts did not get their workers");
    return;
  }
  std::vector<double> ms;
  int tag = 1000;
  std::minstd_rand random(7);
  for (auto _ : state) {
    // Pushes come at any moment of the book thread's pass, not just after one.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 12000));
    const std::string& user = gateway.users[static_cast<std::size_t>(tag) % gateway.users.size()];
    const double seconds = gateway.pushOnce(code, user, ++tag);
    if (seconds < 0) {
      state.SkipWithError(code == 1126 ? "no 1126 for an order push: the book does not post order events yet"
                                       : "the pushed message did not arrive");
      break;
    }
    state.SetIterationTime(seconds);
    ms.push_back(seconds * 1000);
    // Keep the front's flows short: it replays them and walks them.
    if (tag % 50 == 0) {
      state.PauseTiming();
      gateway.control.qbsub_wait_idle(10000);
      state.ResumeTiming();
    }
  }
  report(state, ms);
}

void BM_OrderPushTo1126(benchmark::State& state) { pushToMessage(state, 1126); }
void BM_ActionErrorPushTo1142(benchmark::State& state) { pushToMessage(state, 1142); }
BENCHMARK(BM_OrderPushTo1126)->Arg(1)->Arg(100)->UseManualTime()->Iterations(kSamples)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActionErrorPushTo1142)->Arg(1)->Arg(100)->UseManualTime()->Iterations(kSamples)->Unit(benchmark::kMillisecond);

// The same push to a bare interface object: the front's own delivery.
void BM_BarePushToCallback(benchmark::State& state) {
  const std::string dir = platform::executableDirectory();
  const platform::DynamicLibrary* library = platform::DynamicLibrary::open(dir + traderLibraryName(1)).release();
  qbsub::Control control;
  auto create = library != nullptr ? library->function<CreateFtdcTraderApiFn>(kCreateFtdcTraderApiName) : nullptr;
  if (create == nullptr || !control.bind(*library)) {
    state.SkipWithError("no substitute front");
    return;
  }
  struct Spi : CThostFtdcTraderSpi {
    void OnErrRtnOrderAction(CThostFtdcOrderActionField* a, CThostFtdcRspInfoField*) override {
      const auto now = Clock::now();
      std::lock_guard<std::mutex> lock(awaited.mutex);
      if (a == nullptr || a->OrderActionRef != awaited.tag) return;
      awaited.seen = true;
      awaited.at = now;
      awaited.arrived.notify_all();
    }
  };
  static auto* spi = new Spi();  // the interface object keeps it
  CThostFtdcTraderApi* api = create("");
  api->RegisterSpi(spi);
  char address[] = "tcp://127.0.0.1:41209";
  api->RegisterFront(address);
  api->Init();
  control.qbsub_wait_idle(10000);
  CThostFtdcReqUserLoginField login{};
  platform::copyText(login.BrokerID, "9999");
  platform::copyText(login.UserID, "L900");
  api->ReqUserLogin(&login, 1);
  control.qbsub_wait_idle(10000);
  std::vector<double> ms;
  int tag = 1000;
  for (auto _ : state) {
    {
      std::lock_guard<std::mutex> lock(awaited.mutex);
      awaited.tag = ++tag;
      awaited.seen = false;
    }
    CThostFtdcOrderActionField a{};
    platform::copyText(a.InvestorID, "L900");
    a.OrderActionRef = tag;
    const auto start = Clock::now();
    control.qbsub_push("L900", QBSUB_PUSH_ERR_ORDER_ACTION, &a, sizeof a, nullptr);
    std::unique_lock<std::mutex> lock(awaited.mutex);
    if (!awaited.arrived.wait_for(lock, std::chrono::seconds(1), [] { return awaited.seen; })) {
      state.SkipWithError("the push did not arrive");
      break;
    }
    const double seconds = std::chrono::duration<double>(awaited.at - start).count();
    state.SetIterationTime(seconds);
    ms.push_back(seconds * 1000);
  }
  report(state, ms);
  api->Release();
}
BENCHMARK(BM_BarePushToCallback)->UseManualTime()->Iterations(kSamples)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
