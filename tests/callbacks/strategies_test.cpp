// Clearing and reverse strategies through the exports against the
// substitute front: the orders each one sends (as the front recorded
// them), the continuous-trading gate, the keys of unanswered clearing
// orders and the capacity questions on the same positions.
#include <cfloat>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "books/market_data_store.h"
#include "books/trade_calculate.h"
#include "callback_fixture.h"
#include "ctp/instrument_fields.h"
#include "ctp/market_data_fields.h"
#include "gated_time.h"
#include "gateway/dealbridge_api.h"
#include "platform/fixed_text.h"
#include "requests.h"

namespace callbacktest {
namespace {

// One order as the front received it.
struct Sent {
  std::string id;
  char direction;
  std::string offset;
  int volume;
  double price;
  char priceType = '2';  // '2' limit, '1' market
  bool operator==(const Sent& o) const {
    return id == o.id && direction == o.direction && offset == o.offset && volume == o.volume &&
           price == o.price && priceType == o.priceType;
  }
};
std::ostream& operator<<(std::ostream& out, const Sent& s) {
  return out << s.id << ' ' << s.direction << ' ' << s.offset << ' ' << s.volume << " @" << s.price << " type "
             << s.priceType;
}

CThostFtdcInstrumentField instrumentOf(const char* id, const char* exchange, const char* product, int month) {
  CThostFtdcInstrumentField r{};
  platform::copyText(r.InstrumentID, id);
  platform::copyText(r.ExchangeID, exchange);
  platform::copyText(r.ProductID, product);
  platform::copyText(r.ExpireDate, "20241215");
  r.ProductClass = '1';
  r.DeliveryYear = 2024;
  r.DeliveryMonth = month;
  r.VolumeMultiple = 10;
  r.UnderlyingMultiple = 1;
  r.PriceTick = 1;
  r.MaxLimitOrderVolume = 100;
  r.MaxMarketOrderVolume = 100;
  return r;
}

// A position held before today.
CThostFtdcInvestorPositionDetailField detailOf(const char* id, const char* exchange, char direction, int volume,
                                               const char* openDate, const char* tradeId) {
  CThostFtdcInvestorPositionDetailField d{};
  platform::copyText(d.InstrumentID, id);
  platform::copyText(d.ExchangeID, exchange);
  platform::copyText(d.TradeID, tradeId);
  platform::copyText(d.OpenDate, openDate);
  platform::copyText(d.TradingDay, "20240102");
  d.HedgeFlag = '1';
  d.Direction = direction;
  d.Volume = volume;
  d.OpenPrice = d.LastSettlementPrice = 100;
  d.TradeType = '0';
  return d;
}

class Strategies : public CallbackTest {
 public:
  static constexpr int kDispatchIdleMs = 50;

  void SetUp() override {
    CallbackTest::SetUp();
    // The dispatch worker revalues only when the test lets it (revalue()),
    // so its changes never meet the book thread's messages; records other
    // tests pushed are not its business.
    timeScope.reset();
    gated.reset(new qbtest::GatedTime(platform::wallMs()));
    gated->gate(kDispatchIdleMs);
    gatedScope.reset(new platform::ScopedTimeSource(*gated));
    while (getMarketDataStore().popPushedMarketData() != nullptr) {
    }
    const CThostFtdcInstrumentField extra[] = {
        instrumentOf("FEF2405", "SGX", "FEF", 5),
        instrumentOf("HSI2405", "HKEX", "HSI", 5),
        instrumentOf("IF2409", "CFFEX", "IF", 9),  // a far month beside IF2403
    };
    control.qbsub_load_records(QBSUB_REQ_QRY_INSTRUMENT, extra, 3, sizeof extra[0], 1);
    const CThostFtdcInvestorPositionDetailField held[] = {
        detailOf("rb2405", "SHFE", '0', 3, "20240101", "t1"),
        detailOf("m2405", "DCE", '0', 3, "20240101", "t3"),
        detailOf("IF2403", "CFFEX", '1', 2, "20240101", "t5"),
        detailOf("IF2409", "CFFEX", '1', 1, "20240101", "t6"),
        detailOf("FEF2405", "SGX", '0', 1, "20240101", "t7"),
        detailOf("HSI2405", "HKEX", '1', 1, "20240101", "t8"),
    };
    control.qbsub_load_records(QBSUB_REQ_QRY_INVESTOR_POSITION_DETAIL, held, 6, sizeof held[0], 0);
    loginAndRunChain();
    // Two lots of today on top of the older three: on SHFE closable apart,
    // on DCE alike.
    ASSERT_GT(ReqNormalOrderInsert(kUser, "rb2405", '0', "0", 2, 3800, "1", '0', 0), 0);
    ASSERT_GT(ReqNormalOrderInsert(kUser, "m2405", '0', "0", 2, 3100, "1", '0', 0), 0);
    settle();
    ASSERT_NE(CreateMDSpi(), nullptr);
    quote("rb2405", 3799, 3801, 3420, 4180);
    quote("m2405", 3099, 3101, 2790, 3410);
    quote("IF2403", 3499, 3501, 3150, 3850);
    quote("IF2409", 3519, 3521, 3170, 3870);
    quote("FEF2405", 100, 101);
    quote("HSI2405", 16000, 16001);
    revalue();
    // Refused orders change no position, so every call sees the same book.
    control.qbsub_set_order_mode(QBSUB_ORDER_REJECT, 0, 31, "refused", 0);
    control.qbsub_clear_requests();
  }

