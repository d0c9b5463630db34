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

// One row pairs the chart's way to a result with the plain one: make and read go through the
// exported functions, reference works straight on arrays of bars.
struct SeriesCase {
  const char* name;
  IndicatorMaker make;
  LineReader read;
  Reference reference;
};

std::ostream& operator<<(std::ostream& os, const SeriesCase& c) { return os << c.name; }

// These overloads pick the values to compare and leave out pixel coordinates, which depend on the
// axes. Their order must match that of the row's reader, because the test compares line by line by
// position.
Lines LinesOf(const QBSingleValueData& d) { return {d.value}; }
Lines LinesOf(const QBKDJData& d) { return {d.k, d.d, d.j}; }
Lines LinesOf(const QBMovingAverageConvergenceDivergenceData& d) { return {d.dif, d.dea}; }
Lines LinesOf(const QBDifferentOfMovingAverageData& d) { return {d.ddd, d.ama}; }
Lines LinesOf(const QBDirectionalMovementIndexData& d) { return {d.pdi, d.mdi, d.adx, d.adxr}; }
Lines LinesOf(const QBBollingerBandsData& d) { return {d.upper, d.middle, d.lower}; }

// kernel(bars, from, count, out) fills the records of positions from ..
// from + count - 1, from being the lookback; NaN is no value.
template <class Data, class Kernel>
Reference Plain(int64_t lookback, Kernel kernel) {
  // Copies the lookback and the kernel into the closure, so the table can keep it. The result has
  // one entry per bar, and an entry left empty means that no record may exist there.
  return [=](const BarArrays& a) {
    const int64_t size = static_cast<int64_t>(a.Size());
    std::vector<Data> out(a.Size(), Data());
    std::vector<Lines> lines(a.Size());
    // A negative lookback stands for an indicator without records; one as long as the series
    // leaves no bar to fill. Both return before count could become zero or negative.
    if (lookback < 0 || lookback >= size) return lines;
    // With a lookback of 13 and 2501 bars the kernel gets a count of 2488 and writes positions 13
    // to 2500.
    kernel(a, lookback, size - lookback, out.data() + lookback);
    for (int64_t p = lookback; p < size; ++p) {
      Lines l = LinesOf(out[static_cast<size_t>(p)]);
      // Only the first line is tested, so a kernel has to mark a missing record there; NaN in a
      // later line alone would be kept and compared.
      if (!std::isnan(l[0])) lines[static_cast<size_t>(p)] = l;
    }
    return lines;
  };
}

// The bars from a position on.
const double* At(const std::vector<double>& v, int64_t from) { return v.data() + from; }

using Single = QBSingleValueData;

