#pragma once
// The bar rectangle rule: a bar between two values, drawn at an x pixel, two
// thirds of the X axis's bar size wide (at least one pixel) and centred on x.
// Candle bodies, volume bars and the MACD histogram use it.

#include <cstdint>

class CQBCoordinateAxis;

struct QBBarRectangle {
  int32_t left;
  int32_t top;  // pixel of the lower value
  int32_t width;
  int32_t height;
};

// The X axis must have points (x was placed on it).
QBBarRectangle QBPlaceBarRectangle(const CQBCoordinateAxis* xAxis, const CQBCoordinateAxis* yAxis,
                                   int x, double from, double to);
