// Order entry, order actions, parked orders, password and bank requests
// through the exports against the substitute trading and market-data
// libraries: pieces and references, log lines, the fields of each request.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "books/host_message_code.h"
#include "books/instrument_book.h"
#include "books/message_data.h"
#include "ctp/bank_fields.h"
#include "ctp/login_fields.h"
#include "ctp/market_data_fields.h"
#include "ctp/order_fields.h"
#include "ctp_substitute/control_client.h"
#include "gateway/dealbridge_api.h"
#include "gateway/library_names.h"
#include "platform/dynamic_library.h"
#include "platform/fixed_text.h"
#include "platform/time.h"

namespace {

// 2026-01-02 09:05:07 at UTC+8.
constexpr int64_t kMorningMs = 1767315907000;

std::mutex codesMutex;
std::vector<int> codes;

void recordMessage(int code, std::intptr_t a, std::intptr_t) {
  const bool mdForm = code == MSG_MD_LOGIN || (code >= MSG_MD_SUBSCRIBE && code <= MSG_MD_FRONT_CONNECTED);
  {
    std::lock_guard<std::mutex> lock(codesMutex);
    codes.push_back(code);
  }
  if (!mdForm) FreeMessageData(reinterpret_cast<MessageData*>(a));
}

void knowInstrument(const char* id, const char* exchange, int maxLimit, int maxMarket, double tick,
                    const char* product = "oe") {
  CThostFtdcInstrumentField r{};
  platform::copyText(r.InstrumentID, id);
  platform::copyText(r.ExchangeID, exchange);
  platform::copyText(r.ProductID, product);
  r.ProductClass = '1';
  r.VolumeMultiple = 10;
  r.PriceTick = tick;
  r.MaxLimitOrderVolume = maxLimit;
  r.MaxMarketOrderVolume = maxMarket;
  r.DeliveryYear = 2026;
  r.DeliveryMonth = 3;
  getDataInstrument().storeInstrument(&r);
}

void pushPrices(const char* id, double bid, double ask, double lower, double upper) {
  CThostFtdcDepthMarketDataField d{};
  platform::copyText(d.InstrumentID, id);
  d.LastPrice = d.PreSettlementPrice = (bid + ask) / 2;
  d.BidPrice1 = bid;
  d.AskPrice1 = ask;
  d.BidVolume1 = d.AskVolume1 = 4;
  d.LowerLimitPrice = lower;
  d.UpperLimitPrice = upper;
  d.Volume = 1;
  PushMarketData(&d);
}

class OrderEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    destroyAndQuit();
    const std::string exeDir = platform::executableDirectory();
    static auto* trader = platform::DynamicLibrary::open(exeDir + traderLibraryName(1)).release();
    ASSERT_NE(trader, nullptr) << platform::DynamicLibrary::lastError();
    ASSERT_TRUE(control.bind(*trader));
    control.qbsub_reset();
    oldDir = std::filesystem::current_path();
    dir = std::filesystem::temp_directory_path() /
          ("qb_orders_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Log");
    std::filesystem::current_path(dir);
    {
      std::lock_guard<std::mutex> lock(codesMutex);
      codes.clear();
    }
    SetExPath(exeDir.c_str());
    setMsgCallBack(recordMessage);
    control.qbsub_set_order_mode(QBSUB_ORDER_REST, 0, 0, "", 0);
    ASSERT_EQ(ReqUserLogin(1, "tcp://127.0.0.1:41205", "U1", "pw", "9999", "", "", "", 0), 1);
    idle();
    ASSERT_NE(CreateMDSpi(), nullptr);
    control.qbsub_clear_requests();
  }
  void TearDown() override {
    EXPECT_EQ(destroyAndQuit(), 0);
    EXPECT_EQ(control.qbsub_live_objects(QBSUB_SIDE_BOTH), 0);
    std::filesystem::current_path(oldDir);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  void idle() { ASSERT_EQ(control.qbsub_wait_idle(10000), 1); }

  template <typename Record>
  std::vector<Record> sent(int kind) {
    std::vector<Record> out;
    QbSubRequestRecord r{};
    for (int n = 0; control.qbsub_find_request(kind, n, &r) >= 0; ++n) {
      Record copy{};
      std::memcpy(&copy, r.record, sizeof copy);
      out.push_back(copy);
    }
    return out;
  }
  std::vector<CThostFtdcInputOrderField> orders() { return sent<CThostFtdcInputOrderField>(QBSUB_REQ_ORDER_INSERT); }
  std::string logText() {
    std::stringstream text;
    for (const auto& file : std::filesystem::directory_iterator(dir / "Log")) {
      std::ifstream in(file.path(), std::ios::binary);
      text << in.rdbuf();
    }
    // The log is a text file: Windows ends its lines with "\r\n".
    std::string out = text.str();
    out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
    return out;
  }

  platform::ManualTime clock{kMorningMs};
  platform::ScopedTimeSource useClock{clock};
  qbsub::Control control;
  std::filesystem::path oldDir;
  std::filesystem::path dir;
};