  void TearDown() override {
    if (gated) gated->openAll();
    CallbackTest::TearDown();
    gatedScope.reset();
    gated.reset();
  }

  // Lets the dispatch worker revalue every pushed record and waits until it
  // is idle again.
  void revalue() { ASSERT_TRUE(gated->pass(kDispatchIdleMs, 1)); }

  // A pushed quote: the best prices (DBL_MAX: none), the limits (0: none)
  // and a last price between them, unless given.
  void quote(const char* id, double bid, double ask, double lower = 0, double upper = 0, double last = 0) {
    CThostFtdcDepthMarketDataField d{};
    platform::copyText(d.InstrumentID, id);
    if (last == 0) last = bid == DBL_MAX ? ask : ask == DBL_MAX ? bid : (bid + ask) / 2;
    d.LastPrice = last;
    d.PreSettlementPrice = d.LastPrice;
    d.BidPrice1 = bid;
    d.AskPrice1 = ask;
    d.BidVolume1 = d.AskVolume1 = 5;
    d.LowerLimitPrice = lower;
    d.UpperLimitPrice = upper;
    d.Volume = 1;
    PushMarketData(&d);
  }
  void status(const char* product, char value) {
    CThostFtdcInstrumentStatusField s{};
    platform::copyText(s.InstrumentID, product);
    s.InstrumentStatus = value;
    ASSERT_EQ(control.qbsub_push(nullptr, QBSUB_PUSH_INSTRUMENT_STATUS, &s, sizeof s, nullptr), 0);
    settle();
  }
  // The products of the four gated exchanges in continuous trading, but m.
  void tradingStatuses() {
    for (const char* p : {"rb", "IF"}) status(p, '2');
    status("m", '3');
  }
  // The next `count` orders get no answer from the front.
  void leaveUnanswered(int count) {
    for (int i = 0; i < count; ++i)
      ASSERT_EQ(control.qbsub_script_answer(QBSUB_REQ_ORDER_INSERT, nullptr, 0, 0, nullptr, 0), 0);
  }

