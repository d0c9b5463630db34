// Cadences and counters of the dispatch and rate threads, pass by pass
// through the gated clock (no real waits of seconds).
#include <cstring>
#include <set>
#include <string>

#include "ctp/instrument_fields.h"
#include "gateway/dealbridge_api.h"
#include "worker_fixture.h"

namespace {

constexpr int64_t kRateSleep = 100;
constexpr int64_t kRateSleepsPerPass = 11;
constexpr int64_t kDispatchSleep = 50;

class WorkerCadence : public WorkerTest {
 protected:
  void SetUp() override {
    WorkerTest::SetUp();
    time->gate(kRateSleep);
    time->gate(kDispatchSleep);
  }
  void ratePasses(int64_t n) { runPasses(kRateSleep, n, kRateSleepsPerPass); }
  std::size_t rateRequests(const char* userId) {
    return requests(QBSUB_REQ_QRY_INSTRUMENT_MARGIN_RATE, userId).size() +
           requests(QBSUB_REQ_QRY_INSTRUMENT_COMMISSION_RATE, userId).size();
  }
};

TEST_F(WorkerCadence, OneGroupOfRateQueriesPerAccountEveryElevenSleeps) {
  loginReady({"8001"});
  runPasses(kRateSleep, 10);  // ten sleeps of the first pass: nothing asked yet
  EXPECT_EQ(rateRequests("8001"), 0u);
  runPasses(kRateSleep, 1);
  auto margins = requests(QBSUB_REQ_QRY_INSTRUMENT_MARGIN_RATE, "8001");
  ASSERT_EQ(margins.size(), 3u);
  std::string hedgeFlags;
  for (const auto& r : margins) {
    CThostFtdcQryInstrumentMarginRateField q;
    std::memcpy(&q, r.record, sizeof q);
    hedgeFlags += q.HedgeFlag;
    EXPECT_STREQ(q.InstrumentID, reinterpret_cast<const CThostFtdcQryInstrumentMarginRateField*>(
                                     margins[0].record)->InstrumentID);
  }
  EXPECT_EQ(hedgeFlags, "123");
  // One instrument a pass, each once until six seconds have passed.
  std::set<std::string> asked;
  for (int pass = 0; pass < 12; ++pass) {
    const std::size_t before = rateRequests("8001");
    ratePasses(1);
    EXPECT_LE(rateRequests("8001") - before, 3u);
  }
  const std::size_t settled = rateRequests("8001");
  ratePasses(2);
  EXPECT_EQ(rateRequests("8001"), settled);  // everything asked in the last 6 s
  time->advance(6000);
  ratePasses(1);
  EXPECT_GT(rateRequests("8001"), settled);
}

TEST_F(WorkerCadence, ALoggedOutAccountLogsInAgainEvery31stPassAtMost50Times) {
  loginReady({"8001"});
  // From here every login is refused: the account stays logged out with
  // its front connected.
  control.qbsub_refuse_next(QBSUB_REQ_USER_LOGIN, 1000000, -3);
  control.qbsub_disconnect(QBSUB_SIDE_TRADER, "8001", 4097);
  control.qbsub_reconnect(QBSUB_SIDE_TRADER, "8001");
  idle();
  ASSERT_FALSE(session("8001")->isLoggedIn());
  const std::size_t base = requests(QBSUB_REQ_USER_LOGIN, nullptr).size();
  ratePasses(30);
  EXPECT_EQ(requests(QBSUB_REQ_USER_LOGIN).size(), base);
  ratePasses(1);
  EXPECT_EQ(requests(QBSUB_REQ_USER_LOGIN).size(), base + 1);
  ratePasses(30);
  EXPECT_EQ(requests(QBSUB_REQ_USER_LOGIN).size(), base + 1);
  ratePasses(1);
  EXPECT_EQ(requests(QBSUB_REQ_USER_LOGIN).size(), base + 2);
  ratePasses(48 * 31);
  EXPECT_EQ(requests(QBSUB_REQ_USER_LOGIN).size(), base + 50);
  EXPECT_EQ(session("8001")->getReloginTries(), 50);
  ratePasses(100);
  EXPECT_EQ(requests(QBSUB_REQ_USER_LOGIN).size(), base + 50);
  // A new disconnection starts the count again.
  control.qbsub_disconnect(QBSUB_SIDE_TRADER, "8001", 4097);
  control.qbsub_reconnect(QBSUB_SIDE_TRADER, "8001");
  idle();
  const std::size_t reconnected = requests(QBSUB_REQ_USER_LOGIN).size();
  ratePasses(31);
  EXPECT_EQ(requests(QBSUB_REQ_USER_LOGIN).size(), reconnected + 1);
}

TEST_F(WorkerCadence, FundsOfTheAccountsThatAskedAreQueriedEvery901stDispatchPass) {
  loginReady({"8001", "8002"});
  ASSERT_NE(setParam1("8002", 1), nullptr);
  const std::size_t own = requests(QBSUB_REQ_QRY_TRADING_ACCOUNT, "8001").size();
  const std::size_t asked = requests(QBSUB_REQ_QRY_TRADING_ACCOUNT, "8002").size();
  runPasses(kDispatchSleep, 899);  // the worker stands in its 900th pass
  EXPECT_EQ(requests(QBSUB_REQ_QRY_TRADING_ACCOUNT, "8002").size(), asked);
  runPasses(kDispatchSleep, 1);
  EXPECT_EQ(requests(QBSUB_REQ_QRY_TRADING_ACCOUNT, "8002").size(), asked + 1);
  idle();
  EXPECT_FALSE(session("8002")->isFundsRefreshPending());  // its answer took the mark
  runPasses(kDispatchSleep, 900);
  EXPECT_EQ(requests(QBSUB_REQ_QRY_TRADING_ACCOUNT, "8002").size(), asked + 1);
  runPasses(kDispatchSleep, 1);
  EXPECT_EQ(requests(QBSUB_REQ_QRY_TRADING_ACCOUNT, "8002").size(), asked + 2);
  EXPECT_EQ(requests(QBSUB_REQ_QRY_TRADING_ACCOUNT, "8001").size(), own);
}

// A refused query gets no answer: its mark must not make the host's next
// funds answer a refresh.
TEST_F(WorkerCadence, ARefusedPeriodicFundsQueryTakesItsMarkBack) {
  loginReady({"8001"});
  ASSERT_NE(setParam1("8001", 1), nullptr);
  control.qbsub_refuse_next(QBSUB_REQ_QRY_TRADING_ACCOUNT, 1, -3);
  runPasses(kDispatchSleep, 901);
  auto funds = requests(QBSUB_REQ_QRY_TRADING_ACCOUNT, "8001");
  ASSERT_FALSE(funds.empty());
  EXPECT_EQ(funds.back().result, -3);
  EXPECT_FALSE(session("8001")->isFundsRefreshPending());
}

}  // namespace
