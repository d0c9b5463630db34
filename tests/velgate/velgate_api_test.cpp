#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "loopback_server.h"
#include "platform/time.h"
#include "serverlink/velgate_api.h"

using velgate_test::LoopbackServer;
using velgate_test::makeFrame;
using velgate_test::makeFrameWithLength;
using velgate_test::makeRecords;

namespace {

// What the host's callbacks saw, per handle.
struct HostLog {
  std::mutex mutex;
  std::condition_variable changed;
  std::map<VelgateHandle*, std::vector<std::string>> calls;  // "lost", "1:<data>", "2:<data>"...
  std::atomic<VelgateHandle*> released{nullptr};
  std::atomic<int> afterRelease{0};

  void add(VelgateHandle* h, std::string what) {
    if (h == released.load()) ++afterRelease;
    std::lock_guard<std::mutex> lock(mutex);
    calls[h].push_back(std::move(what));
    changed.notify_all();
  }
  void forget(VelgateHandle* h) {
    std::lock_guard<std::mutex> lock(mutex);
    calls.erase(h);
  }
  std::vector<std::string> of(VelgateHandle* h) {
    std::lock_guard<std::mutex> lock(mutex);
    return calls[h];
  }
  bool waitFor(VelgateHandle* h, const std::string& what, int timeoutMs = 10000) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
      for (const std::string& c : calls[h])
        if (c == what) return true;
      return false;
    });
  }
};
HostLog hostLog;

std::string show(const char* data, size_t n) { return data == nullptr ? "<null>" : std::string(data, n); }
void onLost(VelgateHandle* h) { hostLog.add(h, "lost"); }
void onMessage(VelgateHandle* h, const char* d) {
  // A 0x1001 payload in these tests is a text that ends in '.'.
  size_t n = 0;
  if (d != nullptr)
    while (d[n] != '.') ++n;
  hostLog.add(h, "1:" + show(d, d == nullptr ? 0 : n + 1));
}
// A record is named by its first three bytes.
std::string recordName(const char* d) { return d == nullptr ? "<null>" : std::string(d, 3); }
void onRecords(VelgateHandle* h, const char* d) { hostLog.add(h, "2:" + recordName(d)); }
void onRecordsAlt(VelgateHandle* h, const char* d) { hostLog.add(h, "3:" + recordName(d)); }

const VelgateCallbacks kCallbacks = {onLost, onMessage, onRecords, onRecordsAlt, nullptr};

// Handles talk to a loopback server on a clock 10 times faster than real
// time (the reconnect interval passes in 100 ms).
class VelgateApiTest : public ::testing::Test {
 protected:
  VelgateApiTest() : clock_(10, 1'800'000'000'000), scoped_(clock_) {}
  void TearDown() override {
    for (VelgateHandle* h : handles_) QBVelgateRelease(h);
  }
  VelgateHandle* open() {
    VelgateHandle* h = QBVelgateCreateHandle(&kCallbacks);
    hostLog.forget(h);  // an address may come back from an earlier test
    handles_.push_back(h);
    return h;
  }
  VelgateHandle* connected() {
    VelgateHandle* h = open();
    EXPECT_EQ(QBVelgateConnect(h, "127.0.0.1", server_.port()), 0);
    EXPECT_TRUE(server_.waitForConnections(1, 5000));
    return h;
  }
  // Sends a marker message and waits until the host has it: everything
  // sent before has been handed over by then.
  void sync(VelgateHandle* h, const std::string& marker = "sync.") {
    ASSERT_TRUE(server_.send(makeFrame(0x1001, marker)));
    ASSERT_TRUE(hostLog.waitFor(h, "1:" + marker));
  }

  platform::ScaledTime clock_;
  platform::ScopedTimeSource scoped_;
  LoopbackServer server_;
  std::vector<VelgateHandle*> handles_;
};

std::string recordsOf(const std::string& tag, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) {
    std::string r = tag + std::to_string(i);
    r.resize(132, static_cast<char>('A' + i % 26));
    s += r;
  }
  return s;
}

}  // namespace

TEST(VelgateApiInput, NullAndUnknownHandlesAreRefused) {
  EXPECT_EQ(QBVelgateCreateHandle(nullptr), nullptr);
  VelgateHandle* bogus = reinterpret_cast<VelgateHandle*>(&hostLog);
  for (VelgateHandle* h : {static_cast<VelgateHandle*>(nullptr), bogus}) {
    EXPECT_EQ(QBVelgateConnect(h, "127.0.0.1", 1), 0);
    EXPECT_EQ(QBVelgateDisconnect(h), 0);
    QBVelgateBindUserData(h, 5);
    EXPECT_EQ(QBVelgateGetUserData(h), 0);
    QBVelgateRelease(h);
  }
  VelgateHandle* h = QBVelgateCreateHandle(&kCallbacks);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(QBVelgateGetUserData(h), 0);
  QBVelgateBindUserData(h, -42);
  EXPECT_EQ(QBVelgateGetUserData(h), -42);
  EXPECT_EQ(QBVelgateConnect(h, nullptr, 1), 0);
  EXPECT_EQ(QBVelgateConnect(h, std::string(5000, '1').c_str(), 1), 0);
  QBVelgateRelease(h);
  QBVelgateRelease(h);  // already gone: nothing happens
  EXPECT_EQ(QBVelgateGetUserData(h), 0);
}

