// The operator extension and the session extension object of the trader
// library files: factories by name, slots recorded and answered.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "ctp/operator_extension.h"
#include "ctp/trader_api.h"
#include "platform/fixed_text.h"
#include "recording_spi.h"
#include "substitute_library.h"

namespace {

class HubRecorder : public CQBTradeSpiEx {
 public:
  qbtest::EventLog log;
  void OnRspOperatorLogin(OperatorLoginRecord* r, CThostFtdcRspInfoField* info, int id, bool last) override {
    log.add("login", r, info, id, last);
  }
  void OnRspOperatorResult(CThostFtdcRspInfoField* info, int id, bool last) override {
    log.add<int>("result", nullptr, info, id, last);
  }
  void OnRtnFundAdjust(ExtFundAdjustRecord* r) override { log.add("fundAdjust", r); }
};

class SessionRecorder : public IQBFuturesTraderSpiEx {
 public:
  qbtest::EventLog log;
  void OnRspTransferRate(std::int32_t value, CThostFtdcRspInfoField* info, int id, bool last) override {
    log.add("rate", &value, info, id, last);
  }
  void OnExtEvent() override { log.add<int>("event", nullptr); }
};

class SubstituteExtension : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    lib = qbtest::resetSubstitute(GetParam());
    ASSERT_NE(lib, nullptr);
    c = &lib->control;
  }
  void idle() { ASSERT_EQ(c->qbsub_wait_idle(10000), 1); }
  // A trading object of the library, connected and logged in as userId.
  CThostFtdcTraderApi* loggedIn(const char* userId, qbtest::TraderRecorder& traderSpi) {
    auto createApi = lib->library->function<CreateFtdcTraderApiFn>(kCreateFtdcTraderApiName);
    CThostFtdcTraderApi* api = createApi != nullptr ? createApi("flow/") : nullptr;
    if (api == nullptr) return nullptr;
    api->RegisterSpi(&traderSpi);
    char address[] = "tcp://127.0.0.1:1";
    api->RegisterFront(address);
    api->Init();
    c->qbsub_wait_idle(10000);
    CThostFtdcReqUserLoginField req{};
    platform::copyText(req.UserID, userId);
    api->ReqUserLogin(&req, 1);
    c->qbsub_wait_idle(10000);
    return api;
  }
  qbtest::SubstituteLibrary* lib = nullptr;
  qbsub::Control* c = nullptr;
};

TEST_P(SubstituteExtension, HubSlotsAreRecordedAndAnswered) {
  auto create = lib->library->function<CreateQBDealHubExFn>(kCreateQBDealHubExName);
  auto destroy = lib->library->function<DestroyQBDealHubExFn>(kDestroyQBDealHubExName);
  ASSERT_NE(create, nullptr);
  ASSERT_NE(destroy, nullptr);
  QBDealHubEx* hub = create();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(create(), hub);  // one per library
  HubRecorder spi;
  EXPECT_EQ(hub->RegisterSpi(&spi), 0);
  EXPECT_EQ(hub->ReqOperatorLogin('1', 2, 3, 4), 0);
  FundRightRecord fund{};
  platform::copyText(fund.account, "sub01");
  fund.arg4 = 12.5;
  EXPECT_EQ(hub->ReqSetFundRight(&fund, 0), 0);
  c->qbsub_set_ext_result(QBSUB_HUB_SLOT0 + 5, 77);
  EXPECT_EQ(hub->ReqQryFundRight("sub01", 0), 77);
  EXPECT_EQ(hub->ReqQryMonitorTemplate("tpl", 9), 0);
  idle();
  EXPECT_EQ(spi.log.names(), (std::vector<std::string>{"login", "result", "result"}));
  EXPECT_EQ(spi.log.named("result")[1].requestId, 9);

  QbSubRequestRecord r{};
  ASSERT_GE(c->qbsub_find_request(QBSUB_HUB_SLOT0 + 1, 0, &r), 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(r.record), "49|2|3|4");
  ASSERT_GE(c->qbsub_find_request(QBSUB_HUB_SLOT0 + 4, 0, &r), 0);
  EXPECT_EQ(r.size, static_cast<int>(sizeof(FundRightRecord)));
  EXPECT_EQ(std::memcmp(r.record, &fund, sizeof fund), 0);
  ASSERT_GE(c->qbsub_find_request(QBSUB_HUB_SLOT0 + 5, 0, &r), 0);
  EXPECT_EQ(r.result, 77);
  EXPECT_STREQ(r.name, "ReqQryFundRight");

  ExtFundAdjustRecord adjust{};
  platform::copyText(adjust.UserID, "sub01");
  adjust.sign = '1';
  ASSERT_EQ(c->qbsub_ext_push(0, nullptr, 15, &adjust, sizeof adjust, 0, nullptr, 0, 1), 0);
  idle();
  ASSERT_EQ(spi.log.named("fundAdjust").size(), 1u);
  // a shorter record still reaches the callback as a whole one, zero-filled
  adjust.amount = 5.0;
  ASSERT_EQ(c->qbsub_ext_push(0, nullptr, 15, &adjust, offsetof(ExtFundAdjustRecord, sign), 0, nullptr, 0, 1), 0);
  idle();
  ASSERT_EQ(spi.log.named("fundAdjust").size(), 2u);
  const auto cut = spi.log.named("fundAdjust")[1].as<ExtFundAdjustRecord>();
  EXPECT_STREQ(cut.UserID, "sub01");
  EXPECT_EQ(cut.sign, '\0');
  const double amount = cut.amount;  // packed: read by value
  EXPECT_EQ(amount, 0.0);

  c->qbsub_set_hub_destroy_result(0);
  EXPECT_EQ(destroy(), 0);  // refused: the object stays
  EXPECT_EQ(create(), hub);
  c->qbsub_set_hub_destroy_result(1);
  EXPECT_EQ(destroy(), 1);
  EXPECT_EQ(destroy(), 0);  // nothing left to destroy
  // each destroyer call is recorded with what it returned
  const int results[] = {0, 1, 0};
  for (int i = 0; i < 3; ++i) {
    ASSERT_GE(c->qbsub_find_request(QBSUB_HUB_SLOT0 + 24, i, &r), 0);
    EXPECT_EQ(r.result, results[i]) << i;
  }
}

