// A loopback server sends 0x1002 messages of 30 records each to one handle;
// the host callbacks count the records and stamp the arrival of each
// message's first record.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "loopback_server.h"
#include "serverlink/velgate_api.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRecordsPerMessage = 30;

std::atomic<int64_t> records{0};
std::atomic<int64_t> messages{0};
std::atomic<int64_t> firstRecordAtNs{0};
std::atomic<bool> synced{false};

int64_t nowNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

void onRecords(VelgateHandle*, const char* record) {
  if (record == nullptr) return;
  const int64_t n = records.fetch_add(1) + 1;
  if (n % kRecordsPerMessage == 1) {
    firstRecordAtNs = nowNs();
    ++messages;
  }
}
void onMessage(VelgateHandle*, const char*) { synced = true; }

// One server and one connected handle for the whole run.
struct Link {
  velgate_test::LoopbackServer server;
  VelgateHandle* handle = nullptr;
  std::string message;

  Link() {
    static const VelgateCallbacks callbacks = {nullptr, onMessage, onRecords, nullptr, nullptr};
    handle = QBVelgateCreateHandle(&callbacks);
    QBVelgateConnect(handle, "127.0.0.1", server.port());
    server.waitForConnections(1, 5000);
    // The first transfer waits out the reconnect interval.
    while (!synced) {
      server.send(velgate_test::makeFrame(0x1001, "x"));
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    message = velgate_test::makeFrame(0x1002, velgate_test::makeRecords(kRecordsPerMessage));
  }
  ~Link() { QBVelgateRelease(handle); }
};

Link& link() {
  static Link l;
  return l;
}

void BM_RecordsPerSecond(benchmark::State& state) {
  Link& l = link();
  const int batch = static_cast<int>(state.range(0));
  std::string burst;
  for (int i = 0; i < batch; ++i) burst += l.message;
  for (auto _ : state) {
    const int64_t target = records.load() + int64_t{batch} * kRecordsPerMessage;
    l.server.send(burst);
    while (records.load() < target) std::this_thread::yield();
  }
  state.SetItemsProcessed(state.iterations() * batch * kRecordsPerMessage);
  state.counters["records/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * batch * kRecordsPerMessage), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RecordsPerSecond)->Arg(1)->Arg(100)->UseRealTime();

void BM_SendToCallbackLatency(benchmark::State& state) {
  Link& l = link();
  std::vector<double> samplesUs;
  for (auto _ : state) {
    const int64_t target = messages.load() + 1;
    const int64_t sentAt = nowNs();
    l.server.send(l.message);
    while (messages.load() < target) std::this_thread::yield();
    const double seconds = static_cast<double>(firstRecordAtNs.load() - sentAt) * 1e-9;
    state.SetIterationTime(seconds);
    samplesUs.push_back(seconds * 1e6);
  }
  std::sort(samplesUs.begin(), samplesUs.end());
  if (!samplesUs.empty()) {
    state.counters["p50_us"] = samplesUs[samplesUs.size() / 2];
    state.counters["p99_us"] = samplesUs[samplesUs.size() * 99 / 100];
  }
}
BENCHMARK(BM_SendToCallbackLatency)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
