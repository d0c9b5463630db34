// A chart's mirror of the series and the ranges it offers its axes.
#include <gtest/gtest.h>

#include <vector>

#include "chart/tick/tick_chart_indicator.h"
#include "chart/tick/tick_series.h"
#include "tick_time.h"

namespace {

using namespace ticktest;

// A test's local mirrors hold a pointer to the fixture's series. They are destroyed when the test
// body ends, before the fixture is, so the series outlives them. Several mirrors may share the one
// series.
class Mirror : public ::testing::Test {
 protected:
  void SetUp() override { series.SetSessions(kDaySessions); }
  // Stores a batch and mirrors what the series reports, as a chart does.
  void Batch(CQBTickChartIndicator& mirror, const std::vector<QBTickMarketData>& batch) {
    // Update writes the touched range into a and b as series indices, and the mirror converts them
    // with its own shift. dayChanged goes unread because the batches in these tests stay on one
    // date.
    int a = 0, b = 0;
    bool dayChanged = false;
    series.Update(batch.data(), static_cast<int>(batch.size()), &a, &b, &dayChanged);
    mirror.Update(a, b);
  }
  // Every record sits at the index it names and holds the series' minute.
  void ExpectMirrors(const CQBTickChartIndicator& mirror) {
    // Mirror index i stands for series index shift + i, so with a shift of -2 record 0 must match
    // series index -2.
    for (int i = mirror.GetBeginIndex(); i <= mirror.GetLastIndex(); ++i) {
      const QBTickChartData* r = mirror.GetData(i);
      ASSERT_NE(r, nullptr) << i;
      EXPECT_EQ(r->minuteIndex, i);
      EXPECT_EQ(r->valid, 1);
      ASSERT_NE(series.GetAt(mirror.GetShift() + i), nullptr) << i;
      EXPECT_EQ(r->tick.time, series.GetAt(mirror.GetShift() + i)->time) << i;
    }
  }
  int64_t At(int h, int m) const { return Cst(2017, 3, 10, h, m); }

  CQBTickSeries series{"X"};
};

TEST_F(Mirror, FollowsBatchesOnBothSides) {
  CQBTickChartIndicator mirror(nullptr, &series);
  Batch(mirror, MinuteRun(At(10, 0), 10));
  Batch(mirror, MinuteRun(At(9, 57), 5));
  // With 10:00 as index 0, the first batch covers 0 to 9 and the second -3 to 1. These twenty
  // minutes from 9:55 to 10:14 cover -5 to 14.
  Batch(mirror, MinuteRun(At(9, 55), 20));  // past both ends at once
  EXPECT_EQ(mirror.GetBeginIndex(), -5);
  EXPECT_EQ(mirror.GetLastIndex(), 14);
  ExpectMirrors(mirror);
}

TEST_F(Mirror, AChartOpenedOnAFilledSeriesPullsInTheMinutesBefore) {
  CQBTickChartIndicator first(nullptr, &series);
  Batch(first, MinuteRun(At(10, 0), 10));
  Batch(first, MinuteRun(At(9, 58), 2));  // series begin -2
  CQBTickChartIndicator late(nullptr, &series);
  int a = 0, b = 0;
  bool dayChanged = false;
  series.UpdateLast(Tick(At(10, 10), 1.0), &a, &b, &dayChanged);
  // The reported range is just 10 to 10, yet the mirror must also fetch what came before. Its
  // shift becomes the series begin, -2, so series index 10 lands at 10 + 2 = 12.
  late.Update(a, b);
  EXPECT_EQ(late.GetShift(), -2);
  EXPECT_EQ(late.GetBeginIndex(), 0);
  EXPECT_EQ(late.GetLastIndex(), 12);
  ExpectMirrors(late);
  EXPECT_EQ(late.GetData(12)->tick.price, 1.0);
}

TEST_F(Mirror, ClearKeepsTheShiftUntilReleased) {
  CQBTickChartIndicator mirror(nullptr, &series);
  Batch(mirror, MinuteRun(At(10, 0), 3));
  series.SetAt(Tick(At(9, 59), 1.0), -1);
  CQBTickChartIndicator other(nullptr, &series);
  // A first update fixes the shift at the series begin, which SetAt has just moved to -1.
  other.Update(-1, -1);
  EXPECT_EQ(other.GetShift(), -1);
  other.Clear();
  EXPECT_EQ(other.GetLastIndex(), -1);
  other.Update(0, 0);
  EXPECT_EQ(other.GetShift(), -1);
  other.Clear();
  other.ReleaseShift();
  series.SetAt(Tick(At(9, 58), 2.0), -2);
  // Clear alone would have kept -1. After the release the next update takes the begin again, now
  // -2.
  other.Update(0, 0);
  EXPECT_EQ(other.GetShift(), -2);  // the series' begin now
  ExpectMirrors(other);
}

TEST_F(Mirror, RangesUseTheAveragePriceOnlyWhenThereIsOne) {
  CQBTickChartIndicator mirror(nullptr, &series);
  // An average of 0.0 means there is none. Were it counted, the minimum would be 0 instead of 10.
  std::vector<QBTickMarketData> batch = {Tick(At(10, 0), 10.0, 0.0, 5, 100), Tick(At(10, 1), 12.0, 0.0, 2, 90),
                                         Tick(At(10, 2), 11.0, 0.0, 9, 120)};
  Batch(mirror, batch);
  double pMax = 0, pMin = 0;
  int vMax = 0, vMin = 0, oMax = 0, oMin = 0;
  ASSERT_TRUE(mirror.GetMinMax(0, 2, &pMax, &pMin, &vMax, &vMin, &oMax, &oMin));
  EXPECT_EQ(pMax, 12.0);
  EXPECT_EQ(pMin, 10.0);
  EXPECT_EQ(vMax, 9);
  EXPECT_EQ(vMin, 2);
  EXPECT_EQ(oMax, 120);
  EXPECT_EQ(oMin, 90);
  // Prices stay at 11, so the new limits 8.5 and 13 can come from the averages alone.
  Batch(mirror, {Tick(At(10, 3), 11.0, 8.5), Tick(At(10, 4), 11.0, 13.0)});
  ASSERT_TRUE(mirror.GetMinMax(0, 4, &pMax, &pMin, &vMax, &vMin, &oMax, &oMin));
  EXPECT_EQ(pMax, 13.0);
  EXPECT_EQ(pMin, 8.5);
  ASSERT_TRUE(mirror.GetMinMax(1, 1000, &pMax, &pMin, &vMax, &vMin, &oMax, &oMin));  // stops at the last
  EXPECT_EQ(pMin, 8.5);
  // The last index is 4, so a range starting at 5 holds no record and the call returns false.
  EXPECT_FALSE(mirror.GetMinMax(5, 9, &pMax, &pMin, &vMax, &vMin, &oMax, &oMin));
}

}  // namespace