  std::vector<CThostFtdcInputOrderField> orderRecords() {
    settle();
    std::vector<CThostFtdcInputOrderField> out;
    QbSubRequestRecord r{};
    for (int n = 0; control.qbsub_find_request(QBSUB_REQ_ORDER_INSERT, n, &r) >= 0; ++n) {
      CThostFtdcInputOrderField copy{};
      std::memcpy(&copy, r.record, sizeof copy);
      out.push_back(copy);
    }
    return out;
  }
  // The orders since the last call, then forgets them.
  std::vector<Sent> sent(const char* only = nullptr) {
    std::vector<Sent> out;
    for (const CThostFtdcInputOrderField& o : orderRecords()) {
      EXPECT_STREQ(o.CombHedgeFlag, "1");
      if (only == nullptr || std::strcmp(o.InstrumentID, only) == 0)
        out.push_back({o.InstrumentID, o.Direction, o.CombOffsetFlag, o.VolumeTotalOriginal, o.LimitPrice,
                       o.OrderPriceType});
    }
    control.qbsub_clear_requests();
    return out;
  }
  std::vector<std::string> instruments() {
    std::vector<std::string> out;
    for (const Sent& s : sent())
      if (out.empty() || out.back() != s.id) out.push_back(s.id);
    return out;
  }
  // The front reports the recorded orders back (cancelled), as for orders
  // it answers late; from the `from`th on.
  void answerOrders(const std::vector<CThostFtdcInputOrderField>& orders, std::size_t from = 0) {
    const CThostFtdcRspUserLoginField login = book().loginAnswerCopy();
    for (std::size_t i = from; i < orders.size(); ++i) {
      CThostFtdcOrderField o{};
      platform::copyField(o.BrokerID, orders[i].BrokerID);
      platform::copyField(o.InvestorID, orders[i].InvestorID);
      platform::copyField(o.InstrumentID, orders[i].InstrumentID);
      platform::copyField(o.OrderRef, orders[i].OrderRef);
      platform::copyField(o.CombOffsetFlag, orders[i].CombOffsetFlag);
      platform::copyField(o.CombHedgeFlag, orders[i].CombHedgeFlag);
      o.Direction = orders[i].Direction;
      o.VolumeTotalOriginal = orders[i].VolumeTotalOriginal;
      o.LimitPrice = orders[i].LimitPrice;
      o.OrderStatus = '5';
      o.FrontID = login.FrontID;
      o.SessionID = login.SessionID;
      ASSERT_EQ(control.qbsub_push(kUser, QBSUB_PUSH_ORDER, &o, sizeof o, nullptr), 0);
    }
    settle();
  }

