// Drives each substitute trader library through the platform loader, as
// the gateway does: factory by decorated name, connect, login, the query
// chain, orders, refusals, reconnects with the private flow replayed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ctp/trader_api.h"
#include "platform/fixed_text.h"
#include "recording_spi.h"
#include "substitute_library.h"

namespace {

using qbtest::Event;

constexpr int kWaitMs = 10000;

class SubstituteTrader : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    qbtest::SubstituteLibrary* lib = qbtest::resetSubstitute(GetParam());
    ASSERT_NE(lib, nullptr) << platform::DynamicLibrary::lastError();
    c = &lib->control;
    auto create = lib->library->function<CreateFtdcTraderApiFn>(kCreateFtdcTraderApiName);
    ASSERT_NE(create, nullptr);
    api = create("flow/");
    ASSERT_NE(api, nullptr);
  }
  void TearDown() override {
    if (api != nullptr) api->Release();
    if (c != nullptr) {
      EXPECT_EQ(c->qbsub_live_objects(QBSUB_SIDE_TRADER), 0);
    }
  }

  void idle() { ASSERT_EQ(c->qbsub_wait_idle(kWaitMs), 1); }

  void connect() {
    api->RegisterSpi(&spi);
    api->SubscribePrivateTopic(THOST_TERT_RESTART);
    api->SubscribePublicTopic(THOST_TERT_RESTART);
    char address[] = "tcp://127.0.0.1:41205";
    api->RegisterFront(address);
    api->Init();
    idle();
  }

  int login(const char* user = "8001") {
    CThostFtdcReqUserLoginField req{};
    platform::copyText(req.BrokerID, "9999");
    platform::copyText(req.UserID, user);
    platform::copyText(req.Password, "secret");
    const int r = api->ReqUserLogin(&req, ++requestId);
    idle();
    return r;
  }

  CThostFtdcInputOrderField order(const char* instrument, char direction, int volume, double price) {
    CThostFtdcInputOrderField o{};
    platform::copyText(o.BrokerID, "9999");
    platform::copyText(o.InvestorID, "8001");
    platform::copyText(o.UserID, "8001");
    platform::copyText(o.InstrumentID, instrument);
    std::snprintf(o.OrderRef, sizeof o.OrderRef, "%012d", ++orderRef);
    o.OrderPriceType = THOST_FTDC_OPT_LimitPrice;
    o.Direction = direction;
    o.CombOffsetFlag[0] = THOST_FTDC_OF_Open;
    o.CombHedgeFlag[0] = THOST_FTDC_HF_Speculation;
    o.LimitPrice = price;
    o.VolumeTotalOriginal = volume;
    o.TimeCondition = THOST_FTDC_TC_GFD;
    o.VolumeCondition = THOST_FTDC_VC_AV;
    o.MinVolume = 1;
    o.ContingentCondition = THOST_FTDC_CC_Immediately;
    return o;
  }

  qbsub::Control* c = nullptr;
  CThostFtdcTraderApi* api = nullptr;
  qbtest::TraderRecorder spi;
  int requestId = 0;
  int orderRef = 0;
};

TEST_P(SubstituteTrader, InitConnectsOnTheApiThreadAndLoginAnswers) {
  connect();
  ASSERT_EQ(spi.log.names(), std::vector<std::string>{"OnFrontConnected"});
  EXPECT_NE(spi.log.events()[0].thread, std::this_thread::get_id());
  c->qbsub_set_login("20240315", 7, 40, "123");
  ASSERT_EQ(login(), 0);
  auto logins = spi.log.named("OnRspUserLogin");
  ASSERT_EQ(logins.size(), 1u);
  const auto& a = logins[0].as<CThostFtdcRspUserLoginField>();
  EXPECT_STREQ(a.TradingDay, "20240315");
  EXPECT_STREQ(a.UserID, "8001");
  EXPECT_EQ(a.FrontID, 7);
  EXPECT_EQ(a.SessionID, 40);
  EXPECT_STREQ(a.MaxOrderRef, "123");
  EXPECT_TRUE(logins[0].last);
  EXPECT_EQ(logins[0].requestId, requestId);
  EXPECT_STREQ(api->GetTradingDay(), "20240315");

  QbSubRequestRecord r{};
  ASSERT_GE(c->qbsub_find_request(QBSUB_REQ_USER_LOGIN, 0, &r), 0);
  EXPECT_STREQ(r.name, "ReqUserLogin");
  EXPECT_EQ(r.requestId, requestId);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.size, static_cast<int>(sizeof(CThostFtdcReqUserLoginField)));
}

