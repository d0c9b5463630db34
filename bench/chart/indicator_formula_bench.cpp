// Every recursive and window indicator over 200,000 minute bars: the cost per
// bar of a full computation, and of the computation a live update of the
// newest bar makes (the range shown at the newest bars), each next to a plain
// loop of the same formula over arrays of the same bars in the same run
// (the "Plain" entries). Live entries also run over 2,000 bars: the cost of
// a live update must not grow with how far back the stored bars reach.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "chart/exports/indicator_exports.h"
#include "chart/factory/factory_exports.h"
#include "chart/indicator/chart_indicator.h"
#include "chart/indicators/bias_indicator.h"
#include "chart/indicators/bollinger_bands_indicator.h"
#include "chart/indicators/bull_and_bear_index_indicator.h"
#include "chart/indicators/commodity_channel_index_indicator.h"
#include "chart/indicators/cr_indicator.h"
#include "chart/indicators/different_of_moving_average_indicator.h"
#include "chart/indicators/directional_movement_index_indicator.h"
#include "chart/indicators/exponential_moving_average_indicator.h"
#include "chart/indicators/kdj_indicator.h"
#include "chart/indicators/moving_average_convergence_divergence_indicator.h"
#include "chart/indicators/on_balance_volume_indicator.h"
#include "chart/indicators/psychological_line_indicator.h"
#include "chart/indicators/relative_strength_index_indicator.h"
#include "chart/indicators/williams_rate_indicator.h"
#include "chart/types/period_unit.h"
#include "platform/local_time.h"

