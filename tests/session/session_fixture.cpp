#include "session_fixture.h"

#include <fstream>
#include <random>
#include <sstream>

#include "ctp/account_fields.h"
#include "ctp/bank_fields.h"
#include "ctp/instrument_fields.h"
#include "ctp/order_fields.h"

namespace sessiontest {
namespace {
std::mutex g_mutex;
std::vector<Message> g_messages;
}  // namespace

std::function<void(int code)> g_insideCallback;

void recordMessage(int code, std::intptr_t a, std::intptr_t b) {
  MessageData* m = reinterpret_cast<MessageData*>(a);
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_messages.push_back({code, reinterpret_cast<std::intptr_t>(m->data), m->rspInfo.ErrorID, m->isLast,
                          reinterpret_cast<const char*>(b)});
  }
  delete m;
  if (g_insideCallback) g_insideCallback(code);
}

std::vector<Message> messages() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_messages;
}

void clearMessages() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_messages.clear();
}

void SessionTest::SetUp() {
  timeScope.reset(new platform::ScopedTimeSource(time));
  oldDir = std::filesystem::current_path();
  dir = std::filesystem::temp_directory_path() /
        ("qb_session_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
         std::to_string(std::random_device{}()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "Log");
  std::filesystem::current_path(dir);
  clearMessages();
  manager = Manager::obtain();
  manager->openOff.store(true);
}

void SessionTest::TearDown() {
  {
    std::lock_guard<std::mutex> lock(manager->sessionMutex);
    manager->sessions.clear();
  }
  g_insideCallback = nullptr;
  manager.reset();
  Manager::take();
  sessions.clear();
  std::filesystem::current_path(oldDir);
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  timeScope.reset();
}

TestSession& SessionTest::addSession(const char* userId, FakeTraderApi& fake) {
  sessions.emplace_back(new TestSession());
  TestSession& s = *sessions.back();
  s.tradingApi.install(&fake);
  s.setMsgCallBack(&recordMessage);
  s.book.setLoginIdentity(userId, "9999");
  platform::copyText(s.loginPassword, "secret-pass");
  std::lock_guard<std::mutex> lock(manager->sessionMutex);
  manager->sessions[userId] = &s;
  return s;
}

void SessionTest::login(TestSession& s, FakeTraderApi& fake, const char* tradingDay, const char* maxOrderRef) {
  s.OnFrontConnected();
  auto sent = fake.sent();
  ASSERT_FALSE(sent.empty());
  ASSERT_EQ(sent.back().name, "ReqUserLogin");
  CThostFtdcRspUserLoginField answer{};
  platform::copyText(answer.TradingDay, tradingDay);
  platform::copyText(answer.UserID, s.userId().c_str());
  platform::copyText(answer.BrokerID, "9999");
  platform::copyText(answer.MaxOrderRef, maxOrderRef);
  answer.FrontID = 1;
  answer.SessionID = 77;
  CThostFtdcRspInfoField ok{};
  s.OnRspUserLogin(&answer, &ok, sent.back().number, true);
}

void SessionTest::answerLast(TestSession& s, FakeTraderApi& fake) {
  auto sent = fake.sent();
  ASSERT_FALSE(sent.empty());
  const std::string name = sent.back().name;
  const int n = sent.back().number;
  if (name == "ReqQryInstrument") s.OnRspQryInstrument(nullptr, nullptr, n, true);
  else if (name == "ReqQryExchangeMarginRate") s.OnRspQryExchangeMarginRate(nullptr, nullptr, n, true);
  else if (name == "ReqQryInvestor") s.OnRspQryInvestor(nullptr, nullptr, n, true);
  else if (name == "ReqQryBrokerTradingParams") s.OnRspQryBrokerTradingParams(nullptr, nullptr, n, true);
  else if (name == "ReqQryContractBank") s.OnRspQryContractBank(nullptr, nullptr, n, true);
  else if (name == "ReqQryAccountregister") s.OnRspQryAccountregister(nullptr, nullptr, n, true);
  else if (name == "ReqQryTradingAccount") s.OnRspQryTradingAccount(nullptr, nullptr, n, true);
  else if (name == "ReqQryInvestorPositionCombineDetail")
    s.OnRspQryInvestorPositionCombineDetail(nullptr, nullptr, n, true);
  else if (name == "ReqQryParkedOrder") s.OnRspQryParkedOrder(nullptr, nullptr, n, true);
  else if (name == "ReqQryParkedOrderAction") s.OnRspQryParkedOrderAction(nullptr, nullptr, n, true);
  else if (name == "ReqQryInvestorPositionDetail") s.OnRspQryInvestorPositionDetail(nullptr, nullptr, n, true);
  else if (name == "ReqQryNotice") s.OnRspQryNotice(nullptr, nullptr, n, true);
  else FAIL() << "no answer for " << name;
}

void SessionTest::runChain(TestSession& s, FakeTraderApi& fake) {
  ASSERT_EQ(s.ReqQryInstrument(), 0);
  for (int i = 0; i < 20 && !s.isReady(); ++i) answerLast(s, fake);
}

std::string SessionTest::logText() const {
  std::ifstream in(dir / "Log" / "DealHub--20260102.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace sessiontest