TEST_P(SubstituteTrader, NoFrontAddressMeansNoConnection) {
  api->RegisterSpi(&spi);
  api->Init();
  idle();
  EXPECT_TRUE(spi.log.events().empty());
  CThostFtdcReqUserLoginField req{};
  EXPECT_EQ(api->ReqUserLogin(&req, 1), -1);
}

TEST_P(SubstituteTrader, QueriesAnswerInOrderWithTheLastFlagOnTheFinalRecord) {
  connect();
  login();
  spi.log.clear();
  CThostFtdcQryInstrumentField qi{};
  ASSERT_EQ(api->ReqQryInstrument(&qi, 11), 0);
  CThostFtdcQryTradingAccountField qa{};
  platform::copyText(qa.BrokerID, "9999");
  platform::copyText(qa.InvestorID, "8001");
  ASSERT_EQ(api->ReqQryTradingAccount(&qa, 12), 0);
  CThostFtdcQryInvestorPositionDetailField qd{};
  platform::copyText(qd.InvestorID, "8001");
  ASSERT_EQ(api->ReqQryInvestorPositionDetail(&qd, 13), 0);
  idle();

  const auto events = spi.log.events();
  const int instruments = c->qbsub_table_record(QBSUB_REQ_QRY_INSTRUMENT, 0, nullptr, sizeof(CThostFtdcInstrumentField));
  ASSERT_GT(instruments, 1);
  ASSERT_EQ(events.size(), static_cast<std::size_t>(instruments + 2));
  for (int i = 0; i < instruments; ++i) {
    EXPECT_EQ(events[i].name, "OnRspQryInstrument");
    EXPECT_EQ(events[i].requestId, 11);
    EXPECT_EQ(events[i].last, i == instruments - 1);
  }
  for (const Event& e : events) EXPECT_NE(e.thread, std::this_thread::get_id());  // never inside the request
  const Event& funds = events[instruments];
  EXPECT_EQ(funds.name, "OnRspQryTradingAccount");
  EXPECT_TRUE(funds.last);
  EXPECT_STREQ(funds.as<CThostFtdcTradingAccountField>().AccountID, "8001");
  // no position detail in the default account: one empty last answer
  const Event& none = events[instruments + 1];
  EXPECT_EQ(none.name, "OnRspQryInvestorPositionDetail");
  EXPECT_TRUE(none.record.empty());
  EXPECT_TRUE(none.last);
  EXPECT_EQ(none.requestId, 13);
}

// The gateway's query chain sends its next request from inside an answer.
class ChainingRecorder : public qbtest::TraderRecorder {
 public:
  CThostFtdcTraderApi* api = nullptr;
  int sent = -9;
  void OnRspUserLogin(CThostFtdcRspUserLoginField* r, CThostFtdcRspInfoField* info, int id, bool last) override {
    TraderRecorder::OnRspUserLogin(r, info, id, last);
    CThostFtdcQryInvestorField q{};
    platform::copyText(q.InvestorID, "8001");
    sent = api->ReqQryInvestor(&q, 99);
    log.add<int>("sent", nullptr);
  }
};

TEST_P(SubstituteTrader, RequestsFromInsideACallbackAreAnsweredAfterIt) {
  ChainingRecorder chain;
  chain.api = api;
  api->RegisterSpi(&chain);
  char address[] = "tcp://127.0.0.1:41205";
  api->RegisterFront(address);
  api->Init();
  idle();
  CThostFtdcReqUserLoginField req{};
  platform::copyText(req.UserID, "8001");
  ASSERT_EQ(api->ReqUserLogin(&req, 1), 0);
  idle();
  EXPECT_EQ(chain.sent, 0);
  EXPECT_EQ(chain.log.names(),
            (std::vector<std::string>{"OnFrontConnected", "OnRspUserLogin", "sent", "OnRspQryInvestor"}));
}