TEST_F(OrderEntry, LimitOrderIsSplitIntoPiecesUnderConsecutiveReferences) {
  knowInstrument("oe_rb1", "SHFE", 1000, 1000, 1);
  // The login answered MaxOrderRef 1, so the first reference is 3.
  EXPECT_EQ(ReqNormalOrderInsert("U1", "oe_rb1", '0', "0", 2500, 3600.5, "1", '0', 0), 5);
  const auto sentOrders = orders();
  ASSERT_EQ(sentOrders.size(), 3u);
  const int volumes[] = {1000, 1000, 500};
  const char* refs[] = {"000000000003", "000000000004", "000000000005"};
  for (int i = 0; i < 3; ++i) {
    const CThostFtdcInputOrderField& o = sentOrders[i];
    EXPECT_EQ(o.VolumeTotalOriginal, volumes[i]);
    EXPECT_STREQ(o.OrderRef, refs[i]);
    EXPECT_STREQ(o.BrokerID, "9999");
    EXPECT_STREQ(o.InvestorID, "U1");
    EXPECT_STREQ(o.InstrumentID, "oe_rb1");
    EXPECT_STREQ(o.CombOffsetFlag, "0");
    EXPECT_STREQ(o.CombHedgeFlag, "1");
    EXPECT_EQ(o.Direction, '0');
    EXPECT_EQ(o.OrderPriceType, '2');
    EXPECT_DOUBLE_EQ(o.LimitPrice, 3600.5);
    EXPECT_EQ(o.TimeCondition, '3');
    EXPECT_EQ(o.VolumeCondition, '1');
    EXPECT_EQ(o.MinVolume, 1);
    EXPECT_EQ(o.ContingentCondition, '1');
    EXPECT_DOUBLE_EQ(o.StopPrice, 0);
    EXPECT_EQ(o.ForceCloseReason, '0');
    EXPECT_EQ(o.IsAutoSuspend, 0);
    EXPECT_EQ(o.UserForceClose, 0);
    EXPECT_STREQ(o.BusinessUnit, "");
  }
  const std::string log = logText();
  for (int i = 0; i < 3; ++i) {
    char line[512];
    std::snprintf(line, sizeof line,
                  "\xD3\xC3\xBB\xA7\xB1\xA8\xB5\xA5 : subAccount:U1, instrumentID:oe_rb1, direction:0, offsetFlag:0, "
                  "hedgeFlag:1, volume:%d, price:3600.500000000, ref:%s, session:1, frontID:1  .\n",
                  volumes[i], refs[i]);
    EXPECT_NE(log.find(line), std::string::npos) << line;
  }
}

