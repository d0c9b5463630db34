#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "gateway/dealbridge_api.h"
#include "gateway/library_names.h"
#include "gateway/manager.h"
#include "gateway/trader_spi.h"
#include "platform/host_info.h"

namespace {

class GatewayManager : public ::testing::Test {
 protected:
  void SetUp() override { destroyAndQuit(); }
  void TearDown() override { destroyAndQuit(); }
};

TEST_F(GatewayManager, ConcurrentCreatingExportsShareOneGateway) {
  std::vector<std::thread> threads;
  std::vector<Manager*> seen(8);
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&, i] {
      if (i % 2 == 0)
        SetExPath("./");
      else
        setMsgCallBack(nullptr);
      seen[i] = Manager::current().get();
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(std::set<Manager*>(seen.begin(), seen.end()).size(), 1u);
  EXPECT_NE(seen[0], nullptr);
}

TEST_F(GatewayManager, BadUserIdIsRefusedBeforeAnySessionExists) {
  for (const char* u : {static_cast<const char*>(nullptr), "", "THIRTEENCHARS"}) {
    EXPECT_EQ(ReqUserLogin(1, "tcp://x", u, "p", "b", "", "", "", 0), -1);
    EXPECT_EQ(ReqUserLoginAuth(1, "tcp://x", u, "p", "b", "", "", "", 0, "", "", ""), -1);
  }
  EXPECT_TRUE(Manager::current()->sessionList().empty());
}

TEST_F(GatewayManager, MissingLibraryAnswersMinusOneCachesNothingAndKeepsTheSession) {
  SetExPath("/nonexistent/folder/");
  EXPECT_EQ(ReqUserLogin(2, "tcp://x", "U1", "p", "b", "", "", "", 0), -1);
  auto m = Manager::current();
  EXPECT_NE(m->getTrader("U1"), nullptr);
  for (const auto& module : m->traderModules) EXPECT_EQ(module, nullptr);
  EXPECT_EQ(ReqUserLogin(2, "tcp://x", "U1", "p", "b", "", "", "", 0), -1);
  EXPECT_EQ(m->sessionList().size(), 1u);
}

TEST_F(GatewayManager, LibraryTypeChoosesTheFiles) {
  const struct {
    int type;
    const char* trader;
    const char* md;
  } cases[] = {
      {2, "hstraderapi.dll", "hsmduserapi.dll"},     {3, "jsdtraderapi.dll", "jsdmduserapi.dll"},
      {4, "qbtraderapi.dll", "qbmduserapi.dll"},     {1, "thosttraderapi.dll", "thostmduserapi.dll"},
      {7, "thosttraderapi.dll", "thostmduserapi.dll"}, {-5, "thosttraderapi.dll", "thostmduserapi.dll"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(traderLibraryName(c.type), c.trader) << c.type;
    EXPECT_STREQ(mdLibraryName(c.type), c.md) << c.type;
  }
  EXPECT_EQ(librarySlot(7), librarySlot(1));
  EXPECT_NE(librarySlot(2), librarySlot(3));
}

TEST_F(GatewayManager, StatusSessionIsTheFirstLoginAfterEachRemoval) {
  SetExPath("/nonexistent/");
  ReqUserLogin(1, "tcp://x", "A", "p", "b", "", "", "", 0);
  ReqUserLogin(1, "tcp://x", "B", "p", "b", "", "", "", 0);
  auto m = Manager::current();
  EXPECT_EQ(m->statusSession.load(), m->getTrader("A"));
  EXPECT_EQ(destroyDealbridge("B"), 1);
  EXPECT_EQ(m->statusSession.load(), nullptr);
  EXPECT_EQ(destroyDealbridge("B"), 0);
  ReqUserLogin(1, "tcp://x", "A", "p", "b", "", "", "", 0);
  EXPECT_EQ(m->statusSession.load(), m->getTrader("A"));
}

TEST_F(GatewayManager, SessionsAreKeyedByTheExactUserId) {
  SetExPath("/nonexistent/");
  ReqUserLogin(1, "tcp://x", "abc", "p", "b", "", "", "", 0);
  ReqUserLogin(1, "tcp://x", "ABC", "p", "b", "", "", "", 0);
  ReqUserLogin(1, "tcp://x", "abc", "p", "b", "", "", "", 0);
  auto m = Manager::current();
  EXPECT_EQ(m->sessionList().size(), 2u);
  EXPECT_NE(m->getTrader("abc"), m->getTrader("ABC"));
}

void noop(int, std::intptr_t, std::intptr_t) {}
void other(int, std::intptr_t, std::intptr_t) {}

TEST_F(GatewayManager, EachLoginCallCopiesTheCallbackSetBeforeIt) {
  // No library to load: these callbacks free nothing, so no message may come.
  SetExPath("/nonexistent/");
  setMsgCallBack(noop);
  ReqUserLogin(1, "tcp://x", "A", "p", "b", "", "", "", 0);
  CTraderSpi* a = Manager::current()->getTrader("A");
  EXPECT_EQ(a->getMsgCallBack(), &noop);
  setMsgCallBack(other);
  EXPECT_EQ(a->getMsgCallBack(), &noop);
  ReqUserLogin(1, "tcp://x", "A", "p", "b", "", "", "", 0);
  EXPECT_EQ(a->getMsgCallBack(), &other);
}

TEST_F(GatewayManager, ExPathIsHeldWhole) {
  const std::string path = std::string(300, 'd') + "/";
  SetExPath(path.c_str());
  EXPECT_EQ(Manager::current()->getExPath(), path);
  SetExPath(nullptr);
  EXPECT_EQ(Manager::current()->getExPath(), "");
}

TEST_F(GatewayManager, DestroyAndQuitLeavesNoGatewayAndAFreshOneFollows) {
  SetExPath("/x/");
  setMsgCallBack(noop);
  EXPECT_EQ(destroyAndQuit(), 0);
  EXPECT_EQ(Manager::current(), nullptr);
  EXPECT_EQ(destroyAndQuit(), 0);
  SetExPath(nullptr);
  EXPECT_EQ(Manager::current()->msgCallBack.load(), nullptr);
}

TEST_F(GatewayManager, LoginsAndRemovalsFromManyThreads) {
  SetExPath("/nonexistent/");
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([i] {
      const std::string u = "U" + std::to_string(i % 3);
      for (int k = 0; k < 50; ++k) {
        ReqUserLogin(1, "tcp://x", u.c_str(), "p", "b", "", "", "", 0);
        ReqQryOrder(u.c_str());
        destroyDealbridge(u.c_str());
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(destroyAndQuit(), 0);
}

}  // namespace

namespace {

// A reached session has no price for the instrument and answers -1, so the
// fan-out results show which lists reach a session at all.
TEST_F(GatewayManager, BackHandWalksTheListByTheWalkRule) {
  SetExPath("/nonexistent/");
  ReqUserLogin(1, "tcp://x", "A", "p", "b", "", "", "", 0);
  ReqUserLogin(1, "tcp://x", "B", "p", "b", "", "", "", 0);
  const struct {
    const char* list;
    int result;
  } cases[] = {
      {"X;;B", 0},  // the empty item ends the list before B
      {"A;;B", -1}, {"X;B", -1}, {"B;", -1}, {";A", 0}, {"X;Y", 0}, {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(BackHand(c.list, "IF2501", '0', '1', 0), c.result) << c.list;
}

TEST_F(GatewayManager, ClearPositionRefusesOnlyANegativePriceMode) {
  SetExPath("/nonexistent/");
  EXPECT_EQ(ClearPosition(nullptr, 0, 0, 0), 0);  // no sessions
  ReqUserLogin(1, "tcp://x", "A", "p", "b", "", "", "", 0);
  EXPECT_EQ(ClearPosition("A", 0, -1, 0), -1);
  EXPECT_EQ(ClearPositionByExchangeStatus("A", 0, -1, 0), -1);
  EXPECT_EQ(ClearPositionByProducts("A", 0, -1, "IF"), -1);
  EXPECT_EQ(ClearPosition("NOBODY", 0, 0, -1), -1);
  EXPECT_EQ(ClearPositionByProducts("NOBODY", 0, 0, "IF"), -1);
}

}  // namespace

namespace {

TEST_F(GatewayManager, LocalAddressIsGatheredOnlyForALoginThatAsksForIt) {
  SetExPath("/nonexistent/");
  ReqUserLogin(1, "tcp://x", "A", "p", "b", "", "", "", 0);
  auto m = Manager::current();
  char ip[16], mac[21];
  m->copyLocalAddress(ip, mac);
  EXPECT_STREQ(ip, "");
  EXPECT_STREQ(mac, "");
  ReqUserLogin(1, "tcp://x", "A", "p", "b", "", "", "", 1);
  m->copyLocalAddress(ip, mac);
  EXPECT_EQ(std::string(ip), platform::localIPv4Address().substr(0, 15));
  EXPECT_EQ(std::string(mac), platform::localMacAddress().substr(0, 20));
}

}  // namespace

namespace {

// Stand-ins for the worker threads: they loop until the running flag drops.
void startStandInWorkers(Manager& m, std::atomic<int>& left) {
  std::lock_guard<std::mutex> lock(m.sessionMutex);
  m.threadsStarted = true;
  m.workersRunning = true;
  const unsigned generation = m.workerGeneration.load();
  for (int i = 0; i < 3; ++i)
    m.workerThreads.emplace_back([&m, &left, generation] {
      while (m.keepWorking(generation)) std::this_thread::yield();
      ++left;
    });
}

TEST_F(GatewayManager, RemovingTheLastSessionStopsAndJoinsTheWorkers) {
  SetExPath("/nonexistent/");
  ReqUserLogin(1, "tcp://x", "A", "p", "b", "", "", "", 0);
  ReqUserLogin(1, "tcp://x", "B", "p", "b", "", "", "", 0);
  auto m = Manager::current();
  std::atomic<int> left{0};
  startStandInWorkers(*m, left);
  EXPECT_EQ(destroyDealbridge("A"), 1);
  EXPECT_TRUE(m->threadsStarted.load());
  EXPECT_EQ(left.load(), 0);
  EXPECT_EQ(destroyDealbridge("B"), 1);
  EXPECT_FALSE(m->threadsStarted.load());
  EXPECT_FALSE(m->workersRunning.load());
  EXPECT_EQ(left.load(), 3);  // joined before destroyDealbridge returned
  EXPECT_TRUE(m->workerThreads.empty());
}

TEST_F(GatewayManager, DestroyAndQuitJoinsRunningWorkers) {
  SetExPath("/nonexistent/");
  ReqUserLogin(1, "tcp://x", "A", "p", "b", "", "", "", 0);
  std::atomic<int> left{0};
  startStandInWorkers(*Manager::current(), left);
  EXPECT_EQ(destroyAndQuit(), 0);
  EXPECT_EQ(left.load(), 3);
}

}  // namespace