TEST_P(SubstituteTrader, RateQueriesFilterByInstrumentOrItsProduct) {
  connect();
  login();
  CThostFtdcInstrumentMarginRateField byProduct{};
  platform::copyText(byProduct.InstrumentID, "rb");
  byProduct.HedgeFlag = THOST_FTDC_HF_Speculation;
  byProduct.LongMarginRatioByMoney = 0.2;
  ASSERT_EQ(c->qbsub_load_records(QBSUB_REQ_QRY_INSTRUMENT_MARGIN_RATE, &byProduct, 1, sizeof byProduct, 0), 1);
  spi.log.clear();
  CThostFtdcQryInstrumentMarginRateField q{};
  platform::copyText(q.InvestorID, "8001");
  platform::copyText(q.InstrumentID, "rb2405");
  q.HedgeFlag = THOST_FTDC_HF_Speculation;
  ASSERT_EQ(api->ReqQryInstrumentMarginRate(&q, 5), 0);
  platform::copyText(q.InstrumentID, "m2405");
  ASSERT_EQ(api->ReqQryInstrumentMarginRate(&q, 6), 0);
  idle();
  auto answers = spi.log.named("OnRspQryInstrumentMarginRate");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_STREQ(answers[0].record.empty() ? "" : answers[0].as<CThostFtdcInstrumentMarginRateField>().InstrumentID, "rb");
  EXPECT_STREQ(answers[0].as<CThostFtdcInstrumentMarginRateField>().InvestorID, "8001");
  EXPECT_TRUE(answers[1].record.empty());
  EXPECT_TRUE(answers[1].last);
}

TEST_P(SubstituteTrader, OrderIsFilledAtItsLimitPriceWithOrderAndTradePushes) {
  connect();
  login();
  spi.log.clear();
  CThostFtdcInputOrderField o = order("rb2405", THOST_FTDC_D_Buy, 3, 3801.0);
  ASSERT_EQ(api->ReqOrderInsert(&o, 20), 0);
  idle();
  EXPECT_EQ(spi.log.names(), (std::vector<std::string>{"OnRtnOrder", "OnRtnOrder", "OnRtnOrder", "OnRtnTrade"}));
  auto orders = spi.log.named("OnRtnOrder");
  ASSERT_EQ(orders.size(), 3u);
  const std::string statuses = {orders[0].as<CThostFtdcOrderField>().OrderStatus,
                                orders[1].as<CThostFtdcOrderField>().OrderStatus,
                                orders[2].as<CThostFtdcOrderField>().OrderStatus};
  EXPECT_EQ(statuses, "a30");
  const auto& filled = orders[2].as<CThostFtdcOrderField>();
  EXPECT_EQ(filled.VolumeTraded, 3);
  EXPECT_EQ(filled.VolumeTotal, 0);
  EXPECT_STREQ(filled.ExchangeID, "SHFE");
  EXPECT_STREQ(filled.OrderRef, o.OrderRef);
  EXPECT_NE(filled.OrderSysID[0], '\0');
  const auto trade = spi.log.named("OnRtnTrade")[0].as<CThostFtdcTradeField>();
  EXPECT_EQ(trade.Volume, 3);
  EXPECT_DOUBLE_EQ(trade.Price, 3801.0);
  EXPECT_STREQ(trade.OrderSysID, filled.OrderSysID);
  EXPECT_EQ(trade.OffsetFlag, THOST_FTDC_OF_Open);

  // the fill is now a position detail of the account
  spi.log.clear();
  CThostFtdcQryInvestorPositionDetailField qd{};
  platform::copyText(qd.InvestorID, "8001");
  api->ReqQryInvestorPositionDetail(&qd, 21);
  idle();
  auto details = spi.log.named("OnRspQryInvestorPositionDetail");
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(details[0].as<CThostFtdcInvestorPositionDetailField>().Volume, 3);
}

struct ModeCase {
  int mode;
  int volume;
  std::vector<std::string> events;
  char lastStatus;
};