  std::unique_ptr<qbtest::GatedTime> gated;
  std::unique_ptr<platform::ScopedTimeSource> gatedScope;
};

TEST_F(Strategies, ClearPositionClosesEverySideAtTheBestPriceOnTheOtherSide) {
  ASSERT_EQ(ClearPosition(kUser, 0, 0, 0), 0);
  const std::vector<Sent> expected = {
      {"FEF2405", '1', "1", 1, 100},  {"HSI2405", '0', "1", 1, 16001}, {"IF2403", '0', "1", 2, 3501},
      {"IF2409", '0', "1", 1, 3521},  {"m2405", '1', "1", 5, 3099},    {"rb2405", '1', "3", 2, 3799},
      {"rb2405", '1', "1", 3, 3799},
  };
  EXPECT_EQ(sent(), expected);
  // Every account at once: the same orders.
  ASSERT_EQ(ClearPosition("", 0, 0, 0), 0);
  EXPECT_EQ(sent(), expected);
}

TEST_F(Strategies, ClearPositionExchangeFilter) {
  const struct {
    int filter;
    std::vector<std::string> instruments;
  } cases[] = {
      {1, {"FEF2405", "HSI2405", "m2405", "rb2405"}},
      {2, {"IF2403", "IF2409"}},
      {3, {"FEF2405"}},
      {4, {"HSI2405"}},
      {9, {"FEF2405", "HSI2405", "IF2403", "IF2409", "m2405", "rb2405"}},
      {-1, {"FEF2405", "HSI2405", "IF2403", "IF2409", "m2405", "rb2405"}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(ClearPosition(kUser, 0, 0, c.filter), 0);
    EXPECT_EQ(instruments(), c.instruments) << "filter " << c.filter;
  }
}

TEST_F(Strategies, BasisOneClosesThePositionWhileCloseOrdersReserveItsLots) {
  // A resting close-today order reserves today's two lots.
  control.qbsub_set_order_mode(QBSUB_ORDER_REST, 0, 0, "", 1);
  ASSERT_GT(ReqNormalOrderInsert(kUser, "rb2405", '1', "3", 2, 3900, "1", '0', 0), 0);
  settle();
  control.qbsub_clear_requests();
  ASSERT_EQ(ClearPosition(kUser, 0, 0, 0), 0);
  EXPECT_EQ(sent("rb2405"), (std::vector<Sent>{{"rb2405", '1', "1", 3, 3799}}));
  ASSERT_EQ(ClearPosition(kUser, 1, 0, 0), 0);
  EXPECT_EQ(sent("rb2405"), (std::vector<Sent>{{"rb2405", '1', "3", 2, 3799}, {"rb2405", '1', "1", 3, 3799}}));
  // An invalid basis answers -1 on the first side, before any order.
  EXPECT_EQ(ClearPosition(kUser, 2, 0, 0), -1);
  EXPECT_TRUE(sent().empty());
}

TEST_F(Strategies, ClearPositionAtMarketSendsMarketOrdersWhereTheExchangeHasThem) {
  ASSERT_EQ(ClearPosition(kUser, 0, 1, 3), 0);  // SGX: no limits, 40 ticks under the bid
  EXPECT_EQ(sent(), (std::vector<Sent>{{"FEF2405", '1', "1", 1, 60}}));
  ASSERT_EQ(ClearPosition(kUser, 0, 1, 0), 0);
  const std::vector<Sent> orders = sent();
  ASSERT_EQ(orders.size(), 7u);
  EXPECT_EQ(orders[2], (Sent{"IF2403", '0', "1", 2, 0, '1'}));
  EXPECT_EQ(orders[4], (Sent{"m2405", '1', "1", 5, 0, '1'}));
  EXPECT_EQ(orders[5], (Sent{"rb2405", '1', "3", 2, 3421}));  // a tick inside the lower limit
}

TEST_F(Strategies, NoLimitOrderGoesOutWithoutAPrice) {
  quote("rb2405", DBL_MAX, 3801, 3420, 4180);  // no bid: the store keeps 0
  quote("HSI2405", 16000, DBL_MAX);
  ASSERT_EQ(ClearPosition(kUser, 0, 0, 0), 0);
  EXPECT_EQ(instruments(), (std::vector<std::string>{"FEF2405", "IF2403", "IF2409", "m2405"}));
  // A price mode that reads no price sends no limit order.
  ASSERT_EQ(ClearPosition(kUser, 0, 2, 0), 0);
  EXPECT_TRUE(sent().empty());
  tradingStatuses();
  ASSERT_EQ(ClearPositionByExchangeStatus(kUser, 0, 2, 0), 0);
  // Only the orders at a limit go, at the market price: the far month of
  // CFFEX, and rb, whose bid side is empty at a usable lower limit.
  EXPECT_EQ(sent(), (std::vector<Sent>{{"IF2409", '0', "1", 1, 3869},
                                       {"rb2405", '1', "3", 2, 3421},
                                       {"rb2405", '1', "1", 3, 3421}}));
}

TEST_F(Strategies, ByExchangeStatusClosesOnlyWhatTradesContinuously) {
  // No statuses yet: only the exchanges that are not gated.
  ASSERT_EQ(ClearPositionByExchangeStatus(kUser, 0, 0, 0), 0);
  EXPECT_EQ(instruments(), (std::vector<std::string>{"FEF2405", "HSI2405"}));
  tradingStatuses();
  ASSERT_EQ(ClearPositionByExchangeStatus(kUser, 0, 0, 0), 0);
  const std::vector<Sent> expected = {
      {"FEF2405", '1', "1", 1, 100}, {"HSI2405", '0', "1", 1, 16001}, {"IF2403", '0', "1", 2, 3501},
      {"IF2409", '0', "1", 1, 3869},  // far month of CFFEX: a tick inside the upper limit
      {"rb2405", '1', "3", 2, 3799}, {"rb2405", '1', "1", 3, 3799},
  };
  EXPECT_EQ(sent(), expected);
  ASSERT_EQ(ClearPositionByExchangeStatus(kUser, 0, 0, 2), 0);
  EXPECT_EQ(instruments(), (std::vector<std::string>{"IF2403", "IF2409"}));
  ASSERT_EQ(ClearPositionByExchangeStatus(kUser, 0, 1, 1), 0);  // market orders, all but CFFEX
  EXPECT_EQ(sent(), (std::vector<Sent>{{"FEF2405", '1', "1", 1, 60},
                                       {"HSI2405", '0', "1", 1, 16041},
                                       {"rb2405", '1', "3", 2, 3421},
                                       {"rb2405", '1', "1", 3, 3421}}));
  status("m", '2');
  ASSERT_EQ(ClearPositionByExchangeStatus(kUser, 0, 0, 1), 0);
  EXPECT_EQ(sent("m2405"), (std::vector<Sent>{{"m2405", '1', "1", 5, 3099}}));
}

TEST_F(Strategies, AtTheLimitTheClosableLotsGoOnceEach) {
  tradingStatuses();
  quote("rb2405", 3420, 3421, 3420, 4180, 3420);  // at the lower limit
  ASSERT_EQ(ClearPositionByExchangeStatus(kUser, 1, 0, 0), 0);
  // Close-today takes today's closable lots, the close the older ones
  // (not today's again).
  EXPECT_EQ(sent("rb2405"), (std::vector<Sent>{{"rb2405", '1', "3", 2, 3421}, {"rb2405", '1', "1", 3, 3421}}));
  ASSERT_EQ(ClearPositionByExchangeStatus(kUser, 0, 1, 0), 0);
  EXPECT_EQ(sent("rb2405"), (std::vector<Sent>{{"rb2405", '1', "3", 2, 3421}, {"rb2405", '1', "1", 3, 3421}}));
}

TEST_F(Strategies, ByProductsClosesTheListedProducts) {
  tradingStatuses();
  const struct {
    const char* products;
    std::vector<std::string> instruments;
  } cases[] = {
      {"rb,FEF", {"FEF2405", "rb2405"}},
      {"rb,,FEF", {"rb2405"}},  // an empty piece ends the list
      {"m,HSI", {"HSI2405"}},   // m is not in continuous trading
      {"RB", {}},
      {"", {}},
      {nullptr, {}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(ClearPositionByProducts(kUser, 0, 0, c.products), 0);
    EXPECT_EQ(instruments(), c.instruments) << (c.products != nullptr ? c.products : "(null)");
  }
  EXPECT_EQ(ClearPositionByProducts(kUser, 7, 0, "rb"), -1);
}

TEST_F(Strategies, UnansweredClearingOrdersHoldBackTheNextClearing) {
  tradingStatuses();
  leaveUnanswered(6);
  ASSERT_EQ(ClearPositionByExchangeStatus(kUser, 0, 0, 0), 0);
  const std::vector<CThostFtdcInputOrderField> first = orderRecords();
  ASSERT_EQ(first.size(), 6u);
  control.qbsub_clear_requests();
  ASSERT_EQ(ClearPositionByExchangeStatus(kUser, 0, 0, 0), 0);
  ASSERT_EQ(ClearPositionByProducts(kUser, 0, 0, "rb,FEF"), 0);
  EXPECT_TRUE(sent().empty());
  // ClearPosition does not wait for them.
  ASSERT_EQ(ClearPosition(kUser, 0, 0, 3), 0);
  EXPECT_EQ(sent().size(), 1u);
  // Each answer removes its own order's key: one left still holds back.
  answerOrders(std::vector<CThostFtdcInputOrderField>(first.begin(), first.end() - 1));
  ASSERT_EQ(ClearPositionByProducts(kUser, 0, 0, "rb"), 0);
  EXPECT_TRUE(sent().empty());
  answerOrders(first, first.size() - 1);
  ASSERT_EQ(ClearPositionByProducts(kUser, 0, 0, "rb"), 0);
  EXPECT_EQ(sent().size(), 2u);
  // Refused and answered orders (the front's mode) leave no key.
  ASSERT_EQ(ClearPositionByProducts(kUser, 0, 0, "rb"), 0);
  EXPECT_EQ(sent().size(), 2u);
}

TEST_F(Strategies, ConcurrentClearingsOfOneAccountSendItsOrdersOnce) {
  tradingStatuses();
  for (int round = 0; round < 20; ++round) {
    leaveUnanswered(6);
    std::thread other([] { ClearPositionByExchangeStatus(kUser, 0, 0, 0); });
    ClearPositionByExchangeStatus(kUser, 0, 0, 0);
    other.join();
    const std::vector<CThostFtdcInputOrderField> orders = orderRecords();
    ASSERT_EQ(orders.size(), 6u) << "round " << round;
    control.qbsub_clear_requests();
    answerOrders(orders);
  }
}

TEST_F(Strategies, BackHandClosesThenOpensTheOtherWay) {
  ASSERT_EQ(BackHand(kUser, "rb2405", '0', '1', 0), 0);
  EXPECT_EQ(sent(), (std::vector<Sent>{{"rb2405", '1', "1", 3, 3799},
                                       {"rb2405", '1', "3", 2, 3799},
                                       {"rb2405", '1', "0", 5, 3799}}));
  ASSERT_EQ(BackHand(kUser, "m2405", '0', '1', 1), 0);  // DCE: market orders
  EXPECT_EQ(sent(), (std::vector<Sent>{{"m2405", '1', "1", 5, 0, '1'}, {"m2405", '1', "0", 5, 0, '1'}}));
  ASSERT_EQ(BackHand(kUser, "IF2403", '1', '1', 0), 0);  // short: buys at the ask
  EXPECT_EQ(sent(), (std::vector<Sent>{{"IF2403", '0', "1", 2, 3501}, {"IF2403", '0', "0", 2, 3501}}));
  // Priced but never held: nothing to reverse.
  quote("cu2405", 67990, 68010);
  EXPECT_EQ(BackHand(kUser, "cu2405", '0', '1', 0), 0);
  EXPECT_TRUE(sent().empty());
}

TEST_F(Strategies, BackHandWithoutAPriceSendsNothing) {
  quote("rb2405", DBL_MAX, 3801, 3420, 4180);
  const struct {
    const char* note;
    const char* id;
    char direction;
    int mode;
  } cases[] = {
      {"no bid (the store's 0)", "rb2405", '0', 0},
      {"no quote at all", "sc2405", '0', 0},
      {"no quote, market", "sc2405", '0', 1},
      {"another mode", "m2405", '0', 2},
      {"empty id", "", '0', 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BackHand(kUser, c.id, c.direction, '1', c.mode), -1) << c.note;
    EXPECT_TRUE(sent().empty()) << c.note;
  }
  // The short side still has its ask.
  quote("rb2405", DBL_MAX, 3801, 0, 0);
  EXPECT_EQ(BackHand(kUser, "rb2405", '1', '1', 0), 0);
}

TEST_F(Strategies, CapacityQuestionsThroughTheExports) {
  // The account's rates for rb, as the rate worker would ask for them.
  CThostFtdcInstrumentMarginRateField margin{};
  platform::copyText(margin.InstrumentID, "rb2405");
  margin.HedgeFlag = '1';
  margin.LongMarginRatioByMoney = margin.ShortMarginRatioByMoney = 0.1;
  CThostFtdcInstrumentCommissionRateField commission{};
  platform::copyText(commission.InstrumentID, "rb2405");
  commission.OpenRatioByMoney = 0.0001;
  control.qbsub_load_records(QBSUB_REQ_QRY_INSTRUMENT_MARGIN_RATE, &margin, 1, sizeof margin, 0);
  control.qbsub_load_records(QBSUB_REQ_QRY_INSTRUMENT_COMMISSION_RATE, &commission, 1, sizeof commission, 0);
  ASSERT_EQ(session()->ReqQryInstrumentMarginRate("rb2405", '1'), 0);
  ASSERT_EQ(session()->ReqQryInstrumentCommissionRate("rb2405"), 0);
  settle();
  int maxOpen = -5, today = -5, close = -5;
  AccountInvestorOffset(kUser, '1', '1', "rb2405", 3800, &maxOpen, &today, &close);
  EXPECT_GT(maxOpen, 0);
  EXPECT_EQ(today, 2);
  EXPECT_EQ(close, 3);
  int onlyOpen = -5;
  AccountInvestorOpenVolume(kUser, '1', '1', "rb2405", 3800, &onlyOpen);
  EXPECT_GT(onlyOpen, 0);
  AccountInvestorCloseVolume(kUser, '1', '1', "m2405", &today, &close);
  EXPECT_EQ(today, 0);
  EXPECT_EQ(close, 5);
  EXPECT_EQ(GetOffsetFlagByFilter(kUser, '1', '1', "rb2405"), '3');
  EXPECT_EQ(GetOffsetFlagByFilter(kUser, '1', '1', "m2405"), '1');
  EXPECT_EQ(GetOffsetFlagByFilter(kUser, '1', '0', "m2405"), '0');
  EXPECT_EQ(static_cast<unsigned char>(GetOffsetFlagByFilter("nobody", '1', '1', "m2405")), 0xFF);
}

}  // namespace
}  // namespace callbacktest
