#pragma once
// One grid tick of a tick chart's value axis, handed to the host by pointer,
// and the two ways an axis lays its ticks out.

#include <cstddef>

struct QBAxisTick {
  float pixel;   // from the axis origin, growing with the value
  double value;
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(QBAxisTick) == 16, "QBAxisTick layout");
static_assert(offsetof(QBAxisTick, value) == 8, "QBAxisTick layout");
#endif

// The low byte of the mode given at creation: 0 symmetric, anything else step.
enum QBAxisGridMode {
  GRID_SYMMETRIC = 0,  // an even count 25 to 50 pixels apart, optionally around a centre
  GRID_STEP = 1,       // a 1, 2 or 5 times a power of ten step about 25 pixels apart
};