TEST_F(OrderEntry, PieceSizeByInstrument) {
  knowInstrument("oe_nolimit1", "SHFE", 0, 0, 1);
  struct Case {
    const char* id;
    int volume;
    std::vector<int> pieces;
  } cases[] = {
      {"oe_nolimit1", 2500, {2500}},            // no maximum: one piece
      {"oe_unknown1", 2500, {1000, 1000, 500}},  // unknown instrument: 1000
  };
  for (const Case& c : cases) {
    control.qbsub_clear_requests();
    EXPECT_GT(ReqNormalOrderInsert("U1", c.id, '1', "1", c.volume, 10, "1", '0', 0), 0) << c.id;
    std::vector<int> pieces;
    for (const auto& o : orders()) pieces.push_back(o.VolumeTotalOriginal);
    EXPECT_EQ(pieces, c.pieces) << c.id;
  }
}

TEST_F(OrderEntry, MarketDerivedLimitPrices) {
  knowInstrument("oe_px1", "SHFE", 1000, 1000, 0.5);
  // No market data yet: 104, and no reference is used up.
  EXPECT_EQ(ReqNormalOrderInsert("U1", "oe_px1", '0', "0", 1, 0, "1", '1', 0), 104);
  EXPECT_TRUE(orders().empty());
  pushPrices("oe_px1", 9.5, 10.0, 8.0, 12.0);
  struct Case {
    char direction;
    int ticks;
    double lower, upper;
    double price;  // 0: refused with 104
  } cases[] = {
      {'0', 0, 8.0, 12.0, 10.0},   // the ask for a buy
      {'1', 0, 8.0, 12.0, 9.5},    // the bid for a sell
      {'0', 3, 8.0, 12.0, 11.5},   // 3 ticks over the ask
      {'0', 3, 8.0, 11.0, 10.5},   // lowered to the aggressive buy price
      {'1', 5, 7.5, 12.0, 8.0},    // 9.5 - 2.5 is below 7.5 + 0.5: raised to it
      {'0', 0, 8.0, 9.0, 0},       // the ask lies above the upper limit
  };
  int expectedRef = 3;
  for (const Case& c : cases) {
    pushPrices("oe_px1", 9.5, 10.0, c.lower, c.upper);
    control.qbsub_clear_requests();
    const int result = ReqNormalOrderInsert("U1", "oe_px1", c.direction, "0", 1, 0, "1", '1', c.ticks);
    if (c.price == 0) {
      EXPECT_EQ(result, 104);
      EXPECT_TRUE(orders().empty());
      continue;
    }
    EXPECT_EQ(result, expectedRef++);
    ASSERT_EQ(orders().size(), 1u);
    EXPECT_DOUBLE_EQ(orders()[0].LimitPrice, c.price) << c.direction << c.ticks;
  }
}

TEST_F(OrderEntry, MarketOrdersByExchange) {
  knowInstrument("oe_sh1", "SHFE", 1000, 300, 1);
  knowInstrument("oe_dc1", "DCE", 1000, 300, 1);
  pushPrices("oe_sh1", 3599, 3601, 3000, 4000);
  EXPECT_EQ(ReqMarketOrderInsert("U1", "oe_sh1", '0', "0", 2, "1"), 3);
  EXPECT_EQ(ReqMarketOrderInsert("U1", "oe_dc1", '1', "0", 700, "1"), 6);  // native, pieces of 300
  EXPECT_EQ(ReqMarketOrderInsert("U1", "oe_unknown2", '0', "0", 1, "1"), 7);
  const auto o = orders();
  ASSERT_EQ(o.size(), 5u);
  EXPECT_EQ(o[0].OrderPriceType, '2');  // a limit order a tick inside the limit
  EXPECT_DOUBLE_EQ(o[0].LimitPrice, 3999);
  EXPECT_EQ(o[0].TimeCondition, '3');
  EXPECT_EQ(o[0].IsAutoSuspend, 0);
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(o[i].OrderPriceType, '1');
    EXPECT_DOUBLE_EQ(o[i].LimitPrice, 0);
    EXPECT_EQ(o[i].TimeCondition, '1');
    EXPECT_EQ(o[i].IsAutoSuspend, 1);
    EXPECT_EQ(o[i].ContingentCondition, '1');
  }
  EXPECT_EQ(o[3].VolumeTotalOriginal, 100);
  EXPECT_EQ(o[4].OrderPriceType, '2');  // unknown: a limit order at 0
  EXPECT_DOUBLE_EQ(o[4].LimitPrice, 0);
  knowInstrument("oe_sh2", "SHFE", 1000, 300, 1);
  EXPECT_EQ(ReqMarketOrderInsert("U1", "oe_sh2", '0', "0", 1, "1"), -1);  // no market data
}