TEST_P(SubstituteTrader, OrderModesRestPartRejectAndCancel) {
  const ModeCase cases[] = {
      {QBSUB_ORDER_REST, 0, {"OnRtnOrder", "OnRtnOrder"}, THOST_FTDC_OST_NoTradeQueueing},
      {QBSUB_ORDER_PARTIAL, 2, {"OnRtnOrder", "OnRtnOrder", "OnRtnOrder", "OnRtnTrade"}, THOST_FTDC_OST_PartTradedQueueing},
      {QBSUB_ORDER_CANCEL, 0, {"OnRtnOrder", "OnRtnOrder", "OnRtnOrder"}, THOST_FTDC_OST_Canceled},
      {QBSUB_ORDER_REJECT, 0, {"OnRspOrderInsert", "OnErrRtnOrderInsert"}, 0},
  };
  connect();
  login();
  for (const ModeCase& m : cases) {
    SCOPED_TRACE(m.mode);
    spi.log.clear();
    ASSERT_EQ(c->qbsub_set_order_mode(m.mode, m.volume, 42, "refused here", 1), 0);
    CThostFtdcInputOrderField o = order("cu2405", THOST_FTDC_D_Sell, 5, 68000.0);
    ASSERT_EQ(api->ReqOrderInsert(&o, 30), 0);
    idle();
    EXPECT_EQ(spi.log.names(), m.events);
    auto orders = spi.log.named("OnRtnOrder");
    if (m.lastStatus != 0) {
      ASSERT_FALSE(orders.empty());
      EXPECT_EQ(orders.back().as<CThostFtdcOrderField>().OrderStatus, m.lastStatus);
    } else {
      EXPECT_EQ(spi.log.events()[0].errorId, 42);
      EXPECT_EQ(spi.log.events()[1].errorId, 42);
    }
  }
}

TEST_P(SubstituteTrader, CancelOfARestingOrderAndOfAnUnknownOne) {
  connect();
  login();
  c->qbsub_set_order_mode(QBSUB_ORDER_REST, 0, 0, nullptr, 0);
  CThostFtdcInputOrderField o = order("m2405", THOST_FTDC_D_Buy, 1, 3000.0);
  api->ReqOrderInsert(&o, 40);
  idle();
  const auto resting = spi.log.named("OnRtnOrder").back().as<CThostFtdcOrderField>();
  spi.log.clear();

  CThostFtdcInputOrderActionField cancel{};
  platform::copyText(cancel.InvestorID, "8001");
  std::memcpy(cancel.ExchangeID, resting.ExchangeID, sizeof cancel.ExchangeID);
  std::memcpy(cancel.OrderSysID, resting.OrderSysID, sizeof cancel.OrderSysID);
  cancel.ActionFlag = THOST_FTDC_AF_Delete;
  ASSERT_EQ(api->ReqOrderAction(&cancel, 41), 0);
  idle();
  ASSERT_EQ(spi.log.names(), std::vector<std::string>{"OnRtnOrder"});
  EXPECT_EQ(spi.log.events()[0].as<CThostFtdcOrderField>().OrderStatus, THOST_FTDC_OST_Canceled);

  spi.log.clear();
  ASSERT_EQ(api->ReqOrderAction(&cancel, 42), 0);  // already canceled
  idle();
  ASSERT_EQ(spi.log.names(), (std::vector<std::string>{"OnRspOrderAction", "OnErrRtnOrderAction"}));
  EXPECT_NE(spi.log.events()[0].errorId, 0);
  EXPECT_EQ(spi.log.events()[0].requestId, 42);
}

TEST_P(SubstituteTrader, ARestingOrderIsFilledLaterInParts) {
  connect();
  login();
  c->qbsub_set_order_mode(QBSUB_ORDER_REST, 0, 0, nullptr, 1);
  CThostFtdcInputOrderField o = order("rb2405", THOST_FTDC_D_Sell, 4, 3790.0);
  api->ReqOrderInsert(&o, 45);
  idle();
  const auto resting = spi.log.named("OnRtnOrder").back().as<CThostFtdcOrderField>();
  spi.log.clear();
  ASSERT_EQ(c->qbsub_fill_resting("8001", resting.OrderSysID, 1, 3795.0), 0);
  ASSERT_EQ(c->qbsub_fill_resting("8001", resting.OrderSysID, 0, 0), 0);
  EXPECT_EQ(c->qbsub_fill_resting("8001", resting.OrderSysID, 0, 0), -1);  // nothing left
  idle();
  const auto trades = spi.log.named("OnRtnTrade");
  ASSERT_EQ(trades.size(), 2u);
  EXPECT_EQ(trades[0].as<CThostFtdcTradeField>().Volume, 1);
  EXPECT_DOUBLE_EQ(trades[0].as<CThostFtdcTradeField>().Price, 3795.0);
  EXPECT_EQ(trades[1].as<CThostFtdcTradeField>().Volume, 3);
  EXPECT_DOUBLE_EQ(trades[1].as<CThostFtdcTradeField>().Price, 3790.0);
  EXPECT_EQ(spi.log.named("OnRtnOrder").back().as<CThostFtdcOrderField>().OrderStatus, THOST_FTDC_OST_AllTraded);
}

