// Live minute feed and history prepends, per record.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "chart/factory/factory_exports.h"
#include "chart/series/market_series.h"
#include "chart/types/period_unit.h"
#include "platform/local_time.h"

namespace {

// Measures how fast minute records enter a series: appended singly, appended singly through the
// factory exports, and prepended in batches of older history. The first two send identical
// minutes, so their difference shows what the factory adds. Every iteration starts from an empty
// series or factory, so the figures average over its growth.
const int64_t kStart = 1483228800;  // 2017-01-01 00:00 UTC
const char* kAllDay = "00:00-24:00";

// i may be negative for minutes before start. The remainder then keeps its sign, so i = -1 gives a
// close of 99 and prices stay above zero.
QBMarketData Minute(int64_t i, int64_t start = kStart) {
  QBMarketData r{};
  r.open = r.close = 100.0 + static_cast<double>(i % 50);
  r.high = r.close + 1;
  r.low = r.close - 1;
  r.volume = static_cast<int32_t>(i % 100000);
  r.position = 1000;
  r.time = start + i * 60;
  r.tradingDay = r.time;
  return r;
}

// A new code for each factory, so no iteration reuses the name of an earlier one.
std::string NextCode() {
  static int n = 0;
  return "bench" + std::to_string(++n);
}

void LiveMinutesIntoSeries(benchmark::State& state) {
  platform::setLocalZone("CST-8");
  const int64_t n = state.range(0);
  for (auto _ : state) {
    CQBMarketSeries series("live", UNIT_MINUTE, nullptr);
    series.SetOpenCloseTime(kAllDay, "SHFE");
    for (int64_t i = 0; i < n; ++i) {
      QBMarketData r = Minute(i);
      int first = 0;
      series.MergeMarketData(&r, 1, &first);
    }
    // Keeps the size in use, so the work leading to it cannot be optimized away.
    benchmark::DoNotOptimize(series.Size());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void LiveMinutesThroughFactory(benchmark::State& state) {
  platform::setLocalZone("CST-8");
  const int64_t n = state.range(0);
  for (auto _ : state) {
    // Creation and destruction are timed as well, spread over the n records.
    CQBFactory* f = QBFactoryCreate(NextCode().c_str(), 1, UNIT_MINUTE);
    QBFactorySetOpenCloseTime(f, kAllDay, "SHFE");
    for (int64_t i = 0; i < n; ++i) {
      QBMarketData r = Minute(i);
      QBFactoryUpdateMarketData(f, &r, 1, UNIT_MINUTE);
    }
    QBFactoryDestory(f);
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void PrependHistoryBatches(benchmark::State& state) {
  platform::setLocalZone("CST-8");
  const int batches = 100;
  const int64_t size = state.range(0);
  // 2,000 days after kStart. A million minutes of history reach back about 694 days, so all times
  // stay later than kStart.
  const int64_t newest = kStart + 200 * 86400 * 10;
  std::vector<std::vector<QBMarketData>> history(batches);
  // Batches step back in time but ascend inside. With size 10,000, batch 0 holds minutes -10000 to
  // -1 and batch 1 holds -20000 to -10001.
  for (int b = 0; b < batches; ++b)
    for (int64_t i = 0; i < size; ++i) history[b].push_back(Minute(-(b + 1) * size + i, newest));
  for (auto _ : state) {
    CQBMarketSeries series("history", UNIT_MINUTE, nullptr);
    series.SetOpenCloseTime(kAllDay, "SHFE");
    QBMarketData last = Minute(0, newest);
    int first = 0;
    // The newest minute goes in first, so every batch that follows lies wholly before the stored
    // data.
    series.MergeMarketData(&last, 1, &first);
    for (const std::vector<QBMarketData>& batch : history)
      series.MergeMarketData(batch.data(), static_cast<int>(batch.size()), &first);
    // The extra one is that newest minute: 100 batches of 10,000 must give 1,000,001 bars, with
    // none dropped or merged.
    if (series.Size() != batches * size + 1) state.SkipWithError("history not taken");
  }
  state.SetItemsProcessed(state.iterations() * batches * size);
}

}  // namespace

BENCHMARK(LiveMinutesIntoSeries)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(LiveMinutesThroughFactory)->Arg(1000000)->Unit(benchmark::kMillisecond);
// The argument is the batch size; 100 batches make a million records, as many as the live runs
// take.
BENCHMARK(PrependHistoryBatches)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
