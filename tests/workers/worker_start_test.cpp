#include <filesystem>
#include <thread>

#include "gateway/dealbridge_api.h"
#include "worker_fixture.h"

namespace {

class WorkerStart : public WorkerTest {};

TEST_F(WorkerStart, ThreadsStartOnlyOnceEveryAccountFinishedItsChain) {
  ASSERT_EQ(login("8001"), 1);
  ASSERT_EQ(login("8002"), 1);
  // The second account's funds query gets no answer: its chain waits there.
  control.qbsub_script_answer(QBSUB_REQ_QRY_TRADING_ACCOUNT, nullptr, 0, 0, nullptr, 0);
  ASSERT_EQ(ReqQryInstrument("8002"), 0);
  idle();
  ASSERT_EQ(ReqQryInstrument("8001"), 0);
  idle();
  EXPECT_TRUE(session("8001")->isReady());
  EXPECT_FALSE(session("8002")->isReady());
  EXPECT_FALSE(manager()->threadsStarted.load());
  EXPECT_EQ(manager()->liveWorkerThreads(), 0u);
  // A reconnection resumes the waiting chain; its end starts all three.
  control.qbsub_disconnect(QBSUB_SIDE_TRADER, "8002", 4097);
  control.qbsub_reconnect(QBSUB_SIDE_TRADER, "8002");
  idle();
  EXPECT_TRUE(session("8002")->isReady());
  EXPECT_TRUE(manager()->threadsStarted.load());
  EXPECT_EQ(manager()->liveWorkerThreads(), 3u);
}

// A login that never got an interface object (here: no trader library in
// the folder) never finishes a chain; it holds nobody else back.
TEST_F(WorkerStart, AnAccountWithoutInterfaceObjectDoesNotHoldTheWorkersBack) {
  const std::filesystem::path empty = dir / "empty";
  std::filesystem::create_directories(empty);
  SetExPath((empty.string() + "/").c_str());
  EXPECT_EQ(login("8009"), -1);
  ASSERT_NE(session("8009"), nullptr);
  EXPECT_FALSE(session("8009")->hasTradingApi());
  SetExPath((dir.string() + "/").c_str());
  loginReady({"8001"});
  EXPECT_TRUE(manager()->threadsStarted.load());
  EXPECT_EQ(manager()->liveWorkerThreads(), 3u);
}

// Removing the last account while another logs in: the old set has left
// before the new one runs, so no book is ever drained by two threads.
TEST_F(WorkerStart, OneSetOfWorkersAtATime) {
  time->gate(100);  // the old rate thread will hang in its sleep
  loginReady({"8001"});
  ASSERT_EQ(manager()->liveWorkerThreads(), 3u);
  runPasses(100, 0);  // the rate thread stands in its sleep
  struct Removal {
    qbtest::GatedTime& time;
    std::thread thread{[] { EXPECT_EQ(destroyDealbridge("8001"), 1); }};
    ~Removal() {
      time.openAll();
      thread.join();
    }
  };
  {
    Removal removal{*time};
    // Until the rate thread leaves its sleep only it is alive.
    ASSERT_TRUE(spinUntil([&] { return manager()->liveWorkerThreads() == 1; }));
    ASSERT_EQ(login("8002"), 1);
    ASSERT_EQ(ReqQryInstrument("8002"), 0);
    // The new account's chain ends and wants its workers: they wait.
    ASSERT_TRUE(spinUntil([&] { return manager()->threadsStarted.load(); }));
    EXPECT_EQ(manager()->liveWorkerThreads(), 1u);
  }
  idle();
  EXPECT_TRUE(session("8002")->isReady());
  EXPECT_EQ(manager()->liveWorkerThreads(), 3u);
  EXPECT_EQ(destroyDealbridge("8002"), 1);
  EXPECT_EQ(manager()->liveWorkerThreads(), 0u);
}

}  // namespace