TEST_P(SubstituteTrader, RefusalsReturnTheirCodeAndAreNotAnswered) {
  connect();
  login();
  spi.log.clear();
  ASSERT_EQ(c->qbsub_refuse_next(QBSUB_REQ_QRY_TRADING_ACCOUNT, 2, -3), 0);
  CThostFtdcQryTradingAccountField q{};
  EXPECT_EQ(api->ReqQryTradingAccount(&q, 1), -3);
  EXPECT_EQ(api->ReqQryTradingAccount(&q, 2), -3);
  EXPECT_EQ(api->ReqQryTradingAccount(&q, 3), 0);
  ASSERT_EQ(c->qbsub_refuse_next(QBSUB_ANY, 1, -2), 0);
  CThostFtdcQryInvestorField qi{};
  EXPECT_EQ(api->ReqQryInvestor(&qi, 4), -2);
  idle();
  ASSERT_EQ(spi.log.names(), std::vector<std::string>{"OnRspQryTradingAccount"});
  EXPECT_EQ(spi.log.events()[0].requestId, 3);
  QbSubRequestRecord r{};
  ASSERT_GE(c->qbsub_find_request(QBSUB_REQ_QRY_TRADING_ACCOUNT, 1, &r), 0);
  EXPECT_EQ(r.result, -3);
  EXPECT_EQ(r.requestId, 2);
}

TEST_P(SubstituteTrader, ScriptedAnswersReplaceTheAccountOnce) {
  connect();
  login();
  spi.log.clear();
  CThostFtdcRspInfoField err{};
  err.ErrorID = 15;
  ASSERT_EQ(c->qbsub_script_answer(QBSUB_REQ_QRY_INVESTOR, nullptr, 0, 0, &err, 1), 0);
  CThostFtdcInvestorField two[2] = {};
  platform::copyText(two[0].InvestorID, "A");
  platform::copyText(two[1].InvestorID, "B");
  ASSERT_EQ(c->qbsub_script_answer(QBSUB_REQ_QRY_INVESTOR, two, 2, sizeof two[0], nullptr, 1), 0);
  CThostFtdcQryInvestorField q{};
  platform::copyText(q.InvestorID, "8001");
  api->ReqQryInvestor(&q, 1);
  api->ReqQryInvestor(&q, 2);
  api->ReqQryInvestor(&q, 3);
  idle();
  auto e = spi.log.named("OnRspQryInvestor");
  ASSERT_EQ(e.size(), 5u);
  EXPECT_TRUE(e[0].record.empty());
  EXPECT_EQ(e[0].errorId, 15);
  EXPECT_TRUE(e[0].last);
  EXPECT_STREQ(e[1].as<CThostFtdcInvestorField>().InvestorID, "A");
  EXPECT_FALSE(e[1].last);
  EXPECT_FALSE(e[2].last);
  EXPECT_TRUE(e[3].record.empty());  // the null last answer
  EXPECT_TRUE(e[3].last);
  EXPECT_STREQ(e[4].as<CThostFtdcInvestorField>().InvestorID, "8001");  // the account again
  EXPECT_EQ(c->qbsub_script_answer(QBSUB_REQ_QRY_INVESTOR, two, 2, 3, nullptr, 0), -1);  // wrong record size
}

