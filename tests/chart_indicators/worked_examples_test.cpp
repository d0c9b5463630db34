// The worked examples of the recursive, single-line and multi-line
// indicators, each created, fed and read through the exports.
#include <cmath>
#include <string>

#include "indicator_examples.h"

namespace indtest {
namespace {

// One index to check and the line values wanted there, in the order the reader fills them.
struct Expected {
  int index;
  Lines lines;  // empty: no record at the index
};

// One row of the table: make builds the indicator, bars are fed to it, read takes its lines back,
// and expected names the indexes to compare.
struct Example {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  IndicatorMaker make;
  // Returns false where the index has no record. The order of the lines matters: Bollinger gives
  // upper, middle, lower. Closes 1, 2, 3 have a mean of 2 and a deviation of 1 (the squares are
  // divided by n - 1), so K of 2 gives 4, 2, 0 and K of -2 swaps the outer two.
  LineReader read;
  // Written as high, low, close, volume. Rows made with Closes get a high one above the close,
  // which is why the EMA of PRICE_HIGH over 10, 20 gives 11, 21.
  std::vector<Bar> bars;
  // Indexes left out are not checked. Where a row lists kNone just before its first values, it
  // pins the start: DMA with 1, 3, 2 needs three closes for a difference and two differences for
  // its signal, so index 3 is the first record.
  std::vector<Expected> expected;
};

// googletest prints a failing row through this. It has to stay in the namespace of Example to be
// found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const Example& e) { return os << e.name; }

// A moving average laid over a CR indicator of the same chart.
IndicatorMaker AverageOverCR(int crN, int n) {
  // Captures by value, since the maker runs after this function has returned and its parameters
  // are gone.
  return [=](CQBFactory* f, CQBCoordinateAxis* x, CQBCoordinateAxis* y) {
    // The source is created first because the average is built on its pointer. Only the average is
    // returned, so the row's reader sees the average and not CR.
    IQBChartIndicator* cr = QBIndicatorCreateCR(f, x, y, crN, PRICE_CLOSE);
    // With both periods 2, CR is 0, 0 and 66.67 at indexes 1 to 3. The average of two therefore
    // starts at index 2 with 0 and reaches 33.33 at index 3; index 1 has no record because CR has
    // none at index 0.
    return QBIndicatorCreateCRMovingAverage(f, x, y, n, PRICE_CLOSE, cr);
  };
}

IndicatorMaker AverageOverPsychologicalLine(int psyN, int n) {
  return [=](CQBFactory* f, CQBCoordinateAxis* x, CQBCoordinateAxis* y) {
    IQBChartIndicator* psy = QBIndicatorCreatePsychologicalLine(f, x, y, psyN, PRICE_CLOSE);
    // Over closes 10, 11, 11, 12 with periods 3 and 2, the source is 33.33, 33.33 and 66.67 at
    // indexes 1 to 3, so the average is 33.33 at index 2 and 50 at index 3.
    return QBIndicatorCreateMovingAverage(f, x, y, n, PRICE_CLOSE, psy);
  };
}

// Has to be defined above kExamples: the table copies it during its own initialisation, and
// objects of one source file are initialised in order of definition.
const Lines kNone = {};
// One rise in a period of three. The psychological line divides by the full period even at the
// series start: a rise at the second bar gives 33.33 with period 3 and 25 with period 4.
const double kThird = 100.0 / 3.0;

// Steps behind some rows. RSI, last bar: the rises average is 7 - 7/3 = 14/3 and the falls average
// 1, so 100 * (14/3) / (17/3) = 1400/17. KDJ, first bar: the close is 75% up the range 8 to 12, K
// = (2 * 50 + 75) / 3, D = (2 * 50 + K) / 3, J = 3K - 2D. CCI: (13 - 34/3) / (0.015 * 10/9) = 100.
const Example kExamples[] = {
    // Recursive indicators.
    {"EmaSeededWithTheFirstBar", Maker(QBIndicatorCreateExponentialMovingAverage, 3, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetExponentialMovingAverage), Closes({10, 20, 30}),
     {{0, {10}}, {1, {15}}, {2, {22.5}}}},
    {"EmaOfTheChosenPrice", Maker(QBIndicatorCreateExponentialMovingAverage, 1, int(PRICE_HIGH)),
     SingleLine(QBIndicatorGetExponentialMovingAverage), Closes({10, 20}), {{0, {11}}, {1, {21}}}},
    // The rises average sees 6 then 9: 6, then 6 + (9 - 6) / 3 = 7.
    {"RsiAveragesStartAtTheSecondBar", Maker(QBIndicatorCreateRelativeStrengthIndex, 3, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetRelativeStrengthIndex), Closes({0, 6, 15, 12}),
     {{0, kNone}, {1, {100}}, {2, {100}}, {3, {1400.0 / 17.0}}}},
    {"RsiOfAnUnchangedPriceIs100", Maker(QBIndicatorCreateRelativeStrengthIndex, 5, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetRelativeStrengthIndex), Closes({7, 7, 7}), {{0, kNone}, {1, {100}}, {2, {100}}}},
    {"ObvAddsAndTakesVolumes", Maker(QBIndicatorCreateOnBalanceVolume), SingleLine(QBIndicatorGetOnBalanceVolume),
     {{11, 9, 10, 100}, {12, 10, 11, 200}, {12, 10, 11, 300}, {11, 9, 10.5, 50}},
     {{0, {100}}, {1, {300}}, {2, {300}}, {3, {250}}}},
    {"ObvIgnoresATinyCloseChange", Maker(QBIndicatorCreateOnBalanceVolume), SingleLine(QBIndicatorGetOnBalanceVolume),
     {{11, 9, 10, 100}, {11, 9, 10 + 1e-11, 200}}, {{0, {100}}, {1, {100}}}},
    {"KdjAtTheFirstBar", Maker(QBIndicatorCreateKDJ, 9, 3, 3), KDJLines(), {{12, 8, 11, 1}},
     {{0, {175.0 / 3.0, 475.0 / 9.0, 625.0 / 9.0}}}},
    // At the third bar the window of nine is the first three bars.
    {"KdjWindowCutAtTheSeriesStart", Maker(QBIndicatorCreateKDJ, 9, 3, 3), KDJLines(),
     {{12, 8, 11, 1}, {15, 9, 10, 1}, {13, 7, 12, 1}},
     {{1, {48.412698412698404, 51.32275132275132, 42.59259259259257}},
      {2, {53.1084656084656, 51.91798941798942, 55.48941798941797}}}},
    {"KdjIgnoresM1AndM2", Maker(QBIndicatorCreateKDJ, 9, 5, 7), KDJLines(),
     {{12, 8, 11, 1}, {15, 9, 10, 1}, {13, 7, 12, 1}},
     {{2, {53.1084656084656, 51.91798941798942, 55.48941798941797}}}},
    // Short EMA of 1 is the close; the long EMA of 3 is 11.2 at the second bar.
    {"MacdSignalStartsFromZero", Maker(QBIndicatorCreateMovingAverageConvergenceDivergence, 1, 3, 9, int(PRICE_CLOSE)),
     MacdLines(), Closes({10, 12.4}), {{0, kNone}, {1, {1.2, 0.24}}}},
    // Single-line window indicators.
    {"PsychologicalLineCountsStrictRises", Maker(QBIndicatorCreatePsychologicalLine, 3, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetPsychologicalLine), Closes({10, 11, 11, 12}),
     {{0, kNone}, {1, {kThird}}, {2, {kThird}}, {3, {2 * kThird}}}},
    {"PsychologicalLineAtTheSecondBarWithoutARise", Maker(QBIndicatorCreatePsychologicalLine, 4, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetPsychologicalLine), Closes({10, 9}), {{0, kNone}, {1, {0}}}},
    {"PsychologicalLineAtTheSecondBarAfterARise", Maker(QBIndicatorCreatePsychologicalLine, 4, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetPsychologicalLine), Closes({10, 11}), {{1, {25}}}},
    {"BiasFromTheNthBar", Maker(QBIndicatorCreateBias, 3, int(PRICE_CLOSE)), SingleLine(QBIndicatorGetBias),
     Closes({1, 2, 3, 2}), {{1, kNone}, {2, {50}}, {3, {(2 - 7.0 / 3.0) / (7.0 / 3.0) * 100}}}},
    {"BiasAtTheAverageIsZero", Maker(QBIndicatorCreateBias, 3, int(PRICE_CLOSE)), SingleLine(QBIndicatorGetBias),
     Closes({2, 2, 2}), {{2, {0}}}},
    // An average of 0 gives no value there; the records after it go on.
    {"BiasOverAZeroAverageHasNoValue", Maker(QBIndicatorCreateBias, 2, int(PRICE_VOLUME)), SingleLine(QBIndicatorGetBias),
     {{11, 9, 10, 0}, {11, 9, 10, 0}, {11, 9, 10, 5}, {11, 9, 10, 5}},
     {{0, kNone}, {1, kNone}, {2, {100}}, {3, {0}}}},
    // Typical prices 10, 11, 12; no falls until the last bar.
    {"CrWithoutFallsIsZero", Maker(QBIndicatorCreateCR, 2, int(PRICE_CLOSE)), SingleLine(QBIndicatorGetCR),
     {{11, 9, 10, 1}, {12, 10, 11, 1}, {13, 11, 12, 1}, {12, 9, 10, 1}},
     {{0, kNone}, {1, {0}}, {2, {0}}, {3, {2 * kThird}}}},
    {"AverageOverCrTakesItsValues", AverageOverCR(2, 2), SingleLine(QBIndicatorGetCRMovingAverage),
     {{11, 9, 10, 1}, {12, 10, 11, 1}, {13, 11, 12, 1}, {12, 9, 10, 1}},
     {{1, kNone}, {2, {0}}, {3, {kThird}}}},
    {"AverageOverPsychologicalLine", AverageOverPsychologicalLine(3, 2), SingleLine(QBIndicatorGetMovingAverage),
     Closes({10, 11, 11, 12}), {{1, kNone}, {2, {kThird}}, {3, {1.5 * kThird}}}},
    // Typical prices 10, 11, 13: mean 34/3, mean deviation 10/9.
    {"CciInUnitsOfTheMeanDeviation", Maker(QBIndicatorCreateCommodityChannelIndex, 3, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetCommodityChannelIndex), {{11, 9, 10, 1}, {12, 10, 11, 1}, {14, 12, 13, 1}},
     {{1, kNone}, {2, {100}}}},
    {"CciOfAConstantTypicalPriceIsZero", Maker(QBIndicatorCreateCommodityChannelIndex, 3, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetCommodityChannelIndex), Closes({10, 10, 10, 10}), {{1, kNone}, {2, {0}}, {3, {0}}}},
    {"WilliamsRateInTheRange", Maker(QBIndicatorCreateWilliamsRate, 3, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetWilliamsRate), {{12, 8, 10, 1}, {14, 9, 14, 1}, {13, 10, 11, 1}},
     {{1, kNone}, {2, {-50}}}},
    {"WilliamsRateAtTheHighestHighAndLowestLow", Maker(QBIndicatorCreateWilliamsRate, 2, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetWilliamsRate), {{12, 8, 10, 1}, {14, 9, 14, 1}, {13, 7, 7, 1}},
     {{1, {0}}, {2, {-100}}}},
    {"WilliamsRateOfAFlatWindow", Maker(QBIndicatorCreateWilliamsRate, 2, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetWilliamsRate), {{5, 5, 5, 1}, {5, 5, 5, 1}}, {{1, {-100}}}},
    {"WilliamsRateOfOneBar", Maker(QBIndicatorCreateWilliamsRate, 1, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetWilliamsRate), {{12, 8, 11, 1}}, {{0, {-25}}}},
    {"BullAndBearFromTheLongestAverage", Maker(QBIndicatorCreateBullAndBearIndex, 1, 2, 3, 4, int(PRICE_CLOSE)),
     SingleLine(QBIndicatorGetBullAndBearIndex), Closes({1, 2, 3, 4, 5}), {{2, kNone}, {3, {3.25}}, {4, {4.25}}}},
    // Multi-line window indicators.
    {"DmaOfEqualAverages", Maker(QBIndicatorCreateDifferentOfMovingAverage, 2, 2, 1, int(PRICE_CLOSE)), DmaLines(),
     Closes({1, 2, 3}), {{0, kNone}, {1, {0, 0}}, {2, {0, 0}}}},
    {"DmaSignalAveragesTheDifferences", Maker(QBIndicatorCreateDifferentOfMovingAverage, 1, 3, 2, int(PRICE_CLOSE)),
     DmaLines(), Closes({1, 2, 4, 7, 11}),
     {{2, kNone}, {3, {7 - 13.0 / 3, ((4 - 7.0 / 3) + (7 - 13.0 / 3)) / 2}}, {4, {11 - 22.0 / 3, ((7 - 13.0 / 3) + (11 - 22.0 / 3)) / 2}}}},
    {"DmaSignalOfOneIsTheDifference", Maker(QBIndicatorCreateDifferentOfMovingAverage, 1, 3, 1, int(PRICE_CLOSE)),
     DmaLines(), Closes({1, 2, 4}), {{2, {4 - 7.0 / 3, 4 - 7.0 / 3}}}},
    // The first bar is measured against a previous bar of 0: TR = +DM = high.
    {"DmiFirstBarAgainstZero", Maker(QBIndicatorCreateDirectionalMovementIndex, 1, 1), DmiLines(), {{12, 8, 10, 1}},
     {{0, {100, 0, 100, 0}}}},
    // Inside the series a constant price moves nothing.
    {"DmiOfAConstantPrice", Maker(QBIndicatorCreateDirectionalMovementIndex, 2, 1), DmiLines(),
     {{5, 5, 5, 1}, {5, 5, 5, 1}, {5, 5, 5, 1}}, {{0, kNone}, {1, {100, 0, 100, 0}}, {2, {0, 0, 0, 50}}}},
    // From the series' start ADX divides the DX values so far by m, and ADXR
    // is 0 for the first m records.
    {"DmiFromTheSeriesStart", Maker(QBIndicatorCreateDirectionalMovementIndex, 2, 2), DmiLines(),
     {{12, 8, 10, 1}, {13, 9, 12, 1}, {12, 7, 8, 1}, {14, 9, 13, 1}, {15, 12, 14, 1}},
     {{0, kNone},
      {1, {81.25, 0, 50, 0}},
      {2, {100.0 / 9, 200.0 / 9, 200.0 / 3, 0}},
      {3, {200.0 / 11, 200.0 / 11, 50.0 / 3, 100.0 / 3}},
      {4, {100.0 / 3, 0, 50, 175.0 / 3}}}},
    {"DmiWithMOfOne", Maker(QBIndicatorCreateDirectionalMovementIndex, 2, 1), DmiLines(),
     {{12, 8, 10, 1}, {13, 9, 12, 1}, {12, 7, 8, 1}},
     {{1, {81.25, 0, 100, 0}}, {2, {100.0 / 9, 200.0 / 9, 100.0 / 3, (100 + 100.0 / 3) / 2}}}},
    {"BollingerWithKZeroCoincides", Maker(QBIndicatorCreateBollingerBands, 3, 3, 0, int(PRICE_CLOSE)),
     BollingerLines(), Closes({1, 2, 3}), {{1, kNone}, {2, {2, 2, 2}}}},
    {"BollingerWithKTwo", Maker(QBIndicatorCreateBollingerBands, 3, 3, 2, int(PRICE_CLOSE)), BollingerLines(),
     Closes({1, 2, 3}), {{2, {4, 2, 0}}}},
    {"BollingerFromTheLaterLength", Maker(QBIndicatorCreateBollingerBands, 2, 3, 1, int(PRICE_CLOSE)),
     BollingerLines(), Closes({1, 2, 3, 4}), {{1, kNone}, {2, {3.5, 2.5, 1.5}}, {3, {4.5, 3.5, 2.5}}}},
    {"BollingerWithANegativeK", Maker(QBIndicatorCreateBollingerBands, 3, 3, -2, int(PRICE_CLOSE)), BollingerLines(),
     Closes({1, 2, 3}), {{2, {0, 2, 4}}}},
};

// ChartFixture already brings the googletest Test base, so only the parameter interface is added;
// TestWithParam would bring in a second Test.
class WorkedExample : public ChartFixture, public ::testing::WithParamInterface<Example> {};

// Runs one row: the indicator is created on an empty chart, the bars are fed afterwards, and the
// listed indexes are read back and compared.
TEST_P(WorkedExample, ThroughTheExports) {
  const Example& e = GetParam();
  CQBFactory* f = Make(1, UNIT_MINUTE);
  // 34 points: every bar of an example is visible.
  CQBCoordinateAxis* x = QBCoordinateAxisCreate(f, 1000);
  CQBCoordinateAxis* y = QBCoordinateAxisCreate(f, 300);
  QBCoordinateAxisSetAutoZoom(y);
  IQBChartIndicator* indicator = e.make(f, x, y);
  // Ends the test here, before a null indicator could reach the reader.
  ASSERT_NE(indicator, nullptr);
  Feed(f, BarRecords(e.bars), UNIT_MINUTE);
  // Expected indexes count from the first bar.
  const int first = QBIndicatorGetBeginIndex(Candles(f));
  for (const Expected& want : e.expected) {
    Lines got;
    const bool found = e.read(indicator, first + want.index, got);
    // Works in both directions: a missing record fails, and so does a record where the row says
    // there is none.
    ASSERT_EQ(found, !want.lines.empty()) << "index " << want.index;
    if (!found) continue;
    // Must be an assertion that stops the test, as the loop below indexes want.lines by the size
    // of got.
    ASSERT_EQ(got.size(), want.lines.size());
    for (size_t l = 0; l < got.size(); ++l) {
      // The tolerance is 1e-9 for values up to 1 in size and relative above that: 100 may be off
      // by 1e-7. Without the lower bound of 1, an expected 0 would allow no rounding error.
      EXPECT_NEAR(got[l], want.lines[l], 1e-9 * std::max(1.0, std::fabs(want.lines[l])))
          << "index " << want.index << " line " << l;
    }
  }
}

// The lambda names each test after its row instead of a running number, so a single row can be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(Indicators, WorkedExample, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<Example>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace indtest
