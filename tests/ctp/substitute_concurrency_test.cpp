// Host threads calling one substitute object at once, with pushes,
// reconnects and a release while answers are still flowing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "ctp/trader_api.h"
#include "platform/fixed_text.h"
#include "recording_spi.h"
#include "substitute_library.h"

namespace {

// Releases its API object from inside the first order push.
class ReleasingRecorder : public qbtest::TraderRecorder {
 public:
  std::atomic<CThostFtdcTraderApi*> api{nullptr};
  void OnRtnOrder(CThostFtdcOrderField* o) override {
    TraderRecorder::OnRtnOrder(o);
    if (CThostFtdcTraderApi* a = api.exchange(nullptr)) a->Release();
  }
};

CThostFtdcInputOrderField order(int ref) {
  CThostFtdcInputOrderField o{};
  platform::copyText(o.InvestorID, "8001");
  platform::copyText(o.UserID, "8001");
  platform::copyText(o.InstrumentID, "rb2405");
  std::snprintf(o.OrderRef, sizeof o.OrderRef, "%012d", ref);
  o.OrderPriceType = THOST_FTDC_OPT_LimitPrice;
  o.Direction = THOST_FTDC_D_Buy;
  o.CombOffsetFlag[0] = THOST_FTDC_OF_Open;
  o.CombHedgeFlag[0] = THOST_FTDC_HF_Speculation;
  o.LimitPrice = 3800.0;
  o.VolumeTotalOriginal = 1;
  return o;
}

template <class Spi>
CThostFtdcTraderApi* connected(qbtest::SubstituteLibrary& lib, Spi& spi) {
  auto create = lib.library->function<CreateFtdcTraderApiFn>(kCreateFtdcTraderApiName);
  CThostFtdcTraderApi* api = create != nullptr ? create("flow/") : nullptr;
  if (api == nullptr) return nullptr;
  api->RegisterSpi(&spi);
  char address[] = "tcp://127.0.0.1:41205";
  api->RegisterFront(address);
  api->Init();
  CThostFtdcReqUserLoginField req{};
  platform::copyText(req.UserID, "8001");
  lib.control.qbsub_wait_idle(10000);
  api->ReqUserLogin(&req, 1);
  return api;
}

TEST(SubstituteConcurrency, HostThreadsPushesAndReconnectsAtOnce) {
  qbtest::SubstituteLibrary* lib = qbtest::resetSubstitute("thosttraderapi.dll");
  ASSERT_NE(lib, nullptr);
  qbsub::Control& c = lib->control;
  qbtest::TraderRecorder spi;
  CThostFtdcTraderApi* api = connected(*lib, spi);
  ASSERT_NE(api, nullptr);
  ASSERT_EQ(c.qbsub_wait_idle(10000), 1);
  std::vector<std::thread> host;
  for (int t = 0; t < 4; ++t)
    host.emplace_back([api, t] {
      for (int i = 0; i < 50; ++i) {
        CThostFtdcInputOrderField o = order(t * 1000 + i);
        api->ReqOrderInsert(&o, i);
        CThostFtdcQryTradingAccountField q{};
        api->ReqQryTradingAccount(&q, i);
        api->GetTradingDay();
      }
    });
  host.emplace_back([&c] {
    for (int i = 0; i < 20; ++i) {
      c.qbsub_disconnect(QBSUB_SIDE_TRADER, nullptr, 0x1001);
      c.qbsub_reconnect(QBSUB_SIDE_TRADER, nullptr);
      c.qbsub_heartbeat_warning(QBSUB_SIDE_TRADER, nullptr, 3);
      c.qbsub_request_count();
    }
  });
  for (std::thread& t : host) t.join();
  ASSERT_EQ(c.qbsub_wait_idle(10000), 1);
  api->Release();
  EXPECT_EQ(c.qbsub_live_objects(QBSUB_SIDE_TRADER), 0);
}

TEST(SubstituteConcurrency, ReleaseFromInsideACallbackEndsTheCallbacks) {
  qbtest::SubstituteLibrary* lib = qbtest::resetSubstitute("thosttraderapi.dll");
  ASSERT_NE(lib, nullptr);
  qbsub::Control& c = lib->control;
  ReleasingRecorder spi;
  CThostFtdcTraderApi* api = connected(*lib, spi);
  ASSERT_NE(api, nullptr);
  ASSERT_EQ(c.qbsub_wait_idle(10000), 1);
  spi.api = api;
  CThostFtdcInputOrderField o = order(1);
  ASSERT_EQ(api->ReqOrderInsert(&o, 2), 0);
  ASSERT_EQ(c.qbsub_wait_idle(10000), 1);
  EXPECT_EQ(spi.log.named("OnRtnOrder").size(), 1u);
  EXPECT_EQ(spi.log.named("OnRtnTrade").size(), 0u);
  EXPECT_EQ(c.qbsub_live_objects(QBSUB_SIDE_TRADER), 0);
}

}  // namespace
