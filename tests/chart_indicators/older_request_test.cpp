/*
 * Checks when a chart asks its data callback for older candles, and with which count and time. A
 * test feeds a few candles, reads an index before the first one, and inspects the recorded
 * requests of the older direction. Reading the missing index is what triggers the request, so the
 * checks come after the read.
 */
#include "chart_fixture.h"

namespace indtest {
namespace {

std::vector<Request> Older() {
  std::vector<Request> out;
  for (const Request& r : Requests())
    if (r.direction == REQUEST_OLDER) out.push_back(r);
  return out;
}

std::vector<int> Range(int from, int to) {
  std::vector<int> out;
  for (int i = from; i <= to; ++i) out.push_back(i);
  return out;
}

class OlderRequestTest : public ChartFixture {
 protected:
  // Minute candles of 09:30-09:39 on an X axis of 120 points (indexes 0..119).
  IQBChartIndicator* MinuteChart(int period, bool withAxis = true) {
    f_ = Make(period, UNIT_MINUTE);
    IQBChartIndicator* cs = Candles(f_);
    if (withAxis) QBSetIndicatorAxis(cs, QBCoordinateAxisCreate(f_, 119 * 30), nullptr);
    FeedMinutes(30, 39);
    return cs;
  }
  void FeedMinutes(int from, int to) {
    std::vector<int> m = Range(from, to);
    std::vector<double> closes(m.begin(), m.end());
    Feed(f_, Minutes(m, closes, m), UNIT_MINUTE);
  }
  CQBFactory* f_ = nullptr;
};

TEST_F(OlderRequestTest, OneRequestUntilOlderCandlesArrive) {
  IQBChartIndicator* cs = MinuteChart(1);
  ASSERT_EQ(QBIndicatorGetLastIndex(cs), 119);
  const int begin = QBIndicatorGetBeginIndex(cs);
  // Ten candles ending at index 119 begin at 119 - 9 = 110.
  ASSERT_EQ(begin, 110);
  EXPECT_TRUE(Older().empty());

  EXPECT_EQ(QBIndicatorGetCandlestickData(cs, begin - 1), nullptr);
  ASSERT_EQ(Older().size(), 1u);
  EXPECT_EQ(Older()[0].code, Code());
  EXPECT_EQ(Older()[0].unit, UNIT_MINUTE);
  EXPECT_EQ(Older()[0].count, 121);
  // The time lies 30 before the oldest candle's, so it moves back with the data: from 09:30 here,
  // from 09:20 after the next feed.
  EXPECT_EQ(Older()[0].time, Cst(2017, 3, 10, 9, 30) - 30);

  // Index 108 is missing too, but the first request is still unanswered, so the count stays at
  // one.
  QBIndicatorGetCandlestickData(cs, begin - 2);
  EXPECT_EQ(Older().size(), 1u);

  FeedMinutes(20, 29);
  EXPECT_EQ(QBIndicatorGetBeginIndex(cs), 100);
  QBIndicatorGetCandlestickData(cs, 99);
  ASSERT_EQ(Older().size(), 2u);
  EXPECT_EQ(Older()[1].time, Cst(2017, 3, 10, 9, 20) - 30);
}

TEST_F(OlderRequestTest, CountCoversTheMissingCandlesTimesThePeriod) {
  IQBChartIndicator* cs = MinuteChart(2);
  QBIndicatorGetCandlestickData(cs, QBIndicatorGetBeginIndex(cs) - 500);
  ASSERT_EQ(Older().size(), 1u);
  // 500 missing candles of two minutes each make 500 * 2 = 1000, with nothing added for the axis.
  EXPECT_EQ(Older()[0].count, 1000);
}

TEST_F(OlderRequestTest, WithoutAnXAxisOnlyTheMissingCandlesAreAsked) {
  IQBChartIndicator* cs = MinuteChart(1, false);
  QBIndicatorGetCandlestickData(cs, QBIndicatorGetBeginIndex(cs) - 3);
  ASSERT_EQ(Older().size(), 1u);
  // Exactly the three missing candles, against 121 for a single one when an axis is attached.
  EXPECT_EQ(Older()[0].count, 3);
}

TEST_F(OlderRequestTest, DayCandlesAskFromOneCalendarYearEarlier) {
  CQBFactory* f = Make(1, UNIT_DAY);
  QBSetIndicatorAxis(Candles(f), QBCoordinateAxisCreate(f, 119 * 30), nullptr);
  Feed(f, {Rec(Cst(2016, 2, 29, 10)), Rec(Cst(2016, 3, 1, 10))}, UNIT_DAY);
  Feed(f, {Rec(Cst(2017, 3, 10, 10))}, UNIT_DAY);
  IQBChartIndicator* cs = Candles(f);
  QBIndicatorGetCandlestickData(cs, QBIndicatorGetBeginIndex(cs) - 1);
  ASSERT_EQ(Older().size(), 1u);
  EXPECT_EQ(Older()[0].unit, UNIT_DAY);
  EXPECT_EQ(Older()[0].count, 121);
  // 29 February one year back is normalised to 1 March.
  EXPECT_EQ(Older()[0].time, Cst(2015, 3, 1, 10));
}

TEST_F(OlderRequestTest, NoFunctionNoRequestAndTheMarkStays) {
  IQBChartIndicator* cs = MinuteChart(1);
  // Static, so the address handed to the factory stays valid after the test body returns.
  static QBDataRequestCallback silent = nullptr;
  QBFactorySetCallback(f_, &silent);
  // Index 100 lies before the first candle at 110, so this read wants older data but finds no
  // function to call. The read is not replayed when a function is set later, yet it must not count
  // as a pending request either: the same read then sends one.
  QBIndicatorGetCandlestickData(cs, 100);
  static QBDataRequestCallback callback = &RecordRequest;
  QBFactorySetCallback(f_, &callback);
  EXPECT_TRUE(Older().empty());
  QBIndicatorGetCandlestickData(cs, 100);
  EXPECT_EQ(Older().size(), 1u);
}

}  // namespace
}  // namespace indtest
