#pragma once
// The count record: how many indexes of a window satisfied a predicate.

#include <cstddef>
#include <cstdint>

#include "chart/indicator/common_indicator_data.h"

struct QBCountData {
  int32_t count;
  int32_t x;
  int32_t y;
};

static_assert(sizeof(QBCountData) == 12, "QBCountData is a 12-byte record");

class CQBCountIndicatorData : public CQBCommonIndicatorData<QBCountData> {
 public:
  using CQBCommonIndicatorData<QBCountData>::CQBCommonIndicatorData;

  void UpdateCoordinates(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis,
                         int index) override;
  void SetData(const QBCountData& computed) override { data.count = computed.count; }
};
