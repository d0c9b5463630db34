#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ctp_substitute/control_client.h"
#include "gateway/dealbridge_api.h"
#include "books/host_message_code.h"
#include "gateway/library_names.h"
#include "gateway/manager.h"
#include "books/message_data.h"
#include "gateway/trader_spi.h"
#include "platform/dynamic_library.h"
#include "temp_folder.h"

namespace {

std::mutex receivedMutex;
std::vector<int> received;

void record(int code, std::intptr_t a, std::intptr_t) {
  {
    std::lock_guard<std::mutex> lock(receivedMutex);
    received.push_back(code);
  }
  // The market-data form carries plain values, never a MessageData.
  const bool mdForm = code == MSG_MD_LOGIN || (code >= MSG_MD_SUBSCRIBE && code <= MSG_MD_FRONT_CONNECTED);
  if (!mdForm) FreeMessageData(reinterpret_cast<MessageData*>(a));
}

std::vector<int> receivedCodes() {
  std::lock_guard<std::mutex> lock(receivedMutex);
  return received;
}

int count(const std::vector<int>& codes, int code) {
  int n = 0;
  for (int c : codes) n += c == code;
  return n;
}

// Calls made by host threads, for a test that waits until they run.
class CallCount {
 public:
  void add() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ++calls_;
    }
    changed_.notify_all();
  }
  bool waitFor(int calls) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(60), [&] { return calls_ >= calls; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int calls_ = 0;
};

// A result the host callback hands over to the test.
class HandedResult {
 public:
  void set(int value) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      value_ = value;
      set_ = true;
    }
    changed_.notify_all();
  }
  // The value, or kNone when none came.
  int wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(60), [&] { return set_; }) ? value_ : kNone;
  }
  static constexpr int kNone = -100;

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool set_ = false;
  int value_ = kNone;
};

int login(int type, const char* userId) { return ReqUserLogin(type, "tcp://127.0.0.1:41205", userId, "pw", "9999", "", "", "", 0); }

// The gateway loads the substitute files from the test's own folder; the
// test opens the same files to steer their simulated fronts.
class GatewayLifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    destroyAndQuit();
    {
      std::lock_guard<std::mutex> lock(receivedMutex);
      received.clear();
    }
    dir = platform::executableDirectory();
    hs = open(traderLibraryName(2), hsControl);
    thost = open(traderLibraryName(1), thostControl);
    SetExPath(dir.c_str());
    setMsgCallBack(record);
  }
  void TearDown() override {
    EXPECT_EQ(destroyAndQuit(), 0);
    EXPECT_EQ(hsControl.qbsub_live_objects(QBSUB_SIDE_BOTH), 0);
    EXPECT_EQ(thostControl.qbsub_live_objects(QBSUB_SIDE_BOTH), 0);
  }
  // The test's own handles stay open for the whole process, so the
  // substitutes' simulated fronts outlive every gateway of the suite.
  const platform::DynamicLibrary* open(const char* name, qbsub::Control& control) {
    static auto* kept = new std::map<std::string, const platform::DynamicLibrary*>();
    const platform::DynamicLibrary*& lib = (*kept)[name];
    if (lib == nullptr) lib = platform::DynamicLibrary::open(dir + name).release();
    EXPECT_NE(lib, nullptr) << name << ": " << platform::DynamicLibrary::lastError();
    if (lib != nullptr) {
      EXPECT_TRUE(control.bind(*lib)) << name;
      control.qbsub_reset();
    }
    return lib;
  }
  void idle() {
    hsControl.qbsub_wait_idle(2000);
    thostControl.qbsub_wait_idle(2000);
  }

  std::string dir;
  qbsub::Control hsControl, thostControl;
  const platform::DynamicLibrary* hs = nullptr;
  const platform::DynamicLibrary* thost = nullptr;
};

TEST_F(GatewayLifecycle, LibraryTypeLoadsItsTraderFileFromExPathOnce) {
  ASSERT_EQ(login(2, "U1"), 1);
  ASSERT_EQ(login(2, "U2"), 1);
  auto m = Manager::current();
  for (int slot = 0; slot < kLibraryTypes; ++slot)
    EXPECT_EQ(m->traderModules[slot] != nullptr, slot == librarySlot(2)) << slot;
  EXPECT_EQ(hsControl.qbsub_live_objects(QBSUB_SIDE_TRADER), 2);
  EXPECT_EQ(thostControl.qbsub_live_objects(QBSUB_SIDE_TRADER), 0);
  ASSERT_EQ(login(7, "U3"), 1);  // an unknown type takes the default file
  EXPECT_NE(m->traderModules[librarySlot(1)], nullptr);
  EXPECT_EQ(thostControl.qbsub_live_objects(QBSUB_SIDE_TRADER), 1);
}