TEST_P(SubstituteTrader, ReconnectReplaysThePrivateFlowAfterTheLogin) {
  connect();
  login();
  CThostFtdcInputOrderField o = order("IF2403", THOST_FTDC_D_Buy, 1, 3500.0);
  api->ReqOrderInsert(&o, 50);
  CThostFtdcInstrumentStatusField status{};
  platform::copyText(status.ExchangeID, "CFFEX");
  platform::copyText(status.InstrumentID, "IF");
  status.InstrumentStatus = THOST_FTDC_IS_Continous;
  ASSERT_EQ(c->qbsub_push(nullptr, QBSUB_PUSH_INSTRUMENT_STATUS, &status, sizeof status, nullptr), 0);
  idle();
  const auto firstTrades = spi.log.named("OnRtnTrade");
  spi.log.clear();

  ASSERT_EQ(c->qbsub_disconnect(QBSUB_SIDE_TRADER, "8001", 0x1001), 1);
  idle();
  ASSERT_EQ(spi.log.names(), std::vector<std::string>{"OnFrontDisconnected"});
  EXPECT_EQ(spi.log.events()[0].as<int>(), 0x1001);
  CThostFtdcQryInvestorField q{};
  EXPECT_EQ(api->ReqQryInvestor(&q, 51), -1);  // not connected

  spi.log.clear();
  ASSERT_EQ(c->qbsub_reconnect(QBSUB_SIDE_TRADER, nullptr), 1);
  idle();
  ASSERT_EQ(spi.log.names(), std::vector<std::string>{"OnFrontConnected"});
  login();
  EXPECT_EQ(spi.log.names(), (std::vector<std::string>{"OnFrontConnected", "OnRspUserLogin", "OnRtnOrder", "OnRtnOrder",
                                                        "OnRtnOrder", "OnRtnTrade", "OnRtnInstrumentStatus"}));
  // the replay carries the same records as the first delivery
  const auto replayed = spi.log.named("OnRtnTrade");
  ASSERT_EQ(replayed.size(), 1u);
  ASSERT_EQ(firstTrades.size(), 1u);
  EXPECT_EQ(replayed[0].record, firstTrades[0].record);
}

TEST_P(SubstituteTrader, HeartbeatWarningAndNothingAfterRelease) {
  connect();
  login();
  ASSERT_EQ(c->qbsub_heartbeat_warning(QBSUB_SIDE_TRADER, "8001", 12), 1);
  idle();
  ASSERT_EQ(spi.log.named("OnHeartBeatWarning").size(), 1u);
  EXPECT_EQ(spi.log.named("OnHeartBeatWarning")[0].as<int>(), 12);
  CThostFtdcQryInstrumentField qi{};
  api->ReqQryInstrument(&qi, 60);  // answers queued, then dropped by Release
  api->Release();
  api = nullptr;
  const std::size_t seen = spi.log.events().size();
  EXPECT_EQ(c->qbsub_push("8001", QBSUB_PUSH_ERROR, nullptr, 0, nullptr), 0);
  idle();
  EXPECT_EQ(spi.log.events().size(), seen);
}

TEST_P(SubstituteTrader, BankTransfersChangeTheFundsAndPush) {
  connect();
  login();
  spi.log.clear();
  CThostFtdcReqTransferField t{};
  platform::copyText(t.TradeCode, "202001");
  platform::copyText(t.BankID, "1");
  platform::copyText(t.UserID, "8001");
  platform::copyText(t.AccountID, "8001");
  platform::copyText(t.BankPassWord, "bank-secret");
  platform::copyText(t.Password, "fund-secret");
  t.TradeAmount = 1000.0;
  ASSERT_EQ(api->ReqFromBankToFutureByFuture(&t, 70), 0);
  t.TradeAmount = 1e12;
  ASSERT_EQ(api->ReqFromFutureToBankByFuture(&t, 71), 0);
  CThostFtdcReqQueryAccountField balance{};
  platform::copyText(balance.BankID, "1");
  platform::copyText(balance.BankPassWord, "bank-secret");
  platform::copyText(balance.Password, "fund-secret");
  ASSERT_EQ(api->ReqQueryBankAccountMoneyByFuture(&balance, 73), 0);
  idle();
  EXPECT_EQ(spi.log.names(), (std::vector<std::string>{"OnRtnFromBankToFutureByFuture", "OnRspFromFutureToBankByFuture",
                                                        "OnRtnFromFutureToBankByFuture", "OnRtnQueryBankBalanceByFuture"}));
  const auto in = spi.log.events()[0].as<CThostFtdcRspTransferField>();
  EXPECT_EQ(in.ErrorID, 0);
  EXPECT_DOUBLE_EQ(in.TradeAmount, 1000.0);
  EXPECT_NE(spi.log.events()[2].as<CThostFtdcRspTransferField>().ErrorID, 0);
  // answers and pushes (kept for every replay) carry no password back
  for (int i : {0, 2}) {
    const auto r = spi.log.events()[i].as<CThostFtdcRspTransferField>();
    EXPECT_STREQ(r.BankPassWord, "") << i;
    EXPECT_STREQ(r.Password, "") << i;
  }
  const auto echoed = spi.log.events()[1].as<CThostFtdcReqTransferField>();
  EXPECT_STREQ(echoed.BankPassWord, "");
  EXPECT_STREQ(echoed.Password, "");
  const auto notice = spi.log.events()[3].as<CThostFtdcNotifyQueryAccountField>();
  EXPECT_STREQ(notice.BankPassWord, "");
  EXPECT_STREQ(notice.Password, "");

  spi.log.clear();
  CThostFtdcQryTradingAccountField q{};
  platform::copyText(q.InvestorID, "8001");
  api->ReqQryTradingAccount(&q, 72);
  idle();
  const auto funds = spi.log.named("OnRspQryTradingAccount")[0].as<CThostFtdcTradingAccountField>();
  EXPECT_DOUBLE_EQ(funds.Deposit, 1000.0);
}