TEST_F(OrderEntry, MarketOrderInUpperOrLowerGoesIn500LotPieces) {
  knowInstrument("oe_ul1", "SHFE", 1000, 1000, 1);
  pushPrices("oe_ul1", 3599, 3601, 3000, 4000);
  EXPECT_EQ(ReqMarketOrderInsertInUpperOrLower("U1", "oe_ul1", '1', "0", 1200, "1"), 5);
  std::vector<int> pieces;
  for (const auto& o : orders()) {
    pieces.push_back(o.VolumeTotalOriginal);
    EXPECT_DOUBLE_EQ(o.LimitPrice, 3001);
  }
  EXPECT_EQ(pieces, (std::vector<int>{500, 500, 200}));
  EXPECT_EQ(ReqMarketOrderInsertInUpperOrLower("U1", "oe_ul1", '1', "0", 0, "1"), 0);
  EXPECT_EQ(ReqMarketOrderInsertInUpperOrLower("U1", "oe_unknown3", '1', "0", 5, "1"), -1);
}

TEST_F(OrderEntry, OnlyTheLastPieceDecides) {
  knowInstrument("oe_ref1", "SHFE", 1, 1, 1);
  control.qbsub_refuse_next(QBSUB_REQ_ORDER_INSERT, 1, -3);
  EXPECT_EQ(ReqNormalOrderInsert("U1", "oe_ref1", '0', "0", 2, 1, "1", '0', 0), 4);  // the first was refused
  control.qbsub_refuse_next(QBSUB_REQ_ORDER_INSERT, 1, -2);
  EXPECT_EQ(ReqNormalOrderInsert("U1", "oe_ref1", '0', "0", 1, 1, "1", '0', 0), -1);
  EXPECT_EQ(ReqNormalOrderInsert("U1", "oe_ref1", '0', "0", 0, 1, "1", '0', 0), -1);  // no volume
}

TEST_F(OrderEntry, TwoHostThreadsEachGetTheirOwnLastReference) {
  knowInstrument("oe_ta1", "SHFE", 1, 1, 1);
  knowInstrument("oe_tb1", "SHFE", 1, 1, 1);
  std::vector<int> results[2];
  std::vector<std::thread> threads;
  for (int t = 0; t < 2; ++t)
    threads.emplace_back([&results, t] {
      for (int i = 0; i < 40; ++i)
        results[t].push_back(ReqNormalOrderInsert("U1", t == 0 ? "oe_ta1" : "oe_tb1", '0', "0", 3, 1, "1", '0', 0));
    });
  for (auto& th : threads) th.join();
  // The last piece of each order is the third request of its instrument
  // since the previous result.
  std::map<std::string, std::vector<int>> refsByInstrument;
  for (const auto& o : orders()) refsByInstrument[o.InstrumentID].push_back(std::atoi(o.OrderRef));
  for (int t = 0; t < 2; ++t) {
    const std::vector<int>& refs = refsByInstrument[t == 0 ? "oe_ta1" : "oe_tb1"];
    ASSERT_EQ(refs.size(), 120u);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(results[t][i], refs[i * 3 + 2]) << t << " " << i;
  }
}

