#include <algorithm>
#include <thread>

#include "ctp/account_fields.h"
#include "ctp/bank_fields.h"
#include "ctp/instrument_fields.h"
#include "ctp/order_fields.h"
#include "books/host_message_code.h"
#include "books/instrument_book.h"
#include "session_fixture.h"

namespace sessiontest {
namespace {

const std::vector<std::string> kChain = {"ReqQryInstrument",
                                         "ReqQryExchangeMarginRate",
                                         "ReqQryInvestor",
                                         "ReqQryBrokerTradingParams",
                                         "ReqQryContractBank",
                                         "ReqQryAccountregister",
                                         "ReqQryTradingAccount",
                                         "ReqQryInvestorPositionCombineDetail",
                                         "ReqQryParkedOrder",
                                         "ReqQryParkedOrderAction",
                                         "ReqQryInvestorPositionDetail",
                                         "ReqQryNotice"};

std::vector<int> codes() {
  std::vector<int> c;
  for (const Message& m : messages()) c.push_back(m.code);
  return c;
}

TEST_F(SessionTest, ConnectLogsInAndTheFirstLoginSendsNoQuery) {
  TestSession& s = addSession("8001", api);
  login(s, api);
  EXPECT_EQ(api.names(), std::vector<std::string>{"ReqUserLogin"});
  EXPECT_EQ(codes(), (std::vector<int>{MSG_FRONT_CONNECTED, MSG_LOGIN}));
  EXPECT_NE(messages().back().data, 0);
  EXPECT_EQ(messages().back().userId, "8001");
  EXPECT_TRUE(s.isLoggedIn());
  EXPECT_FALSE(s.isLoginPending());
  EXPECT_EQ(s.nextOrderRef(), 102);  // MaxOrderRef + 2
  CThostFtdcReqUserLoginField sent;
  std::memcpy(&sent, api.sent().back().record.data(), sizeof sent);
  EXPECT_STREQ(sent.Password, "secret-pass");
  EXPECT_STREQ(sent.UserID, "8001");
}

TEST_F(SessionTest, AMaxOrderRefThatIsNoNumberStartsAtTwo) {
  TestSession& s = addSession("8001", api);
  login(s, api, "20260102", "abc");
  EXPECT_EQ(s.nextOrderRef(), 2);
}

TEST_F(SessionTest, ChainRunsThroughEveryStepWithIncreasingNumbers) {
  TestSession& s = addSession("8001", api);
  login(s, api);
  api.clear();
  runChain(s, api);
  EXPECT_TRUE(s.isReady());
  EXPECT_EQ(api.names(), kChain);
  auto sent = api.sent();
  for (std::size_t i = 1; i < sent.size(); ++i) EXPECT_LT(sent[i - 1].number, sent[i].number);
  EXPECT_EQ(s.getQueryStep(), 11);
}

TEST_F(SessionTest, WithoutOpenOffTheChainSendsNoNotice) {
  manager->openOff.store(false);
  TestSession& s = addSession("8001", api);
  login(s, api);
  api.clear();
  runChain(s, api);
  EXPECT_EQ(api.names(), std::vector<std::string>(kChain.begin(), kChain.end() - 1));
}

TEST_F(SessionTest, RefusedChainRequestsAreRetriedEverySecond) {
  TestSession& s = addSession("8001", api);
  login(s, api);
  api.refuse("ReqQryTradingAccount", 2);
  api.refuse("ReqQryAccountregister", 1);  // also the request the bank answer sends
  api.clear();
  runChain(s, api);
  auto names = api.names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "ReqQryTradingAccount!"), 2);
  EXPECT_EQ(std::count(names.begin(), names.end(), "ReqQryAccountregister!"), 1);
  EXPECT_EQ(time.now - kStartMs, 3000);
  EXPECT_TRUE(s.isReady());
}

TEST_F(SessionTest, RetryEndsWhenTheAccountIsRemoved) {
  TestSession& s = addSession("8001", api);
  login(s, api);
  api.refuse("ReqQryInstrument", 1000000);
  time.onSleep = [&] {
    if (time.sleeps == 3) s.retire();
  };
  s.runQueryStep("8001", 0, false);
  EXPECT_TRUE(api.released);
  EXPECT_EQ(time.sleeps, 3);
  EXPECT_EQ(s.ReqQryInstrument(), kNoTradingApi);
}

