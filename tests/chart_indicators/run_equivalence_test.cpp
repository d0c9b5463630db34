// Every indicator computed in runs over arrays stores the bits it stores when
// computed index by index: from nothing, extended to the right after the
// newest bar changed, and extended to the left after older bars came.

#include "run_equivalence.h"

#include "chart/indicators/average_deviation_indicator.h"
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
#include "chart/indicators/simple_moving_average_indicator.h"
#include "chart/indicators/williams_rate_indicator.h"
#include "chart/indicators/count_indicator.h"
#include "chart/indicators/moving_average_indicator.h"
#include "chart/indicators/standard_deviation_indicator.h"
#include "chart/indicators/sum_indicator.h"
#include "chart/indicators/volume_indicator.h"

namespace runtest {
namespace {

using Keep = std::vector<std::unique_ptr<IQBChartIndicator>>;
using Maker = std::function<std::unique_ptr<IQBChartIndicator>(IQBBarSource* bars, bool perIndex, Keep& keep)>;

// Builds a window indicator either as it is or wrapped so that its runs go index by index.
// DataClass and Data must be the types the indicator's own base uses, since the wrapper calls that
// base's CalculateRun. The arguments are passed on as lvalues, so both branches copy them. Null
// pointers have to be written nullptr: a plain 0 would be deduced as int and not convert to a
// pointer.
template <class Indicator, class DataClass, class Data, class... Args>
std::unique_ptr<IQBChartIndicator> Make(bool perIndex, Args&&... args) {
  if (perIndex) return std::unique_ptr<IQBChartIndicator>(new PerIndex<Indicator, DataClass, Data>(args...));
  return std::unique_ptr<IQBChartIndicator>(new Indicator(args...));
}

// The counterpart for indicators whose CalculateRun also takes the previous record, so each result
// builds on the one before it.
template <class Indicator, class DataClass, class Data, class... Args>
std::unique_ptr<IQBChartIndicator> MakeRecursive(bool perIndex, Args&&... args) {
  if (perIndex) return std::unique_ptr<IQBChartIndicator>(new PerIndexRecursive<Indicator, DataClass, Data>(args...));
  return std::unique_ptr<IQBChartIndicator>(new Indicator(args...));
}

using Single = QBSingleValueData;
using SingleRecord = CQBSingleValueIndicatorData;

// Inputs that need the bar before (none at the first bar) and skip every
// 97th index: windows over them stop or skip.
bool Difference(IQBBarSource* bars, int k, double& v) {
  const QBCandleStickData* now = bars->GetBar(k);
  const QBCandleStickData* before = bars->GetBar(k - 1);
  // The remainder of a negative index is negative, so adding 97 and reducing again keeps one
  // pattern on both sides of zero: 5 and 102 are skipped, and so is -92, where -92 + 97 = 5.
  if (!now || !before || (k % 97 + 97) % 97 == 5) return false;
  v = now->close - before->close;
  return true;
}

// The same without the skipped indexes: a recursive average over it runs on.
bool Change(IQBBarSource* bars, int k, double& v) {
  const QBCandleStickData* now = bars->GetBar(k);
  const QBCandleStickData* before = bars->GetBar(k - 1);
  // Fails just where a bar is missing: with bars from 0, index 0 has no value and index 1 is the
  // first that has one.
  if (!now || !before) return false;
  v = now->close - before->close;
  return true;
}

// Captures the plain pointer, so the bars must outlive every indicator that holds the function.
QBSourceFunction DifferenceAt(IQBBarSource* bars) {
  return [bars](int k, double& v) { return Difference(bars, k, v); };
}

// Answers through the same Difference as the function for one index, so both ways of calculating
// see equal inputs. Where has[i] is 0, values[i] is left as it was, and a reader must look at has
// first.
QBSourceRunFunction DifferenceRun(IQBBarSource* bars) {
  return [bars](int first, int count, double* values, uint8_t* has) {
    for (int i = 0; i < count; ++i) has[i] = Difference(bars, first + i, values[i]) ? 1 : 0;
  };
}

// The return value says whether the index has an answer at all, up says what the answer is, and up
// is untouched when there is none. Every fifth index, such as -5, 0 and 5, has no answer. Equal
// closes, or a close that is not a number, still answer, with up false.
bool Rises(IQBBarSource* bars, int k, bool& up) {
  const QBCandleStickData* now = bars->GetBar(k);
  const QBCandleStickData* before = bars->GetBar(k - 1);
  if (!now || !before || (k % 5 + 5) % 5 == 0) return false;
  up = now->close > before->close;
  return true;
}

// One indicator setup to compare. The name becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores. dataSize must be the size of the Data type that make
// uses: a larger one would read past the record, a smaller one would leave its tail uncompared.
// make hands the indicator to the caller and puts any helper indicator it needs into keep.
struct Case {
  const char* name;
  size_t dataSize;
  Maker make;
};

// Lets the test framework print a case by its name in messages rather than as raw bytes.
std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

// Shared by the moving average cases; without a source or function the average reads the bars'
// priceType values.
std::unique_ptr<IQBChartIndicator> Average(IQBBarSource* bars, bool perIndex, int n, int priceType,
                                           IQBChartIndicator* source = nullptr, QBSourceFunction fn = nullptr) {
  return Make<CQBMovingAverageIndicator, SingleRecord, Single>(perIndex, nullptr, bars, nullptr, nullptr, n, priceType,
                                                               source, fn);
}

// An indicator is compared only if it has an entry here. Window indicators go through Make,
// recursive ones through MakeRecursive, and the size in an entry repeats its Data type. The
// lambdas capture nothing, so each call builds a fresh indicator from its arguments alone.
const Case kCases[] = {
    {"AverageOfCloses", sizeof(Single), [](IQBBarSource* b, bool p, Keep&) { return Average(b, p, 20, PRICE_CLOSE); }},
    {"AverageOfOne", sizeof(Single), [](IQBBarSource* b, bool p, Keep&) { return Average(b, p, 1, PRICE_HIGH); }},
    {"AverageOfVolumes", sizeof(Single), [](IQBBarSource* b, bool p, Keep&) { return Average(b, p, 61, PRICE_VOLUME); }},
    {"AverageOfASourceFunction", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) { return Average(b, p, 7, PRICE_CLOSE, nullptr, DifferenceAt(b)); }},
    {"AverageOfASourceRun", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       auto ma = Average(b, p, 7, PRICE_CLOSE, nullptr, DifferenceAt(b));
       // The downcast holds for both builds, because the wrapper derives from the indicator. Both
       // also receive the same run function, so the way CalculateRun works stays the one
       // difference between them.
       static_cast<CQBMovingAverageIndicator*>(ma.get())->SetSourceRun(DifferenceRun(b));
       return ma;
     }},
    {"AverageOfASourceIndicator", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep& keep) {
       // The average gets a plain pointer to this sum, so keep has to own it for as long as the
       // average lives. Growth of the vector moves the owning pointers and not the indicators, so
       // pointers handed out earlier stay valid.
       keep.emplace_back(new CQBSumIndicator(nullptr, b, 3, PRICE_OPEN, nullptr));
       return Average(b, p, 9, PRICE_CLOSE, keep.back().get());
     }},
    {"StandardDeviationOfCloses", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       return Make<CQBStandardDeviationIndicator, SingleRecord, Single>(p, nullptr, b, 20, PRICE_CLOSE, nullptr);
     }},
    {"StandardDeviationOfASourceRun", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       auto sd = Make<CQBStandardDeviationIndicator, SingleRecord, Single>(p, nullptr, b, 5, PRICE_CLOSE, DifferenceAt(b));
       static_cast<CQBDeviationIndicator*>(sd.get())->SetSourceRun(DifferenceRun(b));
       return sd;
     }},
    {"AverageDeviationOfLows", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       return Make<CQBAverageDeviationIndicator, SingleRecord, Single>(p, nullptr, b, 14, PRICE_LOW, nullptr);
     }},
    {"AverageDeviationOfASource", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       auto ad = Make<CQBAverageDeviationIndicator, SingleRecord, Single>(p, nullptr, b, 4, PRICE_CLOSE, nullptr);
       // Here the source arrives through the setter after construction with a null one, and before
       // anything is calculated.
       static_cast<CQBAverageDeviationIndicator*>(ad.get())->SetSource(DifferenceAt(b));
       return ad;
     }},
    {"SumOfCloses", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       return Make<CQBSumIndicator, SingleRecord, Single>(p, nullptr, b, 12, PRICE_CLOSE, nullptr);
     }},
    {"SumSkippingMissingInputs", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       auto sum = Make<CQBSumIndicator, SingleRecord, Single>(p, nullptr, b, 5, PRICE_CLOSE, DifferenceAt(b));
       static_cast<CQBSumIndicator*>(sum.get())->SetSourceRun(DifferenceRun(b));
       return sum;
     }},
    {"SumReachingBeforeTheBars", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       // With 600 bars in the window, each index below 599 reaches back before bar 0: index 100
       // would cover -499..100.
       return Make<CQBSumIndicator, SingleRecord, Single>(p, nullptr, b, 600, PRICE_CLOSE, DifferenceAt(b));
     }},
    {"CountOfRises", sizeof(QBCountData),
     [](IQBBarSource* b, bool p, Keep&) {
       return Make<CQBCountIndicator, CQBCountIndicatorData, QBCountData>(
           p, nullptr, b, 10, [b](int k, bool& up) { return Rises(b, k, up); });
     }},
    {"CountOfRisesInRuns", sizeof(QBCountData),
     [](IQBBarSource* b, bool p, Keep&) {
       auto count = Make<CQBCountIndicator, CQBCountIndicatorData, QBCountData>(
           p, nullptr, b, 6, [b](int k, bool& up) { return Rises(b, k, up); });
       static_cast<CQBCountIndicator*>(count.get())->SetPredicateRun([b](int first, int n, uint8_t* answered, uint8_t* holds) {
         for (int i = 0; i < n; ++i) {
           // Reset for each index, because Rises leaves it alone when it has no answer; holds is
           // then 0 rather than a leftover from the index before.
           bool up = false;
           answered[i] = Rises(b, first + i, up) ? 1 : 0;
           holds[i] = up ? 1 : 0;
         }
       });
       return count;
     }},
    {"VolumeBars", sizeof(QBVolumeData),
     [](IQBBarSource* b, bool p, Keep&) {
       return Make<CQBVolumeIndicator, CQBVolumeIndicatorData, QBVolumeData>(p, nullptr, b, nullptr, nullptr, PRICE_VOLUME);
     }},
    // The indicators built on the blocks, and the recursive ones.
    {"Ema", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       return MakeRecursive<CQBExponentialMovingAverageIndicator, SingleRecord, Single>(p, nullptr, b, nullptr, nullptr,
                                                                                      12, PRICE_CLOSE);
     }},
    {"EmaOfVolumes", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       return MakeRecursive<CQBExponentialMovingAverageIndicator, SingleRecord, Single>(p, nullptr, b, nullptr, nullptr,
                                                                                      5, PRICE_VOLUME);
     }},
    {"SimpleMovingAverageOfASource", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       return MakeRecursive<CQBSimpleMovingAverageIndicator, SingleRecord, Single>(
           p, nullptr, b, 6, PRICE_CLOSE, [b](int k, double& v) { return Change(b, k, v); });
     }},
    {"SimpleMovingAverageOfASourceRun", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       auto sma = MakeRecursive<CQBSimpleMovingAverageIndicator, SingleRecord, Single>(
           p, nullptr, b, 6, PRICE_CLOSE, [b](int k, double& v) { return Change(b, k, v); });
       static_cast<CQBSimpleMovingAverageIndicator*>(sma.get())->SetSourceRun([b](int first, int count, double* values,
                                                                                   uint8_t* has) {
         // Change writes values[i] only when it succeeds, so the has flag alone decides whether
         // that slot counts.
         for (int i = 0; i < count; ++i) has[i] = Change(b, first + i, values[i]) ? 1 : 0;
       });
       return sma;
     }},
    {"OnBalanceVolume", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       return MakeRecursive<CQBOnBalanceVolumeIndicator, SingleRecord, Single>(p, nullptr, b, nullptr, nullptr);
     }},
    {"Kdj", sizeof(QBKDJData),
     [](IQBBarSource* b, bool p, Keep&) {
       return MakeRecursive<CQBKDJIndicator, CQBKDJIndicatorData, QBKDJData>(p, nullptr, b, nullptr, nullptr, 9, 3, 3);
     }},
    {"KdjLongWindow", sizeof(QBKDJData),
     [](IQBBarSource* b, bool p, Keep&) {
       // The same setup as the case above but for the first length, 40 in place of 9, so a short
       // and a long window are both compared.
       return MakeRecursive<CQBKDJIndicator, CQBKDJIndicatorData, QBKDJData>(p, nullptr, b, nullptr, nullptr, 40, 3, 3);
     }},
    {"Macd", sizeof(QBMovingAverageConvergenceDivergenceData),
     [](IQBBarSource* b, bool p, Keep&) {
       return MakeRecursive<CQBMovingAverageConvergenceDivergenceIndicator,
                            CQBMovingAverageConvergenceDivergenceIndicatorData,
                            QBMovingAverageConvergenceDivergenceData>(p, nullptr, b, nullptr, nullptr, 12, 26, 9,
                                                                      PRICE_CLOSE);
     }},
    {"PsychologicalLine", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       return Make<CQBPsychologicalLineIndicator, SingleRecord, Single>(p, nullptr, b, nullptr, nullptr, 12, PRICE_CLOSE);
     }},
    {"BiasOfVolumes", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       return Make<CQBBiasIndicator, SingleRecord, Single>(p, nullptr, b, nullptr, nullptr, 6, PRICE_VOLUME);
     }},
    {"Cr", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       return Make<CQBCRIndicator, SingleRecord, Single>(p, nullptr, b, nullptr, nullptr, 26, PRICE_CLOSE);
     }},
    {"RelativeStrengthIndex", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       return Make<CQBRelativeStrengthIndexIndicator, SingleRecord, Single>(p, nullptr, b, nullptr, nullptr, 14,
                                                                            PRICE_CLOSE);
     }},
    {"CommodityChannelIndex", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       return Make<CQBCommodityChannelIndexIndicator, SingleRecord, Single>(p, nullptr, b, nullptr, nullptr, 14,
                                                                            PRICE_CLOSE);
     }},
    {"WilliamsRate", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       return Make<CQBWilliamsRateIndicator, SingleRecord, Single>(p, nullptr, b, nullptr, nullptr, 14, PRICE_OPEN);
     }},
    {"WilliamsRateLongWindow", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       return Make<CQBWilliamsRateIndicator, SingleRecord, Single>(p, nullptr, b, nullptr, nullptr, 40, PRICE_CLOSE);
     }},
    {"BullAndBearIndex", sizeof(Single),
     [](IQBBarSource* b, bool p, Keep&) {
       return Make<CQBBullAndBearIndexIndicator, SingleRecord, Single>(p, nullptr, b, nullptr, nullptr, 3, 6, 12, 24,
                                                                       PRICE_CLOSE);
     }},
    {"DifferentOfMovingAverage", sizeof(QBDifferentOfMovingAverageData),
     [](IQBBarSource* b, bool p, Keep&) {
       return Make<CQBDifferentOfMovingAverageIndicator, CQBDifferentOfMovingAverageIndicatorData,
                   QBDifferentOfMovingAverageData>(p, nullptr, b, nullptr, nullptr, 10, 50, 10, PRICE_CLOSE);
     }},
    {"DirectionalMovementIndex", sizeof(QBDirectionalMovementIndexData),
     [](IQBBarSource* b, bool p, Keep&) {
       return Make<CQBDirectionalMovementIndexIndicator, CQBDirectionalMovementIndexIndicatorData,
                   QBDirectionalMovementIndexData>(p, nullptr, b, nullptr, nullptr, 14, 6);
     }},
    {"BollingerBands", sizeof(QBBollingerBandsData),
     [](IQBBarSource* b, bool p, Keep&) {
       return Make<CQBBollingerBandsIndicator, CQBBollingerBandsIndicatorData, QBBollingerBandsData>(
           p, nullptr, b, nullptr, nullptr, 20, 26, 2, PRICE_CLOSE);
     }},
    {"VolumeOfCloses", sizeof(QBVolumeData),
     [](IQBBarSource* b, bool p, Keep&) {
       return Make<CQBVolumeIndicator, CQBVolumeIndicatorData, QBVolumeData>(p, nullptr, b, nullptr, nullptr, PRICE_CLOSE);
     }},
};