TEST_F(OrderEntry, FilterOrderCarriesItsConditionAndStopPrice) {
  EXPECT_EQ(ReqFilterOrderInsert("U1", "oe_f1", '1', "3", 7, 3500, "1", '5', 3490), 0);
  const auto o = orders();
  ASSERT_EQ(o.size(), 1u);
  EXPECT_EQ(o[0].OrderPriceType, '2');
  EXPECT_DOUBLE_EQ(o[0].LimitPrice, 3500);
  EXPECT_EQ(o[0].VolumeTotalOriginal, 7);
  EXPECT_EQ(o[0].ContingentCondition, '5');
  EXPECT_DOUBLE_EQ(o[0].StopPrice, 3490);
  EXPECT_EQ(o[0].IsAutoSuspend, 1);
  EXPECT_STREQ(o[0].OrderRef, "000000000003");
  EXPECT_NE(logText().find("instrumentID:oe_f1, direction:1, offsetFlag:3, hedgeFlag:1, volume:7, price:3500.000000000"),
            std::string::npos);
}

TEST_F(OrderEntry, OrderActions) {
  EXPECT_EQ(ReqCancelOrderAction("U1", "  123", "SHFE"), 0);
  EXPECT_EQ(ReqCancelOrderActionByFront("U1", 1, 7, "000000000042"), 0);
  EXPECT_EQ(ReqUpdateOrderAction("U1", "  124", "DCE", 3550, -2), 0);
  const auto a = sent<CThostFtdcInputOrderActionField>(QBSUB_REQ_ORDER_ACTION);
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].ActionFlag, '0');
  EXPECT_STREQ(a[0].OrderSysID, "  123");
  EXPECT_STREQ(a[0].ExchangeID, "SHFE");
  EXPECT_STREQ(a[0].UserID, "U1");
  EXPECT_STREQ(a[0].BrokerID, "9999");
  EXPECT_STREQ(a[0].InvestorID, "U1");
  EXPECT_EQ(a[1].FrontID, 1);
  EXPECT_EQ(a[1].SessionID, 7);
  EXPECT_STREQ(a[1].OrderRef, "000000000042");
  EXPECT_EQ(a[2].ActionFlag, '3');
  EXPECT_DOUBLE_EQ(a[2].LimitPrice, 3550);
  EXPECT_EQ(a[2].VolumeChange, -2);
  EXPECT_STREQ(a[2].UserID, "");
}

TEST_F(OrderEntry, CancelAtTheLimitIsNotSent) {
  knowInstrument("oe_lim1", "SHFE", 1000, 1000, 1, "oelim");
  pushPrices("oe_lim1", 3999, 4000, 3000, 4000);
  CThostFtdcDepthMarketDataField atUpper{};
  platform::copyText(atUpper.InstrumentID, "oe_lim1");
  atUpper.LastPrice = atUpper.UpperLimitPrice = 4000;
  atUpper.LowerLimitPrice = 3000;
  atUpper.BidPrice1 = 4000;
  atUpper.BidVolume1 = 9;
  PushMarketData(&atUpper);
  EXPECT_EQ(ReqCancelOrderActionInUpperOrLower("U1", "1", "SHFE", "oe_lim1", '0'), -1);  // buy at the upper limit
  EXPECT_EQ(ReqCancelOrderActionInUpperOrLower("U1", "1", "SHFE", "oe_lim1", '1'), 0);
  knowInstrument("oe_if1", "CFFEX", 1000, 1000, 0.2, "oeif");
  EXPECT_EQ(ReqCancelOrderActionInUpperOrLower("U1", "2", "CFFEX", "oe_if1", '1'), 0);  // the near month
  EXPECT_EQ(ReqCancelOrderActionInUpperOrLower("U1", "3", "CFFEX", "oe_if9", '1'), -1);  // no near month
  EXPECT_EQ(sent<CThostFtdcInputOrderActionField>(QBSUB_REQ_ORDER_ACTION).size(), 2u);
}