TEST_F(SessionTest, RetryEndsWhenTheFrontDisconnects) {
  TestSession& s = addSession("8001", api);
  login(s, api);
  api.refuse("ReqQryInstrument", 1000000);
  time.onSleep = [&] {
    if (time.sleeps == 2) s.OnFrontDisconnected(4097);
  };
  s.runQueryStep("8001", 0, false);
  EXPECT_EQ(time.sleeps, 2);
  EXPECT_TRUE(s.isDisconnected());
}

TEST_F(SessionTest, DisconnectMidChainResumesAtItsStepAfterTheNextLogin) {
  TestSession& s = addSession("8001", api);
  login(s, api);
  ASSERT_EQ(s.ReqQryInstrument(), 0);
  while (api.sent().back().name != "ReqQryTradingAccount") answerLast(s, api);
  s.OnFrontDisconnected(4097);
  EXPECT_FALSE(s.isLoggedIn());
  api.clear();
  login(s, api);
  EXPECT_EQ(api.names(), (std::vector<std::string>{"ReqUserLogin", "ReqQryTradingAccount"}));
  while (!s.isReady()) answerLast(s, api);
  EXPECT_EQ(api.sent().back().name, "ReqQryNotice");
}

TEST_F(SessionTest, LoginAnswersAndDisconnectsEndTheLoginWait) {
  TestSession& s = addSession("8001", api);
  s.OnFrontConnected();
  EXPECT_TRUE(s.isLoginPending());
  CThostFtdcRspInfoField refused{};
  refused.ErrorID = 3;
  s.OnRspUserLogin(nullptr, &refused, api.sent().back().number, true);
  EXPECT_FALSE(s.isLoginPending());
  EXPECT_EQ(messages().back().code, MSG_LOGIN);
  EXPECT_EQ(messages().back().errorId, 3);

  s.OnFrontConnected();
  EXPECT_TRUE(s.isLoginPending());
  s.OnFrontDisconnected(4097);
  EXPECT_FALSE(s.isLoginPending());
  EXPECT_EQ(messages().back().code, MSG_FRONT_DISCONNECTED);
  EXPECT_EQ(messages().back().data, 4097);

  login(s, api);
  EXPECT_TRUE(s.isLoggedIn());
  s.OnRspUserLogout(nullptr, nullptr, 0, true);
  EXPECT_FALSE(s.isLoggedIn());
  EXPECT_EQ(messages().back().code, MSG_LOGIN);
  EXPECT_EQ(messages().back().data, 0);
}

CThostFtdcRspUserLoginField loginAnswer(const char* userId) {
  CThostFtdcRspUserLoginField answer{};
  platform::copyText(answer.TradingDay, "20260102");
  platform::copyText(answer.UserID, userId);
  platform::copyText(answer.MaxOrderRef, "100");
  return answer;
}

TEST_F(SessionTest, ARefusedLoginLeavesTheOneInFlightAnswerable) {
  TestSession& s = addSession("8001", api);
  s.OnFrontConnected();
  const int inFlight = api.sent().back().number;
  api.refuse("ReqUserLogin", 1);
  EXPECT_NE(s.ReqUserLogin("8001", "secret-pass", "9999"), 0);
  EXPECT_TRUE(s.isLoginPending());
  CThostFtdcRspUserLoginField answer = loginAnswer("8001");
  CThostFtdcRspInfoField ok{};
  s.OnRspUserLogin(&answer, &ok, inFlight, true);
  EXPECT_TRUE(s.isLoggedIn());
  EXPECT_FALSE(s.isLoginPending());
}

TEST_F(SessionTest, ALoginAnswerBeforeTheRequestReturnsEndsTheWait) {
  TestSession& s = addSession("8001", api);
  api.answerInside = [&](const std::string& name, int number) {
    if (name != "ReqUserLogin") return;
    CThostFtdcRspUserLoginField answer = loginAnswer("8001");
    s.OnRspUserLogin(&answer, nullptr, number, true);
  };
  EXPECT_EQ(s.ReqUserLogin("8001", "secret-pass", "9999"), 0);
  EXPECT_TRUE(s.isLoggedIn());
  EXPECT_FALSE(s.isLoginPending());
}