TEST_F(GatewayLifecycle, EmptyExPathFindsTheTraderFileByTheSearchOrder) {
  SetExPath("");
  ASSERT_EQ(login(2, "U1"), 1);
  EXPECT_NE(Manager::current()->traderModules[librarySlot(2)], nullptr);
  EXPECT_EQ(hsControl.qbsub_live_objects(QBSUB_SIDE_TRADER), 1);
}

TEST_F(GatewayLifecycle, OverLongUserIdCreatesNoInterfaceObject) {
  EXPECT_EQ(login(2, "THIRTEENCHARS"), -1);
  EXPECT_EQ(hsControl.qbsub_live_objects(QBSUB_SIDE_TRADER), 0);
  EXPECT_EQ(Manager::current()->getTrader("THIRTEENCHARS"), nullptr);
  EXPECT_EQ(login(2, "TWELVECHARSX"), 1);
}

TEST_F(GatewayLifecycle, TraderFileWithoutItsFactoryIsNotKeptAndALaterLoginRetries) {
  namespace fs = std::filesystem;
  const fs::path folder = qbtest::uniqueTempFolder("qb_nofactory");
  fs::create_directories(folder);
  // A loadable file under the trader name that lacks the trader factory.
  fs::copy_file(dir + "qbnofactory.dll", folder / traderLibraryName(4));
  SetExPath((folder.string() + "/").c_str());
  EXPECT_EQ(login(4, "U1"), -1);
  EXPECT_EQ(Manager::current()->traderModules[librarySlot(4)], nullptr);
  SetExPath(dir.c_str());
  EXPECT_EQ(login(4, "U1"), 1);
  EXPECT_NE(Manager::current()->traderModules[librarySlot(4)], nullptr);
  EXPECT_EQ(destroyDealbridge("U1"), 1);
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

TEST_F(GatewayLifecycle, MarketDataTwinIsLoadedByBareName) {
  EXPECT_EQ(ReqUserLoginMD(2, "tcp://127.0.0.1:41213", "U1", "pw", "9999", "", ""), 1);
  auto m = Manager::current();
  for (int slot = 0; slot < kLibraryTypes; ++slot)
    EXPECT_EQ(m->mdModules[slot] != nullptr, slot == librarySlot(2)) << slot;
}

TEST_F(GatewayLifecycle, OneSessionPerUserIdAndOneInterfaceObject) {
  ASSERT_EQ(login(2, "U1"), 1);
  idle();
  hsControl.qbsub_clear_requests();
  EXPECT_EQ(login(2, "U1"), 1);  // connected: sends a new login request
  idle();
  EXPECT_GE(hsControl.qbsub_find_request(QBSUB_REQ_USER_LOGIN, 0, nullptr), 0);
  EXPECT_EQ(Manager::current()->sessionList().size(), 1u);
  EXPECT_EQ(hsControl.qbsub_live_objects(QBSUB_SIDE_TRADER), 1);
}

TEST_F(GatewayLifecycle, DestroyDealbridgeReleasesTheObjectAndSilencesIt) {
  ASSERT_EQ(login(2, "U1"), 1);
  idle();
  hsControl.qbsub_heartbeat_warning(QBSUB_SIDE_TRADER, nullptr, 5);
  idle();
  ASSERT_EQ(count(receivedCodes(), MSG_HEARTBEAT_WARNING), 1);  // the channel works

  EXPECT_EQ(destroyDealbridge("U1"), 1);
  EXPECT_EQ(hsControl.qbsub_live_objects(QBSUB_SIDE_TRADER), 0);
  const size_t before = receivedCodes().size();
  hsControl.qbsub_heartbeat_warning(QBSUB_SIDE_TRADER, nullptr, 5);
  hsControl.qbsub_disconnect(QBSUB_SIDE_TRADER, nullptr, 4097);
  idle();
  EXPECT_EQ(receivedCodes().size(), before);
  EXPECT_EQ(ReqQryOrder("U1"), -1);
  EXPECT_EQ(destroyDealbridge("U1"), 0);
}

TEST_F(GatewayLifecycle, CallbackSetAfterLoginReachesTheSessionAtItsNextLogin) {
  ASSERT_EQ(login(2, "U1"), 1);
  idle();
  setMsgCallBack(nullptr);  // the logged-in session keeps its copy
  hsControl.qbsub_heartbeat_warning(QBSUB_SIDE_TRADER, nullptr, 5);
  idle();
  EXPECT_EQ(count(receivedCodes(), MSG_HEARTBEAT_WARNING), 1);
  ASSERT_EQ(login(2, "U1"), 1);  // now it has none: messages are dropped
  idle();
  hsControl.qbsub_heartbeat_warning(QBSUB_SIDE_TRADER, nullptr, 5);
  idle();
  EXPECT_EQ(count(receivedCodes(), MSG_HEARTBEAT_WARNING), 1);
}

TEST_F(GatewayLifecycle, RequestsRacingRemovalRunOnALiveObjectOrAnswerMinus8888) {
  for (int round = 0; round < 5; ++round) {
    ASSERT_EQ(login(2, "U1"), 1);
    CTraderSpi* s = Manager::current()->getTrader("U1");
    ASSERT_NE(s, nullptr);
    std::atomic<bool> stop{false};
    std::vector<int> results;
    CallCount calls;
    std::thread requester([&] {
      while (!stop) {
        results.push_back(s->ReqQryOrder());
        calls.add();
      }
    });
    std::thread exporter([&] {
      while (!stop) {
        const int r = ReqQryTradingAccount("U1");
        EXPECT_LE(r, 0) << r;  // sent, refused by the front, gone (-1) or -8888
        calls.add();
      }
    });
    EXPECT_TRUE(calls.waitFor(4));  // both are calling
    EXPECT_EQ(destroyDealbridge("U1"), 1);
    stop = true;
    requester.join();
    exporter.join();
    EXPECT_EQ(s->ReqQryOrder(), -8888);
    EXPECT_EQ(hsControl.qbsub_live_objects(QBSUB_SIDE_TRADER), 0);
  }
}

TEST_F(GatewayLifecycle, DestroyAndQuitReleasesEverythingAndReturnsZero) {
  ASSERT_EQ(login(2, "U1"), 1);
  ASSERT_EQ(login(1, "U2"), 1);
  ReqUserLoginMD(2, "tcp://127.0.0.1:41213", "U1", "pw", "9999", "", "");
  idle();
  EXPECT_EQ(destroyAndQuit(), 0);
  EXPECT_EQ(Manager::current(), nullptr);
  EXPECT_EQ(hsControl.qbsub_live_objects(QBSUB_SIDE_BOTH), 0);
  EXPECT_EQ(thostControl.qbsub_live_objects(QBSUB_SIDE_BOTH), 0);
  const size_t before = receivedCodes().size();
  hsControl.qbsub_heartbeat_warning(QBSUB_SIDE_BOTH, nullptr, 5);
  idle();
  EXPECT_EQ(receivedCodes().size(), before);
}

TEST_F(GatewayLifecycle, DestroyAndQuitWhileHostThreadsCallExports) {
  ASSERT_EQ(login(2, "U1"), 1);
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  CallCount calls;
  for (int i = 0; i < 3; ++i)
    threads.emplace_back([&] {
      while (!stop) {
        ReqQryOrder("U1");
        getHostDay();
        ClearPosition(nullptr, 0, 0, 0);
        calls.add();
      }
    });
  EXPECT_TRUE(calls.waitFor(6));  // the threads are calling
  EXPECT_EQ(destroyAndQuit(), 0);
  stop = true;
  for (auto& t : threads) t.join();
  EXPECT_EQ(hsControl.qbsub_live_objects(QBSUB_SIDE_BOTH), 0);
}

}  // namespace

