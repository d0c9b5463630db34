// Axis exports that a host calls from inside its own data request (against
// the rules): they run once the outermost call is done, never under a walk.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "../chart_factory/chart_time.h"
#include "chart/axis/coordinate_axis.h"
#include "chart/axis/coordinate_axis_exports.h"
#include "chart/exports/indicator_exports.h"
#include "chart/factory/factory_exports.h"
#include "chart/indicator/chart_indicator.h"
#include "chart/series/series_store.h"
#include "chart/types/period_unit.h"

namespace {

using charttest::Cst;
using charttest::Rec;

std::vector<QBMarketData> MinutesOf(int from, int to) {
  std::vector<QBMarketData> out;
  for (int m = from; m <= to; ++m) out.push_back(Rec(Cst(2017, 3, 10, 9, m), 10.0 + m));
  return out;
}

// What the host does at its n-th request for older history (from 1).
struct Host {
  CQBFactory* factory = nullptr;
  CQBCoordinateAxis* x = nullptr;
  int requests = 0;
  int destroyAt = 0;
  int feedAt = 0;
  bool liveAfterDestroy = false;
  int sizeAfterChanges = -1;
};
Host gHost;

void HostRequest(const char*, int, int64_t, int, int direction) {
  if (direction != REQUEST_OLDER) return;
  ++gHost.requests;
  if (gHost.requests == gHost.feedAt) {
    std::vector<QBMarketData> older = MinutesOf(20, 29);
    QBFactoryUpdateMarketData(gHost.factory, older.data(), static_cast<int>(older.size()), UNIT_MINUTE);
  }
  if (gHost.requests == gHost.destroyAt) {
    const int size = QBCoordinateAxisSize(gHost.x);
    QBCoordinateAxisScroll(gHost.x, 30);
    QBCoordinateAxisSetLength(gHost.x, 200);
    QBCoordinateAxisSetBarSize(gHost.x, 10);
    QBCoordinateAxisSetMinBarSize(gHost.x, 10);
    QBCoordinateAxisSetAutoZoom(gHost.x);
    QBCoordinateAxisDestroy(gHost.factory, gHost.x);
    gHost.liveAfterDestroy = CQBCoordinateAxis::IsLive(gHost.x);
    gHost.sizeAfterChanges = QBCoordinateAxisSize(gHost.x) - size;
  }
}

class AxisHostRequestTest : public ::testing::Test {
 protected:
  // Candles 09:30-09:39 on a 4-point X axis: indexes -6..3, the newest at 3.
  void SetUp() override {
    gHost = Host();
    const std::string code = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    gHost.factory = QBFactoryCreate(code.c_str(), 1, UNIT_MINUTE);
    ASSERT_NE(gHost.factory, nullptr);
    QBFactorySetOpenCloseTime(gHost.factory, "09:00-11:30,13:30-15:00", "SHFE");
    static QBDataRequestCallback callback = &HostRequest;
    QBFactorySetCallback(gHost.factory, &callback);
    gHost.x = QBCoordinateAxisCreate(gHost.factory, 100);
    y_ = QBCoordinateAxisCreate(gHost.factory, 300);
    candles_ = QBIndicatorGetCandlestick(gHost.factory);
    QBSetIndicatorAxis(candles_, gHost.x, y_);
    QBCoordinateAxisSetAutoZoom(y_);
    std::vector<QBMarketData> records = MinutesOf(30, 39);
    QBFactoryUpdateMarketData(gHost.factory, records.data(), static_cast<int>(records.size()), UNIT_MINUTE);
    ASSERT_EQ(QBIndicatorGetBeginIndex(candles_), -6);
    ASSERT_EQ(gHost.requests, 0);
  }
  void TearDown() override {
    QBFactoryDestory(gHost.factory);
    GetSeriesStore().SetCallback(nullptr);
  }
  CQBCoordinateAxis* y_ = nullptr;
  IQBChartIndicator* candles_ = nullptr;
};

TEST_F(AxisHostRequestTest, DestroyFromInsideAScrollRunsAfterIt) {
  gHost.destroyAt = 1;
  QBCoordinateAxisScroll(gHost.x, 300);  // shows indexes -10..-7: older history is asked for
  EXPECT_EQ(gHost.requests, 1);
  EXPECT_TRUE(gHost.liveAfterDestroy);
  EXPECT_EQ(gHost.sizeAfterChanges, 0);  // nothing changed under the walk
  EXPECT_FALSE(CQBCoordinateAxis::IsLive(gHost.x));
  EXPECT_EQ(candles_->GetXAxis(), nullptr);
  EXPECT_EQ(candles_->GetYAxis(), y_);
}

TEST_F(AxisHostRequestTest, HistoryFedInsideAScrollLandsAndItsWalkMayDestroy) {
  // The history answer comes inside the scroll's request; the factory walks
  // the X axis with it after the scroll, still left of the data, asks again
  // and the host destroys the axis from inside that second request.
  gHost.feedAt = 1;
  gHost.destroyAt = 2;
  QBCoordinateAxisScroll(gHost.x, 600);  // indexes -20..-17
  EXPECT_EQ(QBIndicatorGetBeginIndex(candles_), -16);
  EXPECT_EQ(gHost.requests, 2);
  EXPECT_TRUE(gHost.liveAfterDestroy);
  EXPECT_FALSE(CQBCoordinateAxis::IsLive(gHost.x));
}

TEST_F(AxisHostRequestTest, SettersOutsideARequestRunAtOnce) {
  QBCoordinateAxisSetBarSize(gHost.x, 10);
  EXPECT_EQ(QBCoordinateAxisGetBarSize(gHost.x), 10);
  QBCoordinateAxisDestroy(gHost.factory, gHost.x);
  EXPECT_FALSE(CQBCoordinateAxis::IsLive(gHost.x));
}

// A chart driven on a thread of its own, with the history answered from
// inside the scroll's request: a call held back and run on that thread.
void ScrollWithHistoryOnThisThread(const std::string& code) {
  gHost = Host();
  gHost.factory = QBFactoryCreate(code.c_str(), 1, UNIT_MINUTE);
  ASSERT_NE(gHost.factory, nullptr);
  QBFactorySetOpenCloseTime(gHost.factory, "09:00-11:30,13:30-15:00", "SHFE");
  static QBDataRequestCallback callback = &HostRequest;
  QBFactorySetCallback(gHost.factory, &callback);
  gHost.x = QBCoordinateAxisCreate(gHost.factory, 100);
  IQBChartIndicator* candles = QBIndicatorGetCandlestick(gHost.factory);
  QBSetIndicatorAxis(candles, gHost.x, QBCoordinateAxisCreate(gHost.factory, 300));
  std::vector<QBMarketData> records = MinutesOf(30, 39);
  QBFactoryUpdateMarketData(gHost.factory, records.data(), static_cast<int>(records.size()), UNIT_MINUTE);
  gHost.feedAt = 1;
  QBCoordinateAxisScroll(gHost.x, 300);
  EXPECT_EQ(gHost.requests, 1);
  EXPECT_EQ(QBIndicatorGetBeginIndex(candles), -16);
  QBFactoryDestory(gHost.factory);
  GetSeriesStore().SetCallback(nullptr);
}

// Host threads come and go; each one's held-back calls are kept for that
// thread alone, and one that ends leaves the heap whole (checked by the
// rounds that follow it).
TEST(AxisHostRequestThreads, HostThreadsThatCalledBackFromARequestEndCleanly) {
  for (int round = 0; round < 64; ++round) {
    std::thread host(ScrollWithHistoryOnThisThread, "threads" + std::to_string(round));
    host.join();
  }
  ScrollWithHistoryOnThisThread("threads-main");
}

}  // namespace
