// Drives each substitute market-data library: login, one answer per
// subscribed instrument, the depth snapshot with "no value" fields, pushed
// depth only for subscribed instruments.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "ctp/md_api.h"
#include "platform/fixed_text.h"
#include "recording_spi.h"
#include "substitute_library.h"

namespace {

class SubstituteMd : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    qbtest::SubstituteLibrary* lib = qbtest::resetSubstitute(GetParam());
    ASSERT_NE(lib, nullptr) << platform::DynamicLibrary::lastError();
    c = &lib->control;
    auto create = lib->library->function<CreateFtdcMdApiFn>(kCreateFtdcMdApiName);
    ASSERT_NE(create, nullptr);
    api = create("flow/", false, false);
    ASSERT_NE(api, nullptr);
    api->RegisterSpi(&spi);
    char address[] = "tcp://127.0.0.1:41213";
    api->RegisterFront(address);
    api->Init();
    idle();
  }
  void TearDown() override {
    if (api != nullptr) api->Release();
    if (c != nullptr) {
      EXPECT_EQ(c->qbsub_live_objects(QBSUB_SIDE_MD), 0);
    }
  }
  void idle() { ASSERT_EQ(c->qbsub_wait_idle(10000), 1); }
  void login() {
    CThostFtdcReqUserLoginField req{};
    platform::copyText(req.BrokerID, "9999");
    platform::copyText(req.UserID, "8001");
    ASSERT_EQ(api->ReqUserLogin(&req, 3), 0);
    idle();
  }

  qbsub::Control* c = nullptr;
  CThostFtdcMdApi* api = nullptr;
  qbtest::MdRecorder spi;
};

TEST_P(SubstituteMd, LoginSubscribeAndDepth) {
  login();
  EXPECT_EQ(spi.log.names(), (std::vector<std::string>{"OnFrontConnected", "OnRspUserLogin"}));
  EXPECT_TRUE(spi.log.named("OnRspUserLogin")[0].last);
  EXPECT_EQ(spi.log.named("OnRspUserLogin")[0].requestId, 3);
  spi.log.clear();

  char rb[] = "rb2405";
  char unknown[] = "zz9999";
  char* ids[] = {rb, unknown};
  ASSERT_EQ(api->SubscribeMarketData(ids, 2), 0);
  idle();
  EXPECT_EQ(spi.log.names(), (std::vector<std::string>{"OnRspSubMarketData", "OnRtnDepthMarketData", "OnRspSubMarketData"}));
  auto subs = spi.log.named("OnRspSubMarketData");
  EXPECT_STREQ(subs[0].as<CThostFtdcSpecificInstrumentField>().InstrumentID, "rb2405");
  EXPECT_FALSE(subs[0].last);
  EXPECT_STREQ(subs[1].as<CThostFtdcSpecificInstrumentField>().InstrumentID, "zz9999");
  EXPECT_TRUE(subs[1].last);
  const auto snapshot = spi.log.named("OnRtnDepthMarketData")[0].as<CThostFtdcDepthMarketDataField>();
  EXPECT_STREQ(snapshot.InstrumentID, "rb2405");
  EXPECT_DOUBLE_EQ(snapshot.LastPrice, 3800.0);
  EXPECT_EQ(snapshot.BidPrice2, DBL_MAX);  // no value
  EXPECT_EQ(snapshot.SettlementPrice, DBL_MAX);

  spi.log.clear();
  CThostFtdcDepthMarketDataField d{};
  ASSERT_EQ(c->qbsub_blank_depth(&d, "rb2405"), 0);
  d.LastPrice = 3812.0;
  ASSERT_EQ(c->qbsub_push(nullptr, QBSUB_PUSH_DEPTH, &d, sizeof d, nullptr), 0);
  c->qbsub_blank_depth(&d, "cu2405");  // not subscribed: not delivered
  ASSERT_EQ(c->qbsub_push(nullptr, QBSUB_PUSH_DEPTH, &d, sizeof d, nullptr), 0);
  idle();
  ASSERT_EQ(spi.log.names(), std::vector<std::string>{"OnRtnDepthMarketData"});
  EXPECT_DOUBLE_EQ(spi.log.events()[0].as<CThostFtdcDepthMarketDataField>().LastPrice, 3812.0);

  spi.log.clear();
  char* one[] = {rb};
  ASSERT_EQ(api->UnSubscribeMarketData(one, 1), 0);
  idle();
  c->qbsub_blank_depth(&d, "rb2405");
  c->qbsub_push(nullptr, QBSUB_PUSH_DEPTH, &d, sizeof d, nullptr);
  idle();
  EXPECT_EQ(spi.log.names(), std::vector<std::string>{"OnRspUnSubMarketData"});

  QbSubRequestRecord r{};
  ASSERT_GE(c->qbsub_find_request(QBSUB_MD_SUBSCRIBE, 0, &r), 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(r.record), "rb2405;zz9999");
}

TEST_P(SubstituteMd, DisconnectDropsSubscriptionsAndRefusalsHold) {
  login();
  char rb[] = "rb2405";
  char* ids[] = {rb};
  api->SubscribeMarketData(ids, 1);
  idle();
  spi.log.clear();
  ASSERT_EQ(c->qbsub_disconnect(QBSUB_SIDE_MD, nullptr, 0x2002), 1);
  ASSERT_EQ(c->qbsub_reconnect(QBSUB_SIDE_MD, nullptr), 1);
  idle();
  EXPECT_EQ(spi.log.names(), (std::vector<std::string>{"OnFrontDisconnected", "OnFrontConnected"}));
  CThostFtdcDepthMarketDataField d{};
  c->qbsub_blank_depth(&d, "rb2405");
  c->qbsub_push(nullptr, QBSUB_PUSH_DEPTH, &d, sizeof d, nullptr);
  c->qbsub_refuse_next(QBSUB_MD_SUBSCRIBE, 1, -2);
  EXPECT_EQ(api->SubscribeMarketData(ids, 1), -2);
  EXPECT_EQ(api->SubscribeMarketData(ids, 0), -1);
  idle();
  EXPECT_EQ(spi.log.names().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(AllMarketDataFiles, SubstituteMd,
                         ::testing::Values("thostmduserapi.dll", "hsmduserapi.dll", "jsdmduserapi.dll",
                                           "qbmduserapi.dll"));

}  // namespace