namespace {

TEST_F(GatewayLifecycle, HostDayFollowsTheLatestLoginAnswer) {
  EXPECT_STREQ(getHostDay(), "");
  hsControl.qbsub_set_login("20260105", 0, 0, nullptr);
  ASSERT_EQ(login(2, "U1"), 1);
  idle();
  EXPECT_STREQ(getHostDay(), "20260105");
  EXPECT_GE(count(receivedCodes(), MSG_LOGIN), 1);
}

}  // namespace

namespace {

HandedResult removedFromCallback;
void removeOnHeartbeat(int code, std::intptr_t a, std::intptr_t b) {
  FreeMessageData(reinterpret_cast<MessageData*>(a));
  if (code == MSG_HEARTBEAT_WARNING) removedFromCallback.set(destroyDealbridge(reinterpret_cast<const char*>(b)));
}

TEST_F(GatewayLifecycle, HostMayRemoveTheAccountFromInsideItsCallback) {
  setMsgCallBack(removeOnHeartbeat);
  ASSERT_EQ(login(2, "U1"), 1);
  idle();
  hsControl.qbsub_heartbeat_warning(QBSUB_SIDE_TRADER, nullptr, 5);
  EXPECT_EQ(removedFromCallback.wait(), 1);
  idle();
  EXPECT_EQ(hsControl.qbsub_live_objects(QBSUB_SIDE_TRADER), 0);
  EXPECT_EQ(Manager::current()->getTrader("U1"), nullptr);
}

}  // namespace