// How the bars of one pass are served: columns selects bars that also give arrays, specials mixes
// in not-a-number, infinite, signed-zero and very large closes.
struct Variant {
  bool columns;
  bool specials;
};

// Holds no state of its own; everything a test uses is built in its body, once per variant.
class RunEquivalence : public ::testing::TestWithParam<Case> {};

// Keeps one pair of indicators through all three stages, so the later comparisons start from
// records already stored and test the extension, not a calculation from nothing. A third
// indicator, measured, is used for value ranges only, which keeps its first calculation inside
// GetMinMax.
TEST_P(RunEquivalence, RunsStoreTheBitsOfIndexByIndex) {
  const Case& c = GetParam();
  // The first two variants use the same seed without specials, so they compare over identical
  // prices and differ only in how the bars are read.
  for (Variant v : {Variant{false, false}, Variant{true, false}, Variant{true, true}}) {
    const std::string what = std::string(v.columns ? "columns" : "bars") + (v.specials ? ", specials" : "");
    qbtest::TestBars plain;
    ColumnBars columns;
    qbtest::TestBars* bars = v.columns ? &columns : &plain;
    // More bars than one slice of a run.
    FillBars(*bars, 0, 9000, v.specials, 7u);
    // Declared after the bars and before the indicators: destruction runs in reverse, so the
    // indicators go first, then their helper sources, then the bars that all of them point to.
    Keep keep;
    std::unique_ptr<IQBChartIndicator> run = c.make(bars, false, keep);
    std::unique_ptr<IQBChartIndicator> perIndex = c.make(bars, true, keep);
    // The first value range of a fresh indicator is measured as it stores.
    std::unique_ptr<IQBChartIndicator> measured = c.make(bars, false, keep);
    // Must come before any other use of measured, which has to be without records here. The range
    // passes the bars 0..8999 by five on each side, so indexes without a bar are asked for too.
    ExpectRangeOfRecords(*measured, -5, 9004, what + ", measured from nothing");
    ExpectSameRecords(*run, *perIndex, -5, 9004, c.dataSize, what + ", from nothing");
    // Two indicators without records would match trivially; this makes sure there was something to
    // compare.
    ASSERT_GT(run->GetCount(), 0) << what;

    // A live newest bar, then new bars.
    bars->At(8999).close += 0.25;
    // The record of bar 8999 is already stored, so both indicators have to calculate it again
    // rather than keep the old one. Volume changes along with the close so that indicators reading
    // either see a different input.
    bars->At(8999).volume += 3;
    qbtest::TestBars more;
    // FillBars begins a series of its own at the given index, so the new bars are made in a
    // separate set and copied over one at a time.
    FillBars(more, 9000, 40, v.specials, 11u);
    for (int i = 9000; i < 9040; ++i) {
      // Append only makes room at the end; the placeholder bar is then replaced whole by the next
      // line.
      bars->Append(0.0);
      bars->At(i) = more.At(i);
    }
    // Starts at 8990, so the range overlaps stored records and includes the changed bar, and ends
    // one past the last bar, 9039. The comparison still covers all stored records, not just this
    // range.
    ExpectSameRecords(*run, *perIndex, 8990, 9040, c.dataSize, what + ", extended");
    // This time measured already holds records, so its range has to combine those with the changed
    // bar and the 40 new ones.
    ExpectRangeOfRecords(*measured, -5, 9040, what + ", measured again");

    // Older bars in front.
    qbtest::TestBars older;
    FillBars(older, -30, 30, v.specials, 13u);
    // Runs downwards because each Prepend adds the index just below the current first: -1, then
    // -2, down to -30. Going upwards, At(-30) would be asked for while only -1 existed.
    for (int i = -1; i >= -30; --i) {
      bars->Prepend(0.0);
      bars->At(i) = older.At(i);
    }
    // Asks from ten below the oldest bar, -30, up to index 10, so the new records must join those
    // already stored from the earlier stages.
    ExpectSameRecords(*run, *perIndex, -40, 10, c.dataSize, what + ", older");
  }
}

// Each case becomes a test of its own ending in its name, such as
// Blocks/RunEquivalence.RunsStoreTheBitsOfIndexByIndex/Ema, so a failure names the indicator and a
// filter can run it alone.
INSTANTIATE_TEST_SUITE_P(Blocks, RunEquivalence, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace runtest
