#pragma once
// The volume record: one bar from zero up to the bar value.

#include <cstddef>
#include <cstdint>

#include "chart/indicator/common_indicator_data.h"

struct QBVolumeData {
  int32_t volume;
  int32_t left;
  int32_t top;
  int32_t width;
  int32_t height;
};

static_assert(sizeof(QBVolumeData) == 20, "QBVolumeData is a 20-byte host record");
static_assert(offsetof(QBVolumeData, height) == 16, "QBVolumeData layout");

class CQBVolumeIndicatorData : public CQBCommonIndicatorData<QBVolumeData> {
 public:
  using CQBCommonIndicatorData<QBVolumeData>::CQBCommonIndicatorData;

  // The bar rectangle between the volume and 0.
  void UpdateCoordinates(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis,
                         int index) override;
  void SetData(const QBVolumeData& computed) override { data.volume = computed.volume; }
};
