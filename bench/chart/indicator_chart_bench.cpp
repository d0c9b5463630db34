// A chart of 100,000 minute bars with candlestick, volume and MA 5/10/20/60:
// live records per second, and one full rebuild (period change).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "chart/axis/coordinate_axis_exports.h"
#include "chart/exports/indicator_exports.h"
#include "chart/factory/factory_exports.h"
#include "chart/types/period_unit.h"
#include "platform/local_time.h"

namespace {

const int64_t kStart = 1483228800;  // 2017-01-01 00:00 UTC
const int kBars = 100000;

QBMarketData Record(int64_t t, int64_t i) {
  QBMarketData r{};
  r.open = 100.0 + static_cast<double>(i % 50);
  r.close = r.open + static_cast<double>(i % 7) * 0.5;
  r.high = r.close + 1;
  r.low = r.open - 1;
  r.volume = static_cast<int32_t>(i % 1440) * 10;  // cumulative within the day
  r.position = 1000;
  r.time = t;
  r.tradingDay = t;
  return r;
}

struct Chart {
  CQBFactory* factory;
  int64_t nextTime;
};

Chart MakeChart() {
  static int n = 0;
  platform::setLocalZone("CST-8");
  const std::string code = "ind" + std::to_string(++n);
  CQBFactory* f = QBFactoryCreate(code.c_str(), 1, UNIT_MINUTE);
  QBFactorySetOpenCloseTime(f, "00:00-24:00", "SHFE");
  // 120 candles shown; price and volume panes zoom themselves.
  CQBCoordinateAxis* x = QBCoordinateAxisCreate(f, 1190);
  QBCoordinateAxisSetBarSize(x, 10);
  CQBCoordinateAxis* price = QBCoordinateAxisCreate(f, 600);
  CQBCoordinateAxis* volume = QBCoordinateAxisCreate(f, 200);
  QBCoordinateAxisSetAutoZoom(price);
  QBCoordinateAxisSetAutoZoom(volume);
  QBSetIndicatorAxis(QBIndicatorGetCandlestick(f), x, price);
  QBIndicatorCreateVolume(f, x, volume, PRICE_VOLUME);
  for (int n : {5, 10, 20, 60}) QBIndicatorCreateMovingAverage(f, x, price, n, PRICE_CLOSE, nullptr);
  std::vector<QBMarketData> history;
  history.reserve(kBars);
  for (int64_t i = 0; i < kBars; ++i) history.push_back(Record(kStart + i * 60, i));
  QBFactoryUpdateMarketData(f, history.data(), kBars, UNIT_MINUTE);
  return Chart{f, kStart + kBars * 60};
}

// Three records a minute: two update the newest candle, one opens the next.
void LiveRecords(benchmark::State& state) {
  Chart chart = MakeChart();
  int64_t i = kBars;
  for (auto _ : state) {
    QBMarketData r = Record(chart.nextTime, i);
    QBFactoryUpdateMarketData(chart.factory, &r, 1, UNIT_MINUTE);
    chart.nextTime += 20;
    if (chart.nextTime % 60 == 0) ++i;
  }
  state.SetItemsProcessed(state.iterations());
  QBFactoryDestory(chart.factory);
}

// Clearing and regrouping every candle, then recomputing what is shown.
void FullRebuild(benchmark::State& state) {
  Chart chart = MakeChart();
  for (auto _ : state) QBSetFactoryPreiodUnit(chart.factory, 1, UNIT_MINUTE);
  QBFactoryDestory(chart.factory);
}

BENCHMARK(LiveRecords);
BENCHMARK(FullRebuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