TEST_P(SubstituteTrader, ParkedOrdersAreKeptAndRemoved) {
  connect();
  login();
  spi.log.clear();
  CThostFtdcParkedOrderField p{};
  platform::copyText(p.InvestorID, "8001");
  platform::copyText(p.InstrumentID, "SR405");
  p.VolumeTotalOriginal = 1;
  ASSERT_EQ(api->ReqParkedOrderInsert(&p, 80), 0);
  idle();
  const auto kept = spi.log.named("OnRspParkedOrderInsert")[0].as<CThostFtdcParkedOrderField>();
  EXPECT_NE(kept.ParkedOrderID[0], '\0');
  EXPECT_EQ(kept.Status, THOST_FTDC_PAOS_NotSend);
  EXPECT_STREQ(kept.ExchangeID, "CZCE");
  CThostFtdcRemoveParkedOrderField r{};
  platform::copyText(r.InvestorID, "8001");
  std::memcpy(r.ParkedOrderID, kept.ParkedOrderID, sizeof r.ParkedOrderID);
  api->ReqRemoveParkedOrder(&r, 81);
  api->ReqRemoveParkedOrder(&r, 82);
  idle();
  auto removed = spi.log.named("OnRspRemoveParkedOrder");
  ASSERT_EQ(removed.size(), 2u);
  EXPECT_EQ(removed[0].errorId, 0);
  EXPECT_NE(removed[1].errorId, 0);
}

TEST_P(SubstituteTrader, BadArgumentsAreRefusedWithoutCrashing) {
  connect();
  EXPECT_EQ(api->ReqUserLogin(nullptr, 1), -1);
  EXPECT_EQ(c->qbsub_load_records(QBSUB_REQ_QRY_INSTRUMENT, nullptr, 1, sizeof(CThostFtdcInstrumentField), 0), -1);
  EXPECT_EQ(c->qbsub_load_records(9999, nullptr, 0, 4, 0), -1);
  EXPECT_EQ(c->qbsub_push(nullptr, QBSUB_PUSH_ORDER, nullptr, 0, nullptr), -1);
  EXPECT_EQ(c->qbsub_get_request(-1, nullptr), -1);
  EXPECT_EQ(c->qbsub_set_order_mode(99, 0, 0, nullptr, 0), -1);
  EXPECT_EQ(c->qbsub_disconnect(0, nullptr, 0), -1);
  // an owner text that fills its field without a terminator is read within it
  CThostFtdcOrderField full;
  std::memset(&full, 'x', sizeof full);
  EXPECT_EQ(c->qbsub_push(nullptr, QBSUB_PUSH_ORDER, &full, sizeof full, nullptr), 0);
}

INSTANTIATE_TEST_SUITE_P(AllTraderFiles, SubstituteTrader,
                         ::testing::Values("thosttraderapi.dll", "hstraderapi.dll", "jsdtraderapi.dll",
                                           "qbtraderapi.dll"));

}  // namespace
