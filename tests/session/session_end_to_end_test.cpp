// The session core through the exports, against the substitute front.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ctp_substitute/control_client.h"
#include "gateway/dealbridge_api.h"
#include "books/host_message_code.h"
#include "gateway/manager.h"
#include "books/message_data.h"
#include "gateway/trader_spi.h"
#include "platform/dynamic_library.h"
#include "platform/fixed_text.h"
#include "platform/local_time.h"
#include "platform/time.h"

namespace {

std::mutex g_mutex;
std::vector<int> g_codes;

void record(int code, std::intptr_t a, std::intptr_t) {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_codes.push_back(code);
  }
  FreeMessageData(reinterpret_cast<MessageData*>(a));
}

int count(int code) {
  std::lock_guard<std::mutex> lock(g_mutex);
  int n = 0;
  for (int c : g_codes) n += c == code;
  return n;
}

const std::vector<int> kChainKinds = {QBSUB_REQ_QRY_INSTRUMENT,
                                      QBSUB_REQ_QRY_EXCHANGE_MARGIN_RATE,
                                      QBSUB_REQ_QRY_INVESTOR,
                                      QBSUB_REQ_QRY_BROKER_TRADING_PARAMS,
                                      QBSUB_REQ_QRY_CONTRACT_BANK,
                                      QBSUB_REQ_QRY_ACCOUNTREGISTER,
                                      QBSUB_REQ_QRY_TRADING_ACCOUNT,
                                      QBSUB_REQ_QRY_INVESTOR_POSITION_COMBINE_DETAIL,
                                      QBSUB_REQ_QRY_PARKED_ORDER,
                                      QBSUB_REQ_QRY_PARKED_ORDER_ACTION,
                                      QBSUB_REQ_QRY_INVESTOR_POSITION_DETAIL,
                                      QBSUB_REQ_QRY_NOTICE};

class SessionEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    destroyAndQuit();
    {
      std::lock_guard<std::mutex> lock(g_mutex);
      g_codes.clear();
    }
    bin = platform::executableDirectory();
    library = platform::DynamicLibrary::open(bin + "thosttraderapi.dll");
    ASSERT_TRUE(library) << platform::DynamicLibrary::lastError();
    ASSERT_TRUE(control.bind(*library));
    control.qbsub_reset();
    // The chain's one-second retries run a hundred times faster.
    time.reset(new platform::ScaledTime(100.0, platform::wallMs()));
    timeScope.reset(new platform::ScopedTimeSource(*time));
    oldDir = std::filesystem::current_path();
    dir = std::filesystem::temp_directory_path() /
          ("qb_e2e_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(std::random_device{}()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Log");
    std::filesystem::current_path(dir);
    SetExPath(bin.c_str());
    setMsgCallBack(record);
    setOpenOff(1);
  }
  void TearDown() override {
    EXPECT_EQ(destroyAndQuit(), 0);
    if (library) {
      EXPECT_EQ(control.qbsub_live_objects(QBSUB_SIDE_BOTH), 0);
    }
    std::error_code ignored;
    if (!oldDir.empty()) std::filesystem::current_path(oldDir, ignored);
    if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
    timeScope.reset();
  }

  int login(const char* userId, const char* authCode = "") {
    return ReqUserLogin(1, "tcp://127.0.0.1:41205;tcp://127.0.0.1:41206", userId, "pw-secret", "9999", "qbclient",
                        authCode, "", 0);
  }
  void idle() { ASSERT_EQ(control.qbsub_wait_idle(20000), 1); }
  std::vector<QbSubRequestRecord> requests() {
    std::vector<QbSubRequestRecord> all(static_cast<std::size_t>(control.qbsub_request_count()));
    for (std::size_t i = 0; i < all.size(); ++i) control.qbsub_get_request(static_cast<int>(i), &all[i]);
    return all;
  }
  // Accepted requests of the chain's kinds, in order.
  std::vector<QbSubRequestRecord> chainRequests(bool acceptedOnly = true) {
    std::vector<QbSubRequestRecord> out;
    for (const QbSubRequestRecord& r : requests())
      if (std::find(kChainKinds.begin(), kChainKinds.end(), r.kind) != kChainKinds.end() &&
          (!acceptedOnly || r.result == 0))
        out.push_back(r);
    return out;
  }
  CTraderSpi* session(const char* userId) { return Manager::current()->getTrader(userId); }
  std::string logText() {
    platform::CivilTime now;
    platform::toLocalTime(platform::wallSeconds(), now);
    char name[64];
    std::snprintf(name, sizeof name, "DealHub--%04d%02d%02d.txt", now.year, now.month, now.day);
    std::ifstream in(dir / "Log" / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string bin;
  std::unique_ptr<platform::DynamicLibrary> library;
  qbsub::Control control;
  std::unique_ptr<platform::ScaledTime> time;
  std::unique_ptr<platform::ScopedTimeSource> timeScope;
  std::filesystem::path oldDir, dir;
};

TEST_F(SessionEndToEnd, LoginAloneSendsNoQuery) {
  ASSERT_EQ(login("8001"), 1);
  idle();
  EXPECT_EQ(count(MSG_FRONT_CONNECTED), 1);
  EXPECT_EQ(count(MSG_LOGIN), 1);
  EXPECT_TRUE(chainRequests(false).empty());
  EXPECT_TRUE(session("8001")->isLoggedIn());
}

TEST_F(SessionEndToEnd, OverLongLoginTextsAreRefusedNotCut) {
  const std::string password(41, 'p');
  EXPECT_EQ(ReqUserLogin(1, "tcp://127.0.0.1:41205", "8001", password.c_str(), "9999", "", "", "", 0), -1);
  const std::string authCode(17, 'a');
  EXPECT_EQ(ReqUserLogin(1, "tcp://127.0.0.1:41205", "8001", "pw", "9999", "", authCode.c_str(), "", 0), -1);
  EXPECT_EQ(control.qbsub_live_objects(QBSUB_SIDE_TRADER), 0);
  EXPECT_EQ(ReqUserLogin(1, "tcp://127.0.0.1:41205", "8001", std::string(40, 'p').c_str(), "9999", "", "", "", 0), 1);
}

TEST_F(SessionEndToEnd, TheExtensionObjectIsRegisteredAndStartedAtEveryLogin) {
  ASSERT_EQ(login("8001"), 1);
  idle();
  QbSubRequestRecord r{};
  ASSERT_GE(control.qbsub_find_request(QBSUB_SESSION_EXT_SLOT0 + 0, 0, &r), 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(r.record), "8001");
  EXPECT_GE(control.qbsub_find_request(QBSUB_SESSION_EXT_SLOT0 + 1, 0, &r), 0);
  control.qbsub_disconnect(QBSUB_SIDE_TRADER, "8001", 4097);
  control.qbsub_reconnect(QBSUB_SIDE_TRADER, "8001");
  idle();
  EXPECT_GE(control.qbsub_find_request(QBSUB_SESSION_EXT_SLOT0 + 1, 1, &r), 0);
}

TEST_F(SessionEndToEnd, AuthenticationComesBeforeTheLogin) {
  ASSERT_EQ(login("8001", "AUTHCODE01"), 1);
  idle();
  auto all = requests();
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(all[0].kind, QBSUB_REQ_AUTHENTICATE);
  EXPECT_EQ(all[1].kind, QBSUB_REQ_USER_LOGIN);
  EXPECT_LT(all[0].requestId, all[1].requestId);
  EXPECT_TRUE(session("8001")->isLoggedIn());
}

TEST_F(SessionEndToEnd, TheAuthenticatedLoginKeepsItsLastThreeTexts) {
  auto loginAuth = [&](const char* oneTimePassword, const char* ip, const char* mac) {
    return ReqUserLoginAuth(1, "tcp://127.0.0.1:41205", "8001", "pw-secret", "9999", "qbclient", "", "", 0,
                            oneTimePassword, ip, mac);
  };
  ASSERT_EQ(loginAuth("123456", "10.0.0.9", "AA-BB-CC-DD-EE-FF"), 1);
  idle();
  ASSERT_EQ(loginAuth(nullptr, nullptr, nullptr), 1);  // no one-time password this time
  idle();
  CThostFtdcReqUserLoginField sent[2];
  for (int i = 0; i < 2; ++i) {
    QbSubRequestRecord r{};
    ASSERT_GE(control.qbsub_find_request(QBSUB_REQ_USER_LOGIN, i, &r), 0);
    std::memcpy(&sent[i], r.record, sizeof sent[i]);
  }
  EXPECT_STREQ(sent[0].OneTimePassword, "123456");
  EXPECT_STREQ(sent[0].ClientIPAddress, "10.0.0.9");
  EXPECT_STREQ(sent[1].OneTimePassword, "");
  EXPECT_STREQ(sent[1].ClientIPAddress, "");
  EXPECT_STREQ(sent[1].MacAddress, "");
}

TEST_F(SessionEndToEnd, AUserIdOfThirteenCharactersIsRefused) {
  EXPECT_EQ(login("1234567890123"), -1);
  EXPECT_EQ(login("123456789012"), 1);
}

TEST_F(SessionEndToEnd, TheChainRunsInOrderWithIncreasingNumbers) {
  ASSERT_EQ(login("8001"), 1);
  idle();
  ASSERT_EQ(ReqQryInstrument("8001"), 0);
  idle();
  EXPECT_TRUE(session("8001")->isReady());
  auto chain = chainRequests();
  std::vector<int> kinds;
  for (const auto& r : chain) kinds.push_back(r.kind);
  EXPECT_EQ(kinds, kChainKinds);
  for (std::size_t i = 1; i < chain.size(); ++i) EXPECT_LT(chain[i - 1].requestId, chain[i].requestId);
  EXPECT_GE(count(MSG_INSTRUMENT), 1);
  EXPECT_EQ(count(MSG_POSITION_DETAIL), 1);
}

TEST_F(SessionEndToEnd, RefusedRequestsAreRetried) {
  ASSERT_EQ(login("8001"), 1);
  idle();
  control.qbsub_refuse_next(QBSUB_REQ_QRY_TRADING_ACCOUNT, 2, -3);
  control.qbsub_refuse_next(QBSUB_REQ_QRY_ACCOUNTREGISTER, 1, -2);
  ASSERT_EQ(ReqQryInstrument("8001"), 0);
  idle();
  int refused = 0;
  for (const auto& r : chainRequests(false)) refused += r.result != 0;
  EXPECT_EQ(refused, 3);
  EXPECT_EQ(chainRequests().size(), kChainKinds.size());
  EXPECT_TRUE(session("8001")->isReady());
}

TEST_F(SessionEndToEnd, ADisconnectMidChainIsResumedAtItsStep) {
  ASSERT_EQ(login("8001"), 1);
  idle();
  // The funds query gets no answer: the chain waits at that step.
  control.qbsub_script_answer(QBSUB_REQ_QRY_TRADING_ACCOUNT, nullptr, 0, 0, nullptr, 0);
  ASSERT_EQ(ReqQryInstrument("8001"), 0);
  idle();
  EXPECT_FALSE(session("8001")->isReady());
  control.qbsub_disconnect(QBSUB_SIDE_TRADER, "8001", 4097);
  idle();
  EXPECT_EQ(count(MSG_FRONT_DISCONNECTED), 1);
  control.qbsub_reconnect(QBSUB_SIDE_TRADER, "8001");
  idle();
  EXPECT_TRUE(session("8001")->isReady());
  int funds = 0, instruments = 0;
  for (const auto& r : chainRequests()) {
    funds += r.kind == QBSUB_REQ_QRY_TRADING_ACCOUNT;
    instruments += r.kind == QBSUB_REQ_QRY_INSTRUMENT;
  }
  EXPECT_EQ(funds, 2);
  EXPECT_EQ(instruments, 1);
  EXPECT_EQ(count(MSG_LOGIN), 2);
}

CThostFtdcOrderField order(const char* ref, char status, int traded) {
  CThostFtdcOrderField o{};
  platform::copyText(o.BrokerID, "9999");
  platform::copyText(o.InvestorID, "8001");
  platform::copyText(o.UserID, "8001");
  platform::copyText(o.InstrumentID, "rb2405");
  platform::copyText(o.OrderRef, ref);
  platform::copyText(o.ExchangeID, "SHFE");
  o.FrontID = 1;
  o.SessionID = 1;
  o.OrderStatus = status;
  o.VolumeTotalOriginal = 3;
  o.VolumeTraded = traded;
  o.Direction = '0';
  o.CombOffsetFlag[0] = '0';
  return o;
}

TEST_F(SessionEndToEnd, RecordsReplayedAfterAReconnectAreDropped) {
  ASSERT_EQ(login("8001"), 1);
  idle();
  for (auto o : {order("000000000002", '3', 0), order("000000000002", '0', 3)})
    control.qbsub_push("8001", QBSUB_PUSH_ORDER, &o, sizeof o, nullptr);
  CThostFtdcTradeField t{};
  platform::copyText(t.InvestorID, "8001");
  platform::copyText(t.InstrumentID, "rb2405");
  platform::copyText(t.TradeID, "T1");
  platform::copyText(t.OrderSysID, "S1");
  platform::copyText(t.ExchangeID, "SHFE");
  t.Volume = 3;
  control.qbsub_push("8001", QBSUB_PUSH_TRADE, &t, sizeof t, nullptr);
  idle();
  CTradeCalculate& book = session("8001")->getBook();
  EXPECT_EQ(book.queuedEvents(), 3u);
  control.qbsub_disconnect(QBSUB_SIDE_TRADER, "8001", 4097);
  control.qbsub_reconnect(QBSUB_SIDE_TRADER, "8001");
  idle();
  EXPECT_EQ(count(MSG_LOGIN), 2);
  EXPECT_EQ(book.queuedEvents(), 3u);  // the whole day again, all of it dropped
  auto o = order("000000000003", '3', 0);
  control.qbsub_push("8001", QBSUB_PUSH_ORDER, &o, sizeof o, nullptr);
  idle();
  EXPECT_EQ(book.queuedEvents(), 4u);
}

TEST_F(SessionEndToEnd, TheLogHoldsTheConnectionAndLoginLines) {
  ASSERT_EQ(login("8001"), 1);
  idle();
  control.qbsub_disconnect(QBSUB_SIDE_TRADER, "8001", 4097);
  idle();
  const std::string text = logText();
#if defined(_WIN32)
  const std::string nl = "\r\n";
#else
  const std::string nl = "\n";
#endif
  EXPECT_EQ(text, "\xC1\xAC\xBD\xD3\xC7\xB0\xD6\xC3" + nl + "8001 ,\xB5\xC7\xC2\xBD\xB3\xC9\xB9\xA6 " + nl +
                      "\xB6\xCF\xBF\xAA\xC7\xB0\xD6\xC3" + nl);
  EXPECT_EQ(text.find("pw-secret"), std::string::npos);
}

TEST_F(SessionEndToEnd, HostThreadsQueryWhileTheChainRuns) {
  ASSERT_EQ(login("8001"), 1);
  ASSERT_EQ(login("8002"), 1);
  idle();
  std::atomic<bool> stop{false};
  std::vector<std::thread> host;
  for (const char* user : {"8001", "8002"})
    host.emplace_back([&, user] {
      while (!stop) {
        ReqQryInvestorPosition(user);
        ReqQryOrder(user);
        isForwardInstrument("rb2405");
      }
    });
  ASSERT_EQ(ReqQryInstrument("8001"), 0);
  ASSERT_EQ(ReqQryInstrument("8002"), 0);
  idle();
  stop = true;
  for (auto& t : host) t.join();
  EXPECT_TRUE(session("8001")->isReady());
  EXPECT_TRUE(session("8002")->isReady());
  int investors = 0;
  for (const auto& r : chainRequests()) investors += r.kind == QBSUB_REQ_QRY_INVESTOR;
  EXPECT_EQ(investors, 4);  // each chain asks both accounts once
}

TEST_F(SessionEndToEnd, AnAccountThatNeverConnectsHoldsNoOtherAccount) {
  ASSERT_EQ(ReqUserLogin(1, "", "8009", "pw", "9999", "", "", "", 0), 1);  // no front to connect to
  ASSERT_EQ(login("8001"), 1);
  idle();
  ASSERT_EQ(ReqQryInstrument("8001"), 0);
  idle();
  EXPECT_TRUE(session("8001")->isReady());
  EXPECT_EQ(destroyDealbridge("8001"), 1);
  EXPECT_EQ(destroyDealbridge("8009"), 1);
}

// Both links drop while both chains retry their refused investor query on
// their own threads: the refusals for the lost links end both loops, and the
// next logins resume both chains.
TEST_F(SessionEndToEnd, LinksLostDuringTwoRetryingChainsResumeBoth) {
  ASSERT_EQ(login("8001"), 1);
  ASSERT_EQ(login("8002"), 1);
  idle();
  control.qbsub_refuse_next(QBSUB_REQ_QRY_INVESTOR, 1000000, -3);
  ASSERT_EQ(ReqQryInstrument("8001"), 0);
  ASSERT_EQ(ReqQryInstrument("8002"), 0);
  // Three refusals on each account's object: at most one of them is the
  // other chain's, so both retry their own.
  ASSERT_EQ(control.qbsub_wait_requests(QBSUB_REQ_QRY_INVESTOR, "8001", 3, 20000), 1);
  ASSERT_EQ(control.qbsub_wait_requests(QBSUB_REQ_QRY_INVESTOR, "8002", 3, 20000), 1);
  control.qbsub_disconnect(QBSUB_SIDE_TRADER, nullptr, 4097);
  idle();
  EXPECT_FALSE(session("8001")->isReady());
  EXPECT_FALSE(session("8002")->isReady());
  control.qbsub_refuse_next(QBSUB_REQ_QRY_INVESTOR, 0, -3);
  control.qbsub_reconnect(QBSUB_SIDE_TRADER, nullptr);
  idle();
  EXPECT_TRUE(session("8001")->isReady());
  EXPECT_TRUE(session("8002")->isReady());
}

// The host keeps the pointer and reads the text while other logins answer
// with the same day: nothing writes it then.
TEST_F(SessionEndToEnd, TheHostDayIsNotRewrittenWithTheSameDay) {
  ASSERT_EQ(login("8001"), 1);
  ASSERT_EQ(login("8002"), 1);
  idle();
  const char* day = getHostDay();
  ASSERT_STREQ(day, "20240102");
  std::atomic<bool> stop{false};
  std::atomic<int> wrong{0};
  std::thread reader([&] {
    while (!stop) wrong += std::strcmp(day, "20240102") != 0;
  });
  for (int i = 0; i < 20; ++i) {
    control.qbsub_disconnect(QBSUB_SIDE_TRADER, nullptr, 4097);
    control.qbsub_reconnect(QBSUB_SIDE_TRADER, nullptr);
    idle();
  }
  stop = true;
  reader.join();
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_EQ(count(MSG_LOGIN), 42);
}

TEST_F(SessionEndToEnd, RemovalClosesTheDailyLog) {
  ASSERT_EQ(login("8001"), 1);
  idle();
  CTraderSpi* s = session("8001");
  ASSERT_TRUE(s->hasOpenLog());
  EXPECT_EQ(destroyDealbridge("8001"), 1);
  EXPECT_FALSE(s->hasOpenLog());
  ASSERT_EQ(login("8001"), 1);  // a new session of the account opens its own
  EXPECT_TRUE(session("8001")->hasOpenLog());
}

}  // namespace
