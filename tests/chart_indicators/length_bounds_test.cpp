// Lengths below 1 make indicators without records; lengths far beyond the
// bars neither hang nor overflow: every window is bounded by the bars that
// exist.
#include <climits>
#include <cmath>
#include <string>

#include "indicator_examples.h"

namespace indtest {
namespace {

struct LengthCase {
  const char* name;
  std::function<IndicatorMaker(int)> make;  // every length of the indicator n
  LineReader read;
  bool windowsCutAtTheStart;  // lengths beyond the bars still give records
};

// GoogleTest prints the parameter with this when a case fails; without it the output would be the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const LengthCase& c) { return os << c.name; }

// An indicator with several lengths can have more than one row, each stretching a different length
// while the others stay ordinary. The flag belongs to the length being stretched, not to the
// indicator: Dmi stretches the second length and still gives records, DmiWindow stretches the
// first and gives none.
const LengthCase kLengths[] = {
    {"Ema", [](int n) { return Maker(QBIndicatorCreateExponentialMovingAverage, n, int(PRICE_CLOSE)); },
     SingleLine(QBIndicatorGetExponentialMovingAverage), true},
    {"Macd", [](int n) { return Maker(QBIndicatorCreateMovingAverageConvergenceDivergence, n, n, n, int(PRICE_CLOSE)); },
     MacdLines(), true},
    {"MacdSignal",
     [](int n) { return Maker(QBIndicatorCreateMovingAverageConvergenceDivergence, 12, 26, n, int(PRICE_CLOSE)); },
     MacdLines(), true},
    {"Kdj", [](int n) { return Maker(QBIndicatorCreateKDJ, n, 3, 3); }, KDJLines(), true},
    {"PsychologicalLine", [](int n) { return Maker(QBIndicatorCreatePsychologicalLine, n, int(PRICE_CLOSE)); },
     SingleLine(QBIndicatorGetPsychologicalLine), true},
    {"Bias", [](int n) { return Maker(QBIndicatorCreateBias, n, int(PRICE_CLOSE)); }, SingleLine(QBIndicatorGetBias),
     false},
    {"Cr", [](int n) { return Maker(QBIndicatorCreateCR, n, int(PRICE_CLOSE)); }, SingleLine(QBIndicatorGetCR), true},
    {"Rsi", [](int n) { return Maker(QBIndicatorCreateRelativeStrengthIndex, n, int(PRICE_CLOSE)); },
     SingleLine(QBIndicatorGetRelativeStrengthIndex), true},
    {"Cci", [](int n) { return Maker(QBIndicatorCreateCommodityChannelIndex, n, int(PRICE_CLOSE)); },
     SingleLine(QBIndicatorGetCommodityChannelIndex), false},
    {"WilliamsRate", [](int n) { return Maker(QBIndicatorCreateWilliamsRate, n, int(PRICE_CLOSE)); },
     SingleLine(QBIndicatorGetWilliamsRate), false},
    {"BullAndBear", [](int n) { return Maker(QBIndicatorCreateBullAndBearIndex, 1, 2, 3, n, int(PRICE_CLOSE)); },
     SingleLine(QBIndicatorGetBullAndBearIndex), false},
    {"Dma", [](int n) { return Maker(QBIndicatorCreateDifferentOfMovingAverage, 2, 3, n, int(PRICE_CLOSE)); },
     DmaLines(), false},
    {"Dmi", [](int n) { return Maker(QBIndicatorCreateDirectionalMovementIndex, 3, n); }, DmiLines(), true},
    {"DmiWindow", [](int n) { return Maker(QBIndicatorCreateDirectionalMovementIndex, n, 3); }, DmiLines(), false},
    {"Bollinger", [](int n) { return Maker(QBIndicatorCreateBollingerBands, n, 3, 2, int(PRICE_CLOSE)); },
     BollingerLines(), false},
    {"BollingerDeviation", [](int n) { return Maker(QBIndicatorCreateBollingerBands, 3, n, 2, int(PRICE_CLOSE)); },
     BollingerLines(), false},
    // A moving average over the candlestick (which gives no value) and over
    // a CR: the source is worked out over the bars only.
    {"AverageOverTheCandlestick",
     [](int n) -> IndicatorMaker {
       // Captures n by value, because the maker outlives the call that built it. The candlestick
       // is looked up only when the maker runs, as no chart exists before that.
       return [n](CQBFactory* f, CQBCoordinateAxis* x, CQBCoordinateAxis* y) {
         return QBIndicatorCreateMovingAverage(f, x, y, n, PRICE_CLOSE, QBIndicatorGetCandlestick(f));
       };
     },
     SingleLine(QBIndicatorGetMovingAverage), false},
    {"AverageOverCr",
     [](int n) -> IndicatorMaker {
       return [n](CQBFactory* f, CQBCoordinateAxis* x, CQBCoordinateAxis* y) {
         // The CR is made first on the same axes and serves as the source; only the average over
         // it is returned and read.
         return QBIndicatorCreateCRMovingAverage(f, x, y, n, PRICE_CLOSE, QBIndicatorCreateCR(f, x, y, 3, PRICE_CLOSE));
       };
     },
     SingleLine(QBIndicatorGetCRMovingAverage), false},
};

class LengthBounds : public ChartFixture, public ::testing::WithParamInterface<LengthCase> {
 protected:
  // 40 bars shown, then a live bar and scrolls both ways; the records read.
  int Exercise(const IndicatorMaker& make, const LineReader& read, const char* suffix) {
    CQBFactory* f = Make(1, UNIT_MINUTE, suffix);
    CQBCoordinateAxis* x = QBCoordinateAxisCreate(f, 600);
    CQBCoordinateAxis* y = QBCoordinateAxisCreate(f, 300);
    QBCoordinateAxisSetAutoZoom(y);
    // Candles and indicator share both axes, so the scale checked below belongs to an axis that
    // carries the two together.
    QBSetIndicatorAxis(Candles(f), x, y);
    IQBChartIndicator* indicator = make(f, x, y);
    EXPECT_NE(indicator, nullptr);
    // GoogleTest's fatal assertions need a void function, and this one returns a count, so it
    // leaves by hand.
    if (!indicator) return 0;
    std::vector<double> closes;
    // The closes repeat 10, 12, 14, 11, 13, so the windows see both rises and falls.
    for (int i = 0; i < 40; ++i) closes.push_back(10 + (i * 7 % 5));
    Feed(f, BarRecords(Closes(closes)), UNIT_MINUTE);
    Feed(f, BarRecords(Closes({12}), 40), UNIT_MINUTE);
    QBCoordinateAxisScroll(x, 900);
    QBCoordinateAxisScroll(x, -900);
    EXPECT_TRUE(std::isfinite(QBCoordinateAxisGetScale(y)));
    int records = 0;
    // An indicator without records reports 0 and -1, so the loop body does not run and the count
    // stays 0.
    for (int i = QBIndicatorGetBeginIndex(indicator); i <= QBIndicatorGetLastIndex(indicator); ++i) {
      Lines lines;
      // An index inside the range may still have no value; it is skipped, not counted as a record.
      if (!read(indicator, i, lines)) continue;
      ++records;
      for (double v : lines) EXPECT_TRUE(std::isfinite(v)) << "index " << i;
    }
    return records;
  }
};

TEST_P(LengthBounds, BelowOneGivesNoRecords) {
  const LengthCase& c = GetParam();
  // INT_MIN is included because taking 1 from it, as a window length invites, would overflow.
  for (int n : {0, -1, -2, INT_MIN}) {
    SCOPED_TRACE(n);
    IQBChartIndicator* indicator = nullptr;
    IndicatorMaker make = c.make(n);
    // The wrapper stores the indicator on its way through, since Exercise returns only the count.
    // The chart is not destroyed in Exercise, so the handle can still be asked afterwards.
    Exercise([&](CQBFactory* f, CQBCoordinateAxis* x, CQBCoordinateAxis* y) { return indicator = make(f, x, y); },
             c.read, std::to_string(n).c_str());
    // Stronger than a count of 0: a null or refused handle would give 0 here, so -1 shows a live
    // indicator that stored nothing.
    EXPECT_EQ(QBIndicatorGetLastIndex(indicator), -1);
  }
}

TEST_P(LengthBounds, HugeLengthsAreBoundedByTheBars) {
  const LengthCase& c = GetParam();
  // Exercise feeds 41 bars, so 42 is just too long for a full window, while adding anything
  // positive to INT_MAX would overflow.
  for (int n : {42, 19595263, INT_MAX}) {
    SCOPED_TRACE(n);
    const int records = Exercise(c.make(n), c.read, std::to_string(n).c_str());
    if (c.windowsCutAtTheStart) {
      EXPECT_GT(records, 0);
    } else {
      EXPECT_EQ(records, 0);
    }
  }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Indicators, LengthBounds, ::testing::ValuesIn(kLengths),
                         [](const ::testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace indtest