// In each row the lengths are written out up to three times, for the maker, the lookback and the
// kernel, and must agree, as must the price: a row made with PRICE_HIGH passes a.high. The arrays
// are passed from the lookback position on, but the earlier bars still lie in front of that
// pointer, so a window can reach back into them.
const SeriesCase kSeries[] = {
    {"Ema", Maker(QBIndicatorCreateExponentialMovingAverage, 12, int(PRICE_HIGH)),
     SingleLine(QBIndicatorGetExponentialMovingAverage),
     Plain<Single>(QBExponentialMovingAverageLookback(12), [](const BarArrays& a, int64_t from, int64_t count, Single* out) {
       QBExponentialMovingAverageKernel(At(a.high, from), count, 12, nullptr, out);
     })},
    {"Macd", Maker(QBIndicatorCreateMovingAverageConvergenceDivergence, 12, 26, 9, int(PRICE_CLOSE)), MacdLines(),
     Plain<QBMovingAverageConvergenceDivergenceData>(
         QBMacdLookback(12, 26, 9),
         [](const BarArrays& a, int64_t from, int64_t count, QBMovingAverageConvergenceDivergenceData* out) {
           // Both averages run over the whole series from position 0. Adding from afterwards lines
           // them up with the first MACD record, at which point they already carry the earlier
           // bars.
           std::vector<Single> s(a.Size()), l(a.Size());
           QBExponentialMovingAverageKernel(a.close.data(), static_cast<int64_t>(a.Size()), 12, nullptr, s.data());
           QBExponentialMovingAverageKernel(a.close.data(), static_cast<int64_t>(a.Size()), 26, nullptr, l.data());
           QBMacdKernel(s.data() + from, l.data() + from, count, 9, nullptr, out);
         })},
    {"Kdj", Maker(QBIndicatorCreateKDJ, 9, 3, 3), KDJLines(),
     Plain<QBKDJData>(QBKDJLookback(9), [](const BarArrays& a, int64_t from, int64_t count, QBKDJData* out) {
       // From is also passed as a number here, since the pointers alone do not tell how many bars
       // lie before them. The psychological line, CR and DMI kernels get it too.
       QBKDJKernel(At(a.high, from), At(a.low, from), At(a.close, from), count, 9, from, nullptr, out);
     })},
    // A window this long slides instead of scanning.
    {"KdjLongWindow", Maker(QBIndicatorCreateKDJ, 34, 3, 3), KDJLines(),
     Plain<QBKDJData>(QBKDJLookback(34), [](const BarArrays& a, int64_t from, int64_t count, QBKDJData* out) {
       QBKDJKernel(At(a.high, from), At(a.low, from), At(a.close, from), count, 34, from, nullptr, out);
     })},
    {"Obv", Maker(QBIndicatorCreateOnBalanceVolume), SingleLine(QBIndicatorGetOnBalanceVolume),
     Plain<Single>(QBOnBalanceVolumeLookback(), [](const BarArrays& a, int64_t from, int64_t count, Single* out) {
       QBOnBalanceVolumeKernel(At(a.close, from), At(a.volume, from), count, nullptr, out);
     })},
    {"PsychologicalLine", Maker(QBIndicatorCreatePsychologicalLine, 12, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetPsychologicalLine),
     Plain<Single>(QBPsychologicalLineLookback(12), [](const BarArrays& a, int64_t from, int64_t count, Single* out) {
       QBPsychologicalLineKernel(At(a.close, from), count, 12, from, out);
     })},
    {"Bias", Maker(QBIndicatorCreateBias, 6, int(PRICE_CLOSE)), SingleLine(QBIndicatorGetBias),
     Plain<Single>(QBBiasLookback(6), [](const BarArrays& a, int64_t from, int64_t count, Single* out) {
       QBBiasKernel(At(a.close, from), count, 6, out);
     })},
    {"Cr", Maker(QBIndicatorCreateCR, 26, int(PRICE_CLOSE)), SingleLine(QBIndicatorGetCR),
     Plain<Single>(QBCRLookback(26), [](const BarArrays& a, int64_t from, int64_t count, Single* out) {
       QBCRKernel(At(a.high, from), At(a.low, from), At(a.close, from), count, 26, from, out);
     })},
    {"Rsi", Maker(QBIndicatorCreateRelativeStrengthIndex, 14, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetRelativeStrengthIndex),
     Plain<Single>(QBRsiLookback(14), [](const BarArrays& a, int64_t from, int64_t count, Single* out) {
       // The kernel also writes these two work arrays. They are sized by count, like the run
       // itself, and not by the whole series.
       std::vector<Single> rises(static_cast<size_t>(count)), changes(static_cast<size_t>(count));
       QBRsiKernel(At(a.close, from), count, 14, nullptr, nullptr, rises.data(), changes.data(), out);
     })},
    {"Cci", Maker(QBIndicatorCreateCommodityChannelIndex, 14, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetCommodityChannelIndex),
     Plain<Single>(QBCciLookback(14), [](const BarArrays& a, int64_t from, int64_t count, Single* out) {
       QBCciKernel(At(a.high, from), At(a.low, from), At(a.close, from), count, 14, out);
     })},
    {"WilliamsRate", Maker(QBIndicatorCreateWilliamsRate, 14, int(PRICE_OPEN)), SingleLine(QBIndicatorGetWilliamsRate),
     Plain<Single>(QBWilliamsRateLookback(14), [](const BarArrays& a, int64_t from, int64_t count, Single* out) {
       // The only Williams row on the open price: the close takes no part, while high and low
       // still give the window's range.
       QBWilliamsRateKernel(At(a.high, from), At(a.low, from), At(a.open, from), count, 14, out);
     })},
    {"WilliamsRateLongWindow", Maker(QBIndicatorCreateWilliamsRate, 40, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetWilliamsRate),
     Plain<Single>(QBWilliamsRateLookback(40), [](const BarArrays& a, int64_t from, int64_t count, Single* out) {
       QBWilliamsRateKernel(At(a.high, from), At(a.low, from), At(a.close, from), count, 40, out);
     })},
    {"BullAndBear", Maker(QBIndicatorCreateBullAndBearIndex, 3, 6, 12, 24, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetBullAndBearIndex),
     Plain<Single>(QBBullAndBearIndexLookback(3, 6, 12, 24),
                   [](const BarArrays& a, int64_t from, int64_t count, Single* out) {
                     QBBullAndBearIndexKernel(At(a.close, from), count, 3, 6, 12, 24, out);
                   })},
    {"Dma", Maker(QBIndicatorCreateDifferentOfMovingAverage, 10, 50, 10, int(PRICE_CLOSE)), DmaLines(),
     Plain<QBDifferentOfMovingAverageData>(
         QBDmaLookback(10, 50, 10), [](const BarArrays& a, int64_t from, int64_t count, QBDifferentOfMovingAverageData* out) {
           QBDmaKernel(At(a.close, from), count, 10, 50, 10, out);
         })},
    {"Dmi", Maker(QBIndicatorCreateDirectionalMovementIndex, 14, 6), DmiLines(),
     Plain<QBDirectionalMovementIndexData>(
         QBDmiLookback(14, 6), [](const BarArrays& a, int64_t from, int64_t count, QBDirectionalMovementIndexData* out) {
           QBDmiKernel(At(a.high, from), At(a.low, from), At(a.close, from), count, 14, 6, from, out);
         })},
    {"Bollinger", Maker(QBIndicatorCreateBollingerBands, 20, 26, 2, int(PRICE_CLOSE)), BollingerLines(),
     Plain<QBBollingerBandsData>(QBBollingerBandsLookback(20, 26),
                                 [](const BarArrays& a, int64_t from, int64_t count, QBBollingerBandsData* out) {
                                   QBBollingerBandsKernel(At(a.close, from), count, 20, 26, 2, out);
                                 })},
};

