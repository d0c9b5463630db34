#pragma once
// One visible minute of a tick chart's time axis with its pixels.

#include <cstddef>
#include <cstdint>

struct QBTimeAxisPoint {
  int64_t time;         // the minute's stamp, seconds since 1970
  double price;
  int32_t volume;
  double averagePrice;
  int32_t position;     // open interest
  int32_t minuteIndex;  // indicator index of the minute
  float x;              // along the time axis
  float yAverage;       // price-axis pixel of the average price
  float yPrice;         // price-axis pixel of the price
  float yVolume;        // volume-axis pixel of the volume
  float yPosition;      // position-axis pixel of the open interest
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(QBTimeAxisPoint) == 64, "QBTimeAxisPoint layout");
static_assert(offsetof(QBTimeAxisPoint, volume) == 16, "QBTimeAxisPoint layout");
static_assert(offsetof(QBTimeAxisPoint, averagePrice) == 24, "QBTimeAxisPoint layout");
static_assert(offsetof(QBTimeAxisPoint, position) == 32, "QBTimeAxisPoint layout");
static_assert(offsetof(QBTimeAxisPoint, minuteIndex) == 36, "QBTimeAxisPoint layout");
static_assert(offsetof(QBTimeAxisPoint, x) == 40, "QBTimeAxisPoint layout");
static_assert(offsetof(QBTimeAxisPoint, yAverage) == 44, "QBTimeAxisPoint layout");
static_assert(offsetof(QBTimeAxisPoint, yPrice) == 48, "QBTimeAxisPoint layout");
static_assert(offsetof(QBTimeAxisPoint, yVolume) == 52, "QBTimeAxisPoint layout");
static_assert(offsetof(QBTimeAxisPoint, yPosition) == 56, "QBTimeAxisPoint layout");
#endif
