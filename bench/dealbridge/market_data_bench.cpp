// PushMarketData into the store and the dispatch queue, for one instrument
// and for 1,000, beside the cheapest alternative: copying the record into a
// preallocated slot found by index.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "books/market_data_store.h"
#include "ctp/market_data_fields.h"
#include "gateway/dealbridge_api.h"
#include "platform/fixed_text.h"

namespace {

std::vector<CThostFtdcDepthMarketDataField> records(int instruments) {
  std::vector<CThostFtdcDepthMarketDataField> out(instruments);
  for (int i = 0; i < instruments; ++i) {
    CThostFtdcDepthMarketDataField& d = out[i];
    platform::copyText(d.InstrumentID, ("bm" + std::to_string(i)).c_str());
    d.PreSettlementPrice = 3500;
    d.UpperLimitPrice = 4000;
    d.LowerLimitPrice = 3000;
    d.BidPrice1 = 3599;
    d.AskPrice1 = 3601;
    d.Volume = 1;
  }
  return out;
}

void BM_PushMarketData(benchmark::State& state) {
  static bool ready = (CreateMDSpi() != nullptr);
  if (!ready) state.SkipWithError("no market-data session");
  std::vector<CThostFtdcDepthMarketDataField> in = records(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  int64_t tick = 0;
  for (auto _ : state) {
    CThostFtdcDepthMarketDataField& d = in[i];
    d.LastPrice = 3500 + (++tick % 400);  // every record moves, so each may queue
    PushMarketData(&d);
    if (++i == in.size()) {
      i = 0;
      // The dispatch worker's share: empty the queue once per round.
      while (getMarketDataStore().popPushedMarketData() != nullptr) {
      }
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PushMarketData)->Arg(1)->Arg(1000);

void BM_PlainRecordCopy(benchmark::State& state) {
  std::vector<CThostFtdcDepthMarketDataField> in = records(static_cast<int>(state.range(0)));
  std::vector<CThostFtdcDepthMarketDataField> slots(in.size());
  std::size_t i = 0;
  int64_t tick = 0;
  for (auto _ : state) {
    in[i].LastPrice = 3500 + (++tick % 400);
    std::memcpy(&slots[i], &in[i], sizeof slots[i]);
    benchmark::DoNotOptimize(slots[i]);
    if (++i == in.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainRecordCopy)->Arg(1)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