class LongSeries : public ChartFixture, public ::testing::WithParamInterface<SeriesCase> {
 protected:
  // Minute m of a walk that rises, falls and stalls, with flat bars now and
  // then; cumulative volumes restart every 1440 minutes.
  static QBMarketData Minute(int m, double shift = 0.0) {
    // The bar depends on nothing but m and shift, so asking for the same minute again gives the
    // same bar. The remainder adds a jitter of 0 to 3.6 to the sine, which makes neighbouring
    // closes move both ways.
    const double close = 100 + 10 * std::sin(m / 37.0) + (m * 7919 % 13) * 0.3 + shift;
    // Repeats the close formula for minute m - 1 without shift, so each bar that is not flat opens
    // at the unshifted close of the one before.
    const double open = 100 + 10 * std::sin((m - 1) / 37.0) + ((m - 1) * 7919 % 13) * 0.3;
    QBMarketData r = Rec(Cst(2017, 3, 6) + 60 * static_cast<int64_t>(m), close, 0);
    // Every 101st minute has open, high, low and close equal, which gives the formulas bars
    // without any range.
    const bool flat = m % 101 == 0;
    r.open = flat ? close : open;
    // At every fifth minute the extra is 0 and the high is exactly the top of the body; the low
    // does the same at every third.
    r.high = flat ? close : std::max(open, close) + (m % 5) * 0.2;
    r.low = flat ? close : std::min(open, close) - (m % 3) * 0.25;
    const int inDay = m % 1440;
    r.volume = inDay * (inDay + 1) / 2 % 1000000 + inDay;
    return r;
  }
  static std::vector<QBMarketData> Minutes(int from, int to) {
    // The upper end is left out, so minutes 0 to 999 and 1000 to 2499 join without a gap or a
    // shared bar.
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
  // The series runs for 2501 minutes in a row, past midnight, so the trading session has to cover
  // the whole day.
  QBFactorySetOpenCloseTime(f, "00:00-24:00", "SHFE");
  CQBCoordinateAxis* x = QBCoordinateAxisCreate(f, 1200);
  // Ten pixels a bar let the scroll distances below be read as bars: 500 pixels are 50 candles.
  QBCoordinateAxisSetBarSize(x, 10);
  CQBCoordinateAxis* price = QBCoordinateAxisCreate(f, 600);
  CQBCoordinateAxis* y = QBCoordinateAxisCreate(f, 300);
  QBCoordinateAxisSetAutoZoom(price);
  QBCoordinateAxisSetAutoZoom(y);
  // The candles zoom on an axis of their own, so y follows the indicator's values alone.
  QBSetIndicatorAxis(Candles(f), x, price);
  IQBChartIndicator* indicator = c.make(f, x, y);
  ASSERT_NE(indicator, nullptr);

  // The chart shows its first bars (which asks for older history), the
  // history comes, and the chart goes back to its new first bar in steps of
  // 50 candles and forward again.
  Feed(f, Minutes(history, history + shown), UNIT_MINUTE);
  // Moves by 15000 pixels, the width of all 1500 bars, in one go.
  QBCoordinateAxisScroll(x, 10 * shown);
  Feed(f, Minutes(0, history), UNIT_MINUTE);
  // 22 steps of 50 candles make 1100, so the 1000 new bars are covered with 100 to spare. Short
  // steps make the indicator extend its records piece by piece instead of in a single run.
  for (int step = 0; step < history / 50 + 2; ++step) QBCoordinateAxisScroll(x, 500);
  // 35000 pixels are more than the 2500 bars take up, so the chart ends at its newest bar wherever
  // the steps left it.
  QBCoordinateAxisScroll(x, -10 * (2 * history + shown));
  // The newest bar changes, then a new one opens.
  std::vector<QBMarketData> live = {Minute(history + shown - 1, 0.7), Minute(history + shown)};
  // Carries the time of the newest bar, minute 2499, with its close raised by 0.7. Its record has
  // to be worked out again, or a recursive indicator would build the next one on the old value.
  Feed(f, {live[0]}, UNIT_MINUTE);
  Feed(f, {live[1]}, UNIT_MINUTE);

  // Takes the bars back from the chart, not from the generator, so the reference works on exactly
  // what the indicator saw.
  const BarArrays bars = ReadBars(Candles(f));
  // 1000 older bars, 1500 shown and 1 live make 2501; the changed bar must not count twice.
  ASSERT_EQ(bars.Size(), static_cast<size_t>(history + shown + 1));
  const std::vector<Lines> want = c.reference(bars);
  int records = 0;
  for (size_t p = 0; p < bars.Size(); ++p) {
    Lines got;
    // Positions count from 0 at the oldest bar, while the chart numbers that bar bars.first, so
    // the offset is needed once history has been added in front.
    const bool found = c.read(indicator, bars.first + static_cast<int>(p), got);
    // Works in both directions: a missing record fails, and so does one stored where the formula
    // has no value.
    ASSERT_EQ(found, !want[p].empty()) << "position " << p;
    if (!found) continue;
    ++records;
    for (size_t l = 0; l < got.size(); ++l) {
      // The tolerance is relative above 1 and absolute below: 1e-9 for an expected 0.5, but 2e-3
      // for an expected 2000000, as large sums like on-balance volume need.
      ASSERT_NEAR(got[l], want[p][l], 1e-9 * std::max(1.0, std::fabs(want[p][l]))) << "position " << p << " line " << l;
    }
  }
  // Keeps the loop from passing on two empty results: over 2400 of the 2501 bars must have a
  // record, which leaves up to 100 for the warm-up.
  EXPECT_GT(records, history + shown - 100);
}

INSTANTIATE_TEST_SUITE_P(Indicators, LongSeries, ::testing::ValuesIn(kSeries),
                         [](const ::testing::TestParamInfo<SeriesCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace indtest
