// The chart engine's cost ratios, each measured side by side in one run
// (interleaved samples, medians), through the exported functions only:
//  1. creating an MA(20) on a chart of 200,000 minute bars, all of them
//     shown, against a plain loop of the same windowed sum over the same
//     closes in the same order (and a loop of four windows side by side);
//  2. a live record that changes the newest bar of a chart showing 1,200
//     candles against the same chart showing 120 (candlestick, volume and
//     MA 5/10/20/60; the value ranges do not move);
//  3. reading 720 records of a chart created before 60 other charts against
//     the same reads of a chart created after them.
// Prints the figures and the ratios.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "chart/axis/coordinate_axis_exports.h"
#include "chart/exports/indicator_exports.h"
#include "chart/factory/factory_exports.h"
#include "chart/types/period_unit.h"
#include "platform/local_time.h"

namespace {

const int64_t kStart = 1483228800;  // 2017-01-01 00:00 UTC
const int kSamples = 41;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The median of the ratios of samples taken one after the other: both
// sides of a pair ran under the same load.
double PairedRatio(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> ratios;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) ratios.push_back(a[i] / b[i]);
  return Median(ratios);
}

template <class F>
double Seconds(F f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Minute i: prices that move, and a cumulative daily volume whose steps
// are large except at every tenth minute (the newest bar is one of those).
QBMarketData Minute(int64_t i) {
  QBMarketData r{};
  r.open = 100.0 + static_cast<double>(i % 50);
  r.close = r.open + static_cast<double>(i % 7) * 0.5;
  r.high = r.close + 1.0;
  r.low = r.open - 1.0;
  // The sum of 1000 + (k % 10) * 100000 over the day's minutes up to i.
  const int64_t m = i % 1440 + 1;
  const int64_t tens = (m / 10) * 45 + (m % 10) * (m % 10 - 1) / 2;
  r.volume = static_cast<int32_t>(1000 * m + 100000 * tens);
  r.position = 1000;
  r.time = kStart + i * 60;
  r.tradingDay = r.time;
  return r;
}

CQBFactory* Chart(const std::string& code, int bars) {
  platform::setLocalZone("CST-8");
  CQBFactory* f = QBFactoryCreate(code.c_str(), 1, UNIT_MINUTE);
  QBFactorySetOpenCloseTime(f, "00:00-24:00", "SHFE");
  std::vector<QBMarketData> history;
  history.reserve(static_cast<size_t>(bars));
  for (int64_t i = 0; i < bars; ++i) history.push_back(Minute(i));
  QBFactoryUpdateMarketData(f, history.data(), bars, UNIT_MINUTE);
  return f;
}

// A chart as a terminal shows it: candlestick and MA 5/10/20/60 on an
// auto-zoomed price pane, volume on its own; `shown` candles at 10 pixels.
struct Shown {
  CQBFactory* factory;
  std::vector<IQBChartIndicator*> indicators;  // candlestick, volume, MAs
};

Shown Terminal(const std::string& code, int bars, int shown) {
  Shown s{Chart(code, bars), {}};
  CQBCoordinateAxis* x = QBCoordinateAxisCreate(s.factory, (shown - 1) * 10);
  QBCoordinateAxisSetBarSize(x, 10);
  CQBCoordinateAxis* price = QBCoordinateAxisCreate(s.factory, 600);
  CQBCoordinateAxis* volume = QBCoordinateAxisCreate(s.factory, 200);
  QBCoordinateAxisSetAutoZoom(price);
  QBCoordinateAxisSetAutoZoom(volume);
  s.indicators.push_back(QBIndicatorGetCandlestick(s.factory));
  QBSetIndicatorAxis(s.indicators[0], x, price);
  s.indicators.push_back(QBIndicatorCreateVolume(s.factory, x, volume, PRICE_VOLUME));
  for (int n : {5, 10, 20, 60}) s.indicators.push_back(QBIndicatorCreateMovingAverage(s.factory, x, price, n, PRICE_CLOSE, nullptr));
  return s;
}

// The plain loop: each window summed from 0.0 in ascending order.
void PlainMovingAverage(const double* close, int64_t count, int n, double* out) {
  for (int64_t i = n - 1; i < count; ++i) {
    double sum = 0.0;
    for (int64_t k = i - n + 1; k <= i; ++k) sum += close[k];
    out[i] = sum / n;
  }
}

// The same sums, four windows side by side (the additions of one window do
// not wait for another's).
void SideBySideMovingAverage(const double* close, int64_t count, int n, double* out) {
  int64_t i = n - 1;
  for (; i + 4 <= count; i += 4) {
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    const double* p = close + (i - n + 1);
    for (int t = 0; t < n; ++t) {
      s0 += p[t];
      s1 += p[t + 1];
      s2 += p[t + 2];
      s3 += p[t + 3];
    }
    out[i] = s0 / n;
    out[i + 1] = s1 / n;
    out[i + 2] = s2 / n;
    out[i + 3] = s3 / n;
  }
  PlainMovingAverage(close + (i - n + 1), count - (i - n + 1), n, out + (i - n + 1));
}

// 1. MA(20) over 200,000 bars, all shown.
void MovingAverage() {
  const int bars = 200000;
  const int n = 20;
  CQBFactory* f = Chart("ratio-ma", bars);
  CQBCoordinateAxis* x = QBCoordinateAxisCreate(f, bars);
  QBCoordinateAxisSetBarSize(x, 1);
  CQBCoordinateAxis* price = QBCoordinateAxisCreate(f, 600);
  QBCoordinateAxisSetAutoZoom(price);
  IQBChartIndicator* candles = QBIndicatorGetCandlestick(f);
  QBSetIndicatorAxis(candles, x, price);
  const int first = QBIndicatorGetBeginIndex(candles);
  std::vector<double> close;
  for (int i = first; i <= QBIndicatorGetLastIndex(candles); ++i) close.push_back(QBIndicatorGetCandlestickData(candles, i)->close);
  const int64_t count = static_cast<int64_t>(close.size());
  std::vector<double> out(close.size());

  auto plain = [&]() { PlainMovingAverage(close.data(), count, n, out.data()); };
  auto sideBySide = [&]() { SideBySideMovingAverage(close.data(), count, n, out.data()); };

  IQBChartIndicator* ma = nullptr;
  auto create = [&]() { ma = QBIndicatorCreateMovingAverage(f, x, price, n, PRICE_CLOSE, nullptr); };
  create();  // warm up, and check the values
  plain();
  bool same = QBIndicatorGetBeginIndex(ma) == first + n - 1 && QBIndicatorGetLastIndex(ma) == first + count - 1;
  for (int64_t i = n - 1; same && i < count; ++i) {
    const QBMovingAverageData* d = QBIndicatorGetMovingAverage(ma, first + static_cast<int>(i));
    same = d && std::memcmp(&d->value, &out[static_cast<size_t>(i)], sizeof(double)) == 0;
  }
  QBIndicatorDestory(f, ma);

  std::vector<double> library, loop, side;
  for (int s = 0; s < kSamples; ++s) {
    library.push_back(Seconds(create));
    QBIndicatorDestory(f, ma);
    loop.push_back(Seconds(plain));
    side.push_back(Seconds(sideBySide));
  }
  const double perBar = 1e9 / static_cast<double>(count);
  std::printf("MA(%d) over %lld bars, all shown (values identical to the plain loop: %s)\n", n,
              static_cast<long long>(count), same ? "yes" : "NO");
  std::printf("  created through the exports  %7.2f ns per bar\n", Median(library) * perBar);
  std::printf("  plain loop                   %7.2f ns per bar   ratio %.2f\n", Median(loop) * perBar,
              PairedRatio(library, loop));
  std::printf("  four windows side by side    %7.2f ns per bar   ratio %.2f\n", Median(side) * perBar,
              PairedRatio(library, side));
  QBFactoryDestory(f);
}

// 2. A live record changing the newest bar, 1,200 candles shown against 120.
void LiveRecord() {
  const int bars = 20000;  // the newest bar, 19999, has a small volume step
  const int records = 200;
  Shown narrow = Terminal("ratio-live-120", bars, 120);
  Shown wide = Terminal("ratio-live-1200", bars, 1200);
  QBMarketData live = Minute(bars - 1);
  live.time += 30;
  int k = 0;
  auto feed = [&](CQBFactory* f) {
    return [&, f]() {
      for (int r = 0; r < records; ++r, ++k) {
        live.close = live.low + 0.25 + static_cast<double>(k % 2) * 0.5;  // inside the bar
        live.volume += 1;
        QBFactoryUpdateMarketData(f, &live, 1, UNIT_MINUTE);
      }
    };
  };
  auto narrowFeed = feed(narrow.factory);
  auto wideFeed = feed(wide.factory);
  narrowFeed();
  wideFeed();
  std::vector<double> a, b;
  for (int s = 0; s < kSamples; ++s) {
    a.push_back(Seconds(narrowFeed));
    b.push_back(Seconds(wideFeed));
  }
  std::printf("Live record changing the newest bar (candlestick, volume, MA 5/10/20/60; %d bars)\n", bars);
  std::printf("  120 candles shown            %7.2f us per record\n", Median(a) * 1e6 / records);
  std::printf("  1,200 candles shown          %7.2f us per record   ratio %.2f\n", Median(b) * 1e6 / records,
              PairedRatio(b, a));
  QBFactoryDestory(narrow.factory);
  QBFactoryDestory(wide.factory);
}

// 3. Reading 720 records of a chart created before or after 60 others.
void Readers() {
  const int bars = 2000;
  Shown early = Terminal("ratio-read-early", bars, 120);
  std::vector<Shown> others;
  for (int i = 0; i < 60; ++i) others.push_back(Terminal("ratio-read-other" + std::to_string(i), bars, 120));
  Shown late = Terminal("ratio-read-late", bars, 120);
  volatile int sink = 0;
  auto read = [&sink](const Shown& s) {
    return [&sink, &s]() {
      for (int round = 0; round < 50; ++round) {
        const int last = QBIndicatorGetLastIndex(s.indicators[0]);
        int found = 0;
        for (int i = last - 119; i <= last; ++i) {
          found += QBIndicatorGetCandlestickData(s.indicators[0], i) != nullptr;
          found += QBIndicatorGetVolume(s.indicators[1], i) != nullptr;
          for (size_t m = 2; m < s.indicators.size(); ++m) found += QBIndicatorGetMovingAverage(s.indicators[m], i) != nullptr;
        }
        sink = sink + found;
      }
    };
  };
  auto readEarly = read(early);
  auto readLate = read(late);
  std::vector<double> a, b;
  for (int s = 0; s < kSamples; ++s) {
    a.push_back(Seconds(readEarly));
    b.push_back(Seconds(readLate));
  }
  std::printf("Reading 720 records of one chart (%d charts alive)\n", 62);
  std::printf("  chart created first          %7.2f us\n", Median(a) * 1e6 / 50);
  std::printf("  created after 60 others      %7.2f us   ratio %.2f\n", Median(b) * 1e6 / 50, PairedRatio(b, a));
  QBFactoryDestory(early.factory);
  QBFactoryDestory(late.factory);
  for (Shown& s : others) QBFactoryDestory(s.factory);
}

}  // namespace

// Runs every part, or the one named: ma, live or read.
int main(int argc, char** argv) {
  const std::string only = argc > 1 ? argv[1] : "";
  if (only.empty() || only == "ma") MovingAverage();
  if (only.empty() || only == "live") LiveRecord();
  if (only.empty() || only == "read") Readers();
  return 0;
}
