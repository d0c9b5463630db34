#include "ctp/order_fields.h"
#include "gateway/daily_log.h"
#include "session_fixture.h"

namespace sessiontest {
namespace {

CThostFtdcOrderField order(const char* ref, char status, int traded, int sequence) {
  CThostFtdcOrderField o{};
  platform::copyText(o.InstrumentID, "rb2605");
  platform::copyText(o.OrderRef, ref);
  platform::copyText(o.ExchangeID, "SHFE");
  platform::copyText(o.OrderSysID, "  42");
  platform::copyText(o.InsertTime, "09:01:02");
  platform::copyText(o.CombOffsetFlag, "0");
  o.Direction = '0';
  o.FrontID = 1;
  o.SessionID = 77;
  o.OrderStatus = status;
  o.VolumeTotalOriginal = 5;
  o.VolumeTraded = traded;
  o.SequenceNo = sequence;
  o.LimitPrice = 3500.5;
  return o;
}

CThostFtdcTradeField trade(const char* tradeId) {
  CThostFtdcTradeField t{};
  platform::copyText(t.InstrumentID, "rb2605");
  platform::copyText(t.TradeID, tradeId);
  platform::copyText(t.OrderSysID, "  42");
  platform::copyText(t.ExchangeID, "SHFE");
  platform::copyText(t.OrderRef, "000000000101");
  platform::copyText(t.TradeTime, "09:01:03");
  t.Direction = '0';
  t.OffsetFlag = '0';
  t.Volume = 2;
  t.Price = 3500;
  return t;
}

// The log is opened in text mode ("a+"), so Windows writes CR LF.
std::string platformLines(const std::string& lines) {
#if defined(_WIN32)
  std::string out;
  for (char c : lines) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
#else
  return lines;
#endif
}

class ReplayTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    s = &addSession("8001", api);
    login(*s, api);
  }
  void push(CThostFtdcOrderField o) { s->OnRtnOrder(&o); }
  void push(CThostFtdcTradeField t) { s->OnRtnTrade(&t); }
  void reconnect(const char* tradingDay = "20260102") {
    s->OnFrontDisconnected(4097);
    login(*s, api, tradingDay);
  }
  std::size_t queued() const { return s->book.queuedEvents(); }
  TestSession* s = nullptr;
};

TEST_F(ReplayTest, OrdersUpToTheRememberedReportAreDropped) {
  push(order("000000000101", '3', 0, 1));
  push(order("000000000101", '1', 2, 2));
  push(order("000000000101", '1', 4, 3));
  EXPECT_EQ(queued(), 3u);
  reconnect();
  push(order("000000000101", '3', 0, 1));
  push(order("000000000101", '1', 2, 2));  // same status, less volume: not the remembered one
  EXPECT_EQ(queued(), 3u);
  push(order("000000000101", '1', 4, 3));  // the remembered one: dropped, replay ends
  EXPECT_EQ(queued(), 3u);
  push(order("000000000101", '0', 5, 4));
  EXPECT_EQ(queued(), 4u);
}

struct EndCase {
  char status;
  int traded;
  bool delivered;
};

class OrderReplayEnd : public ReplayTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(OrderReplayEnd, TheRememberedOrderDecides) {
  push(order("000000000101", '3', 1, 1));
  reconnect();
  push(order("000000000099", '3', 0, 1));  // another order before it: dropped
  push(order("000000000101", GetParam().status, GetParam().traded, 2));
  EXPECT_EQ(queued(), GetParam().delivered ? 2u : 1u);
  push(order("000000000102", '3', 0, 3));  // after the replay ended
  EXPECT_EQ(queued(), GetParam().delivered ? 3u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrderReplayEnd,
                         ::testing::Values(EndCase{'3', 1, false}, EndCase{'1', 3, true}, EndCase{'5', 1, true},
                                           EndCase{'0', 1, true}));

TEST_F(ReplayTest, TradesUpToTheRememberedOneAreDropped) {
  push(trade("T1"));
  push(trade("T2"));
  reconnect();
  push(trade("T1"));
  push(trade("T2"));
  EXPECT_EQ(queued(), 2u);
  push(trade("T3"));
  EXPECT_EQ(queued(), 3u);
}

TEST_F(ReplayTest, ANewTradingDayForgetsTheResumePoints) {
  push(order("000000000101", '3', 0, 1));
  push(trade("T1"));
  reconnect("20260105");
  push(order("000000000007", '3', 0, 1));
  push(trade("T9"));
  EXPECT_EQ(queued(), 4u);
}

TEST_F(ReplayTest, HostQueriesOnceReadyAreNotHeldBackByAnOldKey) {
  runChain(*s, api);
  ASSERT_TRUE(s->isReady());
  ASSERT_FALSE(s->skipReplayed("detail-1", RESUME_QUERY));
  s->OnFrontDisconnected(0);
  EXPECT_FALSE(s->replay.passed(RESUME_QUERY));
  ASSERT_EQ(s->ReqQryInvestorPositionDetail(), 0);
  EXPECT_FALSE(s->skipReplayed("detail-other", RESUME_QUERY));
}

TEST_F(ReplayTest, LogLinesByteForByte) {
  FakeTraderApi otherApi;
  TestSession& other = addSession("8002", otherApi);  // a second session of the day: same file
  push(order("000000000101", '3', 0, 1));
  push(trade("T1"));
  s->OnFrontDisconnected(0);
  login(other, otherApi);
  const std::string expected =
      "\xC1\xAC\xBD\xD3\xC7\xB0\xD6\xC3\n"
      "8001 ,\xB5\xC7\xC2\xBD\xB3\xC9\xB9\xA6 \n"
      "CTraderSpi::OnRtnOrder InsID:rb2605 dir:0 offs:0 sessionID:77 frontID:1 ordRef:000000000101 Totvol:5 "
      "vol:0 odsysID:  42 exchID:SHFE ordStatus:3 orderTime:09:01:02 orderPrice:3500.500000000 \n"
      "CTraderSpi::OnRtnTrade InsID:rb2605 dir:0 offs:0 ordRef:000000000101 vol:2 odsysID:  42 exchID:SHFE "
      "tradeTime:09:01:03 tradeID:T1 tradePrice:3500.000000000\n"
      "\xB6\xCF\xBF\xAA\xC7\xB0\xD6\xC3\n"
      "\xC1\xAC\xBD\xD3\xC7\xB0\xD6\xC3\n"
      "8002 ,\xB5\xC7\xC2\xBD\xB3\xC9\xB9\xA6 \n";
  EXPECT_EQ(logText(), platformLines(expected));
  EXPECT_EQ(logText().find("secret-pass"), std::string::npos);
}

TEST(DailyLogName, FollowsTheLocalDate) {
#if defined(_WIN32)
  EXPECT_EQ(DailyLog::fileName(2026, 1, 2), "Log\\DealHub--20260102.txt");
#else
  EXPECT_EQ(DailyLog::fileName(2026, 1, 2), "Log/DealHub--20260102.txt");
#endif
}

TEST_F(ReplayTest, UnterminatedFrontTextsAreReadByWidth) {
  CThostFtdcOrderField o = order("000000000101", '3', 0, 1);
  std::memset(o.InstrumentID, 'x', sizeof o.InstrumentID);
  std::memset(o.OrderRef, '7', sizeof o.OrderRef);
  push(o);
  EXPECT_NE(logText().find("InsID:" + std::string(sizeof o.InstrumentID, 'x') + " dir"), std::string::npos);
}

}  // namespace
}  // namespace sessiontest
