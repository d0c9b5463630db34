#include <cstring>

#include "books/book_event.h"
#include "gateway/dealbridge_api.h"
#include "worker_fixture.h"

namespace {

constexpr int kOrderActionError = 1142;

void queueActionError(CTraderSpi* s) {
  CThostFtdcOrderActionField action{};
  std::memcpy(action.InstrumentID, "rb2405", 7);
  s->getBook().queueBookEvent(BOOK_ORDER_ACTION_ERROR, copyBookPayload(action));
}

class BookWorker : public WorkerTest {};

TEST_F(BookWorker, EventsWaitUntilTheirAccountIsReady) {
  time->gate(10);
  loginReady({"8001"});
  // Logged in while the workers run: its chain stops after the instruments.
  ASSERT_EQ(login("8002"), 1);
  ASSERT_EQ(ReqQryInstrument("8002"), 0);
  idle();
  runPasses(10, 0);  // the book thread stands at its sleep
  queueActionError(session("8002"));
  queueActionError(session("8001"));
  runPasses(10, 1);
  EXPECT_EQ(messages(kOrderActionError, "8001"), 1);
  EXPECT_EQ(messages(kOrderActionError, "8002"), 0);
  EXPECT_EQ(session("8002")->getBook().queuedEvents(), 1u);
}

// One account's failure (here its host callback throws) leaves the other
// accounts' events and its own later ones to be handled.
TEST_F(BookWorker, AFailingAccountDoesNotStopTheOthers) {
  time->gate(10);
  loginReady({"8001", "8002"});
  runPasses(10, 0);
  throwOnceFor = "8001";
  for (const char* user : {"8001", "8002"}) {
    queueActionError(session(user));
    queueActionError(session(user));
  }
  runPasses(10, 1);
  EXPECT_EQ(messages(kOrderActionError, "8002"), 2);
  EXPECT_EQ(messages(kOrderActionError, "8001"), 1);  // the one whose delivery failed
  runPasses(10, 1);
  EXPECT_EQ(messages(kOrderActionError, "8001"), 2);
}

class BookWorkerRealTime : public WorkerTest {
 protected:
  void SetUp() override {
    systemTime = true;
    WorkerTest::SetUp();
  }
};

TEST_F(BookWorkerRealTime, EventsReachTheHostOnTheSystemClock) {
  loginReady({"8001"});
  for (int i = 0; i < 3; ++i) queueActionError(session("8001"));
  EXPECT_TRUE(waitForMessages(kOrderActionError, 3, "8001"));
  queueActionError(session("8001"));
  EXPECT_TRUE(waitForMessages(kOrderActionError, 4, "8001"));
}

}  // namespace