TEST_F(VelgateApiTest, MessagesReachTheHostByType) {
  VelgateHandle* h = connected();
  const std::string burst = makeFrame(0x1001, "whole.") + makeFrame(0x1002, recordsOf("a", 2)) +
                            makeFrame(0x1002, "") + makeFrame(0x1003, recordsOf("b", 1) + "short") +
                            makeFrameWithLength(0x1002, -1, "") + makeFrameWithLength(0x1001, -1, "") +
                            makeFrame(1, "") + makeFrame(0x1001, std::string(2117 - 1, 'L') + ".");
  ASSERT_TRUE(server_.send(burst));  // several messages in one send
  sync(h);
  const std::vector<std::string> expected = {"1:whole.", "2:a0A", "2:a1B", "2:<null>", "3:b0A", "1:<null>",
                                             "1:" + std::string(2116, 'L') + ".", "1:sync."};
  EXPECT_EQ(hostLog.of(h), expected);
  EXPECT_EQ(server_.connections(), 1);
}

TEST_F(VelgateApiTest, MessagesSplitAtEveryByte) {
  VelgateHandle* h = connected();
  const std::string frame = makeFrame(0x1002, recordsOf("s", 1)) + makeFrame(0x1001, "two.");
  std::vector<size_t> cuts;
  for (size_t i = 1; i < frame.size(); ++i) cuts.push_back(i);
  ASSERT_TRUE(server_.sendSplit(frame, cuts, 1));
  sync(h);
  EXPECT_EQ(hostLog.of(h), (std::vector<std::string>{"2:s0A", "1:two.", "1:sync."}));
}

TEST_F(VelgateApiTest, OversizeMessageDropsTheLinkAndReconnects) {
  VelgateHandle* h = connected();
  ASSERT_TRUE(server_.send(makeFrame(0x1001, std::string(5000 - 31, 'x'))));
  ASSERT_TRUE(hostLog.waitFor(h, "lost"));
  ASSERT_TRUE(server_.waitForConnections(2, 10000));
  sync(h, "after.");
  for (const std::string& c : hostLog.of(h)) EXPECT_NE(c.substr(0, 3), "1:x");
}

TEST_F(VelgateApiTest, RefusedLinksAreRetriedUntilTheServerAccepts) {
  server_.setRefusing(true);
  VelgateHandle* h = open();
  EXPECT_EQ(QBVelgateConnect(h, "127.0.0.1", server_.port()), 0);
  // A refused link was up for a moment: the host hears of its loss.
  ASSERT_TRUE(hostLog.waitFor(h, "lost"));
  server_.setRefusing(false);
  ASSERT_TRUE(server_.waitForConnections(1, 10000));
  sync(h);
}

TEST_F(VelgateApiTest, DisconnectStopsAndConnectStartsAfresh) {
  VelgateHandle* h = connected();
  EXPECT_EQ(QBVelgateDisconnect(h), 0);
  ASSERT_TRUE(hostLog.waitFor(h, "lost"));
  ASSERT_TRUE(server_.waitForClientsGone(1, 5000));
  clock_.sleepMs(3000);
  EXPECT_EQ(server_.connections(), 1);

  LoopbackServer other;
  EXPECT_EQ(QBVelgateConnect(h, "127.0.0.1", other.port()), 0);
  ASSERT_TRUE(other.waitForConnections(1, 5000));
  clock_.sleepMs(3000);
  EXPECT_EQ(server_.connections(), 1);  // the old address was forgotten
  QBVelgateDisconnect(h);
}

TEST_F(VelgateApiTest, ReleaseUnderTrafficEndsAllCallbacks) {
  VelgateHandle* h = connected();
  std::atomic<bool> stop{false};
  std::thread pump([&] {
    const std::string burst = makeFrame(0x1002, recordsOf("p", 30));
    while (!stop && server_.send(burst)) {
    }
  });
  EXPECT_TRUE(hostLog.waitFor(h, "2:p29"));
  hostLog.released = h;
  handles_.clear();
  QBVelgateRelease(h);
  const int seen = hostLog.afterRelease.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(hostLog.afterRelease.load(), seen);
  stop = true;
  server_.closeClient();
  pump.join();
  hostLog.released = nullptr;
}

std::atomic<int> releasesInside{0};
void onLostReleasing(VelgateHandle* h) {
  QBVelgateRelease(h);  // from the handle's own worker: refused
  ++releasesInside;
  hostLog.add(h, "lost");
}

TEST_F(VelgateApiTest, ReleaseFromItsOwnCallbackIsRefused) {
  const VelgateCallbacks releasing = {onLostReleasing, onMessage, onRecords, onRecordsAlt, nullptr};
  VelgateHandle* h = QBVelgateCreateHandle(&releasing);
  hostLog.forget(h);
  handles_.push_back(h);
  QBVelgateBindUserData(h, 7);
  EXPECT_EQ(QBVelgateConnect(h, "127.0.0.1", server_.port()), 0);
  ASSERT_TRUE(server_.waitForConnections(1, 5000));
  server_.closeClient();
  ASSERT_TRUE(hostLog.waitFor(h, "lost"));
  EXPECT_GE(releasesInside.load(), 1);
  EXPECT_EQ(QBVelgateGetUserData(h), 7);  // still live; the fixture releases it
  ASSERT_TRUE(server_.waitForConnections(2, 10000));
  sync(h, "still.");
}

TEST_F(VelgateApiTest, HandlesFromManyThreads) {
  std::vector<std::thread> hosts;
  for (int t = 0; t < 4; ++t)
    hosts.emplace_back([this, t] {
      for (int i = 0; i < 5; ++i) {
        VelgateHandle* h = QBVelgateCreateHandle(&kCallbacks);
        QBVelgateBindUserData(h, t * 100 + i);
        QBVelgateConnect(h, "127.0.0.1", server_.port());
        EXPECT_EQ(QBVelgateGetUserData(h), t * 100 + i);
        QBVelgateDisconnect(h);
        QBVelgateRelease(h);
      }
    });
  for (std::thread& t : hosts) t.join();
}