TEST_F(OrderEntry, ParkedOrdersActionsAndRemovals) {
  EXPECT_EQ(ReqParkedNormalOrderInsert("U1", "oe_pk1", '0', "0", 3, 3600, "1"), 0);
  EXPECT_EQ(ReqParkedFilterOrderInsert("U1", "oe_pk1", '1', "1", 4, 3610, "1", '6', 3620), 0);
  EXPECT_EQ(ReqParkedMarketOrderInsert("U1", "oe_pk1", '0', "0", 5, "1"), 0);
  const auto p = sent<CThostFtdcParkedOrderField>(QBSUB_REQ_PARKED_ORDER_INSERT);
  ASSERT_EQ(p.size(), 3u);
  const char priceType[] = {'2', '2', '1'};
  const char timeCondition[] = {'3', '3', '1'};
  const char condition[] = {'1', '6', '1'};
  const double limit[] = {3600, 3610, 0};
  const double stop[] = {0, 3620, 0};
  const char* refs[] = {"000000000003", "000000000004", "000000000005"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(p[i].OrderPriceType, priceType[i]) << i;
    EXPECT_EQ(p[i].TimeCondition, timeCondition[i]) << i;
    EXPECT_EQ(p[i].ContingentCondition, condition[i]) << i;
    EXPECT_DOUBLE_EQ(p[i].LimitPrice, limit[i]) << i;
    EXPECT_DOUBLE_EQ(p[i].StopPrice, stop[i]) << i;
    EXPECT_STREQ(p[i].OrderRef, refs[i]) << i;
    EXPECT_EQ(p[i].VolumeTotalOriginal, 3 + i);
    EXPECT_EQ(p[i].VolumeCondition, '1');
    EXPECT_EQ(p[i].MinVolume, 1);
    EXPECT_EQ(p[i].ForceCloseReason, '0');
    EXPECT_EQ(p[i].IsAutoSuspend, 1);
    EXPECT_EQ(p[i].UserForceClose, 0);
    EXPECT_EQ(p[i].UserType, '0');
    EXPECT_STREQ(p[i].InvestorID, "U1");
  }
  EXPECT_EQ(ReqCancelParkedOrderAction("U1", "  55", "SHFE", "oe_pk1"), 0);
  EXPECT_EQ(ReqUpdateParkedOrderAction("U1", "  56", "SHFE", 3630, 1), 0);
  const auto a = sent<CThostFtdcParkedOrderActionField>(QBSUB_REQ_PARKED_ORDER_ACTION);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].ActionFlag, '0');
  EXPECT_STREQ(a[0].InstrumentID, "oe_pk1");
  EXPECT_STREQ(a[0].OrderRef, "000000000006");  // a cancellation takes a reference
  EXPECT_STREQ(a[0].OrderSysID, "  55");
  EXPECT_EQ(a[1].ActionFlag, '3');
  EXPECT_DOUBLE_EQ(a[1].LimitPrice, 3630);
  EXPECT_EQ(a[1].VolumeChange, 1);
  EXPECT_STREQ(a[1].OrderRef, "");
  EXPECT_EQ(ReqRemoveParkedOrder("U1", "P1"), 0);
  EXPECT_EQ(ReqRemoveParkedOrderAction("U1", "PA1"), 0);
  const auto r1 = sent<CThostFtdcRemoveParkedOrderField>(QBSUB_REQ_REMOVE_PARKED_ORDER);
  const auto r2 = sent<CThostFtdcRemoveParkedOrderActionField>(QBSUB_REQ_REMOVE_PARKED_ORDER_ACTION);
  ASSERT_EQ(r1.size(), 1u);
  ASSERT_EQ(r2.size(), 1u);
  EXPECT_STREQ(r1[0].ParkedOrderID, "P1");
  EXPECT_STREQ(r1[0].BrokerID, "9999");
  EXPECT_STREQ(r2[0].ParkedOrderActionID, "PA1");
  EXPECT_STREQ(r2[0].InvestorID, "U1");
}

