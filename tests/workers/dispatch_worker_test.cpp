// The dispatch thread revalues the accounts that hold a pushed instrument.
#include <cstring>

#include "books/host_message_code.h"
#include "ctp/market_data_fields.h"
#include "gateway/dealbridge_api.h"
#include "platform/fixed_text.h"
#include "worker_fixture.h"

namespace {

constexpr int64_t kDispatchSleep = 50;

class DispatchWorker : public WorkerTest {
 protected:
  void SetUp() override {
    WorkerTest::SetUp();
    time->gate(kDispatchSleep);
    ASSERT_NE(CreateMDSpi(), nullptr);
  }
  // A side the position details would have filled.
  void hold(const char* userId, const char* instrumentId) {
    CTradeCalculate& book = session(userId)->getBook();
    std::lock_guard<std::mutex> lock(book.positionsMutex);
    PositionSide* s = book.positions.findOrCreatePosition('0', '1', instrumentId);
    platform::copyText(s->InstrumentID, instrumentId);
    s->Direction = '0';
    s->HedgeFlag = '1';
    s->Position = 1;
    s->PreSettlementPrice = 3500;
  }
  void push(const char* instrumentId, double last, double lower, double upper) {
    CThostFtdcDepthMarketDataField d{};
    platform::copyText(d.InstrumentID, instrumentId);
    d.LastPrice = last;
    d.PreSettlementPrice = 3500;
    d.LowerLimitPrice = lower;
    d.UpperLimitPrice = upper;
    d.Volume = 10;
    PushMarketData(&d);
    runPasses(kDispatchSleep, 1);  // the pass after the sleep takes the record
  }
  void status(const char* product, char value) {
    CThostFtdcInstrumentStatusField push{};
    platform::copyText(push.InstrumentID, product);
    push.InstrumentStatus = value;
    manager()->statusSession.load()->getBook().setInstrumentStatus(push);
  }
  double lastPriceOf(const char* userId, const char* instrumentId) {
    CTradeCalculate& book = session(userId)->getBook();
    std::lock_guard<std::mutex> lock(book.positionsMutex);
    return book.positions.findOrCreatePosition('0', '1', instrumentId)->LastPrice;
  }
};

TEST_F(DispatchWorker, OnlyTheAccountsHoldingTheInstrumentAreRevalued) {
  loginReady({"8001", "8002"});
  hold("8001", "rb2405");
  const int funds = messages(MSG_TRADING_ACCOUNT, "8001");
  push("cu2405", 70000, 60000, 80000);
  EXPECT_EQ(messages(MSG_POSITION), 0);
  push("rb2405", 3600, 3000, 4000);
  EXPECT_EQ(messages(MSG_POSITION, "8001"), 1);
  EXPECT_EQ(messages(MSG_TRADING_ACCOUNT, "8001"), funds + 1);
  EXPECT_EQ(messages(MSG_POSITION, "8002"), 0);
  EXPECT_EQ(lastPriceOf("8001", "rb2405"), 3600);
}

// In continuous trading a last price beyond a known limit is no trade
// price; limits of 0 are not known yet and bound nothing.
TEST_F(DispatchWorker, ContinuousTradingSkipsPricesBeyondKnownLimits) {
  loginReady({"8001"});
  hold("8001", "rb2405");
  status("rb", '2');
  push("rb2405", 4001, 0, 4000);  // no lower limit: the store keeps the price
  EXPECT_EQ(messages(MSG_POSITION), 0);
  push("rb2405", 3900, 0, 0);     // no limits at all
  EXPECT_EQ(messages(MSG_POSITION), 1);
  EXPECT_EQ(lastPriceOf("8001", "rb2405"), 3900);
  status("rb", '3');
  push("rb2405", 4100, 0, 4000);
  EXPECT_EQ(messages(MSG_POSITION), 2);
  EXPECT_EQ(lastPriceOf("8001", "rb2405"), 4100);
}

}  // namespace
