// Trades through an account book that holds 1,000 open position details:
// each pass a closing trade matched oldest first, then an opening trade
// booked as a new detail, both queued and handled as the book thread does.
// Beside it the cheapest alternative: the same oldest-first matching over
// a plain vector of volumes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "books/book_event.h"
#include "books/instrument_book.h"
#include "books/market_data_store.h"
#include "books/market_prices.h"
#include "books/rate_manager.h"
#include "books/trade_calculate.h"
#include "platform/fixed_text.h"

namespace {

constexpr int kDetails = 1000;
constexpr const char* kAccount = "bench_tm";
constexpr const char* kInstrument = "bm_tm2405";

void referenceData() {
  CThostFtdcInstrumentField i{};
  platform::copyText(i.InstrumentID, kInstrument);
  platform::copyText(i.ExchangeID, "DCE");
  platform::copyText(i.ProductID, "bm");
  i.ProductClass = '1';
  i.UnderlyingMultiple = 10;
  i.VolumeMultiple = 10;
  i.LongMarginRatio = i.ShortMarginRatio = 0.08;
  getDataInstrument().storeInstrument(&i);
  CThostFtdcInstrumentMarginRateField m{};
  platform::copyText(m.InstrumentID, kInstrument);
  m.HedgeFlag = '1';
  m.LongMarginRatioByMoney = m.ShortMarginRatioByMoney = 0.1;
  getRateManager().setMarginRate(kAccount, &m);
  CThostFtdcInstrumentCommissionRateField c{};
  platform::copyText(c.InstrumentID, kInstrument);
  c.OpenRatioByVolume = 2;
  c.CloseRatioByVolume = 3;
  c.CloseTodayRatioByVolume = 5;
  getRateManager().setCommissionRate(kAccount, &c);
  CThostFtdcDepthMarketDataField d{};
  platform::copyText(d.InstrumentID, kInstrument);
  d.LastPrice = 3100;
  d.PreSettlementPrice = 3080;
  d.Volume = 1;
  getMarketDataStore().storePushedMarketData(&d);
  market_prices::setSessionPresent(true);
}

CThostFtdcTradeField trade(int number, char direction, char offset) {
  CThostFtdcTradeField t{};
  platform::copyText(t.InstrumentID, kInstrument);
  platform::copyText(t.ExchangeID, "DCE");
  std::snprintf(t.TradeID, sizeof t.TradeID, "%d", number);
  t.Direction = direction;
  t.OffsetFlag = offset;
  t.HedgeFlag = '1';
  t.Price = 3100;
  t.Volume = 1;
  return t;
}

// A book holding kDetails long lots of older days, one lot a detail.
std::unique_ptr<CTradeCalculate> heldBook() {
  std::unique_ptr<CTradeCalculate> book(new CTradeCalculate());
  CThostFtdcRspUserLoginField login{};
  platform::copyText(login.UserID, kAccount);
  platform::copyText(login.TradingDay, "20240102");
  book->setLoginAnswer(login);
  for (int n = 0; n < kDetails; ++n) {
    CThostFtdcInvestorPositionDetailField d{};
    platform::copyText(d.InstrumentID, kInstrument);
    platform::copyText(d.ExchangeID, "DCE");
    std::snprintf(d.TradeID, sizeof d.TradeID, "h%d", n);
    std::snprintf(d.OpenDate, sizeof d.OpenDate, "2023%02d%02d", 1 + n / 28 % 12, 1 + n % 28);
    d.Direction = '0';
    d.HedgeFlag = '1';
    d.Volume = 1;
    d.OpenPrice = 3000;
    d.LastSettlementPrice = 3080;
    d.TradeType = '0';
    book->addPositionDetail(&d, false);
  }
  return book;
}

void TradesThroughTheBook(benchmark::State& state) {
  referenceData();
  std::unique_ptr<CTradeCalculate> book = heldBook();
  int number = 0, passes = 0;
  for (auto _ : state) {
    // Closed details keep their place: start again before they outnumber
    // the open ones.
    if (passes == kDetails) {
      state.PauseTiming();
      book = heldBook();
      passes = 0;
      state.ResumeTiming();
    }
    book->queueBookEvent(BOOK_TRADE, copyBookPayload(trade(++number, '1', '1')));
    book->processBookEvents();
    book->queueBookEvent(BOOK_TRADE, copyBookPayload(trade(++number, '0', '0')));
    book->processBookEvents();
    ++passes;
  }
  state.SetItemsProcessed(state.iterations() * 2);
}

void PlainOldestFirstMatching(benchmark::State& state) {
  std::vector<int> volumes(kDetails, 1);
  int passes = 0;
  for (auto _ : state) {
    if (passes == kDetails) {
      state.PauseTiming();
      volumes.assign(kDetails, 1);
      passes = 0;
      state.ResumeTiming();
    }
    int left = 1;
    for (std::size_t i = 0; i < volumes.size() && left > 0; ++i) {
      if (volumes[i] <= 0) continue;
      const int taken = volumes[i] < left ? volumes[i] : left;
      volumes[i] -= taken;
      left -= taken;
    }
    volumes.push_back(1);
    benchmark::DoNotOptimize(volumes.data());
    ++passes;
  }
  state.SetItemsProcessed(state.iterations() * 2);
}

BENCHMARK(TradesThroughTheBook);
BENCHMARK(PlainOldestFirstMatching);

}  // namespace

BENCHMARK_MAIN();