TEST_F(OrderEntry, PasswordUpdates) {
  EXPECT_EQ(ReqUserPasswordUpdate("U1", "old", "new"), 0);
  EXPECT_EQ(ReqTradingAccountPasswordUpdate("U1", "aold", "anew"), 0);
  const auto u = sent<CThostFtdcUserPasswordUpdateField>(QBSUB_REQ_USER_PASSWORD_UPDATE);
  const auto t = sent<CThostFtdcTradingAccountPasswordUpdateField>(QBSUB_REQ_TRADING_ACCOUNT_PASSWORD_UPDATE);
  ASSERT_EQ(u.size(), 1u);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_STREQ(u[0].UserID, "U1");
  EXPECT_STREQ(u[0].OldPassword, "old");
  EXPECT_STREQ(u[0].NewPassword, "new");
  EXPECT_STREQ(t[0].AccountID, "U1");
  EXPECT_STREQ(t[0].NewPassword, "anew");
  EXPECT_STREQ(t[0].CurrencyID, "");
}

TEST_F(OrderEntry, BankRequestsSendTheSpacedLocalTime) {
  EXPECT_EQ(ReqFromBankToFutureByFuture("U1", "1", 500.5, "CNY", "bpw", "fpw"), 0);
  EXPECT_EQ(ReqFromFutureToBankByFuture("U1", "1", 200, "CNY", "bpw", "fpw"), 0);
  EXPECT_EQ(ReqQueryBankAccountMoneyByFuture("U1", "1", 0, "CNY", "bpw", "fpw"), 0);
  const auto in = sent<CThostFtdcReqTransferField>(QBSUB_REQ_FROM_BANK_TO_FUTURE_BY_FUTURE);
  const auto out = sent<CThostFtdcReqTransferField>(QBSUB_REQ_FROM_FUTURE_TO_BANK_BY_FUTURE);
  const auto q = sent<CThostFtdcReqQueryAccountField>(QBSUB_REQ_QUERY_BANK_ACCOUNT_MONEY_BY_FUTURE);
  ASSERT_EQ(in.size(), 1u);
  ASSERT_EQ(out.size(), 1u);
  ASSERT_EQ(q.size(), 1u);
  EXPECT_STREQ(in[0].TradeCode, "202001");
  EXPECT_STREQ(out[0].TradeCode, "202002");
  EXPECT_STREQ(q[0].TradeCode, "204002");
  EXPECT_STREQ(in[0].TradeTime, " 9 5 7");
  EXPECT_STREQ(q[0].TradeTime, " 9 5 7");
  EXPECT_STREQ(in[0].TradeDate, "20240102");
  EXPECT_STREQ(in[0].BankBranchID, "0000");
  EXPECT_STREQ(in[0].BankID, "1");
  EXPECT_STREQ(in[0].CurrencyID, "CNY");
  EXPECT_EQ(in[0].SessionID, 1);
  EXPECT_DOUBLE_EQ(in[0].TradeAmount, 500.5);
  EXPECT_EQ(in[0].VerifyCertNoFlag, '1');
  EXPECT_STREQ(in[0].AccountID, "U1");
  EXPECT_STREQ(in[0].UserID, "U1");
  EXPECT_STREQ(out[0].AccountID, "U1");
  EXPECT_STREQ(out[0].UserID, "");
  EXPECT_EQ(q[0].SecuPwdFlag, '1');
  EXPECT_STREQ(q[0].UserID, "U1");
}

TEST_F(OrderEntry, TransferSerialQueryGoesToTheFrontBeforeTheBookIsReady) {
  EXPECT_EQ(ReqQryTransferSerial("U1", "U1", "1"), 0);
  const auto q = sent<CThostFtdcQryTransferSerialField>(QBSUB_REQ_QRY_TRANSFER_SERIAL);
  ASSERT_EQ(q.size(), 1u);
  EXPECT_STREQ(q[0].BrokerID, "9999");
  EXPECT_STREQ(q[0].AccountID, "U1");
  EXPECT_STREQ(q[0].BankID, "1");
}