TEST_F(SessionTest, ARefusedFirstLoginLeavesNoWait) {
  TestSession& s = addSession("8001", api);
  api.refuse("ReqUserLogin", 1);
  EXPECT_NE(s.ReqUserLogin("8001", "secret-pass", "9999"), 0);
  EXPECT_FALSE(s.isLoginPending());
}

TEST_F(SessionTest, TheLocalAddressIsReadWhileAnotherLoginFillsIt) {
  TestSession& s = addSession("8001", api);
  s.setUseLocalAddress(true);
  std::thread filler([&] { manager->fillLocalAddress(); });
  s.OnFrontConnected();
  filler.join();
  ASSERT_EQ(s.ReqUserLogin("8001", "secret-pass", "9999"), 0);
  CThostFtdcReqUserLoginField sent;
  std::memcpy(&sent, api.sent().back().record.data(), sizeof sent);
  char ip[16], mac[21];
  manager->copyLocalAddress(ip, mac);
  EXPECT_STREQ(sent.ClientIPAddress, ip);
  EXPECT_STREQ(sent.MacAddress, mac);
}

TEST_F(SessionTest, HeartbeatWarningCarriesTheLapse) {
  TestSession& s = addSession("8001", api);
  s.OnHeartBeatWarning(35);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].code, MSG_HEARTBEAT_WARNING);
  EXPECT_EQ(messages()[0].data, 35);
  EXPECT_TRUE(messages()[0].isLast);
}

TEST_F(SessionTest, ReportRspError) {
  TestSession& s = addSession("8001", api);
  CThostFtdcRspInfoField ok{}, bad{};
  bad.ErrorID = 22;
  EXPECT_EQ(s.reportRspError(MSG_INVESTOR, &ok), 0);
  EXPECT_EQ(s.reportRspError(MSG_INVESTOR, &bad), 1);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].errorId, 22);
  EXPECT_EQ(messages()[0].data, 0);
}

TEST_F(SessionTest, OnlyTheChainAtTheInvestorStepGoesOn) {
  FakeTraderApi otherApi;
  TestSession& a = addSession("8001", api);
  TestSession& b = addSession("8002", otherApi);
  login(a, api);
  login(b, otherApi);
  ASSERT_EQ(b.ReqQryInstrument(), 0);
  while (otherApi.sent().back().name != "ReqQryTradingAccount") answerLast(b, otherApi);
  otherApi.clear();
  ASSERT_EQ(a.ReqQryInstrument(), 0);
  answerLast(a, api);
  answerLast(a, api);  // the investor step asks both accounts
  ASSERT_EQ(otherApi.names(), std::vector<std::string>{"ReqQryInvestor"});
  answerLast(b, otherApi);
  EXPECT_EQ(otherApi.names(), std::vector<std::string>{"ReqQryInvestor"});
  EXPECT_EQ(b.getQueryStep(), 6);  // still at its own step
  answerLast(a, api);
  EXPECT_EQ(api.sent().back().name, "ReqQryBrokerTradingParams");
}

// Each guard ends a retry loop that would otherwise run for ever, so a
// fault fails the test instead of hanging it.
TEST_F(SessionTest, TheInvestorStepAsksAnotherAccountOnceAndGoesOn) {
  FakeTraderApi otherApi;
  TestSession& a = addSession("8001", api);
  TestSession& b = addSession("8002", otherApi);
  login(a, api);
  login(b, otherApi);
  otherApi.clear();
  otherApi.refuse("ReqQryInvestor", 1000000);
  time.onSleep = [&] {
    if (time.sleeps > 50) b.retire();
  };
  ASSERT_EQ(a.ReqQryInstrument(), 0);
  answerLast(a, api);
  answerLast(a, api);  // the investor step
  EXPECT_EQ(time.sleeps, 0);
  EXPECT_EQ(otherApi.names(), std::vector<std::string>{"ReqQryInvestor!"});
  EXPECT_EQ(api.sent().back().name, "ReqQryInvestor");
}

