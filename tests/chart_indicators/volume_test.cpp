/*
 * Checks volume bars from two sides. The export tests make a factory, create two axes and the
 * indicator on it, feed minutes and then read the records back. The placement test skips all that
 * and puts one record straight on two axes. In both, the x axis decides a bar's left edge and
 * width, and the y axis its top and height.
 */
#include "chart/axis/coordinate_axis.h"
#include "chart/indicators/volume_data.h"
#include "chart_fixture.h"

namespace indtest {
namespace {

using VolumeTest = ChartFixture;

struct VolumeCase {
  int priceType;
  double close;
  int want;
};

TEST_F(VolumeTest, BarValueIsTruncatedTowardZero) {
  // Only the close and the volume differ from the cast's point of view: 12.7 gives 12 and -2.5
  // gives -2, where rounding down would give -3. PRICE_VOLUME ignores the close and yields the fed
  // 35.
  for (const VolumeCase& c : {VolumeCase{PRICE_CLOSE, 12.7, 12}, VolumeCase{PRICE_CLOSE, -2.5, -2},
                              VolumeCase{PRICE_OPEN, 7.9, 7}, VolumeCase{PRICE_VOLUME, 1.0, 35}}) {
    CQBFactory* f = Make(1, UNIT_MINUTE, std::to_string(c.priceType).append(std::to_string(c.close)).c_str());
    IQBChartIndicator* v = QBIndicatorCreateVolume(f, QBCoordinateAxisCreate(f, 100), QBCoordinateAxisCreate(f, 100), c.priceType);
    Feed(f, Minutes({0}, {c.close}, {35}), UNIT_MINUTE);
    const QBVolumeData* d = QBIndicatorGetVolume(v, QBIndicatorGetLastIndex(v));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->volume, c.want) << c.close;
  }
}

TEST_F(VolumeTest, RangeStartsAtZeroAndBarsStandOnIt) {
  CQBFactory* f = Make(1, UNIT_MINUTE);
  CQBCoordinateAxis* x = QBCoordinateAxisCreate(f, 100);
  CQBCoordinateAxis* y = QBCoordinateAxisCreate(f, 1000);
  IQBChartIndicator* v = QBIndicatorCreateVolume(f, x, y, PRICE_VOLUME);
  Feed(f, Minutes({0, 1, 2}, {1, 2, 3}, {100, 350, 350}), UNIT_MINUTE);  // candles 1..3
  // Starts at a value neither result can have, so an output left unwritten fails the checks, above
  // all the expected minimum of 0.
  double max = -1.0;
  double min = -1.0;
  ASSERT_TRUE(v->GetMinMax(1, 2, &max, &min));
  EXPECT_EQ(max, 250.0);
  EXPECT_EQ(min, 0.0);
  EXPECT_EQ(v->GetAxisAlignment(), ALIGN_NONE);

  struct Bar {
    int index, volume, left, top, width, height;
  };
  // The fed volumes are running totals, so 100, 350, 350 become bars of 100, 250 and 0. Points lie
  // 30 pixels apart and a bar 20 wide is centred on its point: index 2 is at 60, so left is 50.
  for (const Bar& b : {Bar{1, 100, 20, 0, 20, 100}, Bar{2, 250, 50, 0, 20, 250}, Bar{3, 0, 80, 0, 20, 0}}) {
    const QBVolumeData* d = QBIndicatorGetVolume(v, b.index);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->volume, b.volume);
    EXPECT_EQ(d->left, b.left);
    EXPECT_EQ(d->top, b.top);
    EXPECT_EQ(d->width, b.width);
    EXPECT_EQ(d->height, b.height);
  }
  QBCoordinateAxisSetBarSize(x, 1);
  QBCoordinateAxisScroll(x, 0);  // places the records again
  EXPECT_EQ(QBIndicatorGetVolume(v, 3)->width, 1);
}

// Placement by the standard rule: past the last X point nothing changes,
// before the first the last point's pixel is taken.
TEST(VolumePlacementTest, OutsideTheXAxis) {
  CQBCoordinateAxis x(100);  // indexes 0..3 at 0, 30, 60, 90
  CQBCoordinateAxis y(100);
  // A volume of 40; the 7s are markers that show whether a placement wrote to the fields.
  CQBVolumeIndicatorData record(QBVolumeData{40, 7, 7, 7, 7});
  record.UpdateCoordinates(&x, &y, 4);
  EXPECT_EQ(record.data.left, 7);
  EXPECT_EQ(record.data.height, 7);
  // The last point is at 90, so left is 90 - 10 = 80.
  record.UpdateCoordinates(&x, &y, -5);
  EXPECT_EQ(record.data.left, 80);
  EXPECT_EQ(record.data.top, 0);
  EXPECT_EQ(record.data.height, 40);
  // Without a y axis the bar collapses to top 0 and height 0.
  record.UpdateCoordinates(&x, nullptr, 0);
  EXPECT_EQ(record.data.top, 0);
  EXPECT_EQ(record.data.height, 0);
}

}  // namespace
}  // namespace indtest
