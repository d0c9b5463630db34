#pragma once
// One grid point of a coordinate axis, handed to the host by pointer.

#include <cstddef>
#include <cstdint>

struct QBCoordinate {
  int32_t index;  // running number; on an X axis the candle index shown there
  int32_t pixel;  // offset along the axis from its origin
  double value;   // axis value at that pixel
};

static_assert(sizeof(QBCoordinate) == 16, "QBCoordinate is a 16-byte host record");
static_assert(offsetof(QBCoordinate, value) == 8, "QBCoordinate layout");