// Bad input never reaches the front cut, and never crashes.
TEST_F(OrderEntry, BadInputIsRefusedWithoutARequest) {
  const std::string longId(31, 'i');
  const std::string longRef(13, '1');
  const std::string longPassword(41, 'p');
  struct Case {
    const char* name;
    int result;
    int expected;
  } cases[] = {
      {"null id", ReqNormalOrderInsert("U1", nullptr, '0', "0", 1, 1, "1", '0', 0), -1},
      {"empty id", ReqNormalOrderInsert("U1", "", '0', "0", 1, 1, "1", '0', 0), -1},
      {"long id", ReqNormalOrderInsert("U1", longId.c_str(), '0', "0", 1, 1, "1", '0', 0), -1},
      {"long offset", ReqNormalOrderInsert("U1", "oe_b1", '0', "00000", 1, 1, "1", '0', 0), -1},
      {"long id filter", ReqFilterOrderInsert("U1", longId.c_str(), '0', "0", 1, 1, "1", '1', 0), -1},
      {"long id market", ReqMarketOrderInsert("U1", longId.c_str(), '0', "0", 1, "1"), -1},
      {"long id parked", ReqParkedNormalOrderInsert("U1", longId.c_str(), '0', "0", 1, 1, "1"), -1},
      {"long ref", ReqCancelOrderActionByFront("U1", 1, 1, longRef.c_str()), -1},
      {"long sys id", ReqCancelOrderAction("U1", std::string(21, 's').c_str(), "SHFE"), -1},
      {"long password", ReqUserPasswordUpdate("U1", "old", longPassword.c_str()), -1},
      {"long bank", ReqFromBankToFutureByFuture("U1", "1234", 1, "CNY", "b", "p"), -1},
      {"long parked id", ReqRemoveParkedOrder("U1", longRef.c_str()), -1},
      {"unknown user", ReqNormalOrderInsert("U9", "oe_b1", '0', "0", 1, 1, "1", '0', 0), -1},
      {"null user", ReqCancelOrderAction(nullptr, "1", "SHFE"), -1},
      {"null sys id", ReqCancelOrderAction("U1", nullptr, nullptr), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.name;
  EXPECT_TRUE(orders().empty());
  EXPECT_EQ(sent<CThostFtdcParkedOrderField>(QBSUB_REQ_PARKED_ORDER_INSERT).size(), 0u);
  EXPECT_EQ(sent<CThostFtdcInputOrderActionField>(QBSUB_REQ_ORDER_ACTION).size(), 1u);
}

TEST_F(OrderEntry, SessionWithoutItsInterfaceObjectAnswersMinus8888) {
  SetExPath("/no/such/folder/");  // a library type not loaded yet
  EXPECT_EQ(ReqUserLogin(2, "tcp://127.0.0.1:41205", "U2", "pw", "9999", "", "", "", 0), -1);
  EXPECT_EQ(ReqNormalOrderInsert("U2", "oe_b1", '0', "0", 1, 1, "1", '0', 0), -8888);
  EXPECT_EQ(ReqMarketOrderInsertInUpperOrLower("U2", "oe_b1", '0', "0", 1, "1"), -8888);
  EXPECT_EQ(ReqCancelOrderActionInUpperOrLower("U2", "1", "SHFE", "oe_b1", '0'), -8888);
  EXPECT_EQ(ReqRemoveParkedOrderAction("U2", "1"), -8888);
  EXPECT_EQ(ReqQueryBankAccountMoneyByFuture("U2", "1", 0, "CNY", "b", "p"), -8888);
  EXPECT_EQ(ReqQryTransferSerial("U2", "U2", "1"), -8888);
}

}  // namespace