namespace {

// Each Formula ties an indicator created through the exports to a closure that runs the matching
// kernels over plain arrays. ChartOf feeds generated minutes to a factory once per size and reads
// the resulting candles back into Bars, so both sides compute from the same values. Full and Live
// drive the indicator with Clear and Calculate, while FullPlain and LivePlain call the closure and
// write into Lines. The charts are shared by the entries, so an entry that creates an indicator
// destroys it before returning.
const int64_t kStart = 1483228800;  // 2017-01-01 00:00 UTC
const int kShown = 120;             // candles on screen

// The bars of a chart, as the factory holds them and as plain arrays.
struct Bars {
  // Null until the chart is built; ChartOf uses this to tell a new map entry from a finished one.
  CQBFactory* factory = nullptr;
  // The chart's index of its oldest candle. Position p in the arrays below is candle first + p in
  // the chart.
  int first = 0;
  // Parallel arrays, one element per candle, oldest first.
  std::vector<double> open, high, low, close, volume;
  int64_t Size() const { return static_cast<int64_t>(close.size()); }
};

// Bars are a pure function of i. For i = 10, open and close are both 110, high is 110.25 and low
// is 109.5.
QBMarketData Minute(int64_t i) {
  QBMarketData r{};
  r.open = 100.0 + static_cast<double>(i % 50);
  // The offset runs from -1.5 to +1.5, so the bars include falling, flat and rising ones.
  r.close = r.open + static_cast<double>(i % 7) * 0.5 - 1.5;
  r.high = std::max(r.open, r.close) + static_cast<double>(i % 3) * 0.25;
  r.low = std::min(r.open, r.close) - static_cast<double>(i % 4) * 0.25;
  r.volume = static_cast<int32_t>(i % 1440) * 10 + static_cast<int32_t>(i % 13);  // cumulative within the day
  r.position = 1000;
  r.time = kStart + i * 60;
  r.tradingDay = r.time;
  return r;
}

// One chart per size, built once and kept for every entry.
const Bars& ChartOf(int count) {
  // References into a std::map stay valid when other sizes are added, so callers can keep the
  // returned one.
  static std::map<int, Bars> charts;
  Bars& b = charts[count];
  if (b.factory) return b;
  platform::setLocalZone("CST-8");
  b.factory = QBFactoryCreate(("formulas" + std::to_string(count)).c_str(), 1, UNIT_MINUTE);
  // The session is set before any record goes in and spans the whole day, as the generated minutes
  // do.
  QBFactorySetOpenCloseTime(b.factory, "00:00-24:00", "SHFE");
  std::vector<QBMarketData> records;
  for (int64_t i = 0; i < count; ++i) records.push_back(Minute(i));
  QBFactoryUpdateMarketData(b.factory, records.data(), count, UNIT_MINUTE);
  IQBChartIndicator* candles = QBIndicatorGetCandlestick(b.factory);
  b.first = QBIndicatorGetBeginIndex(candles);
  // The last index is inclusive. Both bounds come from the chart, so the arrays hold the candles
  // it made rather than the records sent.
  for (int i = b.first; i <= QBIndicatorGetLastIndex(candles); ++i) {
    const QBCandleStickData* c = QBIndicatorGetCandlestickData(candles, i);
    b.open.push_back(c->open);
    b.high.push_back(c->high);
    b.low.push_back(c->low);
    b.close.push_back(c->close);
    // Taken from the candle, because the volume in a record is a running figure for the day.
    b.volume.push_back(static_cast<double>(c->volume));
  }
  return b;
}

// The records of the plain loops, one per position.
struct Lines {
  // All vectors get full length up front, so kernels can write by position and no allocation falls
  // into the timed loops.
  explicit Lines(int64_t n)
      : a(n), b(n), c(n), kdj(n), macd(n), dma(n), dmi(n), bollinger(n) {}
  // For single-line formulas a holds the result. Macd keeps its 12 and 26 averages in a and b, and
  // Rsi keeps its carried state in b and c.
  std::vector<QBSingleValueData> a, b, c;
  std::vector<QBKDJData> kdj;
  std::vector<QBMovingAverageConvergenceDivergenceData> macd;
  std::vector<QBDifferentOfMovingAverageData> dma;
  std::vector<QBDirectionalMovementIndexData> dmi;
  std::vector<QBBollingerBandsData> bollinger;
};

// The record before position p, as a recursive kernel takes it.
template <class Data>
const Data* Before(const std::vector<Data>& v, int64_t p, int64_t lookback) {
  // Null tells a kernel to start afresh. With a lookback of 1, position 1 gives null and position
  // 2 gives the record at 1.
  return p > lookback ? &v[static_cast<size_t>(p - 1)] : nullptr;
}

// The parameters appear separately in create, lookback and plain. They must be changed together,
// or the two sides measure different formulas.
struct Formula {
  const char* name;
  std::function<IQBChartIndicator*(CQBFactory*)> create;
  // The first position a full plain run computes, also used by Full to work out how many records
  // to expect.
  int64_t lookback;
  // The plain loop over positions [from, to); positions before from are
  // filled when from lies after the lookback.
  std::function<void(const Bars&, int64_t, int64_t, Lines&)> plain;
};

const std::vector<Formula>& Formulas() {
  static const std::vector<Formula> formulas = {
      {"Ema", [](CQBFactory* f) { return QBIndicatorCreateExponentialMovingAverage(f, nullptr, nullptr, 12, PRICE_CLOSE); },
       QBExponentialMovingAverageLookback(12),
       [](const Bars& b, int64_t from, int64_t to, Lines& l) {
         // The pointers start at from, not at the array's beginning. A live call with from at the
         // last bar thus computes one value and continues from the record before it.
         QBExponentialMovingAverageKernel(&b.close[from], to - from, 12, Before(l.a, from, 0), &l.a[from]);
       }},
      {"Macd",
       [](CQBFactory* f) {
         return QBIndicatorCreateMovingAverageConvergenceDivergence(f, nullptr, nullptr, 12, 26, 9, PRICE_CLOSE);
       },
       QBMacdLookback(12, 26, 9),
       [](const Bars& b, int64_t from, int64_t to, Lines& l) {
         // A run starting at 1 has no averages at position 0 yet, so both are started there. A
         // later start continues from the averages already stored.
         const int64_t ema = from == 1 ? 0 : from;
         QBExponentialMovingAverageKernel(&b.close[ema], to - ema, 12, Before(l.a, ema, 0), &l.a[ema]);
         QBExponentialMovingAverageKernel(&b.close[ema], to - ema, 26, Before(l.b, ema, 0), &l.b[ema]);
         // Must follow the two average calls, since it reads what they have just written to l.a
         // and l.b.
         QBMacdKernel(&l.a[from], &l.b[from], to - from, 9, Before(l.macd, from, 1), &l.macd[from]);
       }},
      {"Kdj", [](CQBFactory* f) { return QBIndicatorCreateKDJ(f, nullptr, nullptr, 9, 3, 3); }, QBKDJLookback(9),
       [](const Bars& b, int64_t from, int64_t to, Lines& l) {
         // from is passed on its own too, because a pointer into the middle of an array does not
         // tell how many bars precede it.
         QBKDJKernel(&b.high[from], &b.low[from], &b.close[from], to - from, 9, from, Before(l.kdj, from, 0),
                     &l.kdj[from]);
       }},
      {"Obv", [](CQBFactory* f) { return QBIndicatorCreateOnBalanceVolume(f, nullptr, nullptr); },
       QBOnBalanceVolumeLookback(),
       [](const Bars& b, int64_t from, int64_t to, Lines& l) {
         // The previous record carries the running total, so a live call needs the position before
         // from to be filled.
         QBOnBalanceVolumeKernel(&b.close[from], &b.volume[from], to - from, Before(l.a, from, 0), &l.a[from]);
       }},
      {"PsychologicalLine",
       [](CQBFactory* f) { return QBIndicatorCreatePsychologicalLine(f, nullptr, nullptr, 12, PRICE_CLOSE); },
       QBPsychologicalLineLookback(12),
       [](const Bars& b, int64_t from, int64_t to, Lines& l) {
         QBPsychologicalLineKernel(&b.close[from], to - from, 12, from, &l.a[from]);
       }},
      {"Bias", [](CQBFactory* f) { return QBIndicatorCreateBias(f, nullptr, nullptr, 6, PRICE_CLOSE); },
       QBBiasLookback(6),
       [](const Bars& b, int64_t from, int64_t to, Lines& l) { QBBiasKernel(&b.close[from], to - from, 6, &l.a[from]); }},
      {"Cr", [](CQBFactory* f) { return QBIndicatorCreateCR(f, nullptr, nullptr, 26, PRICE_CLOSE); }, QBCRLookback(26),
       [](const Bars& b, int64_t from, int64_t to, Lines& l) {
         QBCRKernel(&b.high[from], &b.low[from], &b.close[from], to - from, 26, from, &l.a[from]);
       }},
      {"Rsi", [](CQBFactory* f) { return QBIndicatorCreateRelativeStrengthIndex(f, nullptr, nullptr, 14, PRICE_CLOSE); },
       QBRsiLookback(14),
       [](const Bars& b, int64_t from, int64_t to, Lines& l) {
         // Both carried series are continued from the position before from, and start afresh
         // together when from is at most 1.
         QBRsiKernel(&b.close[from], to - from, 14, Before(l.b, from, 1), Before(l.c, from, 1), &l.b[from], &l.c[from],
                     &l.a[from]);
       }},
      {"Cci", [](CQBFactory* f) { return QBIndicatorCreateCommodityChannelIndex(f, nullptr, nullptr, 14, PRICE_CLOSE); },
       QBCciLookback(14),
       [](const Bars& b, int64_t from, int64_t to, Lines& l) {
         QBCciKernel(&b.high[from], &b.low[from], &b.close[from], to - from, 14, &l.a[from]);
       }},
      {"WilliamsRate", [](CQBFactory* f) { return QBIndicatorCreateWilliamsRate(f, nullptr, nullptr, 14, PRICE_CLOSE); },
       QBWilliamsRateLookback(14),
       [](const Bars& b, int64_t from, int64_t to, Lines& l) {
         QBWilliamsRateKernel(&b.high[from], &b.low[from], &b.close[from], to - from, 14, &l.a[from]);
       }},
      {"BullAndBear",
       [](CQBFactory* f) { return QBIndicatorCreateBullAndBearIndex(f, nullptr, nullptr, 3, 6, 12, 24, PRICE_CLOSE); },
       QBBullAndBearIndexLookback(3, 6, 12, 24),
       [](const Bars& b, int64_t from, int64_t to, Lines& l) {
         QBBullAndBearIndexKernel(&b.close[from], to - from, 3, 6, 12, 24, &l.a[from]);
       }},
      {"Dma",
       [](CQBFactory* f) { return QBIndicatorCreateDifferentOfMovingAverage(f, nullptr, nullptr, 10, 50, 10, PRICE_CLOSE); },
       QBDmaLookback(10, 50, 10),
       [](const Bars& b, int64_t from, int64_t to, Lines& l) {
         // No earlier record is passed in, so the result rests on the closes alone, unlike the
         // recursive formulas above.
         QBDmaKernel(&b.close[from], to - from, 10, 50, 10, &l.dma[from]);
       }},
      {"Dmi", [](CQBFactory* f) { return QBIndicatorCreateDirectionalMovementIndex(f, nullptr, nullptr, 14, 6); },
       QBDmiLookback(14, 6),
       [](const Bars& b, int64_t from, int64_t to, Lines& l) {
         QBDmiKernel(&b.high[from], &b.low[from], &b.close[from], to - from, 14, 6, from, &l.dmi[from]);
       }},
      {"Bollinger", [](CQBFactory* f) { return QBIndicatorCreateBollingerBands(f, nullptr, nullptr, 20, 20, 2, PRICE_CLOSE); },
       QBBollingerBandsLookback(20, 20),
       [](const Bars& b, int64_t from, int64_t to, Lines& l) {
         QBBollingerBandsKernel(&b.close[from], to - from, 20, 20, 2, &l.bollinger[from]);
       }},
  };
  return formulas;
}

// Clearing the indicator and computing every record from the first bar.
void Full(benchmark::State& state, const Formula& formula) {
  const Bars& bars = ChartOf(static_cast<int>(state.range(0)));
  IQBChartIndicator* indicator = formula.create(bars.factory);
  for (auto _ : state) {
    // Without this, records kept from the previous pass could spare the next one part of the work
    // being measured.
    indicator->Clear();
    indicator->Calculate(bars.first, bars.first);
  }
  // One record short of the expected count is tolerated. With 200,000 bars and a lookback of 5,
  // fewer than 199,994 records turns the entry into an error instead of a misleadingly fast time.
  if (indicator->GetCount() < bars.Size() - formula.lookback - 1) state.SkipWithError("records missing");
  // Items are bars, so the reported rate is bars per second.
  state.SetItemsProcessed(state.iterations() * bars.Size());
  QBIndicatorDestory(bars.factory, indicator);
}

void FullPlain(benchmark::State& state, const Formula& formula) {
  const Bars& bars = ChartOf(static_cast<int>(state.range(0)));
  Lines lines(bars.Size());
  for (auto _ : state) {
    formula.plain(bars, formula.lookback, bars.Size(), lines);
    // Makes the compiler treat the results as observed; nothing else reads lines, so the stores
    // might otherwise be dropped.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * bars.Size());
}

// What a live update of the newest bar computes: the range shown, ending
// at the newest bar, with every older record stored.
void Live(benchmark::State& state, const Formula& formula) {
  const Bars& bars = ChartOf(static_cast<int>(state.range(0)));
  IQBChartIndicator* indicator = formula.create(bars.factory);
  // Inclusive index of the newest bar. With first 0 and 2,000 bars it is 1999, and the range shown
  // is 1880 to 1999.
  const int last = bars.first + static_cast<int>(bars.Size()) - 1;
  // An untimed first call, so that the loop measures repeated updates and not the initial filling.
  indicator->Calculate(last - kShown + 1, last);
  for (auto _ : state) indicator->Calculate(last - kShown + 1, last);
  // The end index is one past the newest record.
  if (indicator->GetEndIndex() != last + 1) state.SkipWithError("newest record missing");
  // An item is one update, however many records the range covers.
  state.SetItemsProcessed(state.iterations());
  QBIndicatorDestory(bars.factory, indicator);
}

void LivePlain(benchmark::State& state, const Formula& formula) {
  const Bars& bars = ChartOf(static_cast<int>(state.range(0)));
  Lines lines(bars.Size());
  // Fills every position once, untimed, because the recursive formulas need the record just before
  // the newest bar.
  formula.plain(bars, formula.lookback, bars.Size(), lines);
  for (auto _ : state) {
    // Computes the newest position only, overwriting the same record each time.
    formula.plain(bars, bars.Size() - 1, bars.Size(), lines);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

// The value is unused; initializing it runs the registrations before main starts.
const bool kRegistered = [] {
  for (const Formula& f : Formulas()) {
    const std::string name = f.name;
    benchmark::RegisterBenchmark(("Full/" + name).c_str(), Full, f)->Arg(200000)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("FullPlain/" + name).c_str(), FullPlain, f)->Arg(200000)->Unit(benchmark::kMillisecond);
    // Two sizes, so that a cost growing with the stored history shows as a gap between them.
    benchmark::RegisterBenchmark(("Live/" + name).c_str(), Live, f)->Arg(2000)->Arg(200000);
    benchmark::RegisterBenchmark(("LivePlain/" + name).c_str(), LivePlain, f)->Arg(200000);
  }
  return true;
}();

}  // namespace
