#pragma once
// The volume record: one bar from zero up to the bar value.

#include <cstddef>
#include <cstdint>

#include "chart/indicator/common_indicator_data.h"
#include "chart/indicator/placement.h"
#include "chart/indicators/bar_rectangle.h"

struct QBVolumeData {
  int32_t volume;
  int32_t left;
  int32_t top;
  int32_t width;
  int32_t height;
};

static_assert(sizeof(QBVolumeData) == 20, "QBVolumeData is a 20-byte host record");
static_assert(offsetof(QBVolumeData, height) == 16, "QBVolumeData layout");

class CQBVolumeIndicatorData final : public CQBCommonIndicatorData<QBVolumeData> {
 public:
  using CQBCommonIndicatorData<QBVolumeData>::CQBCommonIndicatorData;

  // The bar rectangle between the volume and 0.
  void UpdateCoordinates(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis, int index) override {
    Place(QBPlacement(xAxis, yAxis), index);
  }
  void Place(const QBPlacement& axes, int index) {
    int x = 0;
    if (!axes.X(index, &x)) return;
    const QBBarRectangle bar = QBPlaceBarRectangle(axes, x, static_cast<double>(data.volume), 0.0);
    data.left = bar.left;
    data.top = bar.top;
    data.width = bar.width;
    data.height = bar.height;
  }
  void SetData(const QBVolumeData& computed) override { data.volume = computed.volume; }
  // The volume range starts at 0: first sets max to the volume and min to 0;
  // after that only max widens.
  void MergeMinMax(double* max, double* min, bool first) const {
    if (!max || !min) return;
    const double v = static_cast<double>(data.volume);
    if (first) {
      *max = v;
      *min = 0.0;
    } else if (v > *max) {
      *max = v;
    }
  }
};