TEST_F(SessionTest, TheInvestorStepSkipsAnAccountThatIsNotLoggedIn) {
  FakeTraderApi otherApi;
  TestSession& a = addSession("8001", api);
  addSession("8002", otherApi);  // its front never connected
  login(a, api);
  ASSERT_EQ(a.ReqQryInstrument(), 0);
  answerLast(a, api);
  answerLast(a, api);
  EXPECT_TRUE(otherApi.sent().empty());
  EXPECT_EQ(api.sent().back().name, "ReqQryInvestor");
}

// The interface refuses with -1 once the link is lost; the disconnection
// itself waits behind the handler that retries on the same thread.
TEST_F(SessionTest, ARefusalForALostLinkEndsTheRetry) {
  TestSession& s = addSession("8001", api);
  login(s, api);
  api.refuse("ReqQryInstrument", 1000000, -1);
  time.onSleep = [&] {
    if (time.sleeps > 50) s.retire();
  };
  s.runQueryStep("8001", 0, false);
  EXPECT_EQ(time.sleeps, 0);
  EXPECT_FALSE(s.isReady());
}

TEST_F(SessionTest, RetryEndsWhenTheAccountIsLoggedOut) {
  TestSession& s = addSession("8001", api);
  login(s, api);
  api.refuse("ReqQryInstrument", 1000000);
  time.onSleep = [&] {
    if (time.sleeps == 2) s.OnRspUserLogout(nullptr, nullptr, 0, true);
    if (time.sleeps > 50) s.retire();
  };
  s.runQueryStep("8001", 0, false);
  EXPECT_EQ(time.sleeps, 2);
}

// The account was removed and logged in again: a late answer of the old
// session belongs to the old session, which runs no chain any more.
TEST_F(SessionTest, ALateAnswerOfAReplacedSessionMovesNoChain) {
  FakeTraderApi newApi;
  TestSession& old = addSession("8001", api);
  login(old, api);
  ASSERT_EQ(old.ReqQryInstrument(), 0);
  const int number = api.sent().back().number;
  TestSession& renewed = addSession("8001", newApi);
  login(renewed, newApi);
  api.clear();
  newApi.clear();
  old.OnRspQryInstrument(nullptr, nullptr, number, true);
  EXPECT_TRUE(newApi.sent().empty());
  EXPECT_TRUE(api.sent().empty());
  EXPECT_EQ(renewed.getQueryStep(), -1);
}

TEST_F(SessionTest, InstrumentsAreStoredAndAReplayedLastAnswerStillEndsTheQuery) {
  TestSession& s = addSession("8001", api);
  login(s, api);
  ASSERT_EQ(s.ReqQryInstrument(), 0);
  CThostFtdcInstrumentField rb{};
  platform::copyText(rb.InstrumentID, "zq2601");
  platform::copyText(rb.ProductID, "zq");
  rb.ProductClass = '1';
  s.OnRspQryInstrument(&rb, nullptr, 1, false);
  EXPECT_NE(getDataInstrument().getInstrument("ZQ2601"), nullptr);
  s.OnFrontDisconnected(0);
  api.clear();
  login(s, api);
  ASSERT_EQ(api.names(), (std::vector<std::string>{"ReqUserLogin", "ReqQryInstrument"}));
  s.OnRspQryInstrument(&rb, nullptr, 2, true);  // replayed, and the last one
  EXPECT_EQ(api.sent().back().name, "ReqQryExchangeMarginRate");
}

TEST_F(SessionTest, MessagesArePostedWithNoBookMutexHeld) {
  TestSession& s = addSession("8001", api);
  login(s, api);
  int asked = 0;
  // A host that asks the book from inside its callback, on the same thread.
  g_insideCallback = [&](int code) {
    if (code != MSG_TRADING_ACCOUNT && code != MSG_PARKED_ORDER) return;
    ++asked;
    std::lock_guard<std::mutex> funds(s.book.fundMutex);
    std::lock_guard<std::mutex> parked(s.book.parkedOrdersMutex);
  };
  CThostFtdcTradingAccountField account{};
  s.OnRspQryTradingAccount(&account, nullptr, 1, false);
  CThostFtdcParkedOrderField parked{};
  s.OnRspQryParkedOrder(&parked, nullptr, 2, false);
  EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace sessiontest
