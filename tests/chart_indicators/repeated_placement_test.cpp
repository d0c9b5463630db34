// A chart moved through live changes, re-zooms, scrolls and bar sizes shows
// every visible record where a chart drawn once from the same bars shows it:
// placement work that is skipped when nothing changed leaves no stale pixel.
#include <cstring>

#include "chart_fixture.h"

namespace indtest {
namespace {

struct Drawn {
  CQBFactory* f;
  CQBCoordinateAxis* x;
  IQBChartIndicator* candles;
  IQBChartIndicator* volume;
  IQBChartIndicator* average;
};

class RepeatedPlacementTest : public ChartFixture {
 public:
  Drawn Draw(const char* suffix, const std::vector<QBMarketData>& bars) {
    CQBFactory* f = Make(1, UNIT_MINUTE, suffix);
    CQBCoordinateAxis* x = QBCoordinateAxisCreate(f, 300);
    QBCoordinateAxisSetBarSize(x, 10);
    CQBCoordinateAxis* price = QBCoordinateAxisCreate(f, 200);
    CQBCoordinateAxis* volume = QBCoordinateAxisCreate(f, 100);
    QBCoordinateAxisSetAutoZoom(price);
    QBCoordinateAxisSetAutoZoom(volume);
    QBSetIndicatorAxis(Candles(f), x, price);
    Drawn d{f, x, Candles(f), QBIndicatorCreateVolume(f, x, volume, PRICE_VOLUME),
            QBIndicatorCreateMovingAverage(f, x, price, 5, PRICE_CLOSE, nullptr)};
    Feed(f, bars, UNIT_MINUTE);
    return d;
  }

 protected:
  static std::vector<QBMarketData> History() {
    std::vector<QBMarketData> bars;
    for (int m = 0; m < 60; ++m) bars.push_back(Rec(Cst(2017, 3, 10, 9, m), 10.0 + m % 7, 10 * (m + 1)));
    return bars;
  }
};

// Compares the visible records of the live chart with a chart drawn once
// from the same bars (the live chart's newest bar in place of the last).
void ExpectMatchesAFreshChart(RepeatedPlacementTest& t, const Drawn& live, std::vector<QBMarketData> bars,
                              const char* suffix);

TEST_F(RepeatedPlacementTest, LiveChartMatchesAChartDrawnOnce) {
  const std::vector<QBMarketData> bars = History();
  const Drawn live = Draw("live", bars);
  for (int k = 0; k < 24; ++k) {
    // Swings that move the price axis's zoom, and back.
    QBMarketData r = Rec(Cst(2017, 3, 10, 9, 59, k + 1), 10.0 + (k % 4) * (k % 3 == 0 ? 40.0 : 0.5), 600 + k);
    Feed(live.f, {r}, UNIT_MINUTE);
    if (k % 6 == 2) QBCoordinateAxisScroll(live.x, 30);
    if (k % 6 == 3) QBCoordinateAxisScroll(live.x, -30);
    if (k == 10) QBCoordinateAxisSetBarSize(live.x, 7);
    if (k == 11) QBCoordinateAxisSetBarSize(live.x, 10);
  }
  // The last records changed the newest candle but not the zoom.
  ExpectMatchesAFreshChart(*this, live, bars, "fresh");
  // One that widens the price range: the zoom changes after the records
  // were placed once.
  Feed(live.f, {Rec(Cst(2017, 3, 10, 9, 59, 30), 90.0, 700)}, UNIT_MINUTE);
  ExpectMatchesAFreshChart(*this, live, bars, "wider");
}

template <class Data>
void ExpectSame(const Data* live, const Data* fresh, int index) {
  ASSERT_EQ(live == nullptr, fresh == nullptr) << index;
  if (live) {
    EXPECT_EQ(std::memcmp(live, fresh, sizeof(Data)), 0) << index;
  }
}

void ExpectMatchesAFreshChart(RepeatedPlacementTest& t, const Drawn& live, std::vector<QBMarketData> bars,
                              const char* suffix) {
  const QBCandleStickData* newest = QBIndicatorGetCandlestickData(live.candles, QBIndicatorGetLastIndex(live.candles));
  ASSERT_NE(newest, nullptr);
  QBMarketData last = Rec(newest->time, newest->close, newest->lastVolume, newest->tradingDay);
  last.open = newest->open;
  last.high = newest->high;
  last.low = newest->low;
  last.position = newest->position;
  bars.back() = last;
  const Drawn fresh = t.Draw(suffix, bars);

  ASSERT_EQ(QBCoordinateAxisSize(live.x), QBCoordinateAxisSize(fresh.x));
  const int first = QBCoordinateAxisGetCoordinate(live.x, 0)->index;
  const int lastIndex = QBCoordinateAxisGetCoordinate(live.x, QBCoordinateAxisSize(live.x) - 1)->index;
  for (int i = first; i <= lastIndex; ++i) {
    ExpectSame(QBIndicatorGetCandlestickData(live.candles, i), QBIndicatorGetCandlestickData(fresh.candles, i), i);
    ExpectSame(QBIndicatorGetVolume(live.volume, i), QBIndicatorGetVolume(fresh.volume, i), i);
    ExpectSame(QBIndicatorGetMovingAverage(live.average, i), QBIndicatorGetMovingAverage(fresh.average, i), i);
  }
}

}  // namespace
}  // namespace indtest
