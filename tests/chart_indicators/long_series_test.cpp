// Every indicator over a long minute series that is shown back to its first
// bar, then receives older history, is scrolled back to the new first bar
// and forward again and takes a live bar: each stored record equals the plain
// kernel of its formula over the bars the chart holds in the end.
#include <cmath>
#include <limits>
#include <string>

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
#include "indicator_examples.h"

namespace indtest {
namespace {

// Expected lines per position (empty: no record), from the plain kernels.
using Reference = std::function<std::vector<Lines>(const BarArrays&)>;

struct SeriesCase {
  const char* name;
  IndicatorMaker make;
  LineReader read;
  Reference reference;
};

std::ostream& operator<<(std::ostream& os, const SeriesCase& c) { return os << c.name; }

// Collects the kernel's line arrays from `lookback` on; NaN is no value.
std::vector<Lines> Collect(size_t size, int64_t lookback, const std::vector<const std::vector<double>*>& lines) {
  std::vector<Lines> out(size);
  for (size_t p = lookback < 0 ? size : static_cast<size_t>(lookback); p < size; ++p) {
    Lines l;
    for (const std::vector<double>* line : lines) l.push_back((*line)[p]);
    if (!std::isnan(l[0])) out[p] = l;
  }
  return out;
}

template <class Kernel>
Reference OneLine(int64_t lookback, Kernel kernel) {
  return [=](const BarArrays& a) {
    std::vector<double> out(a.Size(), std::numeric_limits<double>::quiet_NaN());
    const int64_t from = std::max<int64_t>(lookback, 0);
    if (from < static_cast<int64_t>(a.Size())) kernel(a, from, static_cast<int64_t>(a.Size()), out.data());
    return Collect(a.Size(), lookback, {&out});
  };
}

const SeriesCase kSeries[] = {
    {"Ema", Maker(QBIndicatorCreateExponentialMovingAverage, 12, int(PRICE_HIGH)),
     SingleLine(QBIndicatorGetExponentialMovingAverage),
     OneLine(QBExponentialMovingAverageLookback(12), [](const BarArrays& a, int64_t from, int64_t to, double* out) {
       QBExponentialMovingAverageKernel(a.high.data(), from, to, 12, out);
     })},
    {"Macd", Maker(QBIndicatorCreateMovingAverageConvergenceDivergence, 12, 26, 9, int(PRICE_CLOSE)), MacdLines(),
     [](const BarArrays& a) {
       const int64_t n = static_cast<int64_t>(a.Size());
       std::vector<double> s(a.Size()), l(a.Size()), dif(a.Size()), dea(a.Size());
       QBExponentialMovingAverageKernel(a.close.data(), 0, n, 12, s.data());
       QBExponentialMovingAverageKernel(a.close.data(), 0, n, 26, l.data());
       QBMacdKernel(s.data(), l.data(), 1, n, 9, dif.data(), dea.data());
       return Collect(a.Size(), QBMacdLookback(12, 26, 9), {&dif, &dea});
     }},
    {"Kdj", Maker(QBIndicatorCreateKDJ, 9, 3, 3), KDJLines(),
     [](const BarArrays& a) {
       std::vector<double> k(a.Size()), d(a.Size()), j(a.Size());
       QBKDJKernel(a.high.data(), a.low.data(), a.close.data(), 0, static_cast<int64_t>(a.Size()), 9, k.data(),
                   d.data(), j.data());
       return Collect(a.Size(), QBKDJLookback(9), {&k, &d, &j});
     }},
    {"Obv", Maker(QBIndicatorCreateOnBalanceVolume), SingleLine(QBIndicatorGetOnBalanceVolume),
     OneLine(QBOnBalanceVolumeLookback(), [](const BarArrays& a, int64_t from, int64_t to, double* out) {
       QBOnBalanceVolumeKernel(a.close.data(), a.volume.data(), from, to, out);
     })},
    {"PsychologicalLine", Maker(QBIndicatorCreatePsychologicalLine, 12, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetPsychologicalLine),
     OneLine(QBPsychologicalLineLookback(12), [](const BarArrays& a, int64_t from, int64_t to, double* out) {
       QBPsychologicalLineKernel(a.close.data(), from, to, 12, out);
     })},
    {"Bias", Maker(QBIndicatorCreateBias, 6, int(PRICE_CLOSE)), SingleLine(QBIndicatorGetBias),
     OneLine(QBBiasLookback(6), [](const BarArrays& a, int64_t from, int64_t to, double* out) {
       QBBiasKernel(a.close.data(), from, to, 6, out);
     })},
    {"Cr", Maker(QBIndicatorCreateCR, 26, int(PRICE_CLOSE)), SingleLine(QBIndicatorGetCR),
     OneLine(QBCRLookback(26), [](const BarArrays& a, int64_t from, int64_t to, double* out) {
       QBCRKernel(a.high.data(), a.low.data(), a.close.data(), from, to, 26, out);
     })},
    {"Rsi", Maker(QBIndicatorCreateRelativeStrengthIndex, 14, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetRelativeStrengthIndex),
     OneLine(QBRsiLookback(14), [](const BarArrays& a, int64_t from, int64_t to, double* out) {
       std::vector<double> rises(a.Size()), changes(a.Size());
       QBRsiKernel(a.close.data(), from, to, 14, rises.data(), changes.data(), out);
     })},
    {"Cci", Maker(QBIndicatorCreateCommodityChannelIndex, 14, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetCommodityChannelIndex),
     OneLine(QBCciLookback(14), [](const BarArrays& a, int64_t from, int64_t to, double* out) {
       std::vector<double> typical(a.Size());
       QBCciKernel(a.high.data(), a.low.data(), a.close.data(), from, to, 14, typical.data(), out);
     })},
    {"WilliamsRate", Maker(QBIndicatorCreateWilliamsRate, 14, int(PRICE_OPEN)), SingleLine(QBIndicatorGetWilliamsRate),
     OneLine(QBWilliamsRateLookback(14), [](const BarArrays& a, int64_t from, int64_t to, double* out) {
       QBWilliamsRateKernel(a.high.data(), a.low.data(), a.open.data(), from, to, 14, out);
     })},
    {"BullAndBear", Maker(QBIndicatorCreateBullAndBearIndex, 3, 6, 12, 24, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetBullAndBearIndex),
     OneLine(QBBullAndBearIndexLookback(3, 6, 12, 24), [](const BarArrays& a, int64_t from, int64_t to, double* out) {
       QBBullAndBearIndexKernel(a.close.data(), from, to, 3, 6, 12, 24, out);
     })},
    {"Dma", Maker(QBIndicatorCreateDifferentOfMovingAverage, 10, 50, 10, int(PRICE_CLOSE)), DmaLines(),
     [](const BarArrays& a) {
       std::vector<double> ddd(a.Size()), ama(a.Size());
       const int64_t lookback = QBDmaLookback(10, 50, 10);
       QBDmaKernel(a.close.data(), lookback, static_cast<int64_t>(a.Size()), 10, 50, 10, ddd.data(), ama.data());
       return Collect(a.Size(), lookback, {&ddd, &ama});
     }},
    {"Dmi", Maker(QBIndicatorCreateDirectionalMovementIndex, 14, 6), DmiLines(),
     [](const BarArrays& a) {
       std::vector<double> pdi(a.Size()), mdi(a.Size()), adx(a.Size()), adxr(a.Size());
       const int64_t lookback = QBDmiLookback(14, 6);
       QBDmiKernel(a.high.data(), a.low.data(), a.close.data(), lookback, static_cast<int64_t>(a.Size()), 14, 6,
                   pdi.data(), mdi.data(), adx.data(), adxr.data());
       return Collect(a.Size(), lookback, {&pdi, &mdi, &adx, &adxr});
     }},
    {"Bollinger", Maker(QBIndicatorCreateBollingerBands, 20, 26, 2, int(PRICE_CLOSE)), BollingerLines(),
     [](const BarArrays& a) {
       std::vector<double> upper(a.Size()), middle(a.Size()), lower(a.Size());
       const int64_t lookback = QBBollingerBandsLookback(20, 26);
       QBBollingerBandsKernel(a.close.data(), lookback, static_cast<int64_t>(a.Size()), 20, 26, 2, upper.data(),
                              middle.data(), lower.data());
       return Collect(a.Size(), lookback, {&upper, &middle, &lower});
     }},
};

class LongSeries : public ChartFixture, public ::testing::WithParamInterface<SeriesCase> {
 protected:
  // Minute m of a walk that rises, falls and stalls, with flat bars now and
  // then; cumulative volumes restart every 1440 minutes.
  static QBMarketData Minute(int m, double shift = 0.0) {
    const double close = 100 + 10 * std::sin(m / 37.0) + (m * 7919 % 13) * 0.3 + shift;
    const double open = 100 + 10 * std::sin((m - 1) / 37.0) + ((m - 1) * 7919 % 13) * 0.3;
    QBMarketData r = Rec(Cst(2017, 3, 6) + 60 * static_cast<int64_t>(m), close, 0);
    const bool flat = m % 101 == 0;
    r.open = flat ? close : open;
    r.high = flat ? close : std::max(open, close) + (m % 5) * 0.2;
    r.low = flat ? close : std::min(open, close) - (m % 3) * 0.25;
    const int inDay = m % 1440;
    r.volume = inDay * (inDay + 1) / 2 % 1000000 + inDay;
    return r;
  }
  static std::vector<QBMarketData> Minutes(int from, int to) {
    std::vector<QBMarketData> out;
    for (int m = from; m < to; ++m) out.push_back(Minute(m));
    return out;
  }
};

TEST_P(LongSeries, MatchesTheKernelAfterHistoryAndALiveBar) {
  const SeriesCase& c = GetParam();
  const int history = 1000;
  const int shown = 1500;
  CQBFactory* f = Make(1, UNIT_MINUTE);
  QBFactorySetOpenCloseTime(f, "00:00-24:00", "SHFE");
  CQBCoordinateAxis* x = QBCoordinateAxisCreate(f, 1200);
  QBCoordinateAxisSetBarSize(x, 10);
  CQBCoordinateAxis* price = QBCoordinateAxisCreate(f, 600);
  CQBCoordinateAxis* y = QBCoordinateAxisCreate(f, 300);
  QBCoordinateAxisSetAutoZoom(price);
  QBCoordinateAxisSetAutoZoom(y);
  QBSetIndicatorAxis(Candles(f), x, price);
  IQBChartIndicator* indicator = c.make(f, x, y);
  ASSERT_NE(indicator, nullptr);

  // The chart shows its first bars (which asks for older history), the
  // history comes, and the chart goes back to its new first bar in steps of
  // 50 candles and forward again.
  Feed(f, Minutes(history, history + shown), UNIT_MINUTE);
  QBCoordinateAxisScroll(x, 10 * shown);
  Feed(f, Minutes(0, history), UNIT_MINUTE);
  for (int step = 0; step < history / 50 + 2; ++step) QBCoordinateAxisScroll(x, 500);
  QBCoordinateAxisScroll(x, -10 * (2 * history + shown));
  // The newest bar changes, then a new one opens.
  std::vector<QBMarketData> live = {Minute(history + shown - 1, 0.7), Minute(history + shown)};
  Feed(f, {live[0]}, UNIT_MINUTE);
  Feed(f, {live[1]}, UNIT_MINUTE);

  const BarArrays bars = ReadBars(Candles(f));
  ASSERT_EQ(bars.Size(), static_cast<size_t>(history + shown + 1));
  const std::vector<Lines> want = c.reference(bars);
  int records = 0;
  for (size_t p = 0; p < bars.Size(); ++p) {
    Lines got;
    const bool found = c.read(indicator, bars.first + static_cast<int>(p), got);
    ASSERT_EQ(found, !want[p].empty()) << "position " << p;
    if (!found) continue;
    ++records;
    for (size_t l = 0; l < got.size(); ++l) {
      ASSERT_NEAR(got[l], want[p][l], 1e-9 * std::max(1.0, std::fabs(want[p][l]))) << "position " << p << " line " << l;
    }
  }
  EXPECT_GT(records, history + shown - 100);
}

INSTANTIATE_TEST_SUITE_P(Indicators, LongSeries, ::testing::ValuesIn(kSeries),
                         [](const ::testing::TestParamInfo<SeriesCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace indtest