TEST_P(SubstituteExtension, SessionExtensionAnswersOnTheSessionsThread) {
  auto createEx = lib->library->function<CreateTraderApiExFn>(kCreateTraderApiExName);
  ASSERT_NE(createEx, nullptr);
  FuturesExtensionApi* ext = createEx("flow/");
  ASSERT_NE(ext, nullptr);
  qbtest::TraderRecorder traderSpi;
  CThostFtdcTraderApi* api = loggedIn("8002", traderSpi);
  ASSERT_NE(api, nullptr);

  SessionRecorder spi;
  EXPECT_EQ(ext->RegisterSpi("8002", &spi), 0);
  EXPECT_EQ(ext->Start(), 0);
  EXPECT_EQ(ext->ReqQryTransferRate(3), 0);
  idle();
  EXPECT_EQ(spi.log.names(), (std::vector<std::string>{"event", "rate"}));
  EXPECT_EQ(spi.log.named("rate")[0].as<std::int32_t>(), 3);
  EXPECT_EQ(spi.log.events()[0].thread, traderSpi.log.events()[0].thread);
  api->Release();
}

// An account removed and added again gets a new session and extension
// object; pushes for it reach the new one, never the old session's.
TEST_P(SubstituteExtension, PushesReachTheLatestRegistrationOfAnAccount) {
  auto createEx = lib->library->function<CreateTraderApiExFn>(kCreateTraderApiExName);
  ASSERT_NE(createEx, nullptr);
  qbtest::TraderRecorder traderSpi;
  CThostFtdcTraderApi* api = loggedIn("8003", traderSpi);
  ASSERT_NE(api, nullptr);

  SessionRecorder first;
  SessionRecorder second;
  FuturesExtensionApi* older = createEx("flow/");
  ASSERT_EQ(older->RegisterSpi("8003", &first), 0);
  ASSERT_EQ(createEx("flow/")->RegisterSpi("8003", &second), 0);
  ASSERT_EQ(c->qbsub_ext_push(1, "8003", 3, nullptr, 0, 0, nullptr, 0, 1), 0);
  idle();
  EXPECT_TRUE(first.log.events().empty());
  EXPECT_EQ(second.log.names(), std::vector<std::string>{"event"});
  // The old session stopping its object late leaves the new one reached.
  ASSERT_EQ(older->RegisterSpi("8003", nullptr), 0);
  ASSERT_EQ(c->qbsub_ext_push(1, "8003", 3, nullptr, 0, 0, nullptr, 0, 1), 0);
  idle();
  EXPECT_EQ(second.log.names(), (std::vector<std::string>{"event", "event"}));
  api->Release();
}

INSTANTIATE_TEST_SUITE_P(AllTraderFiles, SubstituteExtension,
                         ::testing::Values("thosttraderapi.dll", "hstraderapi.dll", "jsdtraderapi.dll",
                                           "qbtraderapi.dll"));

}  // namespace
