// The operator session's life: created by the first operator login, kept
// with one extension object across logins, retried while the library
// could not give one, destroyed only when the library's destroyer agrees,
// and destroyed before the library file is unloaded.
#include <atomic>
#include <thread>
#include <vector>

#include "books/host_message_code.h"
#include "books/message_data.h"
#include "gateway/dealbridge_api.h"
#include "gateway/manager.h"
#include "gateway/trader_spi.h"
#include "operator_fixture.h"

namespace callbacktest {
namespace {

class OperatorSession : public OperatorTest {
 public:
  CTraderSpi* operatorSession() {
    std::shared_ptr<Manager> m = Manager::current();
    return m ? m->operatorSessionRef().get() : nullptr;
  }
  char operatorMode() { return Manager::current()->operatorMode.load(); }
};

TEST_F(OperatorSession, EveryOperatorCallAnswersMinusOneWithoutTheSession) {
  const char items[1][30] = {"x"};
  EXPECT_EQ(destroyQBDealHubEx(), -1);
  EXPECT_EQ(ReqSetFundRight("a", 1, '1', 1.0, '1', '1', '1'), -1);
  EXPECT_EQ(ReqSetTimeRight("a", 1, "a", "b", items[0], 1, '1', "c", '1'), -1);
  EXPECT_EQ(ReqMonitorFillTrade("a", "IF2403", '0', '1', '3', 1.0, 1), -1);
  EXPECT_EQ(ReqQryFundRight("a"), -1);
  EXPECT_EQ(ReqModifyOperatorPassword(1, "a", "b", "c"), -1);
  EXPECT_EQ(ReqQryMonitorTemplate("a"), -1);
  EXPECT_EQ(control.qbsub_request_count(), 0);
  EXPECT_EQ(operatorSession(), nullptr);
}

TEST_F(OperatorSession, TwoLoginsKeepOneSessionAndObjectAndLogInEachTime) {
  ASSERT_EQ(loginOperator('1'), 0);
  CTraderSpi* first = operatorSession();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(operatorMode(), '1');
  ASSERT_EQ(loginOperator(0x130), 0);  // the mode's low byte
  EXPECT_EQ(operatorSession(), first);
  EXPECT_EQ(operatorMode(), '0');
  EXPECT_EQ(hubCalls(0).size(), 1u);  // registered once
  const std::vector<QbSubRequestRecord> logins = hubCalls(1);
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(textOf(logins[0]), "49|2|3|4");
  EXPECT_EQ(textOf(logins[1]), "304|2|3|4");  // the four values unchanged
  // Never one of the accounts.
  EXPECT_TRUE(Manager::current()->sessionList().empty());
  EXPECT_EQ(messages(MSG_OPERATOR_LOGIN).size(), 2u);
}

TEST_F(OperatorSession, ALoginBeforeTheLibraryIsFoundIsCompletedByTheNextOne) {
  SetExPath((dir / "nowhere/").string().c_str());
  EXPECT_EQ(loginOperator(), -1);
  ASSERT_NE(operatorSession(), nullptr);
  EXPECT_EQ(destroyQBDealHubEx(), -1);  // no object to destroy yet
  EXPECT_EQ(ReqQryFundRight("a"), -1);

  control.qbsub_set_hub_available(0);  // the file is found, the factory gives nothing
  SetExPath(bin.c_str());
  EXPECT_EQ(loginOperator(), -1);
  EXPECT_EQ(hubCalls(0).size(), 0u);

  control.qbsub_set_hub_available(1);
  CTraderSpi* session = operatorSession();
  EXPECT_EQ(loginOperator(), 0);
  EXPECT_EQ(operatorSession(), session);
  EXPECT_EQ(hubCalls(0).size(), 1u);
  EXPECT_EQ(messages(MSG_OPERATOR_LOGIN).size(), 1u);
  EXPECT_EQ(destroyQBDealHubEx(), 1);
  EXPECT_EQ(operatorSession(), nullptr);
}

TEST_F(OperatorSession, ARefusingDestroyerKeepsSessionAndObject) {
  ASSERT_EQ(loginOperator(), 0);
  CTraderSpi* session = operatorSession();
  control.qbsub_set_hub_destroy_result(0);
  EXPECT_EQ(destroyQBDealHubEx(), 0);
  EXPECT_EQ(operatorSession(), session);
  EXPECT_EQ(ReqQryFundRight("a"), 0);  // the object still serves

  control.qbsub_set_hub_destroy_result(1);
  EXPECT_EQ(destroyQBDealHubEx(), 1);
  EXPECT_EQ(operatorSession(), nullptr);
  EXPECT_EQ(hubCalls(24).size(), 2u);
  EXPECT_EQ(ReqQryFundRight("a"), -1);
  EXPECT_EQ(destroyQBDealHubEx(), -1);
  // A new login builds a new session with a new object.
  EXPECT_EQ(loginOperator(), 0);
  EXPECT_NE(operatorSession(), nullptr);
  EXPECT_EQ(hubCalls(0).size(), 2u);
}

TEST_F(OperatorSession, TheGatewaysEndDestroysTheObjectBeforeTheLibraryGoes) {
  ASSERT_EQ(loginOperator(), 0);
  ASSERT_EQ(destroyAndQuit(), 0);
  const std::vector<QbSubRequestRecord> destroyed = hubCalls(24);
  ASSERT_EQ(destroyed.size(), 1u);
  EXPECT_EQ(destroyed[0].result, 1);
  // The library's answer thread is gone: nothing reaches the freed session.
  EXPECT_EQ(control.qbsub_ext_push(0, nullptr, 1, nullptr, 0, 0, nullptr, 0, 1), -1);
}

// The host tears the operator down from inside one of its answers.
std::atomic<int> g_destroyedInCallback{0};
void destroyFromCallback(int code, std::intptr_t a, std::intptr_t) {
  if (code == MSG_OPERATOR_LOGIN) g_destroyedInCallback = destroyQBDealHubEx();
  FreeMessageData(reinterpret_cast<MessageData*>(a));
}

TEST_F(OperatorSession, AnAnswerMayDestroyTheOperatorItArrivedOn) {
  g_destroyedInCallback = 0;
  setMsgCallBack(destroyFromCallback);
  ASSERT_EQ(loginOperator(), 0);
  EXPECT_EQ(g_destroyedInCallback.load(), 1);
  EXPECT_EQ(operatorSession(), nullptr);
  EXPECT_EQ(ReqQryFundRight("a"), -1);
}

TEST_F(OperatorSession, CallsRacingTheDestroyerAnswerOrRefuse) {
  ASSERT_EQ(loginOperator(), 0);
  std::atomic<bool> stop{false};
  std::atomic<int> bad{0};
  std::vector<std::thread> callers;
  for (int t = 0; t < 3; ++t)
    callers.emplace_back([&] {
      while (!stop) {
        const int r = ReqSetFundRight("sub01", 1, '1', 1.0, '1', '1', '1');
        const int q = ReqQryFundRight("sub01");
        if ((r != 0 && r != -1) || (q != 0 && q != -1)) ++bad;
      }
    });
  for (int round = 0; round < 20; ++round) {
    EXPECT_EQ(destroyQBDealHubEx(), 1);
    EXPECT_EQ(LoginOperator('0', 2, 3, 4), 0);
  }
  stop = true;
  for (std::thread& t : callers) t.join();
  EXPECT_EQ(bad.load(), 0);
  settle();
}

}  // namespace
}  // namespace callbacktest
