#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "gateway/trader_api_slot.h"

namespace {

CThostFtdcTraderApi* fakeApi() { return reinterpret_cast<CThostFtdcTraderApi*>(0x1000); }

TEST(TraderApiSlot, AnswersNoTradingApiWithoutAnObject) {
  TraderApiSlot slot;
  EXPECT_FALSE(slot.present());
  EXPECT_EQ(slot.call([](CThostFtdcTraderApi*) { return 0; }), kNoTradingApi);
  EXPECT_EQ(kNoTradingApi, -8888);
}

TEST(TraderApiSlot, RunsOnTheInstalledObjectUntilDetached) {
  TraderApiSlot slot;
  EXPECT_TRUE(slot.install(fakeApi()));
  EXPECT_FALSE(slot.install(fakeApi()));
  EXPECT_EQ(slot.call([](CThostFtdcTraderApi* api) { return api == fakeApi() ? 7 : 0; }), 7);
  EXPECT_EQ(slot.detach(), fakeApi());
  EXPECT_EQ(slot.detach(), nullptr);
  EXPECT_EQ(slot.call([](CThostFtdcTraderApi*) { return 0; }), kNoTradingApi);
}

TEST(TraderApiSlot, DetachWaitsForTheRequestInFlight) {
  TraderApiSlot slot;
  slot.install(fakeApi());
  std::atomic<bool> inside{false}, finish{false}, requestDone{false};
  std::thread request([&] {
    slot.call([&](CThostFtdcTraderApi*) {
      inside = true;
      while (!finish) std::this_thread::yield();
      requestDone = true;
      return 0;
    });
  });
  while (!inside) std::this_thread::yield();
  std::atomic<bool> detached{false};
  std::thread remover([&] {
    slot.detach();
    EXPECT_TRUE(requestDone.load());  // never released under a running request
    detached = true;
  });
  EXPECT_EQ(slot.call([](CThostFtdcTraderApi*) { return 0; }) == kNoTradingApi || !detached, true);
  finish = true;
  request.join();
  remover.join();
  EXPECT_TRUE(detached);
}

TEST(TraderApiSlot, DetachFromInsideARequestDoesNotWaitForItself) {
  TraderApiSlot slot;
  slot.install(fakeApi());
  CThostFtdcTraderApi* taken = nullptr;
  slot.call([&](CThostFtdcTraderApi*) {
    taken = slot.detach();
    return 0;
  });
  EXPECT_EQ(taken, fakeApi());
}

}  // namespace