namespace {

HandedResult quitFromCallback;
void quitOnHeartbeat(int code, std::intptr_t a, std::intptr_t) {
  FreeMessageData(reinterpret_cast<MessageData*>(a));
  if (code == MSG_HEARTBEAT_WARNING) quitFromCallback.set(destroyAndQuit());
}

// The callback's thread returns into the trading library and the session's
// handler: neither may be unloaded or freed under it.
TEST_F(GatewayLifecycle, HostMayQuitFromInsideItsCallback) {
  setMsgCallBack(quitOnHeartbeat);
  ASSERT_EQ(login(2, "U1"), 1);
  idle();
  std::weak_ptr<Manager> old = Manager::current();
  hsControl.qbsub_heartbeat_warning(QBSUB_SIDE_TRADER, nullptr, 5);
  EXPECT_EQ(quitFromCallback.wait(), 0);
  idle();
  EXPECT_EQ(Manager::current(), nullptr);
  EXPECT_EQ(hsControl.qbsub_live_objects(QBSUB_SIDE_TRADER), 0);
  std::shared_ptr<Manager> kept = old.lock();
  ASSERT_NE(kept, nullptr);
  EXPECT_NE(kept->traderModules[librarySlot(2)], nullptr);
}

}  // namespace

namespace {

// Null texts log in with empty fields; texts too long for their fields are
// refused before an interface object exists.
TEST_F(GatewayLifecycle, LoginTextsNullOrTooLong) {
  const std::string tooLong(100, 'x');
  const char* t = tooLong.c_str();
  const struct {
    const char* texts[9];  // front, password, broker, product, auth, flow, one-time, ip, mac
    int result;
  } cases[] = {
      {{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, 1},
      {{t, "pw", "9999", "", "", t, "", "", ""}, 1},  // the front list and FlowPath have no fixed width
      {{"", t, "9999", "", "", "", "", "", ""}, -1},
      {{"", "pw", t, "", "", "", "", "", ""}, -1},
      {{"", "pw", "9999", t, "", "", "", "", ""}, -1},
      {{"", "pw", "9999", "", t, "", "", "", ""}, -1},
      {{"", "pw", "9999", "", "", "", t, "", ""}, -1},
      {{"", "pw", "9999", "", "", "", "", t, ""}, -1},
      {{"", "pw", "9999", "", "", "", "", "", t}, -1},
  };
  for (const auto& c : cases) {
    const char* const* x = c.texts;
    EXPECT_EQ(ReqUserLoginAuth(2, x[0], "U1", x[1], x[2], x[3], x[4], x[5], 1, x[6], x[7], x[8]), c.result)
        << (&c - cases);
    EXPECT_EQ(hsControl.qbsub_live_objects(QBSUB_SIDE_TRADER), c.result == 1 ? 1 : 0) << (&c - cases);
    destroyDealbridge("U1");
    idle();
  }
  EXPECT_EQ(ReqUserLogin(2, nullptr, "U1", nullptr, nullptr, nullptr, nullptr, nullptr, 0), 1);
  EXPECT_EQ(ReqUserLogin(2, "", "U2", "pw", "9999", t, "", "", 0), -1);
}

}  // namespace
